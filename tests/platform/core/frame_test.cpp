// Frame order and the creation / enable / start / destroy lifecycle.
#include <gtest/gtest.h>

#include "probe.hpp"

namespace sniper::test {

// The one definition of the class-wide counter. It is shared by every probe and every test in the
// process, so a test that reads it must set it first.
int Probe::calls = 0;

// Tests depend on these exact names: "Tick" and "Add" are called through the registry, and the
// static is listed there as "Probe.calls".
SNIPER_BIND(Probe) {
  bind<Probe>("Probe")
      .field("label", &Probe::label)
      .field("other", &Probe::other)
      .field("count", &Probe::count)
      .op("Tick", &Probe::Tick)
      .op("Add", &Probe::Add)
      .staticField("calls", &Probe::calls);
}

using Events = std::vector<std::string>;

// The first two entries come from addComponent itself, the rest from the step. A frame as long as
// the physics step yields exactly one p:fixed.
TEST_F(CoreTest, OneFrameRunsCallbacksInEngineOrder) {
  world.setFixedDeltaTime(1.0f / 60);
  auto& o = world.createObject("A");
  o.addComponent<Probe>();
  world.step(1.0f / 60);
  EXPECT_EQ(events(), (Events{"p:awake", "p:enable", "p:start", "p:fixed", "p:update", "p:anim", "p:late",
                              "p:gui-layout", "p:gui-paint"}));
}

TEST_F(CoreTest, PhysicsStepsFollowAccumulatedGameTime) {
  world.setFixedDeltaTime(0.02f);
  world.createObject("A").addComponent<Probe>();
  auto fixedCount = [] { return std::count(events().begin(), events().end(), "p:fixed"); };
  world.step(0.05f);  // 2 steps, 0.01 carried
  EXPECT_EQ(fixedCount(), 2);
  world.step(0.01f);  // carried 0.01 + 0.01 = one more
  EXPECT_EQ(fixedCount(), 3);
  // A frame at scale 0 adds no game time, so the half second brings no physics step and the clock
  // stays at 0.05 + 0.01 = 0.06. The count is cumulative, hence still 3.
  world.setTimeScale(0);
  world.step(0.5f);
  EXPECT_EQ(fixedCount(), 3);
  EXPECT_NEAR(world.time().time, 0.06, 1e-6);
}

TEST_F(CoreTest, FrameTimeIsCappedThenScaled) {
  world.setMaximumDeltaTime(0.1f);
  world.setTimeScale(0.5f);
  // The cap comes first: 1.0 is cut to 0.1, then halved to 0.05. Scaling first would give 0.5,
  // capped to 0.1. The unscaled and real times keep the full second.
  world.step(1.0f);
  EXPECT_FLOAT_EQ(world.time().deltaTime, 0.05f);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 1.0f);
  EXPECT_NEAR(world.time().realtimeSinceStartup, 1.0, 1e-9);
}

TEST_F(CoreTest, InactiveObjectAwakesOnlyWhenFirstActivated) {
  auto& o = world.createObject("A");
  // Must come before the probe is added, since adding one to an active object awakes it on the
  // spot.
  o.setActive(false);
  auto& p = o.addComponent<Probe>();
  world.step(0.02f);
  EXPECT_TRUE(events().empty());
  o.setActive(true);
  world.step(0.02f);
  EXPECT_EQ(without({"fixed", "anim", "late", "gui-layout", "gui-paint"}),
            (Events{"p:awake", "p:enable", "p:start", "p:update"}));
  events().clear();
  o.setActive(false);
  o.setActive(true);
  // awake belongs to the first activation only; later ones just pair disable with enable, and both
  // run inside setActive without a step.
  EXPECT_EQ(events(), (Events{"p:disable", "p:enable"}));
  (void)p;
}

TEST_F(CoreTest, DisabledComponentAwakesButDoesNotStartUntilEnabled) {
  auto& o = world.createObject("A");
  o.setActive(false);
  auto& p = o.addComponent<Probe>();
  // Disabled while the object is still inactive, so activation awakes the probe but neither
  // enables nor starts it.
  p.setEnabled(false);
  o.setActive(true);
  world.step(0.02f);
  EXPECT_EQ(events(), (Events{"p:awake"}));
  p.setEnabled(true);
  world.step(0.02f);
  EXPECT_EQ(without({"fixed", "anim", "late", "gui-layout", "gui-paint"}),
            (Events{"p:awake", "p:enable", "p:start", "p:update"}));
  // Start runs once only.
  p.setEnabled(false);
  p.setEnabled(true);
  world.step(0.02f);
  EXPECT_EQ(std::count(events().begin(), events().end(), "p:start"), 1);
}

TEST_F(CoreTest, DeactivatingAParentDisablesItsChildren) {
  auto& parent = world.createObject("P");
  auto& child = world.createObject("C", &parent);
  child.addComponent<Probe>().label = "c";
  events().clear();
  parent.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own flag is untouched by its parent, which is why switching the parent back on is
  // enough to restore it.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(events(), (Events{"c:disable"}));
  EXPECT_EQ(world.find("C"), nullptr);
  parent.setActive(true);
  EXPECT_EQ(world.find("C"), &child);
  EXPECT_EQ(world.find("P/C"), &child);
}

TEST_F(CoreTest, DestroyIsDeferredToTheEndOfTheFrame) {
  auto& a = world.createObject("A");
  auto& p = a.addComponent<Probe>();
  // The Refs stand for liveness: they test true while the object exists and false once it is
  // destroyed, so the test need not touch the object itself.
  Ref<GameObject> ref(&a);
  Ref<Probe> pref(&p);
  world.step(0.02f);
  events().clear();
  // Called between frames, so the end that counts is that of the next step.
  world.destroy(&a);
  EXPECT_TRUE(ref);  // still there until the frame ends
  world.step(0.02f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(pref);
  EXPECT_EQ(world.find("A"), nullptr);
  // It still ran this frame, then was disabled and destroyed.
  EXPECT_EQ(without({"fixed", "anim", "late", "gui-layout", "gui-paint"}),
            (Events{"p:update", "p:disable", "p:destroy"}));
}

TEST_F(CoreTest, DestroyAfterADelayCountsGameTime) {
  auto& a = world.createObject("A");
  Ref<GameObject> ref(&a);
  world.destroy(&a, 1.0f);
  world.setTimeScale(0.5f);
  // 100 frames of 0.01 s at scale 0.5 make 0.5 s, short of the delay. The next 101 bring it to
  // 1.005 s; the one extra frame leaves room for rounding in the sum.
  for (int i = 0; i < 100; ++i) world.step(0.01f);  // 0.5 s of game time
  EXPECT_TRUE(ref);
  for (int i = 0; i < 101; ++i) world.step(0.01f);
  EXPECT_FALSE(ref);
}

TEST_F(CoreTest, DestroyImmediateRunsCallbacksNowAndTakesChildren) {
  auto& a = world.createObject("A");
  auto& b = world.createObject("B", &a);
  b.addComponent<Probe>().label = "b";
  Ref<GameObject> rb(&b);
  events().clear();
  world.destroyImmediate(&a);
  EXPECT_FALSE(rb);
  EXPECT_EQ(events(), (Events{"b:disable", "b:destroy"}));
  // Runs a frame after the removal, when nothing of the destroyed branch may still be called.
  world.step(0.02f);
}

TEST_F(CoreTest, SceneLoadIsDeferredAndKeepsSurvivors) {
  world.setSceneLoader([](World& w, const std::string& name) {
    w.createObject("from-" + name);
    return true;
  });
  auto& keep = world.createObject("Environment");
  auto& lose = world.createObject("Lose");
  world.dontDestroyOnLoad(&keep);
  Ref<GameObject> rk(&keep), rl(&lose);
  // The call accepts the request, but the name stays empty and the old objects live on until the
  // step. There index 3 is turned into the name "Level2" that the loader receives.
  EXPECT_TRUE(world.loadScene(3));
  EXPECT_EQ(world.activeSceneName(), "");
  EXPECT_TRUE(rl);
  world.step(0.02f);
  EXPECT_EQ(world.activeSceneName(), "Level2");
  EXPECT_EQ(world.activeSceneIndex(), 3);
  EXPECT_TRUE(rk);
  EXPECT_FALSE(rl);
  EXPECT_NE(world.find("from-Level2"), nullptr);
  EXPECT_FALSE(world.loadScene(22));
}

TEST_F(CoreTest, FindSeesActiveObjectsOnly) {
  auto& a = world.createObject("A");
  a.setTag("Enemy");
  auto& b = world.createObject("B");
  b.setTag("Enemy");
  a.setActive(false);
  EXPECT_EQ(world.findWithTag("Enemy"), &b);
  EXPECT_EQ(world.findAllWithTag("Enemy").size(), 1u);
  EXPECT_EQ(world.find("A"), nullptr);
  EXPECT_EQ(world.findWithTag("Civilian"), nullptr);
  b.addComponent<Probe>();
  a.addComponent<Probe>();
  // The probe on the inactive object is left out, though it was added after the object was
  // switched off and has never been active.
  EXPECT_EQ(world.findObjectsOfType<Probe>().size(), 1u);
}

// Finding by name is looked up, not scanned, so every way an object comes, goes or changes its name must show at
// once, and among several of one name the first made that is active wins.
TEST_F(CoreTest, FindByNameFollowsRenamesSpawnsAndDestroys) {
  auto& first = world.createObject("Twin");
  auto& second = world.createObject("Twin");
  EXPECT_EQ(world.find("Twin"), &first);
  // Switching the first off lets the second answer to the name; switching it on again gives the
  // first its precedence back.
  first.setActive(false);
  EXPECT_EQ(world.find("Twin"), &second);
  first.setActive(true);
  second.setName("Single");
  EXPECT_EQ(world.find("Single"), &second);
  EXPECT_EQ(world.find("Twin"), &first);
  // The copy goes by its own name with "(Clone)" added, so it doesn't compete with the original
  // for "Single".
  GameObject* copy = world.instantiate(second);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(world.find("Single(Clone)"), copy);
  auto& child = world.createObject("Arm", &second);
  EXPECT_EQ(world.find("Single/Arm"), &child);
  world.destroy(&first);
  world.step(1.0f / 60);
  EXPECT_EQ(world.find("Twin"), nullptr);
  // An object named Arm does exist, but under Single. A path needs its parent part to match as
  // well.
  EXPECT_EQ(world.find("Twin/Arm"), nullptr);
  EXPECT_EQ(world.find("Nobody"), nullptr);
}

TEST_F(CoreTest, ComponentsOnChildrenAndRoot) {
  auto& root = world.createObject("Root");
  auto& mid = world.createObject("Mid", &root);
  auto& leaf = world.createObject("Leaf", &mid);
  auto& p = leaf.addComponent<Probe>();
  EXPECT_EQ(root.getComponentInChildren<Probe>(), &p);
  EXPECT_EQ(leaf.transform().root().gameObject().name(), "Root");
  // The search upwards begins at the object itself, so the leaf finds its own probe. The mid
  // object doesn't, because the probe sits below it.
  EXPECT_EQ(leaf.getComponentInParent<Probe>(), &p);
  EXPECT_EQ(mid.getComponentInParent<Probe>(), nullptr);
  mid.setActive(false);
  // Inactive branches are skipped unless the argument asks for them.
  EXPECT_EQ(root.getComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root.getComponentInChildren<Probe>(true), &p);
  EXPECT_EQ(leaf.path(), "Root/Mid/Leaf");
}

TEST_F(CoreTest, InstantiateCopiesFieldsAndRedirectsInnerReferences) {
  auto& templ = world.createObject("Bullet");
  auto& tip = world.createObject("Tip", &templ);
  auto& outside = world.createObject("Outside");
  auto& p = templ.addComponent<Probe>();
  p.label = "t";
  // One reference points inside the copied tree and the other, on the tip, points outside it. The
  // first must lead to the copied tip, the second must stay as it is.
  p.other = &tip;
  auto& q = tip.addComponent<Probe>();
  q.label = "q";
  q.other = &outside;
  events().clear();

  GameObject* copy = world.instantiate(templ, Vec3(1, 2, 3), Quat(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Bullet(Clone)");
  EXPECT_EQ(copy->transform().position(), Vec3(1, 2, 3));
  auto* cp = copy->getComponent<Probe>();
  ASSERT_NE(cp, nullptr);
  EXPECT_EQ(cp->label, "t");
  ASSERT_TRUE(cp->other);
  EXPECT_NE(cp->other.get(), &tip);
  EXPECT_EQ(cp->other->transform().parent(), &copy->transform());
  EXPECT_EQ(cp->other->getComponent<Probe>()->other.get(), &outside);  // outside stays outside
  // Creation callbacks run inside instantiate.
  EXPECT_EQ(events(), (Events{"t:awake", "t:enable", "q:awake", "q:enable"}));
}

TEST_F(CoreTest, ClassWideFieldsResetToProgramStart) {
  // Other tests share this counter, so it is set to 0 for the later expectation of exactly 1.
  Probe::calls = 0;
  auto& p = world.createObject("A").addComponent<Probe>();
  Registry::get().call(p, "Tick");
  Registry::get().call(p, "Add", 5);
  EXPECT_EQ(p.count, 6);
  EXPECT_EQ(Probe::calls, 1);
  // Puts the registered static fields back to their starting values, here from 1 to 0.
  Registry::get().resetStatics();
  EXPECT_EQ(Probe::calls, 0);
  bool found = false;
  for (const auto& s : Registry::get().statics()) found = found || s.name == "Probe.calls";
  EXPECT_TRUE(found);
  // An unknown operation is reported by the return value.
  EXPECT_FALSE(Registry::get().call(p, "NoSuchOperation"));
}

}  // namespace sniper::test
