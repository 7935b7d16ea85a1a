// RenderSystem: gathers what the scene shows and hands it, camera by camera, to the renderer.
#include "platform/render/scene/render_system.hpp"

#include <algorithm>
#include <typeinfo>

#include "platform/anim/animation_system.hpp"
#include "platform/render/scene/camera.hpp"
#include "platform/render/scene/light.hpp"
#include "platform/render/scene/line_renderer.hpp"
#include "platform/render/scene/mesh_renderer.hpp"
#include "platform/render/scene/projector.hpp"
#include "platform/render/scene/render_settings.hpp"
#include "platform/render/scene/text_mesh.hpp"

namespace sniper {

// Everything the cameras of one frame draw, taken from the scene in one pass.
struct RenderSystem::Scene {
  std::vector<render::DrawItem> items;
  std::vector<render::LineStrip> lines;
  std::vector<render::WorldText> texts;
  render::LightSet lights;
  render::Fog fog;
  render::Sky sky;
  // Raw pointers, good only while the cameras exist, so a Scene is gathered for one drawing pass
  // and not kept.
  std::vector<const Camera*> cameras;  // enabled, in draw order
};

namespace {

// Sorts a light into one of two lists. A directional light passes on only direction, colour and
// intensity; its position and range have no effect.
void addLight(const Light& l, render::LightSet& lights) {
  const Vec3 colour(l.color.r, l.color.g, l.color.b);
  const Transform& t = l.transform();
  if (l.lightType == LightType::Directional) {
    lights.directional.push_back({t.forward(), colour, l.intensity});
    return;
  }
  render::LocalLight local;
  local.kind = l.lightType == LightType::Spot ? render::LocalLightKind::Spot : render::LocalLightKind::Point;
  local.position = t.position();
  local.direction = t.forward();
  local.colour = colour;
  local.intensity = l.intensity;
  local.range = l.range;
  local.spotAngleDegrees = l.spotAngle;
  lights.local.push_back(local);
}

}  // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

// Safe to call repeatedly: a world that already has the system gets the same one back, so its
// settings and open frame survive.
RenderSystem& RenderSystem::install(World& world) {
  if (RenderSystem* existing = of(world)) return *existing;
  return world.addSystem(std::make_unique<RenderSystem>());
}

// Walks the scene once and copies out what the renderer needs, so several cameras can draw from
// the same result without walking it again.
RenderSystem::Scene RenderSystem::gather(World& world) const {
  Scene s;
  bool settingsFound = false;
  for (GameObject* o : world.sceneObjects()) {
    if (!o->alive() || !o->activeInHierarchy()) continue;
    for (const auto& c : o->components()) {
      if (!c->alive() || !c->enabled()) continue;
      // The scene components are final classes, so their exact type says what they are (cheaper than casting
      // every component of the scene to each of them).
      Component* comp = c.get();
      const std::type_info& type = typeid(*comp);
      if (type == typeid(MeshRenderer)) {
        render::DrawItem item;
        // An item is added only when the component filled it in, so a renderer without a mesh
        // leaves no empty draw behind.
        if (static_cast<MeshRenderer*>(comp)->drawItem(item)) s.items.push_back(std::move(item));
      } else if (type == typeid(LineRenderer)) {
        auto* lr = static_cast<LineRenderer*>(comp);
        if (lr->positionCount() >= 2) s.lines.push_back(lr->strip());
      } else if (type == typeid(TextMesh)) {
        auto* tm = static_cast<TextMesh*>(comp);
        if (!tm->text.empty()) s.texts.push_back(tm->worldText());
      } else if (type == typeid(Light)) {
        addLight(*static_cast<Light*>(comp), s.lights);
      } else if (type == typeid(Projector)) {
        s.lights.projectors.push_back(static_cast<Projector*>(comp)->projection());
      } else if (type == typeid(Camera)) {
        s.cameras.push_back(static_cast<Camera*>(comp));
      } else if (type == typeid(RenderSettings) && !settingsFound) {
        // Later settings components are skipped from here on, so the first live, enabled one in
        // scene order wins. With none, the defaults of the light set, fog and sky stay.
        settingsFound = true;
        const auto* rs = static_cast<RenderSettings*>(comp);
        s.lights.ambientSky = rs->ambientSky();
        s.lights.ambientGround = rs->ambientGround();
        s.fog = rs->fogSettings();
        s.sky = rs->skySettings();
      }
    }
  }
  // The sort is stable so that cameras of equal depth keep scene order: A at 1, B at 0 and C at 0
  // draw as B, C, A.
  std::stable_sort(s.cameras.begin(), s.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return s;
}

void RenderSystem::drawCamera(render::Renderer& r, const render::CameraView& view, const Scene& scene) {
  r.setSky(scene.sky);
  r.drawWorld(view, scene.items, scene.lights, scene.fog);
  r.drawLines(view, scene.lines, scene.fog);
  r.drawText3D(view, scene.texts, scene.fog);
  ++camerasDrawn_;
}

void RenderSystem::setRenderScale(render::RenderScaleSetting setting) {
  // The governor starts over only when switching from fixed to automatic; setting automatic again
  // keeps the scale it has reached.
  if (setting.automatic && !scaleSetting_.automatic) governor_.reset();
  scaleSetting_ = setting;
}

float RenderSystem::currentRenderScale() const {
  return scaleSetting_.automatic ? governor_.scale() : scaleSetting_.scale;
}

void RenderSystem::startFrame(World& world, render::Renderer& r) {
  camerasDrawn_ = 0;
  r.setRenderScale(currentRenderScale());
  r.beginFrame({world.screenWidth(), world.screenHeight()});
  r.setTime(static_cast<float>(world.time().time));
  // Black where no camera draws (no camera at all, or viewports that leave part of the screen uncovered).
  render::CameraView blank;
  // Covers the whole screen, so this pass must come before the cameras or it would paint over
  // them.
  blank.viewportPixels = {0, 0, std::max(world.screenWidth(), 1), std::max(world.screenHeight(), 1)};
  blank.clear = render::ClearMode::SolidColour;
  blank.clearColour = {0, 0, 0, 1};
  r.drawWorld(blank, {}, render::LightSet{}, render::Fog{});
}

void RenderSystem::drawCameras(World& world, render::Renderer& r) {
  const Scene scene = gather(world);
  for (const Camera* cam : scene.cameras) drawCamera(r, cam->view(), scene);
}

void RenderSystem::drawGui(render::Renderer& r) {
  // The world is presented before the GUI is drawn, and this happens even when there is no GUI
  // batch to draw.
  r.presentWorld();
  if (!guiBatch_) return;
  if (const render::GuiBatch* batch = guiBatch_()) r.drawGui(*batch);
}

void RenderSystem::render(World& world) {
  // Closed before the early returns, so a skipped frame cannot leave the previous one open for
  // finishFrame or renderCamera.
  frameOpen_ = false;
  if (!drawEveryFrame_) return;
  const std::shared_ptr<render::Renderer> r = renderer_.lock();
  if (!r) return;
  const auto now = std::chrono::steady_clock::now();
  // A default time point means nothing has been drawn yet, so there is no interval to measure on
  // the first frame.
  if (scaleSetting_.automatic && lastDrawnFrame_ != std::chrono::steady_clock::time_point{}) {
    const int fps = world.time().targetFrameRate;
    // Compares the time since the last drawn frame with the target: 1/30 s at 30 fps, or 1/60 s
    // when the target rate is zero or negative.
    governor_.update(std::chrono::duration<double>(now - lastDrawnFrame_).count(), 1.0 / (fps > 0 ? fps : 60));
  }
  lastDrawnFrame_ = now;
  startFrame(world, *r);
  drawCameras(world, *r);
  // The frame stays open until finishFrame, which leaves room for cameras drawn on demand between
  // the world and the GUI.
  frameOpen_ = true;
}

void RenderSystem::finishFrame() {
  if (!frameOpen_) return;
  // Cleared first, so a second call in the same frame does nothing.
  frameOpen_ = false;
  if (const std::shared_ptr<render::Renderer> r = renderer_.lock()) drawGui(*r);
}

// Draws over the open frame and returns false outside one. The camera's enabled state is not
// checked, so a disabled camera can be drawn this way. Each call gathers the scene again, which
// picks up changes since the main pass but costs a full walk.
bool RenderSystem::renderCamera(World& world, const Camera& camera) {
  if (!frameOpen_) return false;
  const std::shared_ptr<render::Renderer> r = renderer_.lock();
  if (!r) return false;
  drawCamera(*r, camera.view(), gather(world));
  return true;
}

// Draws a complete frame at once, GUI included, even when per-frame drawing is off. It leaves the
// governor's timing alone, so such frames do not affect the automatic scale.
bool RenderSystem::drawNow(World& world) {
  const std::shared_ptr<render::Renderer> r = renderer_.lock();
  if (!r) return false;
  // Any frame left open is dropped, so a later finishFrame does not present and draw the GUI
  // again.
  frameOpen_ = false;
  startFrame(world, *r);
  drawCameras(world, *r);
  drawGui(*r);
  return true;
}

// Visibility -----------------------------------------------------------------------------------------------------

const std::vector<Ref<Camera>>& RenderSystem::camerasThisFrame(World& world) const {
  // The list is rebuilt once per frame number, as visibility may be asked for many objects. A
  // camera enabled after that is picked up next frame.
  if (camerasFrame_ != world.time().frameCount) {
    camerasFrame_ = world.time().frameCount;
    cameras_.clear();
    for (Camera* c : Camera::allCameras(world)) cameras_.emplace_back(c);
  }
  return cameras_;
}

// One renderer on the object or its children, seen by one camera, is enough. Disabled renderers
// and those without bounds are passed over.
bool RenderSystem::visible(World& world, const GameObject& object) const {
  bool hasRenderer = false;
  for (const RendererComponent* r : object.getComponentsInChildren<RendererComponent>()) {
    Vec3 centre;
    float radius = 0;
    if (!r->enabled() || !r->worldBounds(centre, radius)) continue;
    hasRenderer = true;
    for (const Ref<Camera>& ref : camerasThisFrame(world)) {
      const Camera* cam = ref.get();
      // Checked again here because a camera in the list may have gone or been switched off since
      // the list was built.
      if (cam && cam->isActiveAndEnabled() && cam->canSee(centre, radius, r->gameObject().layer())) return true;
    }
  }
  // With nothing to test, the object counts as visible; with bounds that no camera sees, it does
  // not.
  return !hasRenderer;
}

void RenderSystem::installAnimationCulling(World& world) {
  // The test holds this system and the world by address, so both must outlive its use by the
  // animation system.
  AnimationSystem::install(world).setVisibilityTest(
      [this, &world](const GameObject& object) { return visible(world, object); });
}

}  // namespace sniper
