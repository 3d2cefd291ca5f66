#include "game/menus/menu_header.h"

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/common/wallet.h"
#include "game/menus/main_menu_manager.h"

namespace sc::game {

namespace {
// The level on which the avatar steps aside.
constexpr int kNoAvatarLevel = 4;
}  // namespace

void topBAr::Awake() { prefs_ = &sc::GetPrefs(GetWorld()); }

// One keyed read of the in-memory store a frame (no allocation); the text changes only with
// the wallet.
void topBAr::Update() {
  int cash = ReadCash(*prefs_);
  if (shown_ && cash == shownCash_) return;
  shown_ = true;
  shownCash_ = cash;
  if (totalCash) totalCash->SetText(sc::FormatInt(cash));
}

void randomProfileImage::Awake() { ownImage_ = GetComponent<sc::Image>(); }

void randomProfileImage::OnEnable() {
  if (profileIcon.empty() || !profileIconImage) return;
  int pick = GetWorld().Rng().Range(0, static_cast<int>(profileIcon.size()));
  profileIconImage->SetSprite(profileIcon[static_cast<size_t>(pick)]);
}

void randomProfileImage::Update() {
  if (MainMenuManager::LevelNum != kNoAvatarLevel) return;
  if (ownImage_ && ownImage_->IsEnabled()) ownImage_->SetEnabled(false);
  if (Object().ChildCount() > 0) {
    sc::SceneObject* frame = Object().Children().front();
    if (frame->ActiveSelf()) frame->SetActive(false);
  }
}

void LevelNumLabel::OnEnable() {
  if (label) label->SetText(sc::FormatComposite(format, MainMenuManager::LevelNum));
}

}  // namespace sc::game
