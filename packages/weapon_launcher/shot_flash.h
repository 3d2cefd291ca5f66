// What a player sees of a gun's shot: the muzzle flash and a tracer from the muzzle to where
// the shot ended, each shown for `showFor` seconds of game time after every shot the weapon
// fires, then hidden again. Purely a look: the weapon never reads it.
//
// The weapon is the one on this object when not set; `flash` is any object (a glowing
// shape) and `tracer` a world-space line renderer that gets the shot's two ends. Either may
// be left empty.
#pragma once

#include "engine/core/core.h"
#include "engine/render/line_renderer.h"
#include "packages/weapon_launcher/weapon_controller.h"

namespace sc::pkg {

class ShotFlash : public Component {
  SC_COMPONENT(ShotFlash, Component)
 public:
  Ref<WeaponController> weapon;
  Ref<SceneObject> flash;
  Ref<LineRenderer> tracer;
  float showFor = 0.07f;  // seconds

  bool IsShowing() const { return left_ > 0; }

  void Start() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<ShotFlash>& t) {
    SC_FIELD(t, weapon);
    SC_FIELD(t, flash);
    SC_FIELD(t, tracer);
    SC_FIELD(t, showFor);
  }

 private:
  void Show(bool on);

  int seen_ = 0;
  float left_ = 0;
};

}  // namespace sc::pkg
