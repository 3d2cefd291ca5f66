// The jet's flight: a rigid body steered by the stick ("Horizontal", "Vertical") and a
// horizontal drag ("Mouse X"), held up by a lift that fades to nothing at `EffectiveHeight`,
// and pushed up or down by the two HUD buttons (pressed: UpwardMove / DownWardMove,
// released: UpCancel / DownCancel). Forces are applied on physics ticks and are scaled by
// the body's mass, so the feel does not change with the model.
//
// Moving the stick forward or back also latches Up or Down; the latch holds until the
// matching button is released, so a push of the stick keeps the jet climbing.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigid_body.h"

namespace sc::game {

class JetCustomControl : public sc::Component {
  SC_COMPONENT(JetCustomControl, sc::Component)

 public:
  static constexpr float kMaxEngineForce = 150;
  static constexpr float kMinEngineForce = 10;
  static constexpr float kStartedEngineForce = 30;
  static constexpr float kMaxPitch = 1.2f;
  static constexpr float kPitchDivisor = 40;

  sc::Ref<sc::RigidBody> HelicopterModel;
  sc::Ref<sc::AudioSource> HelicopterSound;
  float TurnForce = 3;
  float ForwardForce = 10;
  float ForwardTiltForce = 20;  // degrees of pitch at full stick forward
  float TurnTiltForce = 30;     // degrees of roll at full stick sideways
  float EffectiveHeight = 100;  // m: the lift is zero at and above it
  float turnTiltForcePercent = 1.5f;
  float _engineForce = 0;
  bool Up = false;
  bool Down = false;
  bool StartCheck = false;
  sc::Vec2 hTilt;  // degrees: roll (x), pitch (y)
  float hTurn = 0;

  float EngineForce() const { return _engineForce; }
  // The stick's forward push on the last physics tick, -1..1 (the exhaust burns by it).
  float Throttle() const { return throttle_; }
  void EngineForce(float value);

  void UpwardMove();
  void DownWardMove();
  void UpCancel() { Up = false; }
  void DownCancel() { Down = false; }
  void stop();

  // The lift's share at a height: 1 below the ground, falling to 0 at `EffectiveHeight`.
  float LiftFactor(float height) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { StartCheck = true; }
  void FixedUpdate() override;

  static void Describe(sc::TypeBuilder<JetCustomControl>& t) {
    SC_FIELD(t, HelicopterModel);
    SC_FIELD(t, HelicopterSound);
    SC_FIELD(t, TurnForce);
    SC_FIELD(t, ForwardForce);
    SC_FIELD(t, ForwardTiltForce);
    SC_FIELD(t, TurnTiltForce);
    SC_FIELD(t, EffectiveHeight);
    SC_FIELD(t, turnTiltForcePercent);
    SC_FIELD(t, _engineForce);
    SC_FIELD(t, Up);
    SC_FIELD(t, Down);
    SC_FIELD(t, StartCheck);
    SC_FIELD(t, hTilt);
    SC_FIELD(t, hTurn);
    SC_OP(t, UpwardMove);
    SC_OP(t, DownWardMove);
    SC_OP(t, UpCancel);
    SC_OP(t, DownCancel);
    SC_OP(t, stop);
  }

 private:
  void Lift(sc::RigidBody& body, float mass);
  void Turn(sc::RigidBody& body, float mass, float x, float y);
  void Thrust(sc::RigidBody& body, float mass, float y);
  void Tilt(sc::RigidBody& body, float x, float y);
  void ShowSound(bool shown);

  sc::AxisId horizontal_{};
  sc::AxisId vertical_{};
  sc::AxisId mouseX_{};
  float throttle_ = 0;
};

}  // namespace sc::game
