/*
 * Carries scene objects from construction to removal and drives the callbacks of each frame.
 * Objects are first built detached, then flagged live as a whole tree, and only then told through
 * awake and onEnable. Removal also has two stages: callbacks run and the object is marked dead,
 * while its memory stays until collectGarbage(). The name, tag and component lists are caches, so
 * code that changes an object's state must refresh them before callbacks look things up. Callbacks
 * can re-enter the World, which is why loops work on snapshots or indices and flags are set before
 * the call they guard.
 */
#include "platform/core/world.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/core/diag.hpp"
#include "platform/core/scene_registry.hpp"

namespace sniper {
namespace {
World* gCurrent = nullptr;
}

// The world that was current is noted before this one takes its place, so the destructor can put
// it back. Settings live in memory until setPrefs() hands over another store.
World::World() : prefs_(std::make_unique<MemoryStore>()), previousCurrent_(gCurrent) {
  gCurrent = this;
  consoleSink_ = [](const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  };
}

World::~World() {
  // Tear down in a defined order: sequences and delayed calls first (they may hold references), then objects.
  for (auto& s : sequences_) {
    if (s.handle) s.handle.destroy();  // stopped ones are already gone, awaiting removal
  }
  sequences_.clear();
  invokes_.clear();
  index_.clear();
  tagged_.clear();
  named_.clear();
  // No onDisable or onDestroy runs at teardown. Every scene object is marked dead before the first
  // one is freed, the lookup lists are already empty by then, and the systems outlive the objects.
  for (auto& o : objects_) {
    for (auto& c : o->components_) c->markDead();
    o->markDead();
  }
  objects_.clear();
  templates_.clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  systems_.clear();
  if (gCurrent == this) gCurrent = previousCurrent_;
}

World* World::current() { return gCurrent; }

// Objects ---------------------------------------------------------------------------------------------------------

GameObject& World::createDetached(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *obj;
  ref.order_ = nextOrder_++;
  if (parent) ref.transform().setParent(&parent->transform(), false);
  objects_.push_back(std::move(obj));
  namesChanged();
  return ref;
}

GameObject& World::createObject(std::string name, GameObject* parent) {
  GameObject& o = createDetached(std::move(name), parent);
  o.inWorld_ = true;
  refreshComponents(o);
  deliverActivation(o);
  return o;
}

void World::bringToLife(GameObject& root) {
  // The whole tree is flagged live and indexed before any callback runs, so the first awake
  // already finds its relatives in that state.
  root.visit(true, [this](const GameObject& o) {
    auto& live = const_cast<GameObject&>(o);
    live.inWorld_ = true;
    refreshComponents(live);
    return true;
  });
  deliverActivation(root);
}

GameObject& World::adoptTemplate(std::string name, GameObject& root, bool objectSet) {
  std::vector<GameObject*> tree;
  root.visit(true, [&](const GameObject& o) {
    tree.push_back(const_cast<GameObject*>(&o));
    return true;
  });
  // Ownership moves from objects_ to templates_, which takes the tree out of name lookups and
  // scene listings. Only the unique_ptr moves, so pointers to the objects stay good.
  for (GameObject* o : tree) {
    o->isTemplate_ = true;
    refreshComponents(*o);
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == o; });
    if (it != objects_.end()) {
      templates_.push_back(std::move(*it));
      objects_.erase(it);
      namesChanged();
    }
  }
  if (objectSet) objectSetTemplates_.push_back(name);
  // Adopting a second tree under the same name redirects findTemplate() to it; the earlier tree
  // stays owned by templates_.
  templateByName_[name] = &root;
  return root;
}

bool World::templateIsObjectSet(std::string_view name) const {
  return std::find(objectSetTemplates_.begin(), objectSetTemplates_.end(), name) != objectSetTemplates_.end();
}

GameObject* World::findTemplate(std::string_view name) const {
  auto it = templateByName_.find(std::string(name));
  return it == templateByName_.end() ? nullptr : it->second;
}

GameObject& World::cloneTree(const GameObject& original, GameObject* parent, CloneMap& map,
                             std::vector<std::pair<const Component*, Component*>>& comps) {
  // This pass makes the objects and bare components only. Each original is entered in `map` beside
  // its copy, and the component pairs go to `comps`, so the caller can copy the fields once the
  // whole tree exists.
  GameObject& copy = createDetached(original.name(), parent);
  map.add(&original, &copy);
  copy.setTag(original.tag_);
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  refreshActivity(copy);
  copy.transform().setLocalPosition(original.transform().localPosition());
  copy.transform().setLocalRotation(original.transform().localRotation());
  copy.transform().setLocalScale(original.transform().localScale());
  for (const auto& c : original.components_) {
    if (!c->alive()) continue;
    const TypeInfo* type = c->typeInfo();
    // Without a registered factory there is nothing to make the copy with: the component is left
    // out with a diagnostic and the rest of the object is still copied.
    if (!type || !type->create) {
      diag("CORE", "cannot copy unregistered component on '" + original.path() + "'");
      continue;
    }
    auto fresh = type->create();
    fresh->owner_ = &copy;
    fresh->type_ = type;
    fresh->enabled_ = c->enabled_;
    // Components draw from the same counter as objects: a copy numbered 10 with two components
    // gives them 11 and 12, and its first child gets 13.
    fresh->order_ = nextOrder_++;
    map.add(c.get(), fresh.get());
    comps.emplace_back(c.get(), fresh.get());
    Component& added = *fresh;
    copy.components_.push_back(std::move(fresh));
    index_.refresh(added);
  }
  for (Transform* child : original.transform().children()) {
    if (child->gameObject().alive()) cloneTree(child->gameObject(), &copy, map, comps);
  }
  return copy;
}

GameObject& World::cloneDetached(const GameObject& original, GameObject* parent) {
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> comps;
  GameObject& copy = cloneTree(original, parent, map, comps);
  // Fields are copied only after every object is in `map`. A field on the root that refers to a
  // child's component needs that child's copy, which is made later than the root's.
  for (auto [from, to] : comps) {
    for (const FieldDesc* f : from->typeInfo()->allFields()) f->copy(*to, *from, map);
  }
  return copy;
}

std::vector<GameObject*> World::cloneDetached(const std::vector<const GameObject*>& originals, GameObject* parent) {
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> comps;
  std::vector<GameObject*> copies;
  // One map serves all originals, so the field pass below can resolve references between them
  // whatever their order in the list.
  for (const GameObject* o : originals) copies.push_back(&cloneTree(*o, parent, map, comps));
  for (auto [from, to] : comps) {
    for (const FieldDesc* f : from->typeInfo()->allFields()) f->copy(*to, *from, map);
  }
  return copies;
}

GameObject* World::instantiate(const GameObject& original, GameObject* parent) {
  if (!original.alive()) return nullptr;
  GameObject& copy = cloneDetached(original, parent);
  // Renamed before bringToLife(), so awake and onEnable already see the "(Clone)" name.
  copy.setName(original.name() + "(Clone)");
  // cloneTree() copied local values. Without a parent those would lose whatever the original's own
  // parents contributed, so the world pose is set instead; under a given parent the local values
  // are kept.
  if (!parent)
    copy.transform().setPositionAndRotation(original.transform().position(), original.transform().rotation());
  bringToLife(copy);
  return &copy;
}

GameObject* World::instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
  if (!original.alive()) return nullptr;
  GameObject& copy = cloneDetached(original, parent);
  copy.setName(original.name() + "(Clone)");
  copy.transform().setPositionAndRotation(position, rotation);
  bringToLife(copy);
  return &copy;
}

void World::destroy(GameObject* object, float delaySeconds) {
  // Null, dead and template objects are ignored without a diagnostic. Asking twice for the same
  // object just queues two entries; processDeferredDestroys() passes over those whose reference
  // has become empty.
  if (!object || !object->alive() || object->isTemplate()) return;
  // The deadline is in game time: at time 10 a delay of 0.5 gives 10.5, which a time scale of 0
  // puts off indefinitely. A negative delay counts as 0 and falls due at the end of this frame.
  pendingDestroys_.push_back({Ref<Object>(object), object, true, time_.time + std::max(0.0f, delaySeconds)});
}

void World::destroy(Component* component, float delaySeconds) {
  if (!component || !component->alive()) return;
  pendingDestroys_.push_back({Ref<Object>(component), component, false, time_.time + std::max(0.0f, delaySeconds)});
}

void World::destroyImmediate(GameObject* object) {
  if (object && object->alive() && !object->isTemplate()) destroyNow(*object);
}

void World::dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The flag goes on the root even when a child is passed, because unloadScene() looks at roots
  // only and destroys or spares whole trees.
  object->transform().root().gameObject().dontDestroy_ = true;
}

GameObject* World::find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    // "/A/B/C" and "A/B/C" mean the same: root "A", then "B/C" searched below it. "/A" has no
    // second slash and so matches only a root called A, unlike plain "A", which matches at any
    // depth.
    if (path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::vector<GameObject*>* candidates = named(rootName);
    if (!candidates) return nullptr;
    for (GameObject* o : *candidates) {
      // Several roots may share the name, so a root without the rest of the path does not end the
      // search.
      if (o->transform().parent() || !o->activeInHierarchy()) continue;
      Transform* t = slash == std::string_view::npos ? &o->transform() : o->transform().find(path.substr(slash + 1));
      if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
  }
  if (const std::vector<GameObject*>* candidates = named(nameOrPath)) {
    for (GameObject* o : *candidates) {
      if (o->activeInHierarchy()) return o;
    }
  }
  return nullptr;
}

const std::vector<GameObject*>* World::named(std::string_view name) const {
  // The rebuild is put off until a lookup needs it, so a burst of spawns costs one pass over
  // objects_. Dead objects stay listed until they are collected; the callers filter by
  // activeInHierarchy().
  if (namedStale_) {
    // The lists keep their memory from one rebuild to the next.
    for (auto& [key, list] : named_) list.clear();
    for (const auto& o : objects_) {
      auto it = named_.find(o->name());
      if (it == named_.end()) it = named_.emplace(o->name(), std::vector<GameObject*>{}).first;
      it->second.push_back(o.get());
    }
    namedStale_ = false;
  }
  auto it = named_.find(name);
  // A name that has gone out of use keeps its emptied list, so an empty list must count as not
  // found too.
  return it == named_.end() || it->second.empty() ? nullptr : &it->second;
}

void World::retagged(GameObject& object, const std::string& oldTag) {
  auto byOrder = [](const GameObject* a, const GameObject* b) { return a->order_ < b->order_; };
  if (oldTag != kUntagged) {
    if (auto it = tagged_.find(oldTag); it != tagged_.end()) std::erase(it->second, &object);
  }
  // tag_ must already hold the new tag when this is called, since the old one arrives as an
  // argument.
  if (object.tag_ == kUntagged) return;
  std::vector<GameObject*>& list = tagged_[object.tag_];
  // Inserted by order_ and not at the end: an old object given the tag late still comes before
  // younger ones, which keeps findWithTag() returning the earliest created match.
  list.insert(std::upper_bound(list.begin(), list.end(), &object, byOrder), &object);
}

const std::vector<GameObject*>* World::tagged(std::string_view tag) const {
  // Null tells the caller to scan objects_ itself, while a tag nobody carries yields an empty
  // list. Mixing the two up would either scan for nothing or miss the untagged objects.
  if (tag == kUntagged) return nullptr;  // most objects: those are found by looking at every object
  static const std::vector<GameObject*> kNone;
  auto it = tagged_.find(tag);
  return it == tagged_.end() ? &kNone : &it->second;
}

GameObject* World::findWithTag(std::string_view tag) const {
  if (const std::vector<GameObject*>* list = tagged(tag)) {
    for (GameObject* o : *list) {
      if (o->activeInHierarchy()) return o;
    }
    return nullptr;
  }
  for (const auto& o : objects_) {
    if (o->tag() == tag && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  if (const std::vector<GameObject*>* list = tagged(tag)) {
    for (GameObject* o : *list) {
      if (o->activeInHierarchy()) out.push_back(o);
    }
    return out;
  }
  for (const auto& o : objects_) {
    if (o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
  }
  return out;
}

std::vector<GameObject*> World::sceneObjects() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o->alive()) out.push_back(o.get());
  }
  return out;
}

// The result is a separate list, so unloadScene() can destroy roots while walking it.
std::vector<GameObject*> World::rootObjects() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o->alive() && !o->transform().parent()) out.push_back(o.get());
  }
  return out;
}

// Lifecycle -------------------------------------------------------------------------------------------------------

void World::awakeComponent(Component& c) {
  // enabled_ is not looked at: a disabled component on an active object still awakes, once in its
  // life. The flag is set first so that awake() cannot lead back into itself.
  if (c.awoken_ || !c.alive()) return;
  c.awoken_ = true;
  c.awake();
}

void World::deliverComponentEnable(Component& c) {
  // enableDelivered_ pairs the callbacks: onDisable comes only after an onEnable, and neither
  // comes twice in a row, however often the state is refreshed.
  if (c.enableDelivered_ || !c.enabled_ || !c.alive()) return;
  c.enableDelivered_ = true;
  c.onEnable();
}

void World::deliverComponentDisable(Component& c) {
  if (!c.enableDelivered_) return;
  c.enableDelivered_ = false;
  c.onDisable();
}

void World::refreshComponents(GameObject& object) {
  for (auto& c : object.components_) index_.refresh(*c);
}

void World::refreshActivity(GameObject& root) {
  // An object's state only depends on its parent's, so the walk stops where nothing changed.
  activityStack_.clear();
  activityStack_.push_back(&root);
  while (!activityStack_.empty()) {
    GameObject& o = *activityStack_.back();
    activityStack_.pop_back();
    const Transform* parent = o.transform().parent();
    // Switching on an object whose parent is inactive gives false, the same as the cached value,
    // so neither it nor its descendants are touched. Parents are popped before their children are
    // pushed, so the parent's chainActive_ is already up to date here.
    const bool chain = o.activeSelf_ && o.alive() && (!parent || parent->gameObject().chainActive_);
    if (chain == o.chainActive_) continue;
    o.chainActive_ = chain;
    refreshComponents(o);
    for (Transform* child : o.transform().children()) activityStack_.push_back(&child->gameObject());
  }
}

void World::deliverActivation(GameObject& root) {
  // Collect first: callbacks may change the hierarchy while we walk it.
  std::vector<Ref<GameObject>> tree;
  root.visit(true, [&](const GameObject& o) {
    tree.emplace_back(const_cast<GameObject*>(&o));
    return true;
  });
  for (const Ref<GameObject>& ref : tree) {
    GameObject* o = ref.get();
    if (!o) continue;
    const bool now = o->activeInHierarchy();
    // lastActive_ is the state the callbacks were last told about. It is updated before they run,
    // so a callback that toggles the same object gets its own delivery and this outer loop does
    // not repeat it.
    if (now == o->lastActive_) continue;
    o->lastActive_ = now;
    ++activityChanges_;
    // Index loops: a callback may add components to its own object.
    if (now) {
      // All components awake before any is enabled, so an onEnable can rely on its siblings having
      // awoken.
      for (size_t i = 0; i < o->components_.size(); ++i) awakeComponent(*o->components_[i]);
      // The activity test is repeated on each turn because an onEnable may deactivate the object;
      // the remaining components then get no onEnable.
      for (size_t i = 0; i < o->components_.size() && o->activeInHierarchy(); ++i) {
        deliverComponentEnable(*o->components_[i]);
      }
    } else {
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component& c = *o->components_[i];
        stopSequences(c);
        deliverComponentDisable(c);
      }
    }
  }
}

std::vector<Component*>& World::pushScratch() {
  // Each nesting level has its own buffer, held by pointer so that references given out earlier
  // survive scratch_ growing. Every push needs its popScratch(), in reverse order.
  if (scratchDepth_ == scratch_.size()) scratch_.push_back(std::make_unique<std::vector<Component*>>());
  return *scratch_[scratchDepth_++];
}

void World::runStarts() {
  std::vector<Component*>& due = pushScratch();
  index_.snapshot(FrameList::Start, due);
  for (Component* c : due) {
    // Tested again because an earlier start() in this snapshot may have disabled or destroyed this
    // component. started_ is set before the call, so a frame run from inside start() does not
    // start it twice.
    if (!c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      ++activityChanges_;  // its first frame is part of coming to life
      index_.refresh(*c);
      c->start();
    }
  }
  popScratch();
}

void World::runCallbacks(FrameList list, void (Component::*callback)()) {
  std::vector<Component*>& members = pushScratch();
  index_.snapshot(list, members);
  for (Component* c : members) {
    // The snapshot may hold components that an earlier callback disabled or destroyed; this test
    // skips them when their turn comes.
    if (c->isActiveAndEnabled()) (c->*callback)();
  }
  popScratch();
}

const std::vector<Component*>* World::typeMembers(int typeId, ComponentIndex::TypeTest test) const {
  if (const std::vector<Component*>* members = index_.typeList(typeId)) return members;
  // When the index declines to keep a list for this type, null sends the find functions back to
  // scanning objects_.
  if (!index_.startTypeList(typeId, test)) return nullptr;
  // A new list is filled once, walking objects_ and then each object's components, so it begins in
  // that order.
  for (const auto& o : objects_) {
    if (!o->activeInHierarchy()) continue;
    for (const auto& c : o->components_) {
      if (c->alive() && test(*c)) index_.addToNewTypeList(typeId, *c);
    }
  }
  return index_.typeList(typeId);
}

// Destruction -----------------------------------------------------------------------------------------------------

void World::destroyNow(GameObject& object) {
  ++activityChanges_;
  std::vector<GameObject*> tree;
  object.visit(true, [&](const GameObject& o) {
    tree.push_back(const_cast<GameObject*>(&o));
    return true;
  });
  // The passes over the tree are separate on purpose: every component is disabled before the first
  // onDestroy, and every onDestroy runs before anything is marked dead, so the callbacks can still
  // reach their relatives.
  for (GameObject* o : tree) {
    for (auto& c : o->components_) {
      stopSequences(*c);
      deliverComponentDisable(*c);
    }
  }
  for (GameObject* o : tree) {
    for (auto& c : o->components_) {
      // A component that never awoke, such as one on an object that was never active, gets no
      // onDestroy.
      if (c->awoken_ && c->alive()) c->onDestroy();
    }
  }
  for (GameObject* o : tree) {
    for (auto& c : o->components_) c->markDead();
    o->markDead();
    o->lastActive_ = false;
  }
  // refreshActivity() does nothing for objects that were already inactive, so their components are
  // refreshed separately to let the index see that they died.
  for (GameObject* o : tree) {
    refreshActivity(*o);
    refreshComponents(*o);
  }
  garbage_ = true;
  // Only the root leaves its parent, and only after the callbacks, which can still see the full
  // path. Links inside the dead tree stay as they are.
  if (Transform* p = object.transform().parent()) p->detachChild(&object.transform());
  object.transform().parent_ = nullptr;
  object.transform().touch();
}

void World::destroyComponentNow(Component& c) {
  stopSequences(c);
  // On an inactive object onDisable was already delivered when it went to sleep. The component is
  // marked dead after both callbacks, so they still run on a live one.
  if (c.owner_->activeInHierarchy()) deliverComponentDisable(c);
  if (c.awoken_) c.onDestroy();
  c.markDead();
  index_.refresh(c);
  garbage_ = true;
}

void World::processDeferredDestroys() {
  // Destroying may schedule more destruction; only handle what is due now.
  std::vector<PendingDestroy>& due = dueDestroys_;
  due.clear();
  auto keep = pendingDestroys_.begin();
  // Entries not yet due close up in place and keep their order. The due ones are copied out first,
  // because onDisable and onDestroy may call destroy() and grow pendingDestroys_.
  for (auto& p : pendingDestroys_) {
    if (p.at <= time_.time + 1e-9)
      due.push_back(p);
    else
      *keep++ = p;
  }
  pendingDestroys_.erase(keep, pendingDestroys_.end());
  for (auto& p : due) {
    if (!p.target) continue;
    if (p.isObject)
      destroyNow(*static_cast<GameObject*>(p.raw));
    else
      destroyComponentNow(*static_cast<Component*>(p.raw));
  }
  due.clear();
}

void World::collectGarbage() {
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return !e.target; }),
                 invokes_.end());
  // Expired calls are cleared above on every pass, but the walk over all objects happens only when
  // something has died.
  if (!garbage_) return;
  garbage_ = false;
  // The lists let go of the dead before their memory goes.
  index_.compact();
  for (auto& o : objects_) {
    // Components of a dead object go with the object; only dead components on surviving objects
    // are pulled out one by one.
    if (!o->alive()) continue;
    auto& cs = o->components_;
    for (auto it = cs.begin(); it != cs.end();) {
      if (!(*it)->alive()) {
        componentGraveyard_.push_back(std::move(*it));
        it = cs.erase(it);
      } else {
        ++it;
      }
    }
  }
  // The survivors close up in their order (in place: a stable partition would take a buffer of the whole list).
  auto keep = objects_.begin();
  for (auto& o : objects_) {
    if (o->alive()) {
      // The address test avoids moving a pointer onto itself while nothing has been dropped yet.
      // With A, dead B, C: A stays, B goes to the graveyard, and C moves into B's slot.
      if (&*keep != &o) *keep = std::move(o);
      ++keep;
      continue;
    }
    // The tag list holds raw pointers, so the object has to leave it before graveyard_ is cleared.
    if (o->tag_ != kUntagged) std::erase(tagged_[o->tag_], o.get());
    graveyard_.push_back(std::move(o));
  }
  if (keep != objects_.end()) namesChanged();
  objects_.erase(keep, objects_.end());
  // Children of a dead object were dead too; drop dangling child pointers of the survivors (none expected).
  graveyard_.clear();
  componentGraveyard_.clear();
}

// Time ------------------------------------------------------------------------------------------------------------

void World::setTimeScale(float scale) { time_.timeScale = std::max(0.0f, scale); }

// The positive floor lets the fixed-step loop in step() come to an end: a length of 0 would never
// use up the accumulated time.
void World::setFixedDeltaTime(float seconds) { time_.fixedDeltaTime = std::max(0.0001f, seconds); }

void World::setMaximumDeltaTime(float seconds) { time_.maximumDeltaTime = std::max(0.0001f, seconds); }

void World::setScreenSize(int w, int h) {
  screenWidth_ = std::max(1, w);
  screenHeight_ = std::max(1, h);
}

void World::setPrefs(std::unique_ptr<KeyValueStore> store) {
  if (store) prefs_ = std::move(store);
}

void World::log(std::string line) {
  if (consoleSink_) consoleSink_(line);
  console_.push_back(std::move(line));
}

// The frame -------------------------------------------------------------------------------------------------------

void World::step(float realSeconds) {
  realSeconds = std::max(0.0f, realSeconds);
  for (auto& s : systems_) s->beginFrame(*this);

  time_.frameCount += 1;
  time_.unscaledDeltaTime = realSeconds;
  time_.realtimeSinceStartup += realSeconds;
  // With a maximum of 0.1 and a scale of 0.5, a hitch of 2 seconds yields a deltaTime of 0.05,
  // which also bounds the number of physics steps, while realtimeSinceStartup gains the full 2.
  time_.deltaTime = std::min(realSeconds, time_.maximumDeltaTime) * time_.timeScale;

  runStarts();

  // Physics steps run at their own fixed length in game time; the step length may change between steps.
  fixedAccumulator_ += time_.deltaTime;
  const double frameStart = time_.time;
  // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 into the next. The 1e-9
  // absorbs rounding, so a total a hair short of a full step still counts.
  while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime) {
    const float dt = time_.fixedDeltaTime;
    fixedAccumulator_ -= dt;
    time_.fixedTime += dt;
    inFixedStep_ = true;
    runCallbacks(FrameList::FixedUpdate, &Component::fixedUpdate);
    for (auto& s : systems_) s->physicsStep(*this, dt);
    inFixedStep_ = false;
  }
  // During the fixed steps time_.time still held the previous frame's value, so delays requested
  // in fixedUpdate count from there.
  time_.time = frameStart + time_.deltaTime;

  // Components that appeared during the fixed steps get their start before their first update.
  runStarts();
  runCallbacks(FrameList::Update, &Component::update);

  runInvokes();
  runSequences();

  for (auto& s : systems_) s->animationStep(*this, time_.deltaTime);
  runCallbacks(FrameList::AnimationStep, &Component::animationStep);

  runCallbacks(FrameList::LateUpdate, &Component::lateUpdate);
  for (auto& s : systems_) s->afterLateUpdate(*this);

  for (auto& s : systems_) s->render(*this);

  for (GuiPass pass : {GuiPass::Layout, GuiPass::Repaint}) {
    guiPass_ = pass;
    for (auto& s : systems_) s->guiBegin(*this, pass);
    runCallbacks(FrameList::Gui, &Component::onGUI);
    for (auto& s : systems_) s->guiEnd(*this, pass);
  }
  guiPass_ = GuiPass::Layout;

  processDeferredDestroys();
  if (pendingScene_) {
    std::string name = std::move(*pendingScene_);
    // The request is taken out before loading, so a loadScene() made by the new scene's own
    // callbacks is kept for the next frame.
    pendingScene_.reset();
    loadSceneNow(name);
  }
  // Runs after the destructions and the scene load, so endFrame no longer meets the objects they
  // removed.
  collectGarbage();
  for (auto& s : systems_) s->endFrame(*this);
}

// Delayed calls and sequences -------------------------------------------------------------------------------------

void World::invoke(Component& target, std::string_view operation, float delay, float repeat) {
  const TypeInfo* type = target.typeInfo();
  // The operation is looked up when scheduling, so a wrong name is reported here and not when the
  // call falls due.
  const OpDesc* op = type ? type->findOp(operation) : nullptr;
  if (!op) {
    diag("CORE", "invoke: '" + std::string(operation) + "' is not an operation of " +
                     (type ? type->name : std::string("an unregistered component")) + " on '" +
                     target.gameObject().path() + "'");
    return;
  }
  // Calls run after update in the frame, so a delay of 0 requested from update() is carried out in
  // that same frame.
  invokes_.push_back({Ref<Component>(&target), std::string(operation), op, time_.time + std::max(0.0f, delay), repeat});
}

void World::cancelInvoke(Component& target, std::string_view operation) {
  for (auto& e : invokes_) {
    // The entry is only emptied, not erased: an operation may cancel calls while runInvokes()
    // walks the list by index. An empty operation name cancels every call of the target.
    if (e.target.get() == &target && (operation.empty() || e.operation == operation)) e.target = nullptr;
  }
}

bool World::isInvoking(const Component& target, std::string_view operation) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
    return e.target.get() == &target && (operation.empty() || e.operation == operation);
  });
}

void World::runInvokes() {
  // Calls scheduled while this runs wait for the next frame.
  const size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    // Read out what the call needs: it may add entries and reallocate the list. The component's memory lasts the
    // frame even if the call destroys it.
    InvokeEntry& e = invokes_[i];
    Component* target = e.target.get();
    if (!target || e.due > time_.time + 1e-9) continue;
    const OpDesc* op = e.op;
    // The entry is settled before the call. A one-shot no longer counts as invoking inside its own
    // operation, and a repeating one can cancel itself there without being scheduled again
    // afterwards.
    if (e.repeat < 0) {
      e.target = nullptr;
    } else {
      e.due += std::max(e.repeat, 1e-4f);
      // A repeat shorter than a frame runs once per frame.
      if (e.due <= time_.time) e.due = time_.time + std::max(e.repeat, 1e-4f);
    }
    op->call(*target, {});
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return !e.target; }),
                 invokes_.end());
}

bool World::scheduleSequence(SequenceEntry& e) {
  if (e.handle.done()) return false;
  auto& p = e.handle.promise();
  using W = Sequence::promise_type::Wait;
  // Turns the wait the sequence asked for into a deadline, counted from now: game time stands
  // still at time scale 0, real time does not.
  switch (p.wait) {
    case W::GameTime: p.until = time_.time + p.pendingSeconds; break;
    case W::RealTime: p.until = time_.realtimeSinceStartup + p.pendingSeconds; break;
    case W::Frame: p.resumeFrame = time_.frameCount + 1; break;
    case W::None:
      // A step that names no wait resumes in the next frame: left in frame 7, it gets resumeFrame
      // 8.
      p.resumeFrame = time_.frameCount + 1;
      p.wait = W::Frame;
      break;
  }
  return true;
}

void World::startSequence(Component& owner, Sequence sequence) {
  if (!sequence.valid() || !owner.gameObject().activeInHierarchy()) return;
  SequenceEntry e{Ref<Component>(&owner), sequence.release()};
  // The first part runs at once, inside the call that starts the sequence. One that finishes
  // without waiting is never listed.
  e.handle.resume();
  if (!scheduleSequence(e)) {
    e.handle.destroy();
    return;
  }
  sequences_.push_back(e);
}

void World::stopSequences(const Component& owner) {
  for (auto& e : sequences_) {
    if (e.handle && e.owner.identity() == &owner) {
      e.handle.destroy();
      e.handle = {};
    }
  }
}

void World::runSequences() {
  using W = Sequence::promise_type::Wait;
  // Sequences started by a step land past `count` and have run their first part already. Entries
  // are reached by index because such an addition may move the vector.
  const size_t count = sequences_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!sequences_[i].handle) continue;
    Component* owner = sequences_[i].owner.get();
    // Sequences end with their owner's activity; reactivating the object does not bring them back.
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      sequences_[i].handle.destroy();
      sequences_[i].handle = {};
      continue;
    }
    auto& p = sequences_[i].handle.promise();
    const bool due = p.wait == W::GameTime   ? p.until <= time_.time + 1e-9
                     : p.wait == W::RealTime ? p.until <= time_.realtimeSinceStartup + 1e-9
                                             : p.resumeFrame <= time_.frameCount;
    if (!due) continue;
    Sequence::Handle h = sequences_[i].handle;
    // Cleared before resuming, so a step that sets no new wait is treated as a one-frame wait and
    // does not repeat the old one.
    p.wait = W::None;
    h.resume();
    // The step may have stopped this very sequence (its object was deactivated); then the handle is gone.
    if (!sequences_[i].handle) continue;
    if (!scheduleSequence(sequences_[i])) {
      h.destroy();
      sequences_[i].handle = {};
    }
  }
  sequences_.erase(
      std::remove_if(sequences_.begin(), sequences_.end(), [](const SequenceEntry& e) { return !e.handle; }),
      sequences_.end());
}

// Scenes ----------------------------------------------------------------------------------------------------------

bool World::loadScene(std::string_view name) {
  // Only an empty name is refused at this point. A second request in the same frame replaces the
  // first.
  if (name.empty()) return false;
  pendingScene_ = std::string(name);
  return true;
}

bool World::loadScene(int buildIndex) {
  const std::string name = sceneNameAt(buildIndex);
  if (name.empty()) {
    diag("SCENE", "no scene at build index " + std::to_string(buildIndex));
    return false;
  }
  return loadScene(name);
}

int World::activeSceneIndex() const { return sceneBuildIndex(activeScene_); }

void World::unloadScene() {
  // The systems hear of it while the old objects still exist.
  for (auto& s : systems_) s->sceneWillUnload(*this);
  for (GameObject* root : rootObjects()) {
    if (!root->dontDestroy_) destroyNow(*root);
  }
  // Deferred destructions of surviving objects stay queued across the load.
  pendingDestroys_.erase(std::remove_if(pendingDestroys_.begin(), pendingDestroys_.end(),
                                        [](const PendingDestroy& p) { return !p.target; }),
                         pendingDestroys_.end());
}

bool World::loadSceneNow(std::string_view name) {
  unloadScene();
  // The old scene's memory and list entries go before the loader runs, so building the new scene
  // starts with only the kept objects.
  collectGarbage();
  activeScene_ = std::string(name);
  bool ok = true;
  // Without a loader the load counts as successful and the world holds just the kept objects. The
  // systems get sceneLoaded even when the loader fails.
  if (sceneLoader_) ok = sceneLoader_(*this, activeScene_);
  for (auto& s : systems_) s->sceneLoaded(*this);
  return ok;
}

}  // namespace sniper
