// The gun in a fighter's hand takes the shape of the gun it has equipped: a short pistol, a
// long sniper rifle, a bulky minigun. It sits on the gun's object (the one with its box
// renderer) and listens to the fighter's item manager; `ids[i]` is drawn at `sizes[i]`, and an
// id with no entry keeps the size the scene gave the gun.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/render/renderer.h"
#include "packages/character_controller/item_manager.h"

namespace sc::game {

class HeldGunLook : public sc::Component {
  SC_COMPONENT(HeldGunLook, sc::Component)

 public:
  sc::Ref<sc::pkg::ItemManager> itemManager;
  int weaponArea = 0;
  std::vector<int> ids;
  std::vector<sc::Vec3> sizes;

  void Awake() override;
  void Start() override { Show(); }
  void OnDestroy() override;

  static void Describe(sc::TypeBuilder<HeldGunLook>& t) {
    SC_FIELD(t, itemManager);
    SC_FIELD(t, weaponArea);
    SC_FIELD(t, ids);
    SC_FIELD(t, sizes);
  }

 private:
  void Show();

  sc::Renderer* renderer_ = nullptr;
  sc::Vec3 sceneSize_;
  int token_ = 0;
};

}  // namespace sc::game
