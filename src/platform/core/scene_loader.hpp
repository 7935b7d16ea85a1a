// Scenes and prefabs from the JSON files under content/.
//
//   content/scenes/<Scene>.json   {"objects": [node, ...]}
//   content/prefabs/<name>.json   {"root": node}, or {"objects": [node, ...]} for a prefab of several objects
//
// A node is an object:
//   {"name": "Player", "tag": "Player", "layer": 0, "active": true,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//    "components": [{"type": "Gun", "enabled": true, "FireRate": 0.2, ...}], "children": [node, ...]}
// or an instance of a prefab, with the same keys as overrides of its root and per-path overrides inside it:
//   {"prefab": "player_rig", "name": "Player", "position": [...],
//    "overrides": {"Aim Camera": {"active": false, "components": {"Camera": {"fieldOfView": 40}}}},
//    "components": [extra components on the root], "children": [extra children]}
// A prefab of several objects is placed as {"prefab": "level_rig", "overrides": {"Player Spawn": {...}}}: its objects
// stand side by side where the node stands (roots of the scene, or children of the node's parent) and keep their own
// names; an override's path starts with the name of one of them, and so does a reference inside the prefab. Such a
// prefab cannot be spawned ({"prefab": name} as a field value).
// Field values follow field_traits.hpp. In a scene, {"ref": "A/B/C"} is a path from a root of the scene (or of a
// surviving object); in a prefab it is relative to the prefab's root ("." is the root itself). Files may hold
// // and /* */ comments.
//
// Any error (bad JSON, a number out of range, an unknown key, type, field or operation, a dangling reference, objects
// nested more than 100 deep) fails the whole load with one LocatedContentError: "[<file>] '<object path>': <what>"
// (or "[<file>:<line>] ..." for bad JSON).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_traits.hpp"

namespace sniper {

class World;
class GameObject;

class ContentLibrary {
 public:
  explicit ContentLibrary(std::filesystem::path root);
  ~ContentLibrary();

  const std::filesystem::path& root() const { return root_; }
  bool hasScene(std::string_view name) const;

  // Builds a scene's objects into the world and brings them to life. Throws ContentError.
  void loadScene(World& world, const std::string& name);
  // The template object of a prefab, loaded on first use and kept by the world. Throws ContentError.
  GameObject& prefab(World& world, std::string_view name);
  // Builds and brings to life the objects of a scene document given as text (tests, tools). Throws ContentError.
  std::vector<GameObject*> loadSceneText(World& world, std::string_view fileLabel, std::string_view text);
  // The same objects, built and with every reference resolved, but not brought to life: no component has run.
  // The caller owns the roots (World::destroyImmediate). Throws ContentError.
  std::vector<GameObject*> buildSceneText(World& world, std::string_view fileLabel, std::string_view text);

  // Every scene and prefab file that ships (names without extension).
  std::vector<std::string> sceneNames() const;
  std::vector<std::string> prefabNames() const;

  // Makes this library the world's scene loader: load errors go to diag("SCENE", ...) and fail the load.
  void install(World& world);

 private:
  class Builder;
  std::filesystem::path root_;
  std::vector<std::string> loadingPrefabs_;  // cycle guard
  int nesting_ = 0;                          // depth of the object being built, prefabs included
};

// An object reference of a file being built ({"ref": path}), resolved once the whole file is built. The loader and
// the content checker both build files this way.
struct PendingReference {
  std::string path;
  std::function<void(GameObject&)> assign;
  std::string context;  // the object path of the object whose field names it
  std::string field;
};
// The pending reference of `reference`; throws ContentError when it is not {"ref": path}.
PendingReference pendingReference(const Json& reference, std::function<void(GameObject&)> assign, std::string context,
                                  std::string field);
// Where a reference of a file being built points. In a prefab (`inPrefab`), a path below its root, the first of
// `roots` ("." or "" is the root itself); in a scene, a path from one of `roots` ("A/B/C": the root named A, then
// B/C below it; a leading "/" allowed) or, given `survivors`, from a root of that world kept through the last scene
// change. Null if there is none.
GameObject* findReferenced(const std::vector<GameObject*>& roots, bool inPrefab, std::string_view path,
                           const World* survivors = nullptr);

// Reads a whole text file; throws ContentError naming the file when it cannot.
std::string readContentFile(const std::filesystem::path& path);
// The JSON of a content file's text, as every content reader takes it: comments allowed, numbers a double cannot
// hold and values nested past the loader's limit refused. Throws LocatedContentError "[<label>:<line>] bad JSON: ...".
Json parseContentDocument(std::string_view label, std::string_view text);

}  // namespace sniper
