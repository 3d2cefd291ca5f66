/*
 * Redraws the gun's name and ammo only when the gun, rounds or reload state differ from what was
 * last drawn. Text is written into the existing strings, with the figures built in a stack buffer.
 */
#include "game/shooter/weapon_hud_script.h"

#include <charconv>

namespace sc::game {

void WeaponHudScript::Awake() {
  // Room for the longest figures, so a shot never grows the text.
  if (ammo) ammo->text.reserve(32);
  if (gunName) gunName->text.reserve(32);
}

void WeaponHudScript::Update() {
  if (!shooter) return;
  const sc::pkg::WeaponItem* gun = shooter->Weapon();
  int rounds = shooter->AmmoInMagazine();
  bool reloading = shooter->IsReloading();
  // shownOnce_ forces the first drawing, even if the first values equal the remembered ones.
  if (shownOnce_ && gun == shownGun_ && rounds == shownAmmo_ && reloading == shownReload_) return;
  shownOnce_ = true;
  shownGun_ = gun;
  shownAmmo_ = rounds;
  shownReload_ = reloading;
  if (gunName) gunName->text.assign(gun ? gun->name : std::string_view());
  if (!ammo) return;
  if (!gun) {
    ammo->text.clear();
  } else if (reloading) {
    ammo->text.assign("RELOADING");
  } else {
    char buffer[32];
    // An int needs at most 11 characters, so 12 are enough and room remains for the separator and
    // magazine size: 7 rounds of 30 gives "7 / 30".
    char* end = std::to_chars(buffer, buffer + 12, rounds).ptr;
    *end++ = ' ';
    *end++ = '/';
    *end++ = ' ';
    end = std::to_chars(end, buffer + sizeof buffer, gun->magazine).ptr;
    ammo->text.assign(buffer, end);
  }
}

}  // namespace sc::game
