// Content forms of the render components: inline materials and their errors, meshes, the enum spellings, and the
// shared-versus-own material rule of renderers (including copies made by instantiate).
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/render/procedural_textures.hpp"
#include "platform/render/scene/camera.hpp"
#include "platform/render/scene/light.hpp"
#include "platform/render/scene/line_renderer.hpp"
#include "platform/render/scene/mesh_renderer.hpp"
#include "platform/render/scene/render_settings.hpp"
#include "platform/render/scene/text_mesh.hpp"

namespace sniper {
namespace {

// Feeds small JSON scenes through the content loader into a World and checks what the loaded
// render components hold. A test passes its objects to load(), fetches components by object name
// with get(), and compares them with the values written in the text. errorOf() runs the same load
// but turns a ContentError into its message, so a failure can be checked by the words it names.
// The world and the library are members, so a test starts with an empty scene of its own, while
// the registry's statics outlive the fixture and are reset in TearDown.
class RenderFieldsTest : public ::testing::Test {
 protected:
  void TearDown() override { Registry::get().resetStatics(); }

  // Callers pass only the comma-separated objects; the root object and its array are added here.
  void load(const std::string& objects) {
    content.loadSceneText(world, "fields.json", R"({"objects": [)" + objects + "]}");
  }
  template <class T>
  T& get(const char* name) {
    // ASSERT needs a function that returns void, so a missing object is only reported here before
    // the pointer is used. The name must therefore exist and its object must carry a T.
    GameObject* o = world.find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->getComponent<T>();
  }
  // The message of the content error a scene text raises, or empty when it loads.
  std::string errorOf(const std::string& objects) {
    try {
      // Only ContentError is turned into text; an exception of another type escapes and fails the
      // test.
      load(objects);
    } catch (const ContentError& e) {
      return e.what();
    }
    return {};
  }

  World world;
  ContentLibrary content{SNIPER_CONTENT_DIR};
};

TEST_F(RenderFieldsTest, InlineMaterialSetsEveryParameter) {
  load(R"({"name": "Fireball", "components": [{"type": "MeshRenderer", "mesh": "sphere", "castShadows": false,
           "material": {"shader": "explosion", "color": [1, 0.5, 0.25, 0.8], "texture": "noise",
                        "tiling": [2, 3], "offset": [0.5, 0], "worldUv": 4, "emission": [0.2, 0.1, 0],
                        "specular": 0.6, "doubleSided": true, "fog": false,
                        "floats": {"_Radius": 2}, "vectors": {"_SpherePos": [1, 2, 3]},
                        "textures": {"_RampTex": "ramp_fire"}}}]})");
  MeshRenderer& r = get<MeshRenderer>("Fireball");
  // Compared by identity: looking up the same primitive twice must give the same mesh, not an
  // equal one. The procedural textures below are held to the same rule.
  EXPECT_EQ(r.mesh, render::Mesh::primitive("sphere"));
  EXPECT_FALSE(r.castShadows);
  const render::Material& m = *r.sharedMaterial();
  EXPECT_EQ(m.kind(), render::ShaderKind::Explosion);
  EXPECT_EQ(m.colour(), glm::vec4(1, 0.5f, 0.25f, 0.8f));
  EXPECT_EQ(m.texture(), render::proceduralTexture("noise"));
  EXPECT_EQ(m.textureScale(), glm::vec2(2, 3));
  EXPECT_EQ(m.textureOffset(), glm::vec2(0.5f, 0));
  // The single key worldUv sets two things: its presence switches the mode to World, and its
  // number becomes the scale checked next.
  EXPECT_EQ(m.uvMode(), render::UvMode::World);
  EXPECT_FLOAT_EQ(m.worldUvScale(), 4);
  EXPECT_EQ(m.emission(), glm::vec3(0.2f, 0.1f, 0));
  EXPECT_FLOAT_EQ(m.specular(), 0.6f);
  EXPECT_TRUE(m.doubleSided());
  EXPECT_FALSE(m.receivesFog());
  EXPECT_FLOAT_EQ(m.getFloat("_Radius"), 2);
  // A vector written with three numbers is filled up with w = 0, so [1, 2, 3] reads back as (1, 2,
  // 3, 0).
  EXPECT_EQ(m.getVector("_SpherePos"), glm::vec4(1, 2, 3, 0));
  EXPECT_EQ(m.getTexture("_RampTex"), render::proceduralTexture("ramp_fire"));
}

TEST_F(RenderFieldsTest, ShorthandsAndEnumSpellings) {
  load(R"({"name": "Sign", "components": [{"type": "MeshRenderer", "mesh": "quad", "material": "unlit"},
           {"type": "TextMesh", "text": "EXIT", "anchor": "LowerRight", "alignment": "Center", "fontSize": 20,
            "characterSize": 0.5}]},
          {"name": "Cam", "components": [{"type": "Camera", "clearFlags": "Depth", "cullingMask": 256,
            "rect": [0, 0.5, 1, 0.5], "backgroundColor": "#ff8000"}]},
          {"name": "Lamp", "components": [{"type": "Light", "lightType": "Spot", "spotAngle": 45}]},
          {"name": "Env", "components": [{"type": "RenderSettings", "fog": true, "fogMode": "ExponentialSquared"}]},
          {"name": "Bare", "components": [{"type": "MeshRenderer"}]})");
  EXPECT_EQ(get<MeshRenderer>("Sign").sharedMaterial()->kind(), render::ShaderKind::Unlit);
  const TextMesh& text = get<TextMesh>("Sign");
  EXPECT_EQ(text.anchor, TextAnchor::LowerRight);
  EXPECT_EQ(text.worldText().anchor, render::TextAlign::LowerRight);
  // A text alignment has only a horizontal part, so "Center" lands in the upper row of the
  // nine-way enum. The anchor above keeps both of its parts.
  EXPECT_EQ(text.worldText().alignment, render::TextAlign::UpperCentre);
  // Font size and character size both scale the line: 20 and 0.5 give 1.0, which fits 20 * 0.5 /
  // 10.
  EXPECT_FLOAT_EQ(text.lineHeight(), 1.0f);
  const Camera& cam = get<Camera>("Cam");
  EXPECT_EQ(cam.clearFlags, CameraClearFlags::Depth);
  EXPECT_EQ(cam.view().clear, render::ClearMode::DepthOnly);
  EXPECT_EQ(cam.view().cullingMask, 256u);
  // The rect is in fractions of the screen, which is 1280 by 720 here because the test sets no
  // size: y = 0.5 * 720 = 360 and the height is 360 as well.
  EXPECT_EQ(cam.view().viewportPixels, glm::ivec4(0, 360, 1280, 360));
  // Hex pairs are divided by 255: ff gives 1, 80 gives 128 / 255 and 00 gives 0. Without a fourth
  // pair alpha is 1.
  EXPECT_EQ(cam.view().clearColour, glm::vec4(1, 128 / 255.0f, 0, 1));
  EXPECT_EQ(get<Light>("Lamp").lightType, LightType::Spot);
  EXPECT_EQ(get<RenderSettings>("Env").fogSettings().mode, render::FogMode::ExponentialSquared);
  // Leaving out mesh and material is not an error and puts no default in their place; both stay
  // null.
  EXPECT_EQ(get<MeshRenderer>("Bare").mesh, nullptr);
  EXPECT_EQ(get<MeshRenderer>("Bare").sharedMaterial(), nullptr);
}

TEST_F(RenderFieldsTest, BadNamesAreContentErrorsThatNameTheWord) {
  // A component that must fail to load, and the word its message must contain. For a wrong value
  // type that word is the key, "_Radius", and not the value "big".
  struct Case {
    const char* component;
    const char* word;
  };
  const Case cases[] = {
      {R"({"type": "MeshRenderer", "material": {"shader": "glass"}})", "glass"},
      {R"({"type": "MeshRenderer", "material": {"texture": "marble"}})", "marble"},
      {R"({"type": "MeshRenderer", "material": {"textures": {"_RampTex": "ramp_ice"}}})", "ramp_ice"},
      {R"({"type": "MeshRenderer", "material": {"colour": [1, 0, 0]}})", "colour"},
      {R"({"type": "MeshRenderer", "material": {"floats": {"_Radius": "big"}}})", "_Radius"},
      {R"({"type": "MeshRenderer", "material": "chrome"})", "chrome"},
      {R"({"type": "MeshRenderer", "mesh": "teapot"})", "teapot"},
      {R"({"type": "Projector", "texture": "bat_signal"})", "bat_signal"},
      {R"({"type": "Camera", "clearFlags": "Everything"})", "Everything"},
  };
  for (const Case& c : cases) {
    const std::string error = errorOf(R"({"name": "Thing", "components": [)" + std::string(c.component) + "]}");
    // If the bad text loads after all, error is empty, the search finds nothing and this check
    // fails, so acceptance is caught too.
    EXPECT_NE(error.find(c.word), std::string::npos) << c.component << " gave: '" << error << "'";
    // The message must also name the object, so that the faulty entry can be found in a large
    // scene.
    EXPECT_NE(error.find("Thing"), std::string::npos) << error;
  }
}

TEST_F(RenderFieldsTest, OwnMaterialIsACopyTheSharedOneIsNot) {
  load(R"({"name": "A", "components": [{"type": "MeshRenderer", "mesh": "box", "material": {"color": [0, 1, 0, 1]}}]},
          {"name": "B", "components": [{"type": "MeshRenderer", "mesh": "box", "material": {"color": [0, 1, 0, 1]}}]},
          {"name": "Line", "components": [{"type": "LineRenderer", "positions": [[0, 0, 0], [1, 0, 0]],
           "material": {"color": [0, 1, 0, 1]}}]})");
  MeshRenderer& a = get<MeshRenderer>("A");
  MeshRenderer& b = get<MeshRenderer>("B");
  // The same material written twice is one asset: an edit of the shared material shows on both.
  ASSERT_EQ(a.sharedMaterial(), b.sharedMaterial());
  // The sharing goes by what the material says, not by the kind of component: a line renderer gets
  // the same asset as the two meshes.
  EXPECT_EQ(get<LineRenderer>("Line").sharedMaterial(), a.sharedMaterial());
  // Keeps hold of the shared asset, because a.material() below replaces what a.sharedMaterial()
  // returns.
  const MaterialRef shared = a.sharedMaterial();

  const MaterialRef own = a.material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a.material(), own) << "made once, then kept";
  EXPECT_EQ(a.sharedMaterial(), own) << "after material(), the renderer draws its own copy";
  own->setFloat("_Radius", 3);
  own->setColour({1, 0, 0, 1});
  EXPECT_EQ(b.sharedMaterial(), shared);
  // Both edits went to the copy. Had they reached the shared asset, B and the line would have
  // changed colour with A.
  EXPECT_FALSE(shared->hasFloat("_Radius"));
  EXPECT_EQ(shared->colour(), glm::vec4(0, 1, 0, 1));

  // Putting a shared material back makes the next material() copy again.
  a.setSharedMaterial(shared);
  EXPECT_NE(a.material(), shared);

  // A copy of the object starts on its original's material and makes its own on request.
  GameObject* clone = world.instantiate(a.gameObject());
  MeshRenderer& c = *clone->getComponent<MeshRenderer>();
  // At this point A draws the copy made just above, so a clone starts on its original's material
  // even when that one is the original's own.
  EXPECT_EQ(c.sharedMaterial(), a.sharedMaterial());
  // Ownership is not cloned along with the pointer: the clone makes a further copy, otherwise
  // editing it would recolour A.
  EXPECT_NE(c.material(), a.sharedMaterial());
  EXPECT_EQ(c.material()->colour(), a.sharedMaterial()->colour());

  // A renderer without a material gets a plain white one of its own.
  MeshRenderer& bare = world.createObject("Bare").addComponent<MeshRenderer>();
  // An assertion, not an expectation, because the next line dereferences the result.
  ASSERT_NE(bare.material(), nullptr);
  EXPECT_EQ(bare.material()->colour(), glm::vec4(1));
}

TEST_F(RenderFieldsTest, LinePointsAndLocalSpace) {
  load(R"({"name": "Tracer", "position": [0, 0, 10], "scale": [2, 2, 2], "components": [
           {"type": "LineRenderer", "useWorldSpace": false, "positions": [[0, 0, 0], [1, 0, 0]],
            "startWidth": 0.2, "endWidth": 0.05}]})");
  LineRenderer& line = get<LineRenderer>("Tracer");
  EXPECT_EQ(line.positionCount(), 2);
  // In local space the strip passes through the object's transform: (1, 0, 0) scaled by 2 and
  // moved by (0, 0, 10) is (2, 0, 10).
  EXPECT_EQ(line.strip().points[1], Vec3(2, 0, 10));
  // Growing the count first is what makes index 2 valid; setPosition itself does not add points,
  // as the call with index 7 shows.
  line.setPositionCount(3);
  line.setPosition(2, {0, 1, 0});
  line.setPosition(7, {9, 9, 9});  // ignored
  EXPECT_EQ(line.positionCount(), 3);
  EXPECT_EQ(line.getPosition(2), Vec3(0, 1, 0));
  line.useWorldSpace = true;
  // The flag takes effect on the next strip() call. The stored point now comes out unchanged,
  // where local space would have given (0, 2, 10).
  EXPECT_EQ(line.strip().points[2], Vec3(0, 1, 0));
}

}  // namespace
}  // namespace sniper
