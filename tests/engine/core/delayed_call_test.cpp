/*
 * Checks calls that a component schedules by operation name and that the world runs later, as its
 * frames advance. Caller registers two counting operations in Describe, which is what lets Invoke
 * find them by text. The tests step the world by 0.1 s at a time and read the counters.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/test_components.h"

namespace sc::test {
namespace {

class Caller : public Component {
  SC_COMPONENT(Caller, Component)
 public:
  int pings = 0;
  int ticks = 0;
  void Ping() { ++pings; }
  void Tick() { ++ticks; }
  static void Describe(TypeBuilder<Caller>& t) {
    SC_OP(t, Ping);
    SC_OP(t, Tick);
  }
};

class DelayedCallTest : public ::testing::Test {
 protected:
  Caller& Make() { return *world.CreateObject("c").AddComponent<Caller>(); }
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  World world;
};

TEST_F(DelayedCallTest, OnceRepeatingAndCancel) {
  Caller& c = Make();
  EXPECT_TRUE(c.Invoke("Ping", 0.5f));
  EXPECT_TRUE(c.InvokeRepeating("Tick", 0.0f, 0.2f));
  EXPECT_TRUE(c.IsInvoking("Ping"));
  Frames(4);
  // Four frames reach 0.4 s, short of the 0.5 s delay; the fifth reaches it.
  EXPECT_EQ(c.pings, 0);
  Frames(1);
  EXPECT_EQ(c.pings, 1);
  EXPECT_FALSE(c.IsInvoking("Ping"));
  EXPECT_EQ(c.ticks, 3);  // due at 0, 0.2, 0.4: run on the frames at 0.1, 0.2, 0.4
  c.CancelInvoke("Tick");
  Frames(5);
  EXPECT_EQ(c.ticks, 3);
  EXPECT_FALSE(c.IsInvoking());
}

TEST_F(DelayedCallTest, PeriodShorterThanAFrameRunsOncePerFrame) {
  Caller& c = Make();
  c.InvokeRepeating("Tick", 0.0f, 0.01667f);
  Frames(10);
  // About 60 periods fit into this second, yet missed ones are not caught up: one run per frame
  // gives 10.
  EXPECT_EQ(c.ticks, 10);
}

TEST_F(DelayedCallTest, FiresWhileHiddenButNeverAfterDestroy) {
  Caller& hidden = Make();
  hidden.Invoke("Ping", 0.2f);
  hidden.Object().SetActive(false);
  Caller& doomed = Make();
  doomed.Invoke("Ping", 0.2f);
  world.Destroy(&doomed.Object());
  Frames(3);
  EXPECT_EQ(hidden.pings, 1);
  // Zero means that the fired call was removed and that the destroyed object's call was dropped,
  // not left waiting.
  EXPECT_EQ(world.Delayed().Count(), 0);
}

TEST_F(DelayedCallTest, ScaledTimeStopsAtZero) {
  Caller& c = Make();
  c.Invoke("Ping", 0.2f);
  world.Time().SetTimeScale(0);
  // Ten frames would cover the 0.2 s delay five times over, but at scale 0 the delay does not
  // count down. It is kept, and runs once time moves again.
  Frames(10);
  EXPECT_EQ(c.pings, 0);
  world.Time().SetTimeScale(1);
  Frames(2);
  EXPECT_EQ(c.pings, 1);
}

TEST_F(DelayedCallTest, UnknownOperationIsAnError) {
  LogCapture log;
  Caller& c = Make();
  EXPECT_FALSE(c.Invoke("Nope", 1));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
}

}  // namespace
}  // namespace sc::test
