// A character that shoots: fires the gun its item manager has equipped (in `weaponArea`)
// with that gun's own figures, as hit scans through the physics service's raycast.
//
// A shot leaves the chest (chestHeight above the feet, muzzleClearance along the aim so it
// clears the shooter's own body), strays by up to the gun's spread, and stops at the first
// solid collider within the gun's range. When that collider's object or one of its parents
// carries a Health other than the shooter's own, and canDamage (if set) allows the victim,
// the bullet deals the gun's damage through it with the shooter as sender. onHitObject then
// reports the struck collider's object (once per pellet). Shots are at least the gun's
// fireInterval apart in scaled time, so nothing fires while the game is frozen.
//
// Each shot spends one round of the magazine. An empty magazine reloads by itself (when
// autoReload is set) or on Reload(): reloadTime later it is full again; onReload fires as
// a reload starts. There is no reserve to run out of. A gun that is newly equipped comes
// with a full magazine and breaks off a reload in progress. Without a gun nothing fires.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/core.h"
#include "engine/render/line_renderer.h"
#include "packages/character_controller/item_manager.h"

namespace sc {
class PhysicsService;
}

namespace sc::pkg {

class ShooterCharacter : public Component {
  SC_COMPONENT(ShooterCharacter, Component)
 public:
  Ref<ItemManager> itemManager;  // default: the one on this object
  int weaponArea = 0;
  float chestHeight = 1.2f;      // m above the object's origin
  float muzzleClearance = 0.6f;  // m along the aim
  bool autoReload = true;
  std::uint32_t hitMask = 0xFFFFFFFFu;  // layers a bullet can meet
  Ref<LineRenderer> tracer;             // shows the last shot, may be empty
  float tracerTime = 0.06f;             // s

  // Set by the game to spare friends; empty: every other character's Health is hit.
  std::function<bool(const SceneObject& victim)> canDamage;
  Event<SceneObject&> onHitObject;
  Event<> onReload;
  // Every trigger pull that fired, with its aim (unit length), before the bullets fly.
  Event<Vec3> onFired;

  // True when a shot was made (a miss included).
  bool Fire(Vec3 direction);
  bool FireAt(Vec3 point) { return Fire(point - Chest()); }
  void Reload();

  const WeaponItem* Weapon() const;
  bool Ready() const;
  bool IsReloading() const { return reloadLeft_ > 0; }
  int AmmoInMagazine() const { return ammo_; }
  Vec3 Chest() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Describe(TypeBuilder<ShooterCharacter>& t) {
    SC_FIELD(t, itemManager);
    SC_FIELD(t, weaponArea);
    SC_FIELD(t, chestHeight);
    SC_FIELD(t, muzzleClearance);
    SC_FIELD(t, autoReload);
    SC_FIELD(t, tracer);
    SC_FIELD(t, tracerTime);
    SC_OP(t, Reload);
  }

 private:
  void Equipped(int area);
  void Pellet(const WeaponItem& gun, Vec3 dir);
  void Strike(const WeaponItem& gun, SceneObject& struck, Vec3 point);
  void ShowTracer(Vec3 from, Vec3 to);

  PhysicsService* physics_ = nullptr;
  int equipToken_ = 0;
  int ammo_ = 0;
  float cooldown_ = 0;
  float reloadLeft_ = 0;
  float tracerLeft_ = 0;
};

}  // namespace sc::pkg
