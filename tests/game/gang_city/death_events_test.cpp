// The street's two death events are static and outlive a scene: a subscriber that removes
// itself when destroyed leaves nothing behind, so after a reload each report reaches the
// live subscribers once, and the manager's singleton names the new scene's manager.
#include <vector>

#include "game/gang_city/game_manager.h"
#include "tests/game/menus/hub_world.h"

namespace sc::game::testing {
namespace {

// Subscribes on its first frame and leaves when destroyed, as the police and the civilian
// spawner do.
class DeathListener : public sc::Component {
  SC_COMPONENT(DeathListener, sc::Component)

 public:
  std::vector<DeadType> crimes;
  int civilians = 0;

  void Start() override {
    police_ = GameManager::CallThePolice.Subscribe([this](DeadType t) { crimes.push_back(t); });
    civilian_ = GameManager::CivilianDeadCall.Subscribe([this] { ++civilians; });
  }
  void OnDestroy() override {
    GameManager::CallThePolice.Unsubscribe(police_);
    GameManager::CivilianDeadCall.Unsubscribe(civilian_);
  }

  static void Describe(sc::TypeBuilder<DeathListener>&) {}

 private:
  int police_ = 0;
  int civilian_ = 0;
};

class DeathEventsTest : public HubWorld {
 protected:
  ~DeathEventsTest() override {
    GameManager::instance = nullptr;
    GameManager::CallThePolice.Clear();
    GameManager::CivilianDeadCall.Clear();
  }
  // One gang-city "scene": a manager and a listener.
  DeathListener& LoadCity() {
    world.CreateObject("GameManager").AddComponent<GameManager>();
    DeathListener* l = world.CreateObject("Police").AddComponent<DeathListener>();
    Frames(1);
    return *l;
  }
};

TEST_F(DeathEventsTest, ReportsReachSubscribersWithTheCrimeKind) {
  DeathListener& police = LoadCity();
  GameManager::CallThePolice.Invoke(DeadType::Civilian);
  GameManager::CallThePolice.Invoke(DeadType::Police);
  GameManager::CivilianDeadCall.Invoke();
  EXPECT_EQ(police.crimes, (std::vector<DeadType>{DeadType::Civilian, DeadType::Police}));
  EXPECT_EQ(police.civilians, 1);
}

TEST_F(DeathEventsTest, AReloadLeavesNoStaleSubscriber) {
  LoadCity();
  GameManager* first = GameManager::instance.Get();
  for (int reload = 0; reload < 3; ++reload) {
    world.UnloadSceneObjects();
    Frames(1);
    EXPECT_EQ(GameManager::instance.Get(), nullptr) << "a destroyed manager stays reachable";
    DeathListener& police = LoadCity();
    EXPECT_NE(GameManager::instance.Get(), first);
    GameManager::CallThePolice.Invoke(DeadType::Police);
    GameManager::CivilianDeadCall.Invoke();
    EXPECT_EQ(police.crimes.size(), 1u);
    EXPECT_EQ(police.civilians, 1);
    EXPECT_EQ(GameManager::CallThePolice.Count(), 1);
    EXPECT_EQ(GameManager::CivilianDeadCall.Count(), 1);
  }
}

}  // namespace
}  // namespace sc::game::testing
