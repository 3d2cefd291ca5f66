// The hub menu's level views: pages of level content (four levels a page), a progress bar per
// mode, and the robot-game entry.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace sc::game {

// Pages of level content. On enable it opens the page holding the next level of the menu's
// mode (page = completed levels / 4); the arrows turn pages 0..12 with wrap-around.
class ContentHandler : public sc::Component {
  SC_COMPONENT(ContentHandler, sc::Component)

 public:
  // Null entries are skipped; 13 pages are expected.
  std::vector<sc::Ref<sc::SceneObject>> contents;
  // The page shown.
  int tempContent = 0;
  // The page the completed levels point at.
  int contentToEnable = 0;
  // The completed levels of the mode.
  int unlockedLevels = 0;

  static constexpr int kLevelsPerPage = 4;
  static constexpr int kLastPage = 12;

  void OnEnable() override;
  void CheckLevels();
  void nextContent();
  void prevContent();

  static void Describe(sc::TypeBuilder<ContentHandler>& t) {
    SC_FIELD(t, contents);
    SC_FIELD(t, tempContent);
    SC_FIELD(t, contentToEnable);
    SC_FIELD(t, unlockedLevels);
    SC_OP(t, CheckLevels);
    SC_OP(t, nextContent);
    SC_OP(t, prevContent);
  }

 private:
  void ShowOnly(int page);
  void TurnTo(int page);
};

// A mode's progress: completed levels / totalLevels, as a percentage on a slider (0..100)
// and as a text ("37.5%").
class ModesProgressManager : public sc::Component {
  SC_COMPONENT(ModesProgressManager, sc::Component)

 public:
  sc::Ref<sc::Text> progressPercentageText;
  sc::Ref<sc::Slider> progressSlider;
  bool isRobotWarMode = false;
  bool isGunShootingMode = false;
  // > 0; a mode with no levels shows 0%.
  int totalLevels = 0;
  // Percent, 0..100 while the count stays within totalLevels.
  float progress = 0;

  void OnEnable() override { UpdateProgressStatus(); }
  void UpdateProgressStatus();

  static void Describe(sc::TypeBuilder<ModesProgressManager>& t) {
    SC_FIELD(t, progressPercentageText);
    SC_FIELD(t, progressSlider);
    SC_FIELD(t, isRobotWarMode);
    SC_FIELD(t, isGunShootingMode);
    SC_FIELD(t, totalLevels);
    SC_FIELD(t, progress);
    SC_OP(t, UpdateProgressStatus);
  }
};

// Shows the robot-game entry for the menu modes that have it (0, 1, 3 and 4).
class EnableModeGame : public sc::Component {
  SC_COMPONENT(EnableModeGame, sc::Component)

 public:
  sc::Ref<sc::SceneObject> robotGame;
  // Kept for the scene; this component does not use it.
  std::vector<sc::Ref<sc::SceneObject>> highwayRacerGame;

  void OnEnable() override;

  static void Describe(sc::TypeBuilder<EnableModeGame>& t) {
    SC_FIELD(t, robotGame);
    SC_FIELD(t, highwayRacerGame);
  }
};

}  // namespace sc::game
