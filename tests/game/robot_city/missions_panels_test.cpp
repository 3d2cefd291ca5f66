// The small panels and zones of the mission flow, and a coin taken through a real trigger
// contact of the physics service.
#include "engine/anim/anim_types.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "game/robot_city/get_mission_script.h"
#include "game/robot_city/mission_panels.h"
#include "tests/game/robot_city/missions_world.h"

namespace sc::game::testing {
namespace {

// Exercises the mission flow's small components one at a time, mostly by switching a panel on or
// by calling OnTriggerEnter with a tagged visitor. Panel components do their work on activation,
// so those tests build the object inactive, fill in its references and only then activate it.
// Results are read from panel states, from the saved preferences and from the manager's offer
// countdown. The last test goes the long way round: it installs the physics service and lets a
// moved body cause the contact itself.
class MissionPanels : public MissionWorld {
 protected:
  Collider& Entering(const std::string& tag) {
    SceneObject& o = world.CreateObject("Visitor");
    o.SetTag(tag);
    return *o.AddComponent<BoxCollider>();
  }
};

TEST_F(MissionPanels, VictoryPanelShowsTheScoreAndNextHoldsTheCar) {
  InstallAds();
  MainManager& m = Missions();
  Seconds(0.1);
  // Puts a car in the manager's hands, so that the Next button has one to hold through
  // stopcarforlevelcompelte.
  CityCarController& car = Driving(m);
  m.levelFlow.pointsScored = 12;
  Prefs().SetInt("DiamondsEarned", 33);
  SceneObject& panel = world.CreateObject("Victory");
  // Kept inactive until the texts are assigned, because the handler fills them when the panel is
  // switched on.
  panel.SetActive(false);
  auto* victory = panel.AddComponent<VictoryScreenHandler>();
  victory->coinsEarnedText = NewText("Earned", &panel);
  victory->diamondEarnedText = NewText("Diamonds", &panel);
  panel.SetActive(true);
  EXPECT_EQ(victory->coinsEarnedText->text, "12");
  EXPECT_EQ(victory->diamondEarnedText->text, "33");

  victory->OnVictoryPanelNextBtnClick();
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_TRUE(m.bodies.carCanvas->ActiveSelf());
  EXPECT_TRUE(car.stopcarforlevelcompelte);
  EXPECT_TRUE(m.missionOffer.startMissionTime);
  // Victory uses the ordinary 30 s wait before the next offer, not the immediate first one.
  EXPECT_FLOAT_EQ(m.missionOffer.missionShowTime, 30);
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);
}

class CompletePanelTest : public MissionWorld, public ::testing::WithParamInterface<bool> {};

// Each part waits its turn, then eases to its place; the last frame lands exactly there.
TEST_P(CompletePanelTest, PartsComeInOneAfterAnother) {
  // Runs once with the animation services and once without; both runs must show the parts at the
  // same times and leave them at the same places.
  if (GetParam()) InstallAnimServices(world);
  SceneObject& panel = world.CreateObject("Complete");
  panel.SetActive(false);
  auto* complete = panel.AddComponent<CompletePanel>();
  for (int i = 0; i < 2; ++i) {
    Ref<SceneObject> part = Panel("Part" + std::to_string(i));
    Ref<SceneObject> place = Panel("Place" + std::to_string(i));
    // The places lie at x = 10 and x = 20, so a part sent to the other's place would be noticed.
    place->SetPosition({10.0f * (i + 1), 5, 0});
    place->SetLocalScale({2, 2, 2});
    complete->objects.push_back(part);
    complete->_pos.push_back(place);
  }
  // A third entry that is null and has no matching place; the sequence must get past it.
  complete->objects.push_back(nullptr);
  panel.SetActive(true);
  SceneObject& first = *complete->objects[0];
  SceneObject& second = *complete->objects[1];

  // Time since activation: at 0.46 s nothing shows, at 0.56 s the first part is out, at 1.06 s it
  // has landed and the second is out, and at 1.66 s the second has landed too.
  Seconds(0.46);
  EXPECT_FALSE(first.ActiveSelf()) << "the wait comes before the first part too";
  Seconds(0.1);
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_FALSE(second.ActiveSelf());
  // Only the eased run can be checked in mid-flight; without the service there is no curve to back
  // up along.
  if (GetParam()) {
    EXPECT_LT(first.Position().x, 0) << "the curve backs up before it moves";
  }
  Seconds(0.5);
  EXPECT_TRUE(second.ActiveSelf());
  EXPECT_EQ(first.Position(), (Vec3{10, 5, 0}));
  EXPECT_EQ(first.LocalScale(), (Vec3{2, 2, 2}));
  Seconds(0.6);
  EXPECT_EQ(second.Position(), (Vec3{20, 5, 0}));
}

INSTANTIATE_TEST_SUITE_P(Tweens, CompletePanelTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Eased" : "NoTweenService"; });

TEST_F(MissionPanels, FirstSessionButtonsOnlyOnce) {
  Ref<SceneObject> first = Panel("FirstButtons");
  Ref<SceneObject> common = Panel("CommonButtons", true);
  SceneObject& panel = world.CreateObject("Buttons");
  panel.SetActive(false);
  auto* buttons = panel.AddComponent<LevelCompleteBtnManager>();
  buttons->firstSessionBtnPanel = first;
  buttons->commonBtnPanel = common;

  panel.SetActive(true);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_FALSE(common->ActiveSelf());
  EXPECT_EQ(Prefs().GetInt("FirstSession", 0), 1);
  // Closing and reopening stands for a later visit. The stored FirstSession value, not the
  // component, decides which buttons appear.
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_TRUE(common->ActiveSelf());
}

TEST_F(MissionPanels, LevelZoneStoresItsLevelWhenThePlayerWalksIn) {
  auto* zone = world.CreateObject("Zone").AddComponent<TriggerToPlayLevel>();
  zone->LevelNum = 6;
  Seconds(0.02);
  EXPECT_EQ(TriggerToPlayLevel::instance.Get(), zone);
  zone->OnTriggerEnter(Entering("Enemy"));
  // HasKey tells "never written" apart from a stored 0, which GetInt with a default of 0 could
  // not.
  EXPECT_FALSE(Prefs().HasKey("openworld"));
  zone->OnTriggerEnter(Entering("Player"));
  EXPECT_EQ(Prefs().GetInt("openworld", 0), 6);
  world.Destroy(&zone->Object());
  // Destruction takes effect when the world steps, so a frame has to pass before the static
  // instance reads as empty.
  Seconds(0.02);
  EXPECT_FALSE(TriggerToPlayLevel::instance);
}

TEST_F(MissionPanels, ConfettiForThePresidentOrThePlayer) {
  for (const char* tag : {"President", "Player"}) {
    // A new arrival point for each tag, since the confetti of the previous one is already showing.
    auto* arrival = world.CreateObject("Arrival").AddComponent<TriggerPresident>();
    arrival->confetti = Panel("Confetti");
    arrival->OnTriggerEnter(Entering("Enemy"));
    EXPECT_FALSE(arrival->confetti->ActiveSelf());
    arrival->OnTriggerEnter(Entering(tag));
    EXPECT_TRUE(arrival->confetti->ActiveSelf()) << tag;
  }
}

// The robot walks into a coin: the trigger contact comes from the physics service.
TEST_F(MissionPanels, CoinTakenThroughARealTriggerContact) {
  InstallPhysics(world);
  // On level 4 a coin pays cash but scores no point, which leaves the payment as the only thing to
  // watch.
  MainMenuManager::LevelNum = 4;
  Missions();
  Prefs().SetInt("CashEarned", 0);
  SceneObject& robot = world.CreateObject("RobotBody");
  // Starts 10 m from the coin at the origin. The cash is still 0 after the first frames, so the
  // later payment must come from the move.
  robot.SetPosition({10, 0, 0});
  robot.AddComponent<RigidBody>()->SetKinematic(true);
  robot.AddComponent<SphereCollider>();
  robot.AddComponent<GetMissionScript>();
  SceneObject& coin = world.CreateObject("coinpickup");
  coin.AddComponent<BoxCollider>()->SetTrigger(true);
  Seconds(0.1);
  EXPECT_EQ(Prefs().GetInt("CashEarned", -1), 0);

  robot.SetPosition({0, 0, 0});
  // Two frames are enough for the physics service to report the contact and for the coin to be
  // destroyed; one coin pays 5.
  Seconds(0.04);
  EXPECT_EQ(Prefs().GetInt("CashEarned", -1), 5);
  EXPECT_EQ(world.Find("coinpickup"), nullptr);
}

}  // namespace
}  // namespace sc::game::testing
