// Content forms of textures, meshes and materials (see render_fields.hpp).
#include "platform/render/scene/render_fields.hpp"

#include <algorithm>
#include <map>

#include "platform/render/procedural_textures.hpp"

namespace sniper {
namespace {

// Remembers by texture id which content name a texture was loaded under, so that textureName() can
// go back from texture to name. TextureRef's load is what fills it. The static lives inside the
// function so that it is built on first use, whatever order other globals are initialised in.
std::map<std::uint64_t, std::string>& namesById() {
  static std::map<std::uint64_t, std::string> names;
  return names;
}

// A throwaway context for the value types that never resolve references.
class NoReferences final : public LoadContext {
 public:
  // FieldTraits::load requires a context, and throwing here makes an unexpected reference a load
  // error instead of a callback that would never run.
  void deferObject(const Json&, std::function<void(GameObject&)>) override {
    throw ContentError("a material cannot refer to objects");
  }
  GameObject& templateObject(std::string_view) override { throw ContentError("a material cannot refer to prefabs"); }
};

// Reads one material value with the FieldTraits loader of its type and puts the key in front of
// any error. For entries of floats, vectors and textures the key is the inner name, such as
// _Radius, so the message points at the exact entry.
template <class T>
T loadValue(const Json& j, const std::string& key) {
  T v{};
  NoReferences ctx;
  try {
    FieldTraits<T>::load(v, j, ctx);
  } catch (const ContentError& e) {
    throw ContentError("material '" + key + "': " + e.what());
  }
  return v;
}

glm::vec4 toVec4(Color c) { return {c.r, c.g, c.b, c.a}; }

const Json& expectObject(const Json& j, const std::string& key) {
  if (!j.is_object()) throw ContentError("material '" + key + "': expected an object, got " + describeJson(j));
  return j;
}

// Starts from a default Material and applies only the keys present, so omitted keys keep the
// defaults of render::Material. Any bad key or value throws, which discards the half-built
// material before materialFromJson can cache it.
MaterialRef buildMaterial(const Json& j) {
  auto m = std::make_shared<render::Material>();
  for (const auto& [key, value] : j.items()) {
    if (key == "shader") {
      if (!value.is_string()) throw ContentError("material 'shader': expected a name, got " + describeJson(value));
      const auto kind = render::Material::shaderKindFromName(value.get<std::string>());
      if (!kind) throw ContentError("unknown shader '" + value.get<std::string>() + "'");
      m->setKind(*kind);
    } else if (key == "color") {
      m->setColour(toVec4(loadValue<Color>(value, key)));
    } else if (key == "texture") {
      m->setTexture(loadValue<TextureRef>(value, key));
    } else if (key == "tiling") {
      m->setTextureScale(loadValue<Vec2>(value, key));
    } else if (key == "offset") {
      m->setTextureOffset(loadValue<Vec2>(value, key));
    } else if (key == "worldUv") {
      m->setWorldUv(loadValue<float>(value, key));
    } else if (key == "emission") {
      // Emission is read as a Color, so it takes the same forms as the base colour; the alpha is
      // then dropped.
      m->setEmission(Vec3(toVec4(loadValue<Color>(value, key))));
    } else if (key == "specular") {
      m->setSpecular(loadValue<float>(value, key));
    } else if (key == "doubleSided") {
      m->setDoubleSided(loadValue<bool>(value, key));
    } else if (key == "fog") {
      m->setReceivesFog(loadValue<bool>(value, key));
    } else if (key == "floats") {
      for (const auto& [name, f] : expectObject(value, key).items()) m->setFloat(name, loadValue<float>(f, name));
    } else if (key == "vectors") {
      for (const auto& [name, v] : expectObject(value, key).items()) {
        // Three numbers are padded with w = 0, so [1, 2, 3] becomes (1, 2, 3, 0). Any other shape
        // goes to the Vec4 loader, which accepts or rejects it.
        if (v.is_array() && v.size() == 3)
          m->setVector(name, Vec4(loadValue<Vec3>(v, name), 0.0f));
        else
          m->setVector(name, loadValue<Vec4>(v, name));
      }
    } else if (key == "textures") {
      for (const auto& [name, t] : expectObject(value, key).items())
        m->setTexture(name, loadValue<TextureRef>(t, name));
    } else {
      throw ContentError("unknown material key '" + key + "'");
    }
  }
  return m;
}

}  // namespace

// Textures -------------------------------------------------------------------------------------------------------

void FieldTraits<TextureRef>::load(TextureRef& t, const Json& j, LoadContext&) {
  if (j.is_null()) {
    t = nullptr;
    return;
  }
  if (!j.is_string()) throw ContentError("expected a texture name, got " + describeJson(j));
  const std::string name = j.get<std::string>();
  const auto names = render::proceduralTextureNames();
  // The name is checked against the list first, so a misspelt one becomes a load error that quotes
  // it and proceduralTexture() is asked only for listed names.
  if (std::find(names.begin(), names.end(), name) == names.end()) throw ContentError("unknown texture '" + name + "'");
  t = render::proceduralTexture(name);
  // Recorded on each load, since save() can find the name only through this map.
  namesById()[t->id()] = name;
}

Json FieldTraits<TextureRef>::save(const TextureRef& t) {
  if (!t) return nullptr;
  const std::string n = textureName(t);
  // A texture with no recorded name is still written as something, which keeps it distinct from
  // null, meaning no texture.
  return n.empty() ? Json("(generated)") : Json(n);
}

std::string textureName(const TextureRef& t) {
  if (!t) return {};
  auto it = namesById().find(t->id());
  return it == namesById().end() ? std::string() : it->second;
}

// Meshes ---------------------------------------------------------------------------------------------------------

void FieldTraits<MeshRef>::load(MeshRef& m, const Json& j, LoadContext&) {
  if (j.is_null()) {
    m = nullptr;
    return;
  }
  if (!j.is_string()) throw ContentError("expected a mesh name, got " + describeJson(j));
  const std::string name = j.get<std::string>();
  const auto& names = render::Mesh::primitiveNames;
  if (std::find(std::begin(names), std::end(names), name) == std::end(names)) {
    throw ContentError("unknown mesh '" + name + "'");
  }
  m = render::Mesh::primitive(name);
}

Json FieldTraits<MeshRef>::save(const MeshRef& m) {
  if (!m) return nullptr;
  const std::string n = meshName(m);
  return n.empty() ? Json("(generated)") : Json(n);
}

std::string meshName(const MeshRef& m) {
  if (!m) return {};
  for (std::string_view name : render::Mesh::primitiveNames) {
    // This compares pointers, not geometry: a mesh built by code with the same shape as a box gets
    // no name.
    if (render::Mesh::primitive(name) == m) return std::string(name);
  }
  return {};
}

// Materials ------------------------------------------------------------------------------------------------------

MaterialRef materialFromJson(const Json& j) {
  if (j.is_null()) return nullptr;
  // A bare name is wrapped and sent through again, so "unlit" and {"shader": "unlit"} end up with
  // the same key and share one material.
  if (j.is_string()) return materialFromJson(Json{{"shader", j}});
  if (!j.is_object()) throw ContentError("expected a material object or shader name, got " + describeJson(j));
  // Keyed by the canonical text of the object (keys sorted), held weakly so unused materials go away.
  static std::map<std::string, std::weak_ptr<render::Material>> shared;
  // Sharing goes by text, not by meaning: {"shader": "lit"} and {"shader": "lit", "fog": true} are
  // two entries even if the resulting materials are equal.
  const std::string key = j.dump();
  if (auto it = shared.find(key); it != shared.end()) {
    // An entry whose material has expired fails to lock; the code then falls through, builds a new
    // one and overwrites the entry below.
    if (MaterialRef m = it->second.lock()) return m;
  }
  MaterialRef m = buildMaterial(j);
  // Scenes come and go over a run; forget the materials nobody uses any more now and then.
  static std::size_t pruneAt = 256;
  if (shared.size() >= pruneAt) {
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    // The next prune waits until the map has doubled from what survived, so the full sweep stays
    // rare. If 200 of 256 entries survive, the next comes at 400; if 20 survive, the floor of 256
    // applies.
    pruneAt = std::max<std::size_t>(256, shared.size() * 2);
  }
  shared[key] = m;
  return m;
}

// Shader, colour and specular are written each time; the optional keys below appear only when they
// differ from the plain case, such as tiling 1 or offset 0, which keeps the dump short.
Json materialToJson(const render::Material& m) {
  Json j = Json::object();
  j["shader"] = std::string(render::Material::shaderKindName(m.kind()));
  const glm::vec4 c = m.colour();
  j["color"] = Json::array({c.r, c.g, c.b, c.a});
  if (m.texture()) j["texture"] = FieldTraits<TextureRef>::save(m.texture());
  if (m.textureScale() != glm::vec2(1.0f)) j["tiling"] = FieldTraits<Vec2>::save(m.textureScale());
  if (m.textureOffset() != glm::vec2(0.0f)) j["offset"] = FieldTraits<Vec2>::save(m.textureOffset());
  // The key's presence is itself the switch to world UVs, so it is written only in that mode.
  if (m.uvMode() == render::UvMode::World) j["worldUv"] = m.worldUvScale();
  if (m.emission() != glm::vec3(0.0f)) j["emission"] = FieldTraits<Vec3>::save(m.emission());
  j["specular"] = m.specular();
  if (m.doubleSided()) j["doubleSided"] = true;
  if (!m.receivesFog()) j["fog"] = false;
  return j;
}

void FieldTraits<MaterialRef>::load(MaterialRef& m, const Json& j, LoadContext&) { m = materialFromJson(j); }

// A null material is saved as JSON null, which load() turns back into a null reference.
Json FieldTraits<MaterialRef>::save(const MaterialRef& m) { return m ? materialToJson(*m) : Json(nullptr); }

}  // namespace sniper
