/*
 * Turns JSON scenes and prefabs into trees of game objects. A Builder walks one document depth
 * first, creates detached objects, fills in their fields and sets references to other objects
 * aside; resolve() binds these once the whole tree stands, and commit() stops the destructor from
 * taking the tree down again. A node that names a prefab goes back into ContentLibrary::prefab(),
 * which builds the template on first use with a Builder of its own, and the node receives a clone.
 * Scene objects are brought to life only after their whole document has been built and resolved.
 */
#include "platform/core/scene_loader.hpp"

#include <algorithm>
#include <functional>

#include "platform/core/diag.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/input_file.hpp"
#include "platform/core/json_reader.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/world.hpp"

namespace sniper {
namespace fs = std::filesystem;

std::string readContentFile(const fs::path& path) {
  std::string text, why;
  if (!readInputFile(path, text, why)) throw LocatedContentError("[" + path.filename().string() + "] " + why);
  return text;
}

namespace {

// Deeper than any scene needs (a hierarchy of kMaxObjectDepth objects takes about twice as many levels), shallow
// enough that everything that walks a value recursively (the JSON library's own copy and dump) stays far from the
// end of the stack.
constexpr int kMaxJsonDepth = 512;
// Inclusive: an object at level 100 loads, one at level 101 fails.
constexpr int kMaxObjectDepth = 100;

bool isOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

PendingReference pendingReference(const Json& reference, std::function<void(GameObject&)> assign, std::string context,
                                  std::string field) {
  // The order of the tests matters: indexing a const Json with a missing key is undefined, so
  // contains() must succeed first.
  if (!reference.is_object() || !reference.contains("ref") || !reference["ref"].is_string()) {
    // The error carries no location here; the code that called the field's loader adds it.
    throw ContentError("expected {\"ref\": path}, got " + describeJson(reference));
  }
  return {reference["ref"].get<std::string>(), std::move(assign), std::move(context), std::move(field)};
}

// Inside a prefab, a path is relative to the first root, and "." or "" means that root itself. In
// a scene the path begins with a root's name and may have a leading slash: "/Player/Gun" looks for
// a root "Player" and then for "Gun" below it. Returns null when nothing matches.
GameObject* findReferenced(const std::vector<GameObject*>& roots, bool inPrefab, std::string_view path,
                           const World* survivors) {
  if (inPrefab) {
    if (roots.empty()) return nullptr;
    GameObject* root = roots.front();
    if (path == "." || path.empty()) return root;
    Transform* t = root->transform().find(path);
    return t ? &t->gameObject() : nullptr;
  }
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  auto below = [&](GameObject* r) -> GameObject* {
    // Without a slash the path is just the root's name, so the root is the answer.
    if (slash == std::string_view::npos) return r;
    Transform* t = r->transform().find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
  };
  for (GameObject* r : roots) {
    if (r->name() != rootName) continue;
    // Roots may share a name, so a root that lacks the rest of the path does not end the search;
    // the next one with that name is tried.
    if (GameObject* o = below(r)) return o;
  }
  if (!survivors) return nullptr;
  // Roots of the document come first, and the world's existing roots are consulted only when those
  // give no match. Roots that do not survive a scene change are passed over, since a reference to
  // one would outlast its object.
  for (GameObject* r : survivors->rootObjects()) {
    if (r->name() != rootName || !r->survivesSceneChange()) continue;
    if (GameObject* o = below(r)) return o;
  }
  return nullptr;
}

Json parseContentDocument(std::string_view label, std::string_view text) {
  auto doc = readJson(text, {.comments = true, .maxDepth = kMaxJsonDepth});
  if (const auto* e = std::get_if<JsonReadError>(&doc)) {
    throw LocatedContentError("[" + std::string(label) + ":" + std::to_string(e->line) + "] bad JSON: " + e->what);
  }
  return std::move(std::get<Json>(doc));
}

class ContentLibrary::Builder final : public LoadContext {
 public:
  // isObjectSet goes with isPrefab and marks a document whose root is the holder of several
  // objects.
  Builder(ContentLibrary& lib, World& world, std::string label, bool isPrefab, bool isObjectSet = false)
      : lib_(lib), world_(world), label_(std::move(label)), isPrefab_(isPrefab), isObjectSet_(isObjectSet) {}

  ~Builder() override {
    if (!committed_) {
      // A failed load leaves nothing behind.
      for (GameObject* r : createdRoots_) world_.destroyImmediate(r);
    }
  }

  // One node of a scene's "objects" (one root, or several for a prefab of several objects), or a prefab's root.
  GameObject& buildRoot(const Json& node) {
    build(node, nullptr);
    return *roots_.back();
  }

  // A prefab of several objects: they are built as the children of one holder, `name`, which is the template; the
  // holder itself is never copied into a scene.
  GameObject& buildObjectSet(const std::string& name, const Json& objects) {
    if (!objects.is_array()) fail("\"objects\" must be an array");
    GameObject& holder = world_.createDetached(name, nullptr);
    // The holder is noted before its children are built, so it becomes the root that paths start
    // from, and a failure in a child still takes it down.
    noteCreated(holder, nullptr);
    for (const Json& node : objects) build(node, &holder);
    return holder;
  }

  // Must run after the last node is built, because a reference may name an object that comes later
  // in the document. Each entry brings back the context it was recorded in, so an error names the
  // object holding the reference, not the one built last.
  void resolve() {
    for (auto& d : deferred_) {
      context_ = d.context;
      // A prefab of several objects has no root of its own: its paths start at one of its objects.
      const bool holder = isObjectSet_ && (d.path.empty() || d.path == ".");
      // In a set the search starts at the holder, so "Door/Handle" begins with its child "Door".
      // The holder itself is not a valid target, and null leads to the error below.
      GameObject* target = holder ? nullptr : findReferenced(roots_, isPrefab_, d.path, &world_);
      if (!target) fail("no object at path '" + d.path + "'");
      try {
        d.assign(*target);
      } catch (const ContentError& e) {
        // Only the field's name is added, as the context was restored above.
        fail(d.field + ": " + e.what());
      }
    }
    deferred_.clear();
  }

  const std::vector<GameObject*>& roots() const { return roots_; }
  void commit() { committed_ = true; }

  // Gives messages of the form [Town.json] 'Level/Door': reason, using whatever context_ holds at
  // the time, so callers set context_ before they fail.
  [[noreturn]] void fail(const std::string& what) const {
    throw LocatedContentError("[" + label_ + "] '" + context_ + "': " + what);
  }

  // LoadContext.
  void deferObject(const Json& reference, std::function<void(GameObject&)> assign) override {
    // Context and field are copied now, because both will have moved on by the time resolve()
    // runs.
    deferred_.push_back(pendingReference(reference, std::move(assign), context_, field_));
  }

  // Returns the shared template, not a clone, and loads it if needed. The refusal of a set is
  // thrown as a plain ContentError so that setFields() can add the component, field and object.
  GameObject& templateObject(std::string_view name) override {
    GameObject& t = lib_.prefab(world_, name);
    if (world_.templateIsObjectSet(name)) {
      throw ContentError("'" + std::string(name) +
                         "' is a prefab of several objects, which a scene places but "
                         "nothing can spawn");
    }
    return t;
  }

 private:
  std::string childContext(const std::string& parentContext, const std::string& name) const {
    return parentContext.empty() ? name : parentContext + "/" + name;
  }

  // How many objects deep the object being built sits, counted across the prefabs being loaded for it.
  class NestingLevel {
   public:
    // The counter belongs to the library and outlives a failed Builder, so the destructor must
    // undo the change on exceptions too; otherwise later loads would start at a wrong depth.
    NestingLevel(int& level, int by) : level_(level), by_(by) { level_ += by_; }
    ~NestingLevel() { level_ -= by_; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

   private:
    int& level_;
    int by_;
  };

  // Serves error labels, so a missing or non-string name yields the fallback instead of another
  // error.
  static std::string nameOr(const Json& node, const std::string& fallback) {
    const auto it = node.find("name");
    return it != node.end() && it->is_string() ? it->get<std::string>() : fallback;
  }

  static std::string tooDeep() { return "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels"; }

  // Counts levels including the object itself: an object without children has height 1, one with a
  // single child has height 2.
  static int height(const Transform& t) {
    int below = 0;
    for (const Transform* c : t.children()) below = std::max(below, height(*c));
    return below + 1;
  }

  // Builds one node and everything below it. Own keys are applied first, then overrides, then the
  // added components and finally the children. An override of "." therefore wins over the node's
  // own keys, and override paths cannot reach components or children that the same node adds.
  void build(const Json& node, GameObject* parent) {
    const std::string parentContext = context_;
    if (!node.is_object()) fail("an object must be a JSON object, got " + describeJson(node));
    // Held until this call returns, so children built below count one level deeper, including
    // those inside prefabs being loaded for them.
    const NestingLevel level(lib_.nesting_, 1);
    if (lib_.nesting_ > kMaxObjectDepth) {
      context_ = childContext(parentContext, nameOr(node, "?"));
      fail(tooDeep());
    }
    GameObject* obj = nullptr;
    if (node.contains("prefab")) {
      for (const auto& [key, v] : node.items()) {
        // "overrides" is accepted only next to "prefab"; a node without a prefab rejects it as
        // unknown.
        if (!isOneOf(key, {"prefab", "name", "tag", "layer", "active", "position", "rotation", "scale", "overrides",
                           "components", "children"})) {
          context_ = childContext(parentContext, nameOr(node, "?"));
          fail("unknown key '" + key + "'");
        }
      }
      if (!node["prefab"].is_string()) fail("\"prefab\" must be a name");
      const std::string prefabName = node["prefab"].get<std::string>();
      GameObject* templ = nullptr;
      try {
        // The prefab's root takes this object's place.
        const NestingLevel sameLevel(lib_.nesting_, -1);
        // For a node at level 3 the counter is now 2, and building the prefab's root raises it to
        // 3 again. A template that is already loaded is returned without being built.
        templ = &lib_.prefab(world_, prefabName);
      } catch (const ContentError& e) {
        context_ = childContext(parentContext, nameOr(node, prefabName));
        fail(std::string("prefab '") + prefabName + "': " + e.what());
      }
      // A loaded template is not walked again, so its height is checked against the place it goes
      // to. At level 98 a template of height 3 reaches 98 - 1 + 3 = 100 and fits; at level 99 it
      // reaches 101 and fails. A set loses one more level because its holder is not placed.
      if (lib_.nesting_ - 1 + height(templ->transform()) - (world_.templateIsObjectSet(prefabName) ? 1 : 0) >
          kMaxObjectDepth) {
        context_ = childContext(parentContext, nameOr(node, prefabName));
        fail(tooDeep());
      }
      if (world_.templateIsObjectSet(prefabName)) {
        buildObjectSetInstance(node, prefabName, *templ, parent);
        // The set's objects were placed directly under the parent, so there is no single object
        // here to receive components or children.
        context_ = parentContext;
        return;
      }
      obj = &world_.cloneDetached(*templ, parent);
      noteCreated(*obj, parent);
      // A "name" in the node replaces the template's name, so messages already use the new one.
      context_ = childContext(parentContext, nameOr(node, obj->name()));
      applyObjectKeys(*obj, node);
      if (node.contains("overrides")) {
        applyOverrides(node["overrides"], context_, [obj](const std::string& path) -> GameObject* {
          // Paths are relative to the clone, whose root is "." or "".
          if (path.empty() || path == ".") return obj;
          Transform* t = obj->transform().find(path);
          return t ? &t->gameObject() : nullptr;
        });
      }
    } else {
      for (const auto& [key, v] : node.items()) {
        if (!isOneOf(key,
                     {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"})) {
          context_ = childContext(parentContext, nameOr(node, "?"));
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
      // context_ still names this object here, so each child extends its path; a child restores it
      // before its next sibling starts.
      for (const Json& c : children) build(c, obj);
    }
    context_ = parentContext;
  }

  // The objects of a prefab of several objects, placed side by side where the node stands (each one a root of the
  // scene, or a child of the node's parent). The node takes nothing but "overrides", whose paths start with the name
  // of one of the objects.
  void buildObjectSetInstance(const Json& node, const std::string& prefabName, const GameObject& holder,
                              GameObject* parent) {
    const std::string parentContext = context_;
    for (const auto& [key, v] : node.items()) {
      if (!isOneOf(key, {"prefab", "overrides"})) {
        context_ = childContext(parentContext, prefabName);
        fail("unknown key '" + key + "': '" + prefabName +
             "' is a prefab of several objects, which takes only \"overrides\"");
      }
    }
    // A prefab with a "root" needs exactly one object as its template. Within a set the objects
    // have the holder as parent, so a nested set is fine there.
    if (isPrefab_ && !isObjectSet_ && !parent) {
      context_ = prefabName;
      fail("the root of a prefab cannot be '" + prefabName + "', a prefab of several objects");
    }
    std::vector<const GameObject*> originals;
    for (const Transform* t : holder.transform().children()) originals.push_back(&t->gameObject());
    const std::vector<GameObject*> copies = world_.cloneDetached(originals, parent);
    // With a parent nothing is recorded; without one each copy becomes a root of the scene and is
    // destroyed if the load fails.
    for (GameObject* c : copies) noteCreated(*c, parent);
    if (!node.contains("overrides")) return;
    // "Lamp/Bulb" looks for a copy named "Lamp" and then for "Bulb" below it. When several copies
    // share the name, the first that has the rest of the path is taken. Names are compared as they
    // stand at that moment, so an earlier override that renames a copy changes what later paths
    // find.
    applyOverrides(node["overrides"], parentContext, [&copies](const std::string& path) -> GameObject* {
      const std::string_view p = path;
      const size_t slash = p.find('/');
      const std::string_view first = p.substr(0, slash);
      for (GameObject* c : copies) {
        if (c->name() != first) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* t = c->transform().find(p.substr(slash + 1))) return &t->gameObject();
      }
      return nullptr;
    });
  }

  void noteCreated(GameObject& obj, GameObject* parent) {
    if (parent) return;
    createdRoots_.push_back(&obj);
    // A prefab keeps just its first parentless object, the starting point of its paths; a scene
    // keeps them all, in document order.
    if (roots_.empty() || !isPrefab_) roots_.push_back(&obj);
  }

  // Applies only the keys that are present, so a clone keeps its template's values for the others.
  // Used both for a node's own keys and for overrides.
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
        // Checked before the object is touched, so an out-of-range layer does not reach
        // setLayer().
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
        // Position, rotation and scale are relative to the parent.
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
    } catch (const LocatedContentError&) {
      // Errors from fail() already name the document and object; passing them on unchanged avoids
      // a second prefix. Plain errors from the field loaders get theirs below.
      throw;
    } catch (const ContentError& e) {
      fail(e.what());
    }
  }

  // Loads each key through the field bound under that name, inherited fields included. With
  // allowMeta, "type" and "enabled" are not looked up as fields. A key that matches no field stops
  // the load.
  void setFields(Component& c, const TypeInfo& type, const Json& fields, bool allowMeta) {
    for (const auto& [key, value] : fields.items()) {
      if (allowMeta && (key == "type" || key == "enabled")) continue;
      const FieldDesc* f = type.findField(key);
      if (!f) fail("unknown field '" + key + "' of " + type.name);
      // Set before the loader runs, because a loader that meets an object reference calls
      // deferObject(), which stores this name for later errors.
      field_ = key;
      try {
        f->load(c, value, *this);
      } catch (const LocatedContentError&) {
        throw;
      } catch (const ContentError& e) {
        fail(type.name + "." + key + ": " + e.what());
      }
    }
    // Handled after the loop, so the component has its field values before it is switched on or
    // off, wherever the key stands in the JSON.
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
      // Finds the type by its bound name; the first such lookup in the program also runs the
      // queued binders.
      const TypeInfo* type = Registry::get().find(typeName);
      if (!type) fail("unknown component '" + typeName + "'");
      Component* c = o.addComponent(*type);
      if (!c) fail("component '" + typeName + "' cannot be placed in a scene");
      // Fields are set right away, so a later entry in the list is added after the earlier ones
      // have their values.
      setFields(*c, *type, cj, true);
    }
  }

  // `at` finds the object an override's path names; an override of "." (or "") changes the object at `instanceContext`.
  void applyOverrides(const Json& overrides, const std::string& instanceContext,
                      const std::function<GameObject*(const std::string&)>& at) {
    context_ = instanceContext;
    if (!overrides.is_object()) fail("\"overrides\" must map paths to changes");
    for (const auto& [path, change] : overrides.items()) {
      // The target is looked up while context_ still names the instance, so a missing path is
      // reported against the instance and not against an object that does not exist.
      GameObject* target = at(path);
      if (!target) fail("override of a missing object '" + path + "'");
      // With the instance at "Level/Gun", the path "Barrel" gives the context "Level/Gun/Barrel".
      context_ = path.empty() || path == "." ? instanceContext : childContext(instanceContext, path);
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
            // Compares the component's own type name, so a base type's name does not find a
            // derived component. Of several components of the same type, the first is changed.
            if (existing->typeInfo() && existing->typeInfo()->name == typeName) {
              c = existing.get();
              break;
            }
          }
          if (!c) fail("override of a missing component '" + typeName + "'");
          if (!fields.is_object()) fail("override fields of " + typeName + " must be an object");
          // Only the listed fields change; the others keep what the template gave them.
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
  bool isObjectSet_;
  bool committed_ = false;
  // Path of the object being worked on, such as "Level/Door", as error messages show it.
  std::string context_;
  // Field being loaded, empty between components; copied into deferred references.
  std::string field_;
  // Where reference paths start: all the roots of a scene, but only the first for a prefab.
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> createdRoots_;  // everything to take back if the load fails
  // References waiting for resolve(), in the order they were met.
  std::vector<PendingReference> deferred_;
};

ContentLibrary::ContentLibrary(fs::path root) : root_(std::move(root)) {}
ContentLibrary::~ContentLibrary() = default;

bool ContentLibrary::hasScene(std::string_view name) const {
  std::error_code ec;
  // The error_code form makes an unreadable or missing path count as no scene instead of throwing.
  return fs::is_regular_file(root_ / "scenes" / (std::string(name) + ".json"), ec);
}

std::vector<GameObject*> ContentLibrary::loadSceneText(World& world, std::string_view label, std::string_view text) {
  std::vector<GameObject*> roots = buildSceneText(world, label, text);
  // Runs after the build has returned, so by the time the first object comes to life, the others
  // exist and their references are bound.
  for (GameObject* r : roots) world.bringToLife(*r);
  return roots;
}

// Builds and resolves the scene but leaves the objects detached; the caller brings them to life.
std::vector<GameObject*> ContentLibrary::buildSceneText(World& world, std::string_view label, std::string_view text) {
  const Json doc = parseContentDocument(label, text);
  Builder b(*this, world, std::string(label), false);
  if (!doc.is_object()) throw LocatedContentError("[" + std::string(label) + "] a scene must be a JSON object");
  for (const auto& [key, v] : doc.items()) {
    if (key != "objects") throw LocatedContentError("[" + std::string(label) + "] unknown key '" + key + "'");
  }
  if (!doc.contains("objects") || !doc["objects"].is_array()) {
    throw LocatedContentError("[" + std::string(label) + "] a scene needs an \"objects\" array");
  }
  for (const Json& node : doc["objects"]) b.buildRoot(node);
  b.resolve();
  // Nothing that can fail may be left before this point undone: an exception earlier destroys the
  // objects, while after it they stay in the world.
  b.commit();
  // Returns a copy of the list, since the Builder ends here.
  return b.roots();
}

void ContentLibrary::loadScene(World& world, const std::string& name) {
  const std::string label = name + ".json";
  // The name is joined to the scenes folder, so separators and ".." are refused; this also turns
  // away a name such as "a..b".
  if (name.find('/') != std::string::npos || name.find("..") != std::string::npos || name.empty()) {
    throw LocatedContentError("[" + label + "] not a scene name");
  }
  const fs::path file = root_ / "scenes" / label;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec))
    throw LocatedContentError("[" + label + "] no such scene in " + (root_ / "scenes").string());
  loadSceneText(world, label, readContentFile(file));
}

// Returns the template stored in the world, loading it on first use. Templates are kept per world,
// so another world loads its own. Nested prefabs come back here through the Builder.
GameObject& ContentLibrary::prefab(World& world, std::string_view name) {
  if (GameObject* t = world.findTemplate(name)) return *t;
  const std::string label = std::string(name) + ".json";
  if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos) {
    throw LocatedContentError("[" + label + "] not a prefab name");
  }
  // A template is stored only once complete, so a prefab that leads back to itself would load
  // without end. With A containing B and B containing A, the list holds A and B when A is asked
  // for again.
  if (std::find(loadingPrefabs_.begin(), loadingPrefabs_.end(), name) != loadingPrefabs_.end()) {
    throw LocatedContentError("[" + label + "] a prefab contains itself");
  }
  // A prefab whose root is another prefab stays at the same object level, so the nesting counter
  // does not limit a chain of them; the length of this list does.
  if (loadingPrefabs_.size() >= static_cast<std::size_t>(kMaxObjectDepth)) {
    throw LocatedContentError("[" + label + "] prefabs nest deeper than " + std::to_string(kMaxObjectDepth) +
                              " levels");
  }
  const fs::path file = root_ / "prefabs" / label;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) throw LocatedContentError("[" + label + "] no such prefab");
  const std::string text = readContentFile(file);
  const Json doc = parseContentDocument(label, text);
  // Exactly one key is allowed, so "root" and "objects" cannot be combined.
  const bool isSet = doc.is_object() && doc.size() == 1 && doc.contains("objects");
  if (!doc.is_object() || doc.size() != 1 || !(doc.contains("root") || isSet)) {
    throw LocatedContentError("[" + label + "] a prefab must be {\"root\": object} or {\"objects\": [object, ...]}");
  }
  loadingPrefabs_.emplace_back(name);
  struct Pop {
    std::vector<std::string>& v;
    // Removes the name on success and on exceptions alike; a name left behind would make the next
    // attempt look like a prefab containing itself.
    ~Pop() { v.pop_back(); }
  } pop{loadingPrefabs_};
  Builder b(*this, world, label, true, isSet);
  GameObject& root = isSet ? b.buildObjectSet(std::string(name), doc["objects"]) : b.buildRoot(doc["root"]);
  b.resolve();
  b.commit();
  // The set flag is stored with the template, and later uses read it back through
  // templateIsObjectSet().
  return world.adoptTemplate(std::string(name), root, isSet);
}

namespace {
std::vector<std::string> jsonNames(const fs::path& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  // A folder that cannot be opened gives an empty list.
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path().stem().string());
  }
  // Directory order is unspecified, so sorting keeps the list the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

std::vector<std::string> ContentLibrary::sceneNames() const { return jsonNames(root_ / "scenes"); }
std::vector<std::string> ContentLibrary::prefabNames() const { return jsonNames(root_ / "prefabs"); }

void ContentLibrary::install(World& world) {
  // The loader holds a pointer to this library, which must stay alive as long as the world may
  // call it. Content errors are logged and become false; other exceptions pass through to the
  // caller.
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
