/*
 * Keeps the shooting switch and the last camera shake in one service per World, which the free
 * functions below reach through a shared lookup.
 */
#include "packages/weapon_launcher/weapon_system.h"

#include <memory>

namespace sc::pkg {

namespace {
WeaponSystemService& Service(World& world) {
  // Even a read creates the service, so callers get the defaults and never a null.
  auto* service = world.GetService<WeaponSystemService>();
  if (!service) {
    service = static_cast<WeaponSystemService*>(
        &world.AddService(std::make_unique<WeaponSystemService>()));
  }
  return *service;
}
}  // namespace

bool IsShootingEnabled(World& world) { return Service(world).shootingEnabled; }

void SetShootingEnabled(World& world, bool enabled) { Service(world).shootingEnabled = enabled; }

void ShakeCamera(World& world, Vec3 strength, Vec3 position) {
  CameraShakeRequest& shake = Service(world).lastShake;
  shake.strength = strength;
  shake.position = position;
  ++shake.count;
}

const CameraShakeRequest& LastCameraShake(World& world) { return Service(world).lastShake; }

}  // namespace sc::pkg
