// The hub menu's header pieces: a live coin counter, a random avatar and the next level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sc {
class PreferenceStore;
}

namespace sc::game {

// Keeps totalCash showing "CashEarned" (0 while absent), whoever changes the wallet.
class topBAr : public sc::Component {
  SC_COMPONENT(topBAr, sc::Component)

 public:
  sc::Ref<sc::Text> totalCash;

  void Awake() override;
  void Update() override;

  static void Describe(sc::TypeBuilder<topBAr>& t) { SC_FIELD(t, totalCash); }

 private:
  sc::PreferenceStore* prefs_ = nullptr;
  // The text is rewritten only when the wallet changed, so a still frame formats nothing.
  bool shown_ = false;
  int shownCash_ = 0;
};

// A random avatar out of profileIcon, chosen each time it is enabled. While the next level is
// level 4 the avatar and its frame (the object's first child) stay hidden.
class randomProfileImage : public sc::Component {
  SC_COMPONENT(randomProfileImage, sc::Component)

 public:
  // Sprite names.
  std::vector<std::string> profileIcon;
  sc::Ref<sc::Image> profileIconImage;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  static void Describe(sc::TypeBuilder<randomProfileImage>& t) {
    SC_FIELD(t, profileIcon);
    SC_FIELD(t, profileIconImage);
  }

 private:
  sc::Ref<sc::Image> ownImage_;
};

// Writes the level the menu will play next (MainMenuManager::LevelNum) into `label`, as
// `format` with the number in {0}, each time it is enabled.
class LevelNumLabel : public sc::Component {
  SC_COMPONENT(LevelNumLabel, sc::Component)

 public:
  sc::Ref<sc::Text> label;
  std::string format = "LEVEL {0}";

  void OnEnable() override;

  static void Describe(sc::TypeBuilder<LevelNumLabel>& t) {
    SC_FIELD(t, label);
    SC_FIELD(t, format);
  }
};

}  // namespace sc::game
