// WeaponHudScript: the HUD's account of the gun in hand - its name, and the rounds left in
// the magazine out of a full one ("24 / 30"), or "RELOADING" while it reloads. Between guns
// (a switch takes half a second) both read empty. Texts change only when what they show does.
#pragma once

#include "engine/core/core.h"
#include "engine/ui/text.h"
#include "packages/character_controller/shooter_character.h"

namespace sc::game {

class WeaponHudScript : public sc::Component {
  SC_COMPONENT(WeaponHudScript, sc::Component)

 public:
  sc::Ref<sc::pkg::ShooterCharacter> shooter;
  sc::Ref<sc::Text> gunName;
  sc::Ref<sc::Text> ammo;

  void Awake() override;
  void Update() override;

  static void Describe(sc::TypeBuilder<WeaponHudScript>& t) {
    SC_FIELD(t, shooter);
    SC_FIELD(t, gunName);
    SC_FIELD(t, ammo);
  }

 private:
  const sc::pkg::WeaponItem* shownGun_ = nullptr;
  int shownAmmo_ = -1;
  bool shownReload_ = false;
  bool shownOnce_ = false;
};

}  // namespace sc::game
