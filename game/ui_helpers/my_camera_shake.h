// `MyCameraShake`: shakes a camera about its resting place for a while when asked (a button,
// an explosion, or the Y key on desktop).
#pragma once

#include "engine/core/core.h"
#include "engine/input/input_state.h"

namespace sc::game {

class MyCameraShake : public sc::Component {
  SC_COMPONENT(MyCameraShake, sc::Component)

 public:
  inline static sc::Ref<MyCameraShake> Instance;

  sc::Ref<sc::SceneObject> cameraTransform;
  sc::Vec3 orignalCameraPos;  // the camera's local position on the first frame
  float shakeDuration = 2;
  float shakeAmount = 0.7f;
  bool canShake = false;
  float _shakeTimer = 0;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;
  void ShakeCamera();

  static void Describe(sc::TypeBuilder<MyCameraShake>& t) {
    SC_STATIC(t, Instance);
    SC_FIELD(t, cameraTransform);
    SC_FIELD(t, orignalCameraPos);
    SC_FIELD(t, shakeDuration);
    SC_FIELD(t, shakeAmount);
    SC_FIELD(t, canShake);
    SC_FIELD(t, _shakeTimer);
    SC_OP(t, ShakeCamera);
  }

 private:
  sc::KeyId shakeKey_{};
};

}  // namespace sc::game
