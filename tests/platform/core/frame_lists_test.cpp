// Who the frame calls and what lookups find while components and objects change under it: changes made from inside
// a callback, in every part of the frame; the cached active-in-hierarchy state; the type tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "probe.hpp"

namespace sniper::test {
namespace {

using Events = std::vector<std::string>;

// The order follows the frame: physics steps, update, invoked calls, late update, GUI. Invoke has
// no callback of its own. The test schedules "Act" with zero delay, and the expected strings place
// it after t:update and before t:anim.
enum class Phase { Fixed, Update, Invoke, Late, Gui };

// Does one thing to the world from inside the chosen part of the frame, once it is armed.
class Actor : public Component {
 public:
  Phase phase = Phase::Update;
  std::function<void()> act;
  // One-shot switch. It stays false through the settling frame, so the actor's callbacks do
  // nothing until the test has set `phase` and `act`.
  bool armed = false;

  void fixedUpdate() override { fire(Phase::Fixed); }
  void update() override { fire(Phase::Update); }
  void lateUpdate() override { fire(Phase::Late); }
  void onGUI() override { fire(Phase::Gui); }
  void Act() { fire(Phase::Invoke); }

 private:
  // Every callback funnels into this one test, so only the chosen part of the frame triggers
  // `act`, and only once per arming.
  void fire(Phase p) {
    if (!armed || p != phase) return;
    // Cleared before the call, so the change happens once even where the callback comes round
    // again. onGUI runs for both layout and paint, so a Gui change lands in the layout pass and
    // the paint pass already shows its effect.
    armed = false;
    act();
  }
};

// Notes how many probes the type lookup finds, each time that changes, and in which part of the frame.
class Watcher : public Component {
 public:
  // The count last reported. The test sets it again after the settling frame, so only changes made
  // by the actor are logged.
  size_t seen = 0;
  void fixedUpdate() override { look("fixed"); }
  void update() override { look("update"); }
  void animationStep() override { look("anim"); }
  void lateUpdate() override { look("late"); }
  void onGUI() override { look(world().guiPass() == GuiPass::Layout ? "gui-layout" : "gui-paint"); }

 private:
  void look(const char* where) {
    // Counts probes on active objects, whether or not the probe itself is enabled. That is why the
    // Disable and Enable cases expect no "found:" entry, while Deactivate expects "found:0".
    const size_t n = world().findObjectsOfType<Probe>().size();
    if (n == seen) return;
    seen = n;
    // Goes into the same log as the probe's callbacks, so the expected strings also fix when the
    // lookup changes relative to them, as in "t:fixed t:disable found:0@update".
    events().push_back("found:" + std::to_string(n) + "@" + where);
  }
};

// The binding gives "Act" the name by which actor.invoke("Act", 0) reaches it in the Invoke cases.
SNIPER_BIND(FrameListTestComponents) {
  bind<Actor>("FrameListActor").op("Act", &Actor::Act);
  bind<Watcher>("FrameListWatcher");
}

// Enable, Activate and ReparentOutOfInactive need the target to begin switched off in the matching
// way. The test prepares that before its settling frame, so a new change of this kind needs a
// setup line there as well as a branch in the switch.
enum class Change {
  Disable,
  Enable,
  Destroy,
  DestroyImmediate,
  DestroyComponent,
  Deactivate,
  Activate,
  ReparentUnderInactive,
  ReparentOutOfInactive,
  AddComponent,
  ParentOffAndOn,
};

// The target's callbacks and the lookup's changes, in the frame of the change and in the next frame.
struct Case {
  Phase phase;
  Change change;
  // Log entries joined by single spaces, in exact order. An empty string means that nothing at all
  // was logged in that frame.
  const char* thisFrame;
  const char* nextFrame;
};

// A whole frame of a probe that has already started. It holds one t:fixed because the test runs
// exactly one physics step per frame.
constexpr const char* kEvery = "t:fixed t:update t:anim t:late t:gui-layout t:gui-paint";
// The frame after a probe was switched on too late to start. Start comes ahead of the physics
// step, so it is the first entry of the next frame.
constexpr const char* kStartThenEvery = "t:start t:fixed t:update t:anim t:late t:gui-layout t:gui-paint";
// Two probes on the target take turns within each part, the older "t" first; neither runs a whole
// frame ahead of the other.
constexpr const char* kBoth =
    "t:fixed n:fixed t:update n:update t:anim n:anim t:late n:late t:gui-layout n:gui-layout t:gui-paint n:gui-paint";
// As kBoth, but the added probe missed the start point of its first frame. Its start precedes even
// t:fixed, since starts are handled before any physics callback.
constexpr const char* kNewStartsThenBoth =
    "n:start t:fixed n:fixed t:update n:update t:anim n:anim t:late n:late t:gui-layout n:gui-layout t:gui-paint "
    "n:gui-paint";

// GoogleTest uses this to print the parameter when a case fails. The numbers are positions in the
// two enums: "phase 1, change 2" is Destroy during Update.
std::ostream& operator<<(std::ostream& os, const Case& c) {
  return os << "phase " << static_cast<int>(c.phase) << ", change " << static_cast<int>(c.change);
}

// Joins the shared world fixture with a Case parameter, so each row of the table gets a test of
// its own.
class MidFrameChange : public CoreTest, public ::testing::WithParamInterface<Case> {};

// The objects in creation order: the actor, an inactive holder, the target's parent, the target (one probe), the
// watcher. One physics step per frame.
TEST_P(MidFrameChange, IsSeenFromTheNextPartOfTheFrameOn) {
  const Case& c = GetParam();
  // Equal to the frame length passed to step, which gives the single physics step that the
  // expected strings count on. A different value could drop or repeat the fixed entries.
  world.setFixedDeltaTime(1.0f / 60);
  // Being made first, the actor acts before the target's turn in the same part. A disable during
  // Update therefore removes that very frame's t:update: the log reads "t:fixed t:disable".
  // Creating the actor after the target would change many expected strings.
  auto& actor = world.createObject("Actor").addComponent<Actor>();
  auto& off = world.createObject("Off");
  off.setActive(false);
  auto& parent = world.createObject("Parent");
  auto& target = world.createObject("Target", &parent);
  auto& probe = target.addComponent<Probe>();
  probe.label = "t";
  // Made last, so it looks after both the actor and the target have had their turn, and can report
  // a change in the part where it was made.
  auto& watcher = world.createObject("Watcher").addComponent<Watcher>();
  // These starting states are set before the first step, after the probe has already awoken in
  // addComponent. So the later change logs t:enable without an awake, and t:start is still owed.
  if (c.change == Change::Enable) probe.setEnabled(false);
  if (c.change == Change::Activate) target.setActive(false);
  if (c.change == Change::ReparentOutOfInactive) target.transform().setParent(&off.transform());
  // The settling frame: it uses up the start of a probe that begins active, while the unarmed
  // actor does nothing. Its log is thrown away below.
  world.step(1.0f / 60);
  // This is 1 where the target begins active and 0 for Activate and ReparentOutOfInactive, so the
  // first real change shows as found:0, found:1 or found:2.
  watcher.seen = world.findObjectsOfType<Probe>().size();
  events().clear();

  actor.phase = c.phase;
  actor.armed = true;
  // Captures the test's locals by reference, which is fine because they outlive both frames. Since
  // `act` fires once, nothing here touches the target again after a destroying change.
  actor.act = [&] {
    switch (c.change) {
      case Change::Disable: probe.setEnabled(false); break;
      case Change::Enable: probe.setEnabled(true); break;
      // Deferred: the target finishes the frame, then logs t:disable t:destroy. The watcher has
      // had its last look by then, so it reports found:0 only in the next frame's physics step.
      case Change::Destroy: world.destroy(&target); break;
      case Change::DestroyImmediate: world.destroyImmediate(&target); break;
      case Change::DestroyComponent: world.destroy(&probe); break;
      case Change::Deactivate: target.setActive(false); break;
      case Change::Activate: target.setActive(true); break;
      case Change::ReparentUnderInactive: target.transform().setParent(&off.transform()); break;
      case Change::ReparentOutOfInactive: target.transform().setParent(&parent.transform()); break;
      // awake and enable run inside addComponent, before the label is assigned. They are logged
      // under the default label as p:awake p:enable, and later callbacks as "n".
      case Change::AddComponent: target.addComponent<Probe>().label = "n"; break;
      // The net state is unchanged but both callbacks still run. The target also keeps its turn in
      // the current part: during Update the log is t:disable t:enable t:update, whereas a probe
      // that was off beforehand would miss that update.
      case Change::ParentOffAndOn:
        parent.setActive(false);
        parent.setActive(true);
        break;
    }
  };
  // Scheduled before the step with no delay, so it comes due within the first measured frame.
  if (c.phase == Phase::Invoke) actor.invoke("Act", 0);
  world.step(1.0f / 60);
  // Marks the border between the frame of the change and the one after it.
  events().push_back("|");
  world.step(1.0f / 60);

  std::string got;
  for (const std::string& e : events()) got += (got.empty() ? "" : " ") + e;
  // The space before the bar is added only if something precedes it, to match how `got` is joined.
  // For Disable during Fixed, "t:disable" and "" give "t:disable |".
  std::string expected = std::string(c.thisFrame) + (*c.thisFrame ? " |" : "|");
  if (*c.nextFrame) expected += std::string(" ") + c.nextFrame;
  EXPECT_EQ(got, expected);
}

// Switching off counts at once, even within the current part; switching on counts from the next
// part. Enabled during Late, the probe gets t:enable t:gui-layout t:gui-paint but no t:late.
// Starts happen before the physics step and again between physics and update, so only a change
// during Fixed still gets its start in the same frame; later ones start in the next frame, after
// having already run some callbacks. Layout and paint count as separate parts.
INSTANTIATE_TEST_SUITE_P(
    EveryPart, MidFrameChange,
    ::testing::Values(
        // clang-format off
        Case{Phase::Fixed, Change::Disable, "t:disable", ""},
        Case{Phase::Update, Change::Disable, "t:fixed t:disable", ""},
        Case{Phase::Invoke, Change::Disable, "t:fixed t:update t:disable", ""},
        Case{Phase::Late, Change::Disable, "t:fixed t:update t:anim t:disable", ""},
        Case{Phase::Gui, Change::Disable, "t:fixed t:update t:anim t:late t:disable", ""},
        Case{Phase::Fixed, Change::Enable, "t:enable t:start t:update t:anim t:late t:gui-layout t:gui-paint", kEvery},
        Case{Phase::Update, Change::Enable, "t:enable t:anim t:late t:gui-layout t:gui-paint", kStartThenEvery},
        Case{Phase::Invoke, Change::Enable, "t:enable t:anim t:late t:gui-layout t:gui-paint", kStartThenEvery},
        Case{Phase::Late, Change::Enable, "t:enable t:gui-layout t:gui-paint", kStartThenEvery},
        Case{Phase::Gui, Change::Enable, "t:enable t:gui-paint", kStartThenEvery},
        Case{Phase::Fixed, Change::Destroy,
             "t:fixed t:update t:anim t:late t:gui-layout t:gui-paint t:disable t:destroy",
             "found:0@fixed"},
        Case{Phase::Update, Change::Destroy,
             "t:fixed t:update t:anim t:late t:gui-layout t:gui-paint t:disable t:destroy",
             "found:0@fixed"},
        Case{Phase::Invoke, Change::Destroy,
             "t:fixed t:update t:anim t:late t:gui-layout t:gui-paint t:disable t:destroy",
             "found:0@fixed"},
        Case{Phase::Late, Change::Destroy,
             "t:fixed t:update t:anim t:late t:gui-layout t:gui-paint t:disable t:destroy",
             "found:0@fixed"},
        Case{Phase::Gui, Change::Destroy,
             "t:fixed t:update t:anim t:late t:gui-layout t:gui-paint t:disable t:destroy",
             "found:0@fixed"},
        Case{Phase::Fixed, Change::DestroyImmediate, "t:disable t:destroy found:0@fixed", ""},
        Case{Phase::Update, Change::DestroyImmediate, "t:fixed t:disable t:destroy found:0@update", ""},
        Case{Phase::Invoke, Change::DestroyImmediate, "t:fixed t:update t:disable t:destroy found:0@anim", ""},
        Case{Phase::Late, Change::DestroyImmediate, "t:fixed t:update t:anim t:disable t:destroy found:0@late", ""},
        Case{Phase::Gui, Change::DestroyImmediate,
             "t:fixed t:update t:anim t:late t:disable t:destroy found:0@gui-layout",
             ""},
        // A component destroyed on its own goes at the end of the frame too, whatever the part of the frame.
        Case{Phase::Update, Change::DestroyComponent,
             "t:fixed t:update t:anim t:late t:gui-layout t:gui-paint t:disable t:destroy",
             "found:0@fixed"},
        Case{Phase::Fixed, Change::Deactivate, "t:disable found:0@fixed", ""},
        Case{Phase::Update, Change::Deactivate, "t:fixed t:disable found:0@update", ""},
        Case{Phase::Invoke, Change::Deactivate, "t:fixed t:update t:disable found:0@anim", ""},
        Case{Phase::Late, Change::Deactivate, "t:fixed t:update t:anim t:disable found:0@late", ""},
        Case{Phase::Gui, Change::Deactivate, "t:fixed t:update t:anim t:late t:disable found:0@gui-layout", ""},
        Case{Phase::Fixed, Change::Activate,
             "t:enable found:1@fixed t:start t:update t:anim t:late t:gui-layout t:gui-paint",
             kEvery},
        Case{Phase::Update, Change::Activate,
             "t:enable found:1@update t:anim t:late t:gui-layout t:gui-paint",
             kStartThenEvery},
        Case{Phase::Invoke, Change::Activate,
             "t:enable t:anim found:1@anim t:late t:gui-layout t:gui-paint",
             kStartThenEvery},
        Case{Phase::Late, Change::Activate, "t:enable found:1@late t:gui-layout t:gui-paint", kStartThenEvery},
        Case{Phase::Gui, Change::Activate, "t:enable found:1@gui-layout t:gui-paint", kStartThenEvery},
        Case{Phase::Fixed, Change::ReparentUnderInactive, "t:disable found:0@fixed", ""},
        Case{Phase::Update, Change::ReparentUnderInactive, "t:fixed t:disable found:0@update", ""},
        Case{Phase::Invoke, Change::ReparentUnderInactive, "t:fixed t:update t:disable found:0@anim", ""},
        Case{Phase::Late, Change::ReparentUnderInactive, "t:fixed t:update t:anim t:disable found:0@late", ""},
        Case{Phase::Gui, Change::ReparentUnderInactive,
             "t:fixed t:update t:anim t:late t:disable found:0@gui-layout",
             ""},
        Case{Phase::Fixed, Change::ReparentOutOfInactive,
             "t:enable found:1@fixed t:start t:update t:anim t:late t:gui-layout t:gui-paint",
             kEvery},
        Case{Phase::Update, Change::ReparentOutOfInactive,
             "t:enable found:1@update t:anim t:late t:gui-layout t:gui-paint",
             kStartThenEvery},
        Case{Phase::Invoke, Change::ReparentOutOfInactive,
             "t:enable t:anim found:1@anim t:late t:gui-layout t:gui-paint",
             kStartThenEvery},
        Case{Phase::Late, Change::ReparentOutOfInactive,
             "t:enable found:1@late t:gui-layout t:gui-paint",
             kStartThenEvery},
        Case{Phase::Gui, Change::ReparentOutOfInactive, "t:enable found:1@gui-layout t:gui-paint", kStartThenEvery},
        Case{Phase::Fixed, Change::AddComponent,
             "p:awake p:enable t:fixed found:2@fixed n:start t:update n:update t:anim n:anim t:late n:late"
             " t:gui-layout n:gui-layout t:gui-paint n:gui-paint",
             kBoth},
        Case{Phase::Update, Change::AddComponent,
             "t:fixed p:awake p:enable t:update found:2@update t:anim n:anim t:late n:late t:gui-layout n:gui-layout"
             " t:gui-paint n:gui-paint",
             kNewStartsThenBoth},
        Case{Phase::Invoke, Change::AddComponent,
             "t:fixed t:update p:awake p:enable t:anim n:anim found:2@anim t:late n:late t:gui-layout n:gui-layout"
             " t:gui-paint n:gui-paint",
             kNewStartsThenBoth},
        Case{Phase::Late, Change::AddComponent,
             "t:fixed t:update t:anim p:awake p:enable t:late found:2@late t:gui-layout n:gui-layout t:gui-paint"
             " n:gui-paint",
             kNewStartsThenBoth},
        Case{Phase::Gui, Change::AddComponent,
             "t:fixed t:update t:anim t:late p:awake p:enable t:gui-layout found:2@gui-layout t:gui-paint"
             " n:gui-paint",
             kNewStartsThenBoth},
        Case{Phase::Fixed, Change::ParentOffAndOn,
             "t:disable t:enable t:fixed t:update t:anim t:late t:gui-layout t:gui-paint",
             kEvery},
        Case{Phase::Update, Change::ParentOffAndOn,
             "t:fixed t:disable t:enable t:update t:anim t:late t:gui-layout t:gui-paint",
             kEvery},
        Case{Phase::Invoke, Change::ParentOffAndOn,
             "t:fixed t:update t:disable t:enable t:anim t:late t:gui-layout t:gui-paint",
             kEvery},
        Case{Phase::Late, Change::ParentOffAndOn,
             "t:fixed t:update t:anim t:disable t:enable t:late t:gui-layout t:gui-paint",
             kEvery},
        Case{Phase::Gui, Change::ParentOffAndOn,
             "t:fixed t:update t:anim t:late t:disable t:enable t:gui-layout t:gui-paint",
             kEvery}  // clang-format on
        ));

// Picks the "label:update" entries out of the log in their order. It returns copies, so a later
// clear of the log doesn't affect the result.
std::vector<std::string> updates() {
  std::vector<std::string> out;
  for (const auto& e : events()) {
    if (e.ends_with(":update")) out.push_back(e);
  }
  return out;
}

TEST_F(CoreTest, ComponentsRunInCreationOrderWhateverOrderTheyWereEnabledIn) {
  std::vector<Probe*> probes;
  for (const char* name : {"a", "b", "c", "d"}) {
    auto& p = world.createObject(name).addComponent<Probe>();
    p.label = name;
    // Disabled before any frame has run, so all four join the running components only through the
    // enabling below.
    p.setEnabled(false);
    probes.push_back(&p);
  }
  world.step(0.02f);
  // Enables d, a, c, b. Were the run order that of enabling, the updates would come out as d a c
  // b.
  for (int i : {3, 0, 2, 1}) probes[static_cast<size_t>(i)]->setEnabled(true);
  events().clear();
  world.step(0.02f);
  EXPECT_EQ(updates(), (std::vector<std::string>{"a:update", "b:update", "c:update", "d:update"}));
  // Off and on again moves nothing either, and neither does a second component on an earlier object.
  probes[0]->gameObject().setActive(false);
  probes[0]->gameObject().setActive(true);
  // Made last of all, yet it runs third: the order goes by the object's creation first, then by
  // the component's place on its object.
  probes[1]->gameObject().addComponent<Probe>().label = "b2";
  world.step(0.02f);
  events().clear();
  world.step(0.02f);
  EXPECT_EQ(updates(), (std::vector<std::string>{"a:update", "b:update", "b2:update", "c:update", "d:update"}));
  const auto found = world.findObjectsOfType<Probe>();
  ASSERT_EQ(found.size(), 5u);
  // The type lookup gives the same order as the frame, so the added probe sits at index 2, between
  // b and c.
  EXPECT_EQ(found[2]->label, "b2");
}

// Each spawner makes the next during its update: the new one joins the list being walked, but runs from the next
// part of the frame on.
class Spawner : public Component {
 public:
  int updates = 0;
  void update() override {
    // The counter goes up before the spawn and is tested for its old value, so each spawner makes
    // exactly one other, in its first update. Without that limit the number of spawners would grow
    // with every update.
    if (updates++ == 0) world().createObject("spawned").addComponent<Spawner>();
  }
};

TEST_F(CoreTest, AComponentAddedToTheListBeingWalkedWaitsForTheNextFrame) {
  world.createObject("first").addComponent<Spawner>();
  // Frame 1 updates the first and makes the second; frame 2 updates both and makes the third;
  // frame 3 updates three and makes the fourth. That leaves four spawners with 3, 2, 1 and 0
  // updates.
  for (int i = 0; i < 3; ++i) world.step(0.02f);
  const auto spawners = world.findObjectsOfType<Spawner>();
  ASSERT_EQ(spawners.size(), 4u);
  EXPECT_EQ(spawners[0]->updates, 3);
  EXPECT_EQ(spawners[1]->updates, 2);
  EXPECT_EQ(spawners[2]->updates, 1);
  EXPECT_EQ(spawners[3]->updates, 0);
}

TEST_F(CoreTest, ActiveInHierarchyFollowsEveryAncestor) {
  // root > mid > leaf > tip, with a probe on leaf and tip; `quiet` under mid is inactive itself.
  auto& root = world.createObject("root");
  auto& mid = world.createObject("mid", &root);
  auto& leaf = world.createObject("leaf", &mid);
  auto& tip = world.createObject("tip", &leaf);
  auto& quiet = world.createObject("quiet", &mid);
  auto& outside = world.createObject("outside");
  leaf.addComponent<Probe>().label = "leaf";
  tip.addComponent<Probe>().label = "tip";
  quiet.addComponent<Probe>().label = "quiet";
  // Gives `quiet` its own off state, independent of its ancestors. Its probe's disable is logged
  // here and cleared below.
  quiet.setActive(false);
  world.step(0.02f);
  events().clear();

  // Only probes that were running get a disable, parent before child. `quiet` was already off and
  // logs nothing more.
  root.setActive(false);
  EXPECT_FALSE(tip.activeInHierarchy());
  EXPECT_FALSE(quiet.activeInHierarchy());
  EXPECT_TRUE(world.findObjectsOfType<Probe>().empty());
  EXPECT_EQ(world.find("tip"), nullptr);
  EXPECT_EQ(events(), (Events{"leaf:disable", "tip:disable"}));
  world.step(0.02f);
  EXPECT_TRUE(updates().empty());

  // Moved out from under the inactive root, the tip is active again on its own.
  events().clear();
  // Only the tip's own flag and its new ancestors count now. Its own flag was never cleared, so
  // moving it is enough to bring it back.
  tip.transform().setParent(&outside.transform());
  EXPECT_TRUE(tip.activeInHierarchy());
  EXPECT_FALSE(leaf.activeInHierarchy());
  world.step(0.02f);
  EXPECT_EQ(updates(), (std::vector<std::string>{"tip:update"}));

  // Back on: the leaf returns, the object that is inactive itself stays off.
  events().clear();
  root.setActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
  EXPECT_FALSE(quiet.activeInHierarchy());
  // The leaf and the tip. The tip still hangs under `outside`, so switching the root on doesn't
  // alter it, and the probe on `quiet` isn't counted.
  EXPECT_EQ(world.findObjectsOfType<Probe>().size(), 2u);
  EXPECT_EQ(world.find("root/mid/leaf"), &leaf);
  world.step(0.02f);
  // The tip was active again before the leaf was, but the leaf was created first and so still runs
  // first.
  EXPECT_EQ(updates(), (std::vector<std::string>{"leaf:update", "tip:update"}));

  // Moved under the inactive object, the whole branch goes quiet; destroying the branch's parent takes it away.
  events().clear();
  // After these two moves the chain is root > mid > quiet > leaf > tip, so the one inactive object
  // decides for both below it, and switching it on brings both back.
  leaf.transform().setParent(&quiet.transform());
  tip.transform().setParent(&leaf.transform());
  EXPECT_FALSE(tip.activeInHierarchy());
  quiet.setActive(true);
  EXPECT_TRUE(tip.activeInHierarchy());
  world.destroyImmediate(&mid);
  EXPECT_FALSE(tip.activeInHierarchy());
  EXPECT_TRUE(world.findObjectsOfType<Probe>().empty());
  world.step(0.02f);
  EXPECT_TRUE(updates().empty());
}

TEST_F(CoreTest, TagLookupsFollowTagsActivityCopiesAndDestruction) {
  auto names = [](const std::vector<GameObject*>& objects) {
    std::string out;
    for (const GameObject* o : objects) out += (out.empty() ? "" : " ") + o->name();
    return out;
  };
  auto& a = world.createObject("a");
  auto& b = world.createObject("b");
  auto& plain = world.createObject("plain");
  auto& c = world.createObject("c", &plain);
  // Tagged in reverse, c first, while the lookup must answer in creation order: a b c.
  for (GameObject* o : {&c, &b, &a}) o->setTag("Enemy");
  EXPECT_EQ(names(world.findAllWithTag("Enemy")), "a b c");
  // An object that was never given a tag is found under "Untagged".
  EXPECT_EQ(world.findWithTag("Untagged"), &plain);

  a.setTag("Civilian");
  // c keeps its tag but is hidden through its inactive parent, and a has left the tag, so only b
  // remains.
  plain.setActive(false);
  EXPECT_EQ(names(world.findAllWithTag("Enemy")), "b");
  EXPECT_EQ(world.findWithTag("Civilian"), &a);
  plain.setActive(true);
  // The copy takes the child along with its tag. The child's name stays "c", which is why the list
  // shows c twice.
  GameObject* copy = world.instantiate(plain);
  EXPECT_EQ(names(world.findAllWithTag("Enemy")), "b c c");
  world.destroyImmediate(&b);
  // Deferred, unlike the line above: b is gone from the next lookup, while the copied c is still
  // listed until the frame has been stepped.
  world.destroy(copy);
  EXPECT_EQ(names(world.findAllWithTag("Enemy")), "c c");
  world.step(0.02f);
  EXPECT_EQ(names(world.findAllWithTag("Enemy")), "c");
  c.setTag("Untagged");
  EXPECT_EQ(world.findWithTag("Enemy"), nullptr);
  // Setting the tag back files c with the untagged objects again, in creation order after its
  // parent.
  EXPECT_EQ(names(world.findAllWithTag("Untagged")), "plain c");
  EXPECT_EQ(world.findWithTag("Nobody"), nullptr);
}

// The callbacks a class overrides are found even where the test of the class cannot see them.
class Hidden : public Component {
 public:
  int updates = 0;

 private:
  void update() override { ++updates; }
};

TEST_F(CoreTest, APrivateOverrideIsStillCalled) {
  // Checked at compile time: a class's mask holds just the callbacks it overrides. Probe overrides
  // them all, Spawner only update, and the base class counts as none.
  static_assert(callbackMask<Probe>() == kAllCallbacks);
  static_assert(callbackMask<Spawner>() == kUpdateCallback);
  static_assert(callbackMask<Component>() == 0);
  auto& h = world.createObject("h").addComponent<Hidden>();
  world.step(0.02f);
  EXPECT_EQ(h.updates, 1);
}

// Not a Component, so reaching it from a Component reference is a cast sideways through the full
// object. The virtual destructor makes it polymorphic, and reading 7 from `tag` shows that the
// pointer lands on the right subobject.
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};
// The interface sits behind the probe in memory, so a wrong offset would show.
class TaggedProbe : public Probe, public Tagged {};
class OtherComponent : public Component {};

TEST_F(CoreTest, TypeTestsAnswerAsDynamicCast) {
  auto& o = world.createObject("o");
  // Placed first on the object so that lookups for Tagged and Probe have to pass over a component
  // that doesn't match, while a lookup for Component itself must return this one.
  o.addComponent<OtherComponent>();
  auto& tp = o.addComponent<TaggedProbe>();
  Component& asComponent = tp;
  for (int round = 0; round < 2; ++round) {  // the second round reads the remembered answers
    // The expected address differs from that of the component, because Tagged is the second base.
    // Returning the component's own address unadjusted would fail here.
    EXPECT_EQ(componentAs<Tagged>(asComponent), dynamic_cast<Tagged*>(&asComponent));
    EXPECT_EQ(componentAs<Tagged>(asComponent)->tag, 7);
    EXPECT_EQ(componentAs<Probe>(asComponent), &tp);
    EXPECT_EQ(componentAs<const TaggedProbe>(asComponent), &tp);
    // A type that doesn't match gives null, in the first round and from memory in the second.
    EXPECT_EQ(componentAs<OtherComponent>(asComponent), nullptr);
    EXPECT_EQ(o.getComponent<Tagged>(), static_cast<Tagged*>(&tp));
    EXPECT_EQ(o.getComponent<Probe>(), &tp);
    ASSERT_EQ(world.findObjectsOfType<Tagged>().size(), 1u);
    EXPECT_EQ(world.findObjectsOfType<Tagged>()[0], static_cast<Tagged*>(&tp));
    EXPECT_EQ(world.findObjectOfType<Component>(), o.components()[0].get());
  }
}

// More component types looked up in one world than it keeps lists for: the lookups still answer right.
template <int N>
class Numbered : public Component {};

// N runs from 0 up, and object N carries just a Numbered<N>, so every lookup has exactly one right
// answer. The checks need at least three types: the first and last are switched off and index 1
// must stay on.
template <int... N>
void lookUpEach(World& world, std::vector<GameObject*>& objects, std::integer_sequence<int, N...>) {
  (objects.push_back(&world.createObject("n" + std::to_string(N))), ...);
  (objects[N]->addComponent<Numbered<N>>(), ...);
  // The pack expands into one lookup per type, in order, with a further type each time.
  const std::vector<size_t> found{world.findObjectsOfType<Numbered<N>>().size()...};
  EXPECT_EQ(found, std::vector<size_t>(sizeof...(N), 1u));
  // The types looked up last and first both change, so the second pass must notice a switched-off
  // object whether that type's list was kept or had to be built anew.
  objects.back()->setActive(false);
  objects.front()->setActive(false);
  const std::vector<size_t> after{world.findObjectsOfType<Numbered<N>>().size()...};
  EXPECT_EQ(after.front(), 0u);
  EXPECT_EQ(after.back(), 0u);
  EXPECT_EQ(after[1], 1u);
  // The index is that of the last type, 79 for a pack of 80. With its only object inactive, the
  // single lookup gives null.
  EXPECT_EQ(world.findObjectOfType<Numbered<sizeof...(N) - 1>>(), nullptr);
}

TEST_F(CoreTest, LookupsOfManyTypesStayRight) {
  std::vector<GameObject*> objects;
  // The count has to stay above the number of lists a world keeps, or the test no longer covers
  // types that have lost theirs.
  lookUpEach(world, objects, std::make_integer_sequence<int, 80>{});
}

}  // namespace
}  // namespace sniper::test
