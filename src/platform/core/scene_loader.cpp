#include "platform/core/scene_loader.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/diag.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/world.hpp"

namespace sniper {
namespace fs = std::filesystem;

std::string readContentFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError("[" + path.filename().string() + "] cannot be read");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

namespace {

Json parseDocument(std::string_view label, std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end(), nullptr, true, true);
  } catch (const Json::parse_error& e) {
    const size_t upto = std::min<size_t>(e.byte, text.size());
    const long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(upto), '\n');
    std::string what = e.what();
    // nlohmann's message: "[json.exception.parse_error.101] parse error at line 3, column 5: ..."; keep the reason.
    if (auto pos = what.find(": "); pos != std::string::npos) what = what.substr(pos + 2);
    throw ContentError("[" + std::string(label) + ":" + std::to_string(line) + "] bad JSON: " + what);
  }
}

bool isOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

class ContentLibrary::Builder final : public LoadContext {
 public:
  Builder(ContentLibrary& lib, World& world, std::string label, bool isPrefab)
      : lib_(lib), world_(world), label_(std::move(label)), isPrefab_(isPrefab) {}

  ~Builder() override {
    if (!committed_) {
      // A failed load leaves nothing behind.
      for (GameObject* r : createdRoots_) world_.destroyImmediate(r);
    }
  }

  GameObject& buildRoot(const Json& node) {
    GameObject& o = build(node, nullptr);
    roots_.push_back(&o);
    return o;
  }

  void resolve() {
    for (auto& d : deferred_) {
      context_ = d.context;
      GameObject* target = lookup(d.path);
      if (!target) fail("no object at path '" + d.path + "'");
      try {
        d.assign(*target);
      } catch (const ContentError& e) {
        fail(d.field + ": " + e.what());
      }
    }
    deferred_.clear();
  }

  const std::vector<GameObject*>& roots() const { return roots_; }
  void commit() { committed_ = true; }

  [[noreturn]] void fail(const std::string& what) const {
    throw ContentError("[" + label_ + "] '" + context_ + "': " + what);
  }

  // LoadContext.
  void deferObject(const Json& reference, std::function<void(GameObject&)> assign) override {
    if (!reference.is_object() || !reference.contains("ref") || !reference["ref"].is_string()) {
      throw ContentError("expected {\"ref\": path}, got " + describeJson(reference));
    }
    deferred_.push_back({reference["ref"].get<std::string>(), std::move(assign), context_, field_});
  }

  GameObject& templateObject(std::string_view name) override { return lib_.prefab(world_, name); }

 private:
  struct Deferred {
    std::string path;
    std::function<void(GameObject&)> assign;
    std::string context;
    std::string field;
  };

  GameObject* lookup(const std::string& path) const {
    if (isPrefab_) {
      if (roots_.empty()) return nullptr;
      GameObject* root = roots_.front();
      if (path == "." || path.empty()) return root;
      Transform* t = root->transform().find(path);
      return t ? &t->gameObject() : nullptr;
    }
    std::string_view p = path;
    if (!p.empty() && p.front() == '/') p.remove_prefix(1);
    const size_t slash = p.find('/');
    const std::string_view rootName = p.substr(0, slash);
    for (GameObject* r : roots_) {
      if (r->name() != rootName) continue;
      if (slash == std::string_view::npos) return r;
      if (Transform* t = r->transform().find(p.substr(slash + 1))) return &t->gameObject();
    }
    // Objects that survived from an earlier scene.
    for (GameObject* r : world_.rootObjects()) {
      if (r->name() != rootName || !r->survivesSceneChange()) continue;
      if (slash == std::string_view::npos) return r;
      if (Transform* t = r->transform().find(p.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
  }

  std::string childContext(const std::string& parentContext, const std::string& name) const {
    return parentContext.empty() ? name : parentContext + "/" + name;
  }

  GameObject& build(const Json& node, GameObject* parent) {
    const std::string parentContext = context_;
    if (!node.is_object()) fail("an object must be a JSON object, got " + describeJson(node));
    GameObject* obj = nullptr;
    if (node.contains("prefab")) {
      for (const auto& [key, v] : node.items()) {
        if (!isOneOf(key, {"prefab", "name", "tag", "layer", "active", "position", "rotation", "scale", "overrides",
                           "components", "children"})) {
          context_ = childContext(parentContext, node.value("name", std::string("?")));
          fail("unknown key '" + key + "'");
        }
      }
      if (!node["prefab"].is_string()) fail("\"prefab\" must be a name");
      const std::string prefabName = node["prefab"].get<std::string>();
      GameObject* templ = nullptr;
      try {
        templ = &lib_.prefab(world_, prefabName);
      } catch (const ContentError& e) {
        context_ = childContext(parentContext, node.value("name", prefabName));
        fail(std::string("prefab '") + prefabName + "': " + e.what());
      }
      obj = &world_.cloneDetached(*templ, parent);
      noteCreated(*obj, parent);
      context_ = childContext(parentContext, node.contains("name") && node["name"].is_string()
                                                 ? node["name"].get<std::string>()
                                                 : obj->name());
      applyObjectKeys(*obj, node);
      if (node.contains("overrides")) applyOverrides(*obj, node["overrides"]);
    } else {
      for (const auto& [key, v] : node.items()) {
        if (!isOneOf(key,
                     {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"})) {
          context_ = childContext(parentContext, node.value("name", std::string("?")));
          fail("unknown key '" + key + "'");
        }
      }
      if (!node.contains("name") || !node["name"].is_string()) {
        context_ = childContext(parentContext, "?");
        fail("an object needs a \"name\"");
      }
      obj = &world_.createDetached(node["name"].get<std::string>(), parent);
      noteCreated(*obj, parent);
      context_ = childContext(parentContext, obj->name());
      applyObjectKeys(*obj, node);
    }
    if (node.contains("components")) addComponents(*obj, node["components"]);
    if (node.contains("children")) {
      const Json& children = node["children"];
      if (!children.is_array()) fail("\"children\" must be an array");
      for (const Json& c : children) build(c, obj);
    }
    context_ = parentContext;
    return *obj;
  }

  void noteCreated(GameObject& obj, GameObject* parent) {
    if (parent) return;
    createdRoots_.push_back(&obj);
    if (roots_.empty() && isPrefab_) roots_.push_back(&obj);
  }

  void applyObjectKeys(GameObject& o, const Json& node) {
    try {
      if (node.contains("name")) {
        if (!node["name"].is_string()) fail("\"name\" must be a string");
        o.setName(node["name"].get<std::string>());
      }
      if (node.contains("tag")) {
        if (!node["tag"].is_string()) fail("\"tag\" must be a string");
        o.setTag(node["tag"].get<std::string>());
      }
      if (node.contains("layer")) {
        int layer = 0;
        FieldTraits<int>::load(layer, node["layer"], *this);
        if (layer < 0 || layer >= kLayerCount) fail("layer must be 0..31");
        o.setLayer(layer);
      }
      if (node.contains("active")) {
        bool active = true;
        FieldTraits<bool>::load(active, node["active"], *this);
        o.setActive(active);
      }
      if (node.contains("position")) {
        Vec3 p;
        FieldTraits<Vec3>::load(p, node["position"], *this);
        o.transform().setLocalPosition(p);
      }
      if (node.contains("rotation")) {
        Quat q;
        FieldTraits<Quat>::load(q, node["rotation"], *this);
        o.transform().setLocalRotation(q);
      }
      if (node.contains("scale")) {
        Vec3 s;
        FieldTraits<Vec3>::load(s, node["scale"], *this);
        o.transform().setLocalScale(s);
      }
    } catch (const ContentError& e) {
      if (std::string_view(e.what()).starts_with("[")) throw;
      fail(e.what());
    }
  }

  void setFields(Component& c, const TypeInfo& type, const Json& fields, bool allowMeta) {
    for (const auto& [key, value] : fields.items()) {
      if (allowMeta && (key == "type" || key == "enabled")) continue;
      const FieldDesc* f = type.findField(key);
      if (!f) fail("unknown field '" + key + "' of " + type.name);
      field_ = key;
      try {
        f->load(c, value, *this);
      } catch (const ContentError& e) {
        if (std::string_view(e.what()).starts_with("[")) throw;
        fail(type.name + "." + key + ": " + e.what());
      }
    }
    if (fields.contains("enabled")) {
      bool enabled = true;
      FieldTraits<bool>::load(enabled, fields["enabled"], *this);
      c.setEnabled(enabled);
    }
    field_.clear();
  }

  void addComponents(GameObject& o, const Json& list) {
    if (!list.is_array()) fail("\"components\" must be an array");
    for (const Json& cj : list) {
      if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
        fail("a component needs a \"type\"");
      }
      const std::string typeName = cj["type"].get<std::string>();
      const TypeInfo* type = Registry::get().find(typeName);
      if (!type) fail("unknown component '" + typeName + "'");
      Component* c = o.addComponent(*type);
      if (!c) fail("component '" + typeName + "' cannot be placed in a scene");
      setFields(*c, *type, cj, true);
    }
  }

  void applyOverrides(GameObject& instance, const Json& overrides) {
    if (!overrides.is_object()) fail("\"overrides\" must map paths to changes");
    const std::string instanceContext = context_;
    for (const auto& [path, change] : overrides.items()) {
      GameObject* target = &instance;
      if (!path.empty() && path != ".") {
        Transform* t = instance.transform().find(path);
        if (!t) fail("override of a missing object '" + path + "'");
        target = &t->gameObject();
      }
      context_ = target == &instance ? instanceContext : instanceContext + "/" + path;
      if (!change.is_object()) fail("an override must be an object");
      for (const auto& [key, v] : change.items()) {
        if (!isOneOf(key, {"name", "tag", "layer", "active", "position", "rotation", "scale", "components"})) {
          fail("unknown key '" + key + "' in an override");
        }
      }
      applyObjectKeys(*target, change);
      if (change.contains("components")) {
        const Json& comps = change["components"];
        if (!comps.is_object()) fail("override \"components\" must map component types to fields");
        for (const auto& [typeName, fields] : comps.items()) {
          Component* c = nullptr;
          for (const auto& existing : target->components()) {
            if (existing->typeInfo() && existing->typeInfo()->name == typeName) {
              c = existing.get();
              break;
            }
          }
          if (!c) fail("override of a missing component '" + typeName + "'");
          if (!fields.is_object()) fail("override fields of " + typeName + " must be an object");
          setFields(*c, *c->typeInfo(), fields, true);
        }
      }
      context_ = instanceContext;
    }
  }

  ContentLibrary& lib_;
  World& world_;
  std::string label_;
  bool isPrefab_;
  bool committed_ = false;
  std::string context_;
  std::string field_;
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> createdRoots_;  // everything to take back if the load fails
  std::vector<Deferred> deferred_;
};

ContentLibrary::ContentLibrary(fs::path root) : root_(std::move(root)) {}
ContentLibrary::~ContentLibrary() = default;

bool ContentLibrary::hasScene(std::string_view name) const {
  std::error_code ec;
  return fs::is_regular_file(root_ / "scenes" / (std::string(name) + ".json"), ec);
}

std::vector<GameObject*> ContentLibrary::loadSceneText(World& world, std::string_view label, std::string_view text) {
  const Json doc = parseDocument(label, text);
  Builder b(*this, world, std::string(label), false);
  if (!doc.is_object()) throw ContentError("[" + std::string(label) + "] a scene must be a JSON object");
  for (const auto& [key, v] : doc.items()) {
    if (key != "objects") throw ContentError("[" + std::string(label) + "] unknown key '" + key + "'");
  }
  if (!doc.contains("objects") || !doc["objects"].is_array()) {
    throw ContentError("[" + std::string(label) + "] a scene needs an \"objects\" array");
  }
  for (const Json& node : doc["objects"]) b.buildRoot(node);
  b.resolve();
  b.commit();
  for (GameObject* r : b.roots()) world.bringToLife(*r);
  return b.roots();
}

void ContentLibrary::loadScene(World& world, const std::string& name) {
  const std::string label = name + ".json";
  if (name.find('/') != std::string::npos || name.find("..") != std::string::npos || name.empty()) {
    throw ContentError("[" + label + "] not a scene name");
  }
  const fs::path file = root_ / "scenes" / label;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec))
    throw ContentError("[" + label + "] no such scene in " + (root_ / "scenes").string());
  loadSceneText(world, label, readContentFile(file));
}

GameObject& ContentLibrary::prefab(World& world, std::string_view name) {
  if (GameObject* t = world.findTemplate(name)) return *t;
  const std::string label = std::string(name) + ".json";
  if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos) {
    throw ContentError("[" + label + "] not a prefab name");
  }
  if (std::find(loadingPrefabs_.begin(), loadingPrefabs_.end(), name) != loadingPrefabs_.end()) {
    throw ContentError("[" + label + "] a prefab contains itself");
  }
  const fs::path file = root_ / "prefabs" / label;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) throw ContentError("[" + label + "] no such prefab");
  const std::string text = readContentFile(file);
  const Json doc = parseDocument(label, text);
  if (!doc.is_object() || !doc.contains("root") || doc.size() != 1) {
    throw ContentError("[" + label + "] a prefab must be {\"root\": object}");
  }
  loadingPrefabs_.emplace_back(name);
  struct Pop {
    std::vector<std::string>& v;
    ~Pop() { v.pop_back(); }
  } pop{loadingPrefabs_};
  Builder b(*this, world, label, true);
  GameObject& root = b.buildRoot(doc["root"]);
  b.resolve();
  b.commit();
  return world.adoptTemplate(std::string(name), root);
}

namespace {
std::vector<std::string> jsonNames(const fs::path& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path().stem().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

std::vector<std::string> ContentLibrary::sceneNames() const { return jsonNames(root_ / "scenes"); }
std::vector<std::string> ContentLibrary::prefabNames() const { return jsonNames(root_ / "prefabs"); }

void ContentLibrary::install(World& world) {
  world.setSceneLoader([this](World& w, const std::string& name) {
    try {
      loadScene(w, name);
      return true;
    } catch (const ContentError& e) {
      diag("SCENE", e.what());
      return false;
    }
  });
}

}  // namespace sniper
