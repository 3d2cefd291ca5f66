// SingeltonBase<T> (on-demand creation, persistence, duplicates) and MainThreadWorker.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/core.h"
#include "game/boot/main_thread_worker.h"
#include "game/common/singelton_base.h"

namespace sc::game::test {
namespace {

// Its value starts at 0, so a test can tell an instance that was kept from one made afresh.
class Solo : public SingeltonBase<Solo> {
  SC_COMPONENT(Solo, SingeltonBase<Solo>)
 public:
  int value = 0;
};

constexpr double kFrame = 1.0 / 60.0;

TEST(SingeltonBase, InstanceMakesOnePersistentHolderOnDemand) {
  sc::World world;
  Solo* solo = Solo::Instance(world);
  ASSERT_NE(solo, nullptr);
  EXPECT_EQ(solo->Object().Name(), "Solo");
  EXPECT_TRUE(solo->Object().IsPersistent());
  EXPECT_EQ(Solo::Instance(world), solo);
  EXPECT_EQ(world.ObjectCount(), 1);

  solo->value = 4;
  // The persistent holder must outlast both the unload and the step after it. If a replacement had
  // been made, value would read 0 instead of 4.
  world.UnloadSceneObjects();  // a scene load
  world.Step(kFrame);
  ASSERT_EQ(Solo::ExistingInstance(), solo);
  EXPECT_EQ(solo->value, 4);
}

TEST(SingeltonBase, ALaterCopyDestroysItsOwnObjectAndTheFirstStays) {
  sc::World world;
  sc::SceneObject& a = world.CreateObject("A");
  Solo* first = a.AddComponent<Solo>();
  sc::SceneObject& b = world.CreateObject("B");
  b.AddComponent<Solo>();
  // A Ref reads false once its object is destroyed, so it can still be tested after the step, when
  // the plain reference b would dangle.
  sc::Ref<sc::SceneObject> copy = &b;

  world.Step(kFrame);
  EXPECT_FALSE(copy);
  EXPECT_EQ(Solo::Instance(world), first);
  EXPECT_TRUE(a.IsPersistent());
  EXPECT_EQ(world.ObjectCount(), 1);
}

TEST(SingeltonBase, AnInstanceGoneWithItsObjectOrWorldIsMadeAfresh) {
  {
    sc::World world;
    Solo* solo = Solo::Instance(world);
    solo->value = 5;
    world.Destroy(&solo->Object());
    world.Step(kFrame);
    EXPECT_EQ(Solo::ExistingInstance(), nullptr);
    Solo* again = Solo::Instance(world);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->value, 0);
    // The 6 stays behind in a world that ends at the closing brace. The static pointer must be
    // empty by then, or the next world would be handed a component of a dead one.
    again->value = 6;
  }
  EXPECT_EQ(Solo::ExistingInstance(), nullptr);
  sc::World next;
  Solo* fresh = Solo::Instance(next);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(&fresh->GetWorld(), &next);
  EXPECT_EQ(fresh->value, 0);
}

TEST(MainThreadWorker, DrainsTheQueueInOrderWithinOneFrame) {
  sc::World world;
  auto* worker = world.CreateObject("Worker").AddComponent<MainThreadWorker>();
  std::vector<int> order;
  // The queue starts as 1, 2. Job 1 appends 3 behind 2, and job 3 appends 4, so a drain that
  // stopped at the starting length would leave 3 and 4 for a later frame.
  worker->jobs.push_back([&] {
    order.push_back(1);
    worker->jobs.push_back([&] {
      order.push_back(3);
      worker->jobs.push_back([&] { order.push_back(4); });
    });
  });
  worker->jobs.push_back([&] { order.push_back(2); });

  world.Step(kFrame);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(worker->jobs.empty());
  world.Step(kFrame);
  EXPECT_EQ(order.size(), 4u);

  // A job may clear what is left without upsetting the drain.
  worker->jobs.push_back([&] { worker->jobs.clear(); });
  worker->jobs.push_back([&] { order.push_back(5); });
  world.Step(kFrame);
  EXPECT_EQ(order.size(), 4u);
}

TEST(MainThreadWorker, TheFirstLiveWorkerIsWkr) {
  sc::World world;
  auto* first = world.CreateObject("First").AddComponent<MainThreadWorker>();
  auto* second = world.CreateObject("Second").AddComponent<MainThreadWorker>();
  EXPECT_EQ(MainThreadWorker::wkr.Get(), first);

  world.Destroy(&first->Object());
  world.Step(kFrame);
  // The second worker is still alive here but does not take over. The slot stays empty until a new
  // worker is added, which then claims it.
  EXPECT_FALSE(MainThreadWorker::wkr);
  auto* third = world.CreateObject("Third").AddComponent<MainThreadWorker>();
  EXPECT_EQ(MainThreadWorker::wkr.Get(), third);
  EXPECT_NE(MainThreadWorker::wkr.Get(), second);
}

}  // namespace
}  // namespace sc::game::test
