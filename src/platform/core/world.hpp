// The World runs the game: it owns the scene objects, the clock, the delayed calls and sequences, the random
// generator, the console log and the engine services, and it runs the frame.
//
// Frame order (step()):
//   1. services' beginFrame (input)
//   2. game time = min(real frame time, maximum frame step) × time scale
//   3. start callbacks due; as many fixed physics steps as the accumulated game time holds, each: every component's
//      fixedUpdate, then the services' physicsStep (simulation, then contact and trigger notifications)
//   4. start callbacks due; every component's update
//   5. due delayed calls, then resumed sequences
//   6. the services' animationStep (animators evaluate), then every component's animationStep
//   7. every component's lateUpdate, then the services' afterLateUpdate
//   8. the services' render
//   9. the immediate-mode GUI, twice (a layout pass and a paint pass): services' guiBegin, every component's onGUI,
//      services' guiEnd
//  10. end of frame: deferred destructions, then a requested scene load; services' endFrame
//
// Lookups (find, findWithTag, findObjectOfType) see active objects only and return null when nothing matches.
//
// Each part of the frame takes the components it calls from the World's lists (component_index.hpp) as they stand
// when the part begins: a component enabled, activated or added during a part is first called in the next part that
// begins after that; one disabled, deactivated or destroyed before its turn is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/component_index.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/key_value_store.hpp"
#include "platform/core/random.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/time.hpp"
#include "platform/core/type_id.hpp"

namespace sniper {

enum class GuiPass { Layout, Repaint };

// An engine service hooked into the frame (physics, animation, audio, input, rendering, GUI).
class System {
 public:
  virtual ~System() = default;
  virtual void beginFrame(World&) {}
  virtual void physicsStep(World&, float dt) {}
  virtual void animationStep(World&, float dt) {}
  virtual void afterLateUpdate(World&) {}
  virtual void render(World&) {}
  virtual void guiBegin(World&, GuiPass) {}
  virtual void guiEnd(World&, GuiPass) {}
  virtual void endFrame(World&) {}
  virtual void sceneWillUnload(World&) {}
  virtual void sceneLoaded(World&) {}
};

// Builds the objects of a scene into the world; false (after one diagnostic line) when it cannot.
using SceneLoader = std::function<bool(World&, const std::string& sceneName)>;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the running game (the most recently constructed one that still exists).
  static World* current();

  // Objects -----------------------------------------------------------------------------------------------------
  // A new, active object at the origin (under `parent` when given). Its components awake as they are added.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // A deep copy of `original` (a template or a live object): fields of registered components are copied, and
  // references that point inside the original's hierarchy point to the copy. The copy is named "<name>(Clone)".
  GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject* instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent = nullptr);
  // Destroys the object and its descendants at the end of this frame, or after `delaySeconds` of game time.
  void destroy(GameObject* object, float delaySeconds = 0);
  void destroy(Component* component, float delaySeconds = 0);
  // Destroys at once (callbacks run now); the memory goes at the end of the frame.
  void destroyImmediate(GameObject* object);
  // Keeps the object (a root) through later scene loads.
  void dontDestroyOnLoad(GameObject* object);

  // Active object by name, or by path from a root ("A/B/C"); null if none.
  GameObject* find(std::string_view nameOrPath) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // The live components that are a T (enabled or not) on active objects, in creation order. The first lookup of a
  // type starts a list of it that the World then keeps up to date, so later lookups do not look at every object.
  template <class T>
  T* findObjectOfType() const {
    if (const std::vector<Component*>* members = typeMembers(detail::typeIdOf<T>(), &componentIs<T>)) {
      return members->empty() ? nullptr : componentAs<T>(*members->front());
    }
    for (const auto& o : objects_) {
      if (o->activeInHierarchy()) {
        if (T* c = o->getComponent<T>()) return c;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    findObjectsOfType(out);
    return out;
  }
  // The same into `out` (cleared first), which keeps its memory from one frame to the next.
  template <class T>
  void findObjectsOfType(std::vector<T*>& out) const {
    out.clear();
    if (const std::vector<Component*>* members = typeMembers(detail::typeIdOf<T>(), &componentIs<T>)) {
      for (Component* c : *members) out.push_back(componentAs<T>(*c));
      return;
    }
    for (const auto& o : objects_) {
      if (o->activeInHierarchy()) {
        for (const auto& c : o->components()) {
          if (!c->alive()) continue;
          if (T* t = componentAs<T>(*c)) out.push_back(t);
        }
      }
    }
  }
  // Every live scene object (active or not), in creation order.
  std::vector<GameObject*> sceneObjects() const;
  // Grows whenever an object or component is made, starts, wakes or goes to sleep, or is destroyed: a frame
  // over which it stands still left the world's make-up as it was (what the benchmarks call a steady frame).
  std::uint64_t makeupChanges() const { return nextOrder_ + activityChanges_; }
  std::vector<GameObject*> rootObjects() const;

  // Templates (prefabs loaded from content; never active, never found by lookups).
  GameObject* findTemplate(std::string_view name) const;
  // Takes a freshly built, not yet live object tree and keeps it as the template `name`. With `objectSet` the root
  // only holds the objects of a prefab of several objects (scene_loader.hpp), which are placed without it.
  GameObject& adoptTemplate(std::string name, GameObject& root, bool objectSet = false);
  bool templateIsObjectSet(std::string_view name) const;
  // Object construction for the content loader: an object that is not live until bringToLife() is called.
  GameObject& createDetached(std::string name, GameObject* parent = nullptr);
  // Runs the creation callbacks of a detached tree and makes it live.
  void bringToLife(GameObject& root);
  // A deep copy like instantiate(), but detached: not live until bringToLife(). Keeps the original's name.
  GameObject& cloneDetached(const GameObject& original, GameObject* parent);
  // Copies of several objects made as one: a reference from one of them to another points to the other's copy.
  std::vector<GameObject*> cloneDetached(const std::vector<const GameObject*>& originals, GameObject* parent);

  // Time --------------------------------------------------------------------------------------------------------
  const Time& time() const { return time_; }
  // Game time of this frame (the physics step length inside a physics step).
  float deltaTime() const { return inFixedStep_ ? time_.fixedDeltaTime : time_.deltaTime; }
  void setTimeScale(float scale);
  void setFixedDeltaTime(float seconds);
  void setMaximumDeltaTime(float seconds);
  void setTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
  Random& random() { return random_; }

  // Runs one frame of `realSeconds` real time.
  void step(float realSeconds);

  // Scenes ------------------------------------------------------------------------------------------------------
  // Requests a scene load at the end of the frame, by name or by build index. False for an unknown scene.
  bool loadScene(std::string_view name);
  bool loadScene(int buildIndex);
  // Loads at once (for start-up and tests): unloads the current scene, then builds the new one.
  bool loadSceneNow(std::string_view name);
  const std::string& activeSceneName() const { return activeScene_; }
  int activeSceneIndex() const;
  void setSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
  bool sceneLoadPending() const { return pendingScene_.has_value(); }

  // Delayed calls and sequences (Component::invoke and friends call these) ---------------------------------------
  void invoke(Component& target, std::string_view operation, float delay, float repeat);
  void cancelInvoke(Component& target, std::string_view operation = {});
  bool isInvoking(const Component& target, std::string_view operation) const;
  void startSequence(Component& owner, Sequence sequence);
  void stopSequences(const Component& owner);
  size_t runningSequences() const { return sequences_.size(); }

  // The console: the game's own lines, verbatim, in order; also echoed to the console sink.
  void log(std::string line);
  const std::vector<std::string>& consoleLines() const { return console_; }
  void setConsoleSink(std::function<void(const std::string&)> sink) { consoleSink_ = std::move(sink); }

  // Saved settings.
  KeyValueStore& prefs() { return *prefs_; }
  void setPrefs(std::unique_ptr<KeyValueStore> store);

  // Screen size in pixels (set by the window or the headless picture size).
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void setScreenSize(int w, int h);

  GuiPass guiPass() const { return guiPass_; }

  // Quitting.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Engine services.
  template <class T>
  T& addSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    services_[std::type_index(typeid(T))] = system.get();
    systems_.push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* system() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  friend class GameObject;
  friend class Component;

  struct PendingDestroy {
    Ref<Object> target;
    Object* raw;
    bool isObject;
    double at;
  };
  struct InvokeEntry {
    Ref<Component> target;
    std::string operation;
    const OpDesc* op;
    double due;
    float repeat;  // < 0: once
  };
  struct SequenceEntry {
    Ref<Component> owner;
    Sequence::Handle handle;
  };

  // Tag lookups: the objects of each tag other than kUntagged (active or not, templates, and the dead until their
  // memory goes), in creation order.
  struct TagHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  void retagged(GameObject& object, const std::string& oldTag);
  // Name lookups: every object of objects_ by name, in objects_ order, worked out again by the first find after an
  // object came, went or was renamed (spawning is rare next to the finds of every frame).
  void namesChanged() { namedStale_ = true; }
  const std::vector<GameObject*>* named(std::string_view name) const;
  const std::vector<GameObject*>* tagged(std::string_view tag) const;

  // Brings the cached active-in-hierarchy state of `root` and its descendants, and the lists, up to date after
  // `root` was (de)activated, reparented or destroyed.
  void refreshActivity(GameObject& root);
  void refreshComponents(GameObject& object);
  void deliverActivation(GameObject& root);
  void deliverComponentEnable(Component& c);
  void deliverComponentDisable(Component& c);
  void awakeComponent(Component& c);
  void runStarts();
  void runCallbacks(FrameList list, void (Component::*callback)());
  std::vector<Component*>& pushScratch();
  void popScratch() { --scratchDepth_; }
  const std::vector<Component*>* typeMembers(int typeId, ComponentIndex::TypeTest test) const;
  void runInvokes();
  void runSequences();
  bool scheduleSequence(SequenceEntry& e);  // false when finished
  void destroyNow(GameObject& object);
  void destroyComponentNow(Component& c);
  void processDeferredDestroys();
  void collectGarbage();
  void unloadScene();
  GameObject& cloneTree(const GameObject& original, GameObject* parent, CloneMap& map,
                        std::vector<std::pair<const Component*, Component*>>& comps);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  std::unordered_map<std::string, GameObject*> templateByName_;
  std::vector<std::string> objectSetTemplates_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<PendingDestroy> dueDestroys_;  // processDeferredDestroys' list, kept for its memory
  std::vector<InvokeEntry> invokes_;
  std::vector<SequenceEntry> sequences_;

  mutable ComponentIndex index_;
  std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>> tagged_;
  mutable std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>> named_;
  mutable bool namedStale_ = true;
  std::uint64_t nextOrder_ = 0;        // creation order of objects and components
  std::uint64_t activityChanges_ = 0;  // objects woken, put to sleep or destroyed, components started
  bool garbage_ = false;               // something died since the last collection
  std::vector<GameObject*> activityStack_;
  // Snapshots of the frame lists; a stack, in case a callback runs a frame of its own.
  std::vector<std::unique_ptr<std::vector<Component*>>> scratch_;
  std::size_t scratchDepth_ = 0;

  Time time_;
  double fixedAccumulator_ = 0;
  bool inFixedStep_ = false;
  Random random_;

  std::string activeScene_;
  std::optional<std::string> pendingScene_;
  SceneLoader sceneLoader_;

  std::vector<std::string> console_;
  std::function<void(const std::string&)> consoleSink_;
  std::unique_ptr<KeyValueStore> prefs_;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  GuiPass guiPass_ = GuiPass::Layout;
  bool quitRequested_ = false;

  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, System*> services_;
  World* previousCurrent_ = nullptr;
};

}  // namespace sniper
