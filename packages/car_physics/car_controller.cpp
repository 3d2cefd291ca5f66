/*
 * Turns player input into a CarInputs once a frame and spends it on the physics tick. Awake looks
 * up the input ids and the body before anything reads them, Update refreshes `inputs`, and
 * FixedUpdate hands it to the dynamics, then to the fuel and nitro steps. The three steps share
 * `speed_`, `engineRpm_` and `boosting_`, so their order decides which tick sees a change.
 */
#include "packages/car_physics/car_controller.h"

#include <cmath>

#include "engine/scene/runtime_services.h"
#include "packages/car_physics/car_scene_manager.h"
#include "packages/car_physics/car_settings.h"
#include "packages/car_physics/mobile_car_input.h"

namespace sc::pkg {

namespace {
constexpr float kKmhPerMs = 3.6f;

// Compares by size but keeps the sign: -0.8 against 0.5 gives -0.8. On a tie `a` wins.
float Stronger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }
}  // namespace

void CarController::Describe(TypeBuilder<CarController>& t) {
  SC_FIELD(t, runEngineAtAwake);
  SC_FIELD(t, minEngineRpm);
  SC_FIELD(t, maxEngineRpm);
  SC_FIELD(t, maxSpeed);
  SC_FIELD(t, maxReverseSpeed);
  SC_FIELD(t, maxAcceleration);
  SC_FIELD(t, reverseAcceleration);
  SC_FIELD(t, brakeDeceleration);
  SC_FIELD(t, handbrakeDeceleration);
  SC_FIELD(t, rollingResistance);
  SC_FIELD(t, airDrag);
  SC_FIELD(t, gearCount);
  SC_FIELD(t, maxSteerAngle);
  SC_FIELD(t, wheelBase);
  SC_FIELD(t, gripLimit);
  SC_FIELD(t, downForce);
  SC_FIELD(t, canControl);
  SC_FIELD(t, externalController);
  SC_FIELD(t, useFuelConsumption);
  SC_FIELD(t, fuelTankCapacity);
  SC_FIELD(t, fuelTank);
  SC_FIELD(t, fuelConsumptionRate);
  SC_FIELD(t, useNitro);
  SC_FIELD(t, nitroTank).Range(0, 100);
  SC_FIELD(t, nitroConsumption);
  SC_FIELD(t, nitroRegenerationDelay);
  SC_FIELD(t, nitroRegenerationRate);
  SC_FIELD(t, nitroAcceleration);
  SC_FIELD(t, nitroSound);
  SC_OP(t, StartEngine);
  SC_OP(t, KillEngine);
  SC_OP(t, SetCanControl);
}

void CarController::Awake() {
  InputState& input = GetInput(GetWorld());
  vertical_ = input.FindAxis("Vertical");
  horizontal_ = input.FindAxis("Horizontal");
  handbrakeKey_ = input.FindKey("Space");
  boostKey_ = input.FindKey("LeftShift");
  body_ = GetComponent<RigidBody>();
  // The model steers about the up axis only: the body must not tip over its own wheels, and
  // its yaw belongs to the steering (a frozen yaw would leave the car unable to turn).
  if (RigidBody* body = body_.Get()) {
    // Other constraints already on the body are kept; the final mask clears the yaw bit even when
    // the scene had set it.
    int bits = (body->constraints | kFreezeRotationX | kFreezeRotationZ) & ~kFreezeRotationY;
    body->SetConstraints(bits);
    // Rolling resistance, grip and braking are the model's: a body that also rubbed on the
    // road would slow down twice and yaw off its line.
    body->SetFriction(0);
  }
  if (runEngineAtAwake) StartEngine();
}

// Searched for once and kept; with no manager in the world GatherInputs reads the keyboard alone.
void CarController::Start() { sceneManager_ = GetWorld().FindFirstOfType<CarSceneManager>(); }

void CarController::StartEngine() { engineRunning_ = true; }

void CarController::KillEngine() { engineRunning_ = false; }

float CarController::Speed() const { return std::fabs(speed_) * kKmhPerMs; }

void CarController::Update() {
  // Tested before `canControl`, so a car driven from outside keeps its `inputs` even while control
  // is off.
  if (externalController) return;
  if (!canControl) {
    inputs = {};
    return;
  }
  GatherInputs();
}

void CarController::GatherInputs() {
  World& world = GetWorld();
  const InputState& input = GetInput(world);
  float vertical = input.GetAxis(vertical_);
  CarInputs in;
  // One signed axis feeds two pedals: -0.4 gives gas 0 and brake 0.4, so both are never pressed
  // from the keyboard at once.
  in.gas = std::fmax(0.0f, vertical);
  in.brake = std::fmax(0.0f, -vertical);
  in.steer = input.GetAxis(horizontal_);
  in.handbrake = input.GetKey(handbrakeKey_) ? 1.0f : 0.0f;
  in.boost = input.GetKey(boostKey_) ? 1.0f : 0.0f;
  const CarSettings& settings = GetCarSettings(world);
  CarSceneManager* manager = sceneManager_.Get();
  MobileCarInput* mobile = manager ? manager->mobileInput.Get() : nullptr;
  if (settings.useMobileControls && mobile) {
    CarInputs touch = mobile->Read(settings);
    // Taking the larger value keeps an untouched pedal on the screen from cancelling a held key.
    // Steering is signed, so it needs Stronger instead.
    in.gas = std::fmax(in.gas, touch.gas);
    in.brake = std::fmax(in.brake, touch.brake);
    in.handbrake = std::fmax(in.handbrake, touch.handbrake);
    in.boost = std::fmax(in.boost, touch.boost);
    in.steer = Stronger(in.steer, touch.steer);
  }
  inputs = in;
}

// Fuel comes after the dynamics because it burns at the rpm they have just set. Nitro comes last,
// so a change of `boosting_` moves the speed cap from the next tick on.
void CarController::FixedUpdate() {
  float dt = GetWorld().Time().FixedDeltaTime();
  StepDynamics(dt);
  UpdateFuel(dt);
  UpdateNitro(dt);
}

void CarController::UpdateFuel(float dt) {
  if (!useFuelConsumption) return;
  // At 7000 rpm and a rate of 0.1 this burns 0.07 litres a second. The clamp stops at exactly 0,
  // where HasFuel turns false and the drive is cut.
  fuelTank = Clamp(fuelTank - FuelBurn(dt), 0.0f, fuelTankCapacity);
}

void CarController::UpdateNitro(float dt) {
  // Boosting ends with 5 units left: at 25 a second a full tank lasts (100 - 5) / 25 = 3.8 s.
  bool boost = useNitro && nitroTank > 5 && inputs.boost >= 0.8f;
  SetBoosting(boost);
  if (boost) {
    nitroTank = Clamp(nitroTank - nitroConsumption * inputs.boost * dt, 0.0f, 100.0f);
    nitroRegenerationTimer = 0;
    // The push stops at maxSpeed, though the dynamics allow a boosting car a quarter more.
    if (Speed() < maxSpeed) AddForwardVelocity(nitroAcceleration * inputs.boost * dt);
    return;
  }
  if (nitroTank >= 100) return;
  nitroRegenerationTimer += dt;
  // The small margin absorbs rounding in the summed ticks, which could otherwise delay the refill
  // by one tick.
  if (nitroRegenerationTimer >= nitroRegenerationDelay - 1e-6f) {
    nitroTank = Clamp(nitroTank + nitroRegenerationRate * dt, 0.0f, 100.0f);
  }
}

void CarController::SetBoosting(bool on, bool withSound) {
  // Acts only on a change, so calling it every tick does not restart the sound. The flag is set
  // before the sound checks, so boosting works without a sound.
  if (on == boosting_) return;
  boosting_ = on;
  if (!withSound) return;
  AudioSource* sound = nitroSound.Get();
  if (!sound || !sound->IsActiveAndEnabled()) return;
  if (on && !sound->IsPlaying()) sound->Play();
  if (!on && sound->IsPlaying()) sound->Stop();
}

}  // namespace sc::pkg
