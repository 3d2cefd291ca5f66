// TPSCrossHairHandler: the crosshair of the weapon in hand. Every frame it looks along its
// own object's view (the camera): over anything on the enemy layer the idle crosshair takes
// the weapon's on-enemy picture and turns red, and the on-fire crosshair shows while fire
// ("Fire1") is held; over anything else it takes the idle picture and turns white. Its
// animator's "isRun" follows the touch button "CrossHairRun".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/core.h"
#include "engine/input/input_state.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace sc {
class PhysicsService;
}

namespace sc::game {

class TPSCrossHairHandler : public sc::Component {
  SC_COMPONENT(TPSCrossHairHandler, sc::Component)

 public:
  static constexpr int kEnemyLayer = 9;

  int weaponID = 0;
  std::vector<sc::Ref<sc::SceneObject>> crossHairs;  // per weapon: child 0 idle, 1 on fire
  std::vector<std::string> weaponsIdleCrossHairStates;
  std::vector<std::string> weaponsEnemyCrossHairStates;
  int mask = -1;       // layer bits the view ray can meet (-1: every layer)
  float range = 100;   // m
  float skipNear = 0;  // m of the view ray left out (the player's own body in front of it)

  void Awake() override;
  void Update() override;

  void ChangeWeaponByID(int id);
  bool OnEnemy() const { return onEnemy_; }

  static void Describe(sc::TypeBuilder<TPSCrossHairHandler>& t) {
    SC_FIELD(t, weaponID);
    SC_FIELD(t, crossHairs);
    SC_FIELD(t, weaponsIdleCrossHairStates);
    SC_FIELD(t, weaponsEnemyCrossHairStates);
    SC_FIELD(t, mask);
    SC_FIELD(t, range);
    SC_FIELD(t, skipNear);
    SC_OP(t, ChangeWeaponByID);
  }

 private:
  void Show(bool onEnemy, bool firing);

  sc::PhysicsService* physics_ = nullptr;
  sc::InputState* input_ = nullptr;
  sc::Ref<sc::SceneObject> idleCrossHair_;
  sc::Ref<sc::SceneObject> onFireCrossHair_;
  sc::Ref<sc::Graphic> idleCrossHairImage_;
  sc::Ref<sc::Image> idleSprite_;
  sc::Ref<sc::Animator> crossHairAnimator_;
  sc::ButtonId fire_{};
  sc::ButtonId run_{};
  int runHash_ = 0;
  int shown_ = -1;  // the look last given: 0 idle, 1 on enemy
  bool onEnemy_ = false;
};

}  // namespace sc::game
