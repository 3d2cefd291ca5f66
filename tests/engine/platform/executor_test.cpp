#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "tests/engine/platform/platform_test_util.h"

namespace sc::test {
namespace {

using Strings = std::vector<std::string>;

// Posts from inside Update, as game code handing work over from an SDK callback does.
class Poster : public Component {
  SC_COMPONENT(Poster, Component)
 public:
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

class ExecutorTest : public PlatformTest {
 protected:
  MainThreadExecutor& Executor() { return *platform.executor; }
  void PostNote(const std::string& label) {
    Executor().Post([this, label] { Note(label + "@" + std::to_string(Frame())); });
  }
  int64_t Frame() const { return world.Time().FrameCount(); }
};

TEST_F(ExecutorTest, ActionsRunInTheNextFrameInPostOrder) {
  PostNote("a");
  PostNote("b");
  EXPECT_TRUE(journal.empty());  // never inside the posting call
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"a@1", "b@1"}));

  // Posted while the queue runs: waits for the following frame.
  Executor().Post([this] { PostNote("inner"); });
  Frames(1);
  EXPECT_TRUE(journal.empty());
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"inner@3"}));
}

TEST_F(ExecutorTest, PostedDuringUpdateRunsInTheFollowingFrame) {
  Poster& poster = *world.CreateObject("p").AddComponent<Poster>();
  poster.onUpdate = [&] {
    PostNote("posted@" + std::to_string(Frame()));
    poster.onUpdate = nullptr;
  };
  Frames(1);
  EXPECT_TRUE(journal.empty());
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"posted@1@2"}));
}

TEST_F(ExecutorTest, DelaysCountRealTimeEvenWhenPaused) {
  world.Time().SetTimeScale(0);
  Executor().PostAfter(0.5, [this] { Note("due@" + std::to_string(Frame())); });
  Executor().PostAfter(0.1, [this] { Note("early@" + std::to_string(Frame())); });
  Frames(29);
  EXPECT_EQ(Take(), (Strings{"early@6"}));
  // The summed clock may read just under 0.5 on frame 30; the wait still ends there.
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"due@30"}));
}

TEST_F(ExecutorTest, ClearInsideAnActionDropsTheRestOfTheBatch) {
  Executor().Post([this] {
    Note("first");
    Executor().Clear();
  });
  PostNote("dropped");
  Executor().PostAfter(1.0, [this] { Note("dropped later"); });
  Frames(120);
  EXPECT_EQ(Take(), (Strings{"first"}));
  EXPECT_EQ(Executor().PendingCount(), 0);
}

}  // namespace
}  // namespace sc::test
