/*
 * Turns trigger pulls into raycast bullets, with the magazine, cooldown and reload kept as a count
 * and two countdowns. Fire spends a round, then Pellet casts each ray and Strike deals the damage.
 * Update runs the countdowns and refills the magazine; Equipped resets all three when the gun
 * changes.
 */
#include "packages/character_controller/shooter_character.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
#include "packages/character_controller/health.h"

namespace sc::pkg {

void ShooterCharacter::Awake() {
  if (!itemManager) itemManager = GetComponent<ItemManager>();
  physics_ = PhysicsService::Find(GetWorld());
  if (ItemManager* items = itemManager.Get()) {
    Ref<ShooterCharacter> self = this;
    equipToken_ = items->onEquipChanged.Subscribe([self](int area) {
      if (self) self->Equipped(area);
    });
  }
}

void ShooterCharacter::Start() {
  if (tracer) tracer->SetPositionCount(0);
  // Fills the magazine for a gun that was equipped without Equipped having run, for instance
  // before the subscription in Awake.
  if (const WeaponItem* gun = Weapon(); gun && ammo_ == 0 && !IsReloading()) ammo_ = gun->magazine;
}

void ShooterCharacter::OnDestroy() {
  if (itemManager) itemManager->onEquipChanged.Unsubscribe(equipToken_);
}

void ShooterCharacter::Equipped(int area) {
  if (area != weaponArea) return;
  const WeaponItem* gun = Weapon();
  ammo_ = gun ? gun->magazine : 0;
  reloadLeft_ = 0;
  cooldown_ = 0;
}

const WeaponItem* ShooterCharacter::Weapon() const {
  return itemManager ? itemManager->EquippedWeapon(weaponArea) : nullptr;
}

bool ShooterCharacter::Ready() const {
  return Weapon() && !IsReloading() && cooldown_ <= 0 && ammo_ > 0;
}

Vec3 ShooterCharacter::Chest() const { return Object().Position() + Vec3::Up() * chestHeight; }

void ShooterCharacter::Update() {
  float dt = GetWorld().Time().DeltaTime();
  // The leftover below zero is not carried over, so intervals round up to whole frames: 0.08 s at
  // 0.05 s per frame goes 0.08, 0.03, -0.02 and allows a shot every 0.10 s.
  if (cooldown_ > 0) cooldown_ -= dt;
  if (reloadLeft_ > 0) {
    reloadLeft_ -= dt;
    if (reloadLeft_ <= 0) {
      reloadLeft_ = 0;
      const WeaponItem* gun = Weapon();
      ammo_ = gun ? gun->magazine : 0;
    }
  }
  if (tracerLeft_ > 0) {
    tracerLeft_ -= dt;
    if (tracerLeft_ <= 0 && tracer) tracer->SetPositionCount(0);
  }
}

void ShooterCharacter::Reload() {
  const WeaponItem* gun = Weapon();
  if (!gun || IsReloading() || ammo_ >= gun->magazine) return;
  // IsReloading tests for a value above zero, so a gun with no reload time gets a tiny one and
  // still refills through Update.
  reloadLeft_ = gun->reloadTime > 0 ? gun->reloadTime : 1e-6f;
  onReload.Invoke();
}

bool ShooterCharacter::Fire(Vec3 direction) {
  const WeaponItem* gun = Weapon();
  if (!gun || !Ready() || !physics_ || direction.LengthSquared() == 0) return false;
  cooldown_ = gun->fireInterval;
  --ammo_;
  Vec3 aim = direction.Normalized();
  onFired.Invoke(aim);
  Random& rng = GetWorld().Rng();
  for (int i = 0; i < gun->pellets; ++i) {
    if (gun->spread <= 0) {  // a true gun draws nothing: the match's other draws stay as they were
      Pellet(*gun, aim);
      continue;
    }
    Vec3 stray(rng.Range(-gun->spread, gun->spread), rng.Range(-gun->spread, gun->spread), 0);
    // The stray turns the forward axis first and the aim rotation then carries it into the world;
    // the other order would stray about world axes.
    Pellet(*gun, Quat::LookRotation(aim) * Quat::Euler(stray) * Vec3::Forward());
  }
  if (ammo_ == 0 && autoReload) Reload();
  return true;
}

void ShooterCharacter::Pellet(const WeaponItem& gun, Vec3 dir) {
  Vec3 origin = Chest() + dir * muzzleClearance;
  PhysicsHit hit;
  if (!physics_->Raycast(origin, dir, gun.range, hitMask, false, hit)) {
    ShowTracer(origin, origin + dir * gun.range);
    return;
  }
  ShowTracer(origin, hit.point);
  Strike(gun, hit.collider->Object(), hit.point);
}

void ShooterCharacter::Strike(const WeaponItem& gun, SceneObject& struck, Vec3 point) {
  Health* victim = struck.GetComponentInParent<Health>();
  // The shooter's own Health takes no damage, yet onHitObject below still reports the hit.
  if (victim && &victim->Object() != &Object() && (!canDamage || canDamage(victim->Object()))) {
    Damage shot;
    shot.damageValue = gun.damage;
    shot.damageType = "bullet";
    shot.hitPosition = point;
    shot.sender = &Object();
    victim->TakeDamage(shot);
  }
  onHitObject.Invoke(struck);
}

void ShooterCharacter::ShowTracer(Vec3 from, Vec3 to) {
  if (!tracer) return;
  // All pellets share this one line, so after a shotgun blast the last pellet's path is what stays
  // visible.
  tracer->SetPositionCount(2);
  tracer->SetPosition(0, from);
  tracer->SetPosition(1, to);
  tracerLeft_ = tracerTime;
}

}  // namespace sc::pkg
