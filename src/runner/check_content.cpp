// The content checker. It builds each file's objects the way the scene loader does (the same reading of the file,
// the same field readers, the same prefab templates, the same reference rules) but notes a problem and carries on
// where the loader stops, and never brings anything to life. A prefab instance whose prefab does not load is
// reported once at the instance and its insides are skipped; the prefab's own problems are reported when its file
// is checked. Then every component of a scene reports its own set-up (Component::checkSetup).
#include "runner/check_content.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>

#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/core/setup_report.hpp"
#include "runner/game_runner.hpp"

namespace sniper {
namespace fs = std::filesystem;

namespace {

// Exact, case-sensitive match against a short list written at the call. The callers use it as the
// set of allowed keys, so a new key of the format has to be added to the list of each place that
// may hold it.
bool isOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Checks one file in two passes. The first walks the document, building objects and queueing
// references; the second, resolve(), looks the references up once every object exists. The field
// readers get this object as their LoadContext, so references they meet come back through
// deferObject() and templateObject(). One instance serves one document, since roots_ and
// isObjectSet_ are never reset.
class FileChecker final : public LoadContext {
 public:
  // The library, world and problem list are held by reference and must outlive the checker; its
  // destructor still uses the world.
  FileChecker(ContentLibrary& lib, World& world, std::string label, bool isPrefab, std::vector<std::string>& problems)
      : lib_(lib), world_(world), label_(std::move(label)), isPrefab_(isPrefab), problems_(problems) {}

  ~FileChecker() override {
    for (GameObject* r : roots_) world_.destroyImmediate(r);
  }

  // A wrong document shape ends the check at once, while an unknown top-level key is only noted.
  // Problems of the document itself carry an empty place, as in "[Level2.json] '': ...".
  void checkScene(const Json& doc) {
    if (!doc.is_object()) return problem("", "a scene must be a JSON object");
    for (const auto& [key, v] : doc.items()) {
      if (key != "objects") problem("", "unknown key '" + key + "'");
    }
    if (!doc.contains("objects") || !doc["objects"].is_array())
      return problem("", "a scene needs an \"objects\" array");
    for (const Json& node : doc["objects"]) build(node, nullptr);
    resolve();
  }

  // What the scene's components say of their own set-up (setup_report.hpp).
  std::vector<std::string> checkSetup(const std::string& sceneName) {
    // Needs the objects checkScene() built, so it must run after that and before the checker is
    // destroyed.
    SetupReport report(label_, sceneName, roots_);
    report.checkEveryComponent();
    return report.problems();
  }

  void checkPrefab(const Json& doc) {
    // The size test makes a document with both "objects" and "root" fall through to the message
    // below instead of being read as a set.
    if (doc.is_object() && doc.size() == 1 && doc.contains("objects")) {
      // A prefab of several objects: built under a holder, as the loader does.
      if (!doc["objects"].is_array()) return problem("", "\"objects\" must be an array");
      // Set before anything is built, because buildObjectSet() and resolve() both decide by it.
      isObjectSet_ = true;
      GameObject& holder = world_.createDetached(fs::path(label_).stem().string(), nullptr);
      roots_.push_back(&holder);
      for (const Json& node : doc["objects"]) build(node, &holder);
      return resolve();
    }
    if (!doc.is_object() || !doc.contains("root") || doc.size() != 1) {
      return problem("", "a prefab must be {\"root\": object} or {\"objects\": [object, ...]}");
    }
    build(doc["root"], nullptr);
    resolve();
  }

  // LoadContext.
  void deferObject(const Json& reference, std::function<void(GameObject&)> assign) override {
    // The place and field are stored now because both will have moved on by the time resolve()
    // reports a missing target.
    deferred_.push_back(pendingReference(reference, std::move(assign), context_, field_));
  }
  GameObject& templateObject(std::string_view name) override { return lib_.prefab(world_, name); }

 private:
  void problem(const std::string& where, const std::string& what) {
    problems_.push_back("[" + label_ + "] '" + where + "': " + what);
  }
  void problem(const std::string& what) { problem(context_, what); }

  // A message of the loader may already be located in another file ("[x.json] ..."); an array element's starts
  // with its index ("[0]: ...") and is not.
  static bool located(const std::string& what) {
    // Only the text up to the first closing bracket counts: "[Crate.json] 'Lid': ..." yields
    // "[Crate.json" and is located, while "[0]: no such x.json" yields "[0" and is not.
    const size_t close = what.find(']');
    return what.starts_with("[") && close != std::string::npos &&
           what.substr(0, close).find(".json") != std::string::npos;
  }
  static std::string reason(const ContentError& e) { return e.what(); }

  std::string child(const std::string& parent, const std::string& name) const {
    return parent.empty() ? name : parent + "/" + name;
  }

  // Builds one node and, through recursion, everything below it; a null parent makes the object a
  // root. Context_ is extended by the node's name for the duration of the call, so every problem
  // inside is reported at the object's path, such as 'Player/Gun'.
  void build(const Json& node, GameObject* parent) {
    const std::string parentContext = context_;
    // Puts the path back on every way out, early returns included. Without it the next sibling
    // would be reported beneath this node.
    struct Restore {
      std::string& ctx;
      std::string saved;
      ~Restore() { ctx = saved; }
    } restore{context_, parentContext};
    // Context_ is still the parent's here, so a node that is no object is reported at its parent.
    if (!node.is_object()) return problem("an object must be a JSON object, got " + describeJson(node));
    // A name of the wrong type counts as empty here; applyObjectKeys() reports the type itself.
    const std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
    GameObject* obj = nullptr;
    if (node.contains("prefab")) {
      // An instance without a name of its own is reported under its prefab's name, or "?" when
      // that is not a string either.
      context_ = child(parentContext,
                       name.empty() ? (node["prefab"].is_string() ? node["prefab"].get<std::string>() : "?") : name);
      for (const auto& [key, v] : node.items()) {
        if (!isOneOf(key, {"prefab", "name", "tag", "layer", "active", "position", "rotation", "scale", "overrides",
                           "components", "children"})) {
          problem("unknown key '" + key + "'");
        }
      }
      if (!node["prefab"].is_string()) return problem("\"prefab\" must be a name");
      const std::string prefabName = node["prefab"].get<std::string>();
      const GameObject* templ = nullptr;
      try {
        // A failure ends this node: with no template to copy, its overrides, components and
        // children are not looked at.
        templ = &lib_.prefab(world_, prefabName);
      } catch (const ContentError& e) {
        return problem("prefab '" + prefabName + "': " + reason(e));
      }
      // A set yields several objects and none that stands for the node, so the path goes back to
      // the parent's before they are placed.
      if (world_.templateIsObjectSet(prefabName)) {
        context_ = parentContext;
        return buildObjectSet(node, prefabName, *templ, parent);
      }
      obj = &world_.cloneDetached(*templ, parent);
      if (!parent) roots_.push_back(obj);
      // Overrides follow the instance's own keys but come before its added components and
      // children. Their paths therefore reach what the template brought, not an object this same
      // node adds under "children".
      applyObjectKeys(*obj, node);
      if (node.contains("overrides")) {
        applyOverrides(node["overrides"], [obj](const std::string& path) -> GameObject* {
          if (path.empty() || path == ".") return obj;
          Transform* t = obj->transform().find(path);
          return t ? &t->gameObject() : nullptr;
        });
      }
    } else {
      context_ = child(parentContext, name.empty() ? "?" : name);
      for (const auto& [key, v] : node.items()) {
        if (!isOneOf(key,
                     {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"})) {
          problem("unknown key '" + key + "'");
        }
      }
      if (name.empty()) problem("an object needs a \"name\"");
      // A nameless object is still built, as "?", so that its components and children get checked
      // too.
      obj = &world_.createDetached(name.empty() ? "?" : name, parent);
      if (!parent) roots_.push_back(obj);
      applyObjectKeys(*obj, node);
    }
    if (node.contains("components")) addComponents(*obj, node["components"]);
    if (node.contains("children")) {
      if (!node["children"].is_array()) {
        problem("\"children\" must be an array");
      } else {
        for (const Json& c : node["children"]) build(c, obj);
      }
    }
  }

  // The objects of a prefab of several objects, side by side where the node stands; see scene_loader.hpp.
  void buildObjectSet(const Json& node, const std::string& prefabName, const GameObject& holder, GameObject* parent) {
    for (const auto& [k, v] : node.items()) {
      if (!isOneOf(k, {"prefab", "overrides"})) {
        problem(child(context_, prefabName), "unknown key '" + k + "': '" + prefabName +
                                                 "' is a prefab of several objects, which takes only \"overrides\"");
      }
    }
    // A prefab written with "root" must end up with a single root object, which a set cannot
    // supply. Below a parent, or inside another set, it is allowed.
    if (isPrefab_ && !isObjectSet_ && !parent) {
      return problem(prefabName, "the root of a prefab cannot be '" + prefabName + "', a prefab of several objects");
    }
    std::vector<const GameObject*> originals;
    for (const Transform* t : holder.transform().children()) originals.push_back(&t->gameObject());
    const std::vector<GameObject*> copies = world_.cloneDetached(originals, parent);
    if (!parent) roots_.insert(roots_.end(), copies.begin(), copies.end());
    if (!node.contains("overrides")) return;
    // The first part of the path picks a copy by name and the rest is looked up below it:
    // "Door/Handle" splits at 4 into "Door" and "Handle". When two copies share a name, the second
    // is tried if the first has no such descendant; a path without a slash takes the first copy.
    applyOverrides(node["overrides"], [&copies](const std::string& path) -> GameObject* {
      const std::string_view p = path;
      const size_t slash = p.find('/');
      for (GameObject* c : copies) {
        if (c->name() != p.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* t = c->transform().find(p.substr(slash + 1))) return &t->gameObject();
      }
      return nullptr;
    });
  }

  // Reads an optional key with the loader's own field reader. An absent key changes nothing, and a
  // value that fails to load is reported without calling `apply`, so the object keeps what it had.
  template <class T>
  void key(const Json& node, const char* name, const std::function<void(const T&)>& apply) {
    if (!node.contains(name)) return;
    try {
      T v{};
      FieldTraits<T>::load(v, node[name], *this);
      apply(v);
    } catch (const ContentError& e) {
      problem(std::string("\"") + name + "\": " + reason(e));
    }
  }

  // Serves new objects, prefab instances and override targets alike, so it touches only what the
  // node names. A new name takes effect at once, and path look-ups made afterwards see it.
  void applyObjectKeys(GameObject& o, const Json& node) {
    if (node.contains("name")) {
      if (node["name"].is_string())
        o.setName(node["name"].get<std::string>());
      else
        problem("\"name\" must be a string");
    }
    if (node.contains("tag")) {
      if (node["tag"].is_string())
        o.setTag(node["tag"].get<std::string>());
      else
        problem("\"tag\" must be a string");
    }
    // Layer and scale are only read and validated; the object built here does not receive them.
    key<int>(node, "layer", [&](const int& layer) {
      if (layer < 0 || layer >= kLayerCount) problem("layer must be 0..31");
    });
    key<bool>(node, "active", [&](const bool& a) { o.setActive(a); });
    key<Vec3>(node, "position", [&](const Vec3& p) { o.transform().setLocalPosition(p); });
    key<Quat>(node, "rotation", [&](const Quat& q) { o.transform().setLocalRotation(q); });
    key<Vec3>(node, "scale", [&](const Vec3&) {});
  }

  // Loads each named field into the component and goes on after a bad one. Used for new components
  // and for overrides, which may name just a few fields.
  void setFields(Component& c, const TypeInfo& type, const Json& fields) {
    for (const auto& [name, value] : fields.items()) {
      if (name == "type") continue;
      // Handled apart from the type's described fields: a boolean or a whole number passes, and
      // the value is not applied.
      if (name == "enabled") {
        if (!value.is_boolean() && !value.is_number_integer()) problem(type.name + ".enabled: expected true or false");
        continue;
      }
      const FieldDesc* f = type.findField(name);
      if (!f) {
        problem("unknown field '" + name + "' of " + type.name);
        continue;
      }
      // Must be set before the load, since a reference met inside it is queued with this name.
      field_ = name;
      try {
        f->load(c, value, *this);
      } catch (const ContentError& e) {
        const std::string what = reason(e);
        // A message already located in another file is kept whole as the text. Anything else gets
        // the component and field in front, so "[0]: ..." becomes "Type.field: [0]: ...".
        problem(located(what) ? what : type.name + "." + name + ": " + what);
      }
    }
    field_.clear();
  }

  void addComponents(GameObject& o, const Json& list) {
    if (!list.is_array()) return problem("\"components\" must be an array");
    for (const Json& cj : list) {
      if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
        problem("a component needs a \"type\"");
        continue;
      }
      const std::string typeName = cj["type"].get<std::string>();
      const TypeInfo* type = Registry::get().find(typeName);
      if (!type) {
        problem("unknown component '" + typeName + "'");
        continue;
      }
      // Null means the type is registered but refuses to be placed, which is a different problem
      // from an unknown name.
      Component* c = o.addComponent(*type);
      if (!c) {
        problem("component '" + typeName + "' cannot be placed in a scene");
        continue;
      }
      setFields(*c, *type, cj);
    }
  }

  // `at` finds the object an override's path names (null: none).
  void applyOverrides(const Json& overrides, const std::function<GameObject*(const std::string&)>& at) {
    if (!overrides.is_object()) return problem("\"overrides\" must map paths to changes");
    const std::string instanceContext = context_;
    for (const auto& [path, change] : overrides.items()) {
      // The `continue` paths below leave context_ at the previous target, so each round starts
      // again from the instance. A missing object is thereby reported at the instance itself.
      context_ = instanceContext;
      GameObject* target = at(path);
      if (!target) {
        problem("override of a missing object '" + path + "'");
        continue;
      }
      if (!path.empty() && path != ".") context_ = child(instanceContext, path);
      if (!change.is_object()) {
        problem("an override must be an object");
        continue;
      }
      for (const auto& [k, v] : change.items()) {
        // "prefab" and "children" are not in this list: an override changes existing objects and
        // adds none.
        if (!isOneOf(k, {"name", "tag", "layer", "active", "position", "rotation", "scale", "components"})) {
          problem("unknown key '" + k + "' in an override");
        }
      }
      applyObjectKeys(*target, change);
      if (!change.contains("components")) continue;
      const Json& comps = change["components"];
      if (!comps.is_object()) {
        problem("override \"components\" must map component types to fields");
        continue;
      }
      for (const auto& [typeName, fields] : comps.items()) {
        Component* c = nullptr;
        // The first component of the named type wins, so a second one of the same type on the
        // object cannot be reached by an override.
        for (const auto& existing : target->components()) {
          if (existing->typeInfo() && existing->typeInfo()->name == typeName) c = existing.get();
          if (c) break;
        }
        if (!c) {
          problem("override of a missing component '" + typeName + "'");
        } else if (!fields.is_object()) {
          problem("override fields of " + typeName + " must be an object");
        } else {
          setFields(*c, *c->typeInfo(), fields);
        }
      }
    }
    context_ = instanceContext;
  }

  // Runs after the whole document is built, which lets a reference name an object that stands
  // later in the file. Each problem uses the place stored with the reference, not context_.
  void resolve() {
    for (auto& d : deferred_) {
      // An empty path or "." would mean the holder, which is only a container for the set, so it
      // counts as no object.
      const bool holder = isObjectSet_ && (d.path.empty() || d.path == ".");  // see buildObjectSet
      GameObject* target = holder ? nullptr : findReferenced(roots_, isPrefab_, d.path);
      if (!target) {
        problem(d.context, (d.field.empty() ? "" : d.field + ": ") + "no object at path '" + d.path + "'");
        continue;
      }
      try {
        d.assign(*target);
      } catch (const ContentError& e) {
        problem(d.context, d.field + ": " + reason(e));
      }
    }
    deferred_.clear();
  }

  ContentLibrary& lib_;
  World& world_;
  std::string label_;
  bool isPrefab_;
  bool isObjectSet_ = false;
  std::vector<std::string>& problems_;
  std::string context_;
  std::string field_;
  // Only objects built without a parent; descendants must not be added, as the destructor destroys
  // each entry by itself.
  std::vector<GameObject*> roots_;
  std::vector<PendingReference> deferred_;
};

// The text of a file, read and parsed as the scene loader does, or one located problem.
bool parse(const fs::path& file, const std::string& label, std::string& text, Json& doc,
           std::vector<std::string>& problems) {
  // On failure exactly one problem is added, and the caller must not use `text` or `doc`.
  try {
    text = readContentFile(file);
    doc = parseContentDocument(label, text);
    return true;
  } catch (const ContentError& e) {
    problems.push_back(e.what());
    return false;
  }
}

// The checker goes on past a problem and so builds differently from the loader; a file it finds sound is loaded
// once more by the loader itself, so that what passes here is what the game accepts (the loader's limits on
// nesting, for one, are only the loader's).
void loadAsTheGameDoes(ContentLibrary& lib, const std::string& name, bool isPrefab, const std::string& label,
                       const std::string& text, std::vector<std::string>& problems) {
  // A separate world keeps the objects built by the checker out of this load.
  World world;
  try {
    if (isPrefab) {
      lib.prefab(world, name);
    } else {
      // The built objects are dropped at once; only whether the load throws matters.
      for (GameObject* r : lib.buildSceneText(world, label, text)) world.destroyImmediate(r);
    }
  } catch (const ContentError& e) {
    problems.push_back(e.what());
  }
}

}  // namespace

std::vector<std::string> checkContent(const std::string& dir) {
  Registry::get().types();
  std::vector<std::string> problems;
  ContentLibrary lib(dir);
  // Loader diagnostics would only repeat what the checker reports.
  ScopedDiagSink quiet([](std::string_view, std::string_view) {});
  // Prefabs go first, so a broken prefab's own problems are listed ahead of the scenes that use
  // it.
  for (const bool prefabs : {true, false}) {
    for (const std::string& name : prefabs ? lib.prefabNames() : lib.sceneNames()) {
      const std::string label = name + ".json";
      std::string text;
      Json doc;
      if (!parse(fs::path(dir) / (prefabs ? "prefabs" : "scenes") / label, label, text, doc, problems)) continue;
      // Tells whether this file added problems: with 3 noted before and 3 after, it goes on to the
      // real load; with 4 it does not.
      const size_t before = problems.size();
      std::vector<std::string> setup;
      {
        // Declared before the checker, so it is destroyed after it and is still there when the
        // checker removes its roots.
        World world;
        FileChecker checker(lib, world, label, prefabs, problems);
        if (prefabs) {
          checker.checkPrefab(doc);
        } else {
          checker.checkScene(doc);
          // Kept apart from `problems` until after the real load, so that a set-up complaint does
          // not stop the scene from being loaded.
          setup = checker.checkSetup(name);
        }
      }
      if (problems.size() == before) loadAsTheGameDoes(lib, name, prefabs, label, text, problems);
      problems.insert(problems.end(), setup.begin(), setup.end());
    }
  }
  // Class-wide fields changed while components were built must not carry over to the caller.
  Registry::get().resetStatics();
  return problems;
}

// Arguments are taken in order, so --help wins only if no bad argument precedes it. A second
// folder is refused like an unknown option.
int runCheckContentCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string dir;
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      out << "usage: sniper check-content [DIR]\n"
             "\n"
             "  Loads every scene and prefab of the content folder (default: the game's own) as the game does,\n"
             "  resolves every reference, prefab, asset name, component, field and operation binding, asks every\n"
             "  component of each scene whether its set-up is whole, and prints every problem as one located line.\n"
             "  Exit 0: sound; 2: any problem.\n";
      return kExitOk;
    }
    if (a.starts_with("-") || !dir.empty()) {
      err << "sniper check-content: unexpected argument '" << a << "' (see sniper check-content --help)\n";
      return kExitBadInput;
    }
    dir = a;
  }
  if (dir.empty()) dir = defaultContentDir();
  std::error_code ec;
  // Either folder is enough. The error_code form makes a missing path simply false instead of
  // throwing.
  if (!fs::is_directory(fs::path(dir) / "scenes", ec) && !fs::is_directory(fs::path(dir) / "prefabs", ec)) {
    err << "sniper check-content: no scenes or prefabs in '" << dir << "'\n";
    return kExitBadInput;
  }
  const std::vector<std::string> problems = checkContent(dir);
  for (const std::string& p : problems) out << p << '\n';
  // Used only to count the files for the summary, which includes those that could not be parsed.
  ContentLibrary lib(dir);
  const size_t files = lib.sceneNames().size() + lib.prefabNames().size();
  if (problems.empty()) {
    out << "check-content: " << files << " files, no problems\n";
    return kExitOk;
  }
  out << "check-content: " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " in " << files
      << " files\n";
  return kExitBadInput;
}

}  // namespace sniper
