// A drivable car: engine, gears, fuel tank and nitro tank over simple ground dynamics.
//
// Each physics tick the car's forward speed changes with gas, brake, handbrake, rolling
// resistance and air drag, and the car turns about the world up axis by a bicycle model
// whose lateral acceleration is capped by grip (what is asked beyond the cap shows as
// sideways slip). With a live dynamic RigidBody on the same object the model drives the
// body: each tick it sets the body's horizontal velocity to heading × speed (the vertical
// part is left to gravity and the ground) and its yaw rate; on Awake the controller freezes
// the body's pitch and roll and frees its yaw, whatever the scene set.
// The body answers back: a speed the body lost or gained beyond what ground friction
// explains (a wall, another car, heavy drag) becomes the car's speed. A kinematic body
// holds the car still (a parked display car). Without a body, or before it goes live, the
// controller moves its object's pose itself on flat ground.
//
// Inputs: while `canControl` is set and `externalController` is not, every frame reads the
// keyboard axes ("Vertical" gas/brake, "Horizontal" steering, keys "Space" handbrake and
// "LeftShift" boost) and, when the car settings use touch controls, the scene manager's
// MobileCarInput (the stronger of the two wins). Otherwise `inputs` is left to whoever
// drives the car (AI, scripts); without control the inputs are zeroed.
//
// Extension: Update and FixedUpdate may be overridden (call the base). The fuel and nitro
// steps are separate virtuals so a game can replace their rules and keep the dynamics.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigid_body.h"
#include "packages/car_physics/car_inputs.h"

namespace sc::pkg {

class CarSceneManager;

class CarController : public Component {
  SC_COMPONENT(CarController, Component)
 public:
  // ---- Engine and drivetrain
  bool runEngineAtAwake = true;
  float minEngineRpm = 800;  // idle
  float maxEngineRpm = 7000;
  float maxSpeed = 220;           // km/h, forward
  float maxReverseSpeed = 40;     // km/h
  float maxAcceleration = 7;      // m/s² at full gas from standstill (falls off towards maxSpeed)
  float reverseAcceleration = 3;  // m/s²
  float brakeDeceleration = 12;   // m/s² at full brake
  float handbrakeDeceleration = 6;  // m/s²
  float rollingResistance = 0.3f;   // m/s²
  float airDrag = 0.0004f;          // 1/m: deceleration = airDrag × speed²
  int gearCount = 6;                // forward gears over 0..maxSpeed
  // ---- Steering
  float maxSteerAngle = 35;  // degrees
  float wheelBase = 2.6f;    // m
  float gripLimit = 9;       // m/s² of lateral acceleration before the tyres slide
  // Downward push at speed, N per (m/s)². Kept for the game (flat ground needs none).
  float downForce = 25;
  // ---- Control
  bool canControl = true;
  bool externalController = false;
  CarInputs inputs;
  // ---- Fuel: burns engine rpm / 10000 × rate litres per second while enabled.
  bool useFuelConsumption = false;
  float fuelTankCapacity = 62;  // litres
  float fuelTank = 62;          // litres, 0..capacity
  float fuelConsumptionRate = 0.1f;
  // ---- Nitro: a tank of 0..100 spent while boosting; it refills after it has rested.
  bool useNitro = false;             // nitro allowed (the nitro button holds it on)
  float nitroTank = 100;             // 0..100
  float nitroConsumption = 25;       // units per second of full boost
  float nitroRegenerationDelay = 2;  // s of not boosting before the tank refills
  float nitroRegenerationRate = 10;  // units per second while refilling
  float nitroRegenerationTimer = 0;  // s since the last boost
  float nitroAcceleration = 6;       // m/s² extra at full boost
  Ref<AudioSource> nitroSound;

  void StartEngine();
  void KillEngine();
  void SetCanControl(bool on) { canControl = on; }
  bool IsEngineRunning() const { return engineRunning_; }
  bool HasFuel() const { return !useFuelConsumption || fuelTank > 0; }

  // |forward speed| in km/h.
  float Speed() const;
  // Signed speed along the car's forward axis, m/s (negative when reversing).
  float ForwardSpeed() const { return speed_; }
  float EngineRpm() const { return engineRpm_; }
  // 1..gearCount; 1 while stopped or reversing.
  int CurrentGear() const { return gear_; }
  bool IsReversing() const { return speed_ < -0.5f; }
  bool IsBoosting() const { return boosting_; }
  // 0..1 slides of the tyres: across (cornering beyond grip, handbrake) and along (wheelspin).
  float SidewaysSlip() const { return sideSlip_; }
  float ForwardSlip() const { return forwardSlip_; }
  // Adds to the forward speed at once (m/s), as a velocity change along the car's axis
  // (applied to the dynamic body too when there is one).
  void AddForwardVelocity(float deltaMs);
  // Sets the forward speed at once (m/s); teleports and parking use it.
  void SetForwardSpeed(float speedMs);
  // True while the car's dynamic body sleeps in the physics world (false without one).
  bool IsAsleep() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  static void Describe(TypeBuilder<CarController>& t);

 protected:
  // Fuel and nitro steps of one tick of dt seconds (run after the dynamics).
  virtual void UpdateFuel(float dt);
  virtual void UpdateNitro(float dt);
  // What the fuel rule burns in dt seconds at the current rpm.
  float FuelBurn(float dt) const { return engineRpm_ / 10000.0f * fuelConsumptionRate * dt; }
  // Marks the car boosting (its top speed rises by a quarter). With `withSound` the nitro
  // sound starts when boosting starts and stops when it ends.
  void SetBoosting(bool on, bool withSound = true);

 private:
  void GatherInputs();
  void StepDynamics(float dt);
  float StepSteering(float dt);
  void StepEngine(float dt);
  void Move(Vec3 heading, float yawRateDeg, float dt);
  // The live dynamic body that carries the car, or null (none, kinematic, not live yet).
  RigidBody* DrivenBody() const;
  void ReadBodySpeed(const RigidBody& body, Vec3 heading, float dt);
  void DriveBody(RigidBody& body, Vec3 heading, float yawRateDeg);
  Vec3 Heading() const;

  Ref<CarSceneManager> sceneManager_;
  Ref<RigidBody> body_;
  AxisId vertical_{};
  AxisId horizontal_{};
  KeyId handbrakeKey_{};
  KeyId boostKey_{};
  bool engineRunning_ = false;
  bool boosting_ = false;
  float speed_ = 0;
  float engineRpm_ = 0;
  int gear_ = 1;
  float sideSlip_ = 0;
  float forwardSlip_ = 0;
};

}  // namespace sc::pkg
