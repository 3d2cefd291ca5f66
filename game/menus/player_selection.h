// PlayerSelection: the robot and vehicle selection of the hub menu. The player browses the
// robots (each also a car) in a carousel, sees their statistics, buys them with coins or for
// a rewarded video, gets 500 coins for a video, and chooses one to start the robot city. The
// choice is published in the static selectedPlayerIndex and the key "selectedPlayerIndex".
//
// The carousel keeps at most three live models, copies of the carPrefabs templates under
// SpawnPositionParent: the shown one and, hidden, the previous and next ones, with
// wrap-around both ways. Each turn destroys one model and spawns one; the robot count is the
// number of templates. An index outside the template list is logged as "Invalid car index"
// and ignored; a stored choice outside it falls back to robot 0.
//
// Robot 0 is always owned: its unlock key is set on the first frame.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/car_specs.h"
#include "game/menus/selection_badges.h"

namespace sc::game {

class PlayerSelection : public sc::Component {
  SC_COMPONENT(PlayerSelection, sc::Component)

 public:
  inline static sc::Ref<PlayerSelection> instance;
  // The chosen robot. The robot city also writes it when the player swaps cars there.
  inline static int selectedPlayerIndex = 0;

  // The robot shown.
  int tempPlayerIndex = 0;
  // Coin price per robot.
  std::vector<int> playerPrices;
  sc::Ref<sc::Text> playerCoins;
  // Shown for locked robots. Null entries are skipped.
  std::vector<sc::Ref<sc::SceneObject>> buyButton;
  // Shown for unlocked robots.
  sc::Ref<sc::SceneObject> selectBtn;
  sc::Ref<sc::SceneObject> playerPriceBG;
  sc::Ref<sc::Text> playerPriceText;
  sc::Ref<sc::SceneObject> videoNotAvailablePanel;
  sc::Ref<sc::SceneObject> modeSelectionPanel;
  sc::Ref<sc::SceneObject> buycoinsPanel;
  sc::Ref<sc::SceneObject> coinsSuccesPanel;
  // Statistic bars (filled images), their targets per robot, and the printed numbers.
  std::vector<sc::Ref<sc::Image>> specs;
  std::vector<CarSpecs> carSpecs;
  std::vector<NewCarSpecs> newCarSpecs;
  std::vector<sc::Ref<sc::Text>> Values;
  // Thumbnail lock badges, indexed by robot.
  std::vector<sc::Ref<scrollCarSelection>> scrollCarSelections;
  // The bars are moving towards the shown robot's statistics.
  bool fillbars = false;
  // Fill units per second of game time.
  float fillSpeed = 1;
  // The loading screen whose scene is the robot city.
  sc::Ref<sc::SceneObject> FakeLoading;
  sc::Ref<sc::SceneObject> WatchvideoAdforcar;
  sc::Ref<sc::SceneObject> yougotRewardCar;
  sc::Ref<sc::SceneObject> SpawnPositionParent;
  // One template per robot.
  std::vector<sc::Ref<sc::SceneObject>> carPrefabs;
  sc::Ref<sc::SceneObject> PrevSpawnedVehicle;
  sc::Ref<sc::SceneObject> CurrentSpawnedVehicle;
  sc::Ref<sc::SceneObject> NextSpawnedVehicle;

  // The bars count as arrived within this of their targets.
  static constexpr float kBarsArrived = 0.01f;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void NextPlayer();
  void PrevPlayer();
  void SelectingPlayer(int id);
  void BuyCustom();
  void watchvideotoGet500Coins();
  void giveCoins();
  void ShowrewardedAdtoBuycar();
  void unlockCarwithAd();
  void SelectPlayer();
  void BackOfModeSelection();
  void BackToMainMenu();
  void UpdatePlayerStatusCustom(int index);
  void LoadCar(int index);

  int RobotCount() const { return static_cast<int>(carPrefabs.size()); }

  static void Describe(sc::TypeBuilder<PlayerSelection>& t);

 private:
  bool IsValidIndex(int index) const { return index >= 0 && index < RobotCount(); }
  int Wrap(int index) const;
  sc::SceneObject* Spawn(int index, bool shown);
  void DestroyModel(sc::Ref<sc::SceneObject>& model);
  void ShowSpecs(int index);
  void ShowLock(int index, bool locked);
  void ShowWallets();
  void MoveBars(float step);
};

}  // namespace sc::game
