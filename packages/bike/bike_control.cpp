/*
 * Drives a bike from two input axes and follows it with a camera. The fixed step turns input into
 * speed, steering and lean and moves the body; the frame update then shows that state through the
 * leaning model, handlebar and engine sounds. Awake must run first, as it looks up the axes and
 * the rigid body.
 */
#include "packages/bike/bike_control.h"

#include <cmath>

#include "engine/scene/runtime_services.h"
#include "packages/vehicle_common/ground_drive.h"

namespace sc::pkg {

void BikeControl::Describe(TypeBuilder<BikeControl>& t) {
  SC_FIELD(t, activeControl);
  SC_FIELD(t, maxSpeed);
  SC_FIELD(t, acceleration);
  SC_FIELD(t, brakeDeceleration);
  SC_FIELD(t, coastDeceleration);
  SC_FIELD(t, maxSteer);
  SC_FIELD(t, maxLean);
  SC_FIELD(t, handlebarTurn);
  SC_FIELD(t, body);
  SC_FIELD(t, rider);
  SC_FIELD(t, handlebar);
  SC_FIELD(t, idleSound);
  SC_FIELD(t, lowSound);
  SC_FIELD(t, highSound);
  SC_OP(t, SetActiveControl);
}

void BikeControl::Awake() {
  InputState& input = GetInput(GetWorld());
  vertical_ = input.FindAxis("Vertical");
  horizontal_ = input.FindAxis("Horizontal");
  body_ = Object().GetComponent<RigidBody>();
  // Later turns are applied on top of this rotation, so a bar modelled at an angle keeps it.
  if (handlebar) barRest_ = handlebar->LocalRotation();
}

void BikeControl::FixedUpdate() {
  float dt = GetWorld().Time().DeltaTime();
  // Without active control both inputs stay 0, so the bike coasts to a stop instead of freezing.
  float throttle = 0, steer = 0;
  if (activeControl) {
    const InputState& input = GetInput(GetWorld());
    throttle = input.GetAxis(vertical_);
    steer = input.GetAxis(horizontal_);
  }
  // The raw input is kept for the handlebar, which therefore turns even at rest.
  steerInput_ = steer;
  if (throttle > 0) {
    // Throttle sets the target speed: half throttle heads for half of maxSpeed, and slows a faster
    // bike down to it.
    speed_ = MoveTowards(speed_, maxSpeed * throttle, acceleration * dt);
  } else if (throttle < 0) {
    // Brakes first, then a slow reverse push.
    float floor = -maxSpeed * 0.15f;
    // With maxSpeed 20 the reverse limit is -3.
    speed_ = MoveTowards(speed_, floor, (speed_ > 0 ? brakeDeceleration : acceleration) * dt);
  } else {
    speed_ = MoveTowards(speed_, 0, coastDeceleration * dt);
  }
  // maxSpeed must be above 0, since it divides here and in MixSounds.
  float pace = Clamp01(std::abs(speed_) / maxSpeed);
  // Steering tightens at walking pace and calms down at speed; a bike at rest cannot turn.
  float moving = Clamp01(std::abs(speed_) / 2.0f);
  // With maxSpeed 20 and speed 10, pace is 0.5 and moving is 1, so full input gives 70% of
  // maxSteer. The sign flips in reverse.
  steer_ = steer * maxSteer * (1.0f - 0.6f * pace) * moving * (speed_ < 0 ? -1.0f : 1.0f);
  lean_ = MoveTowards(lean_, -steer * pace * maxLean, 90 * dt);
  DriveOnGround(Object(), body_.Get(), speed_, steer_, dt);
}

void BikeControl::Update() {
  if (body) body->SetLocalEulerAngles({0, 0, lean_});
  TurnHandlebar(GetWorld().Time().DeltaTime());
  MixSounds();
}

void BikeControl::TurnHandlebar(float dt) {
  if (!handlebar || dt <= 0) return;
  const float wanted = Clamp(steerInput_, -1.0f, 1.0f) * handlebarTurn;
  bar_ = MoveTowards(bar_, wanted, 160 * dt);
  handlebar->SetLocalRotation(Quat::Euler(0, bar_, 0) * barRest_);
}

// Crossfades three loops by pace. At 0 just the idle sounds; at 0.4 the low one is at full volume
// and the others silent; at 0.75 low is 0.125 and high 0.5.
void BikeControl::MixSounds() {
  if (!activeControl) return;
  float pace = Clamp01(std::abs(speed_) / maxSpeed);
  if (idleSound) idleSound->volume = Clamp01(1.0f - pace * 3.0f);
  if (lowSound) lowSound->volume = Clamp01(1.0f - std::abs(pace - 0.4f) * 2.5f);
  if (highSound) highSound->volume = Clamp01((pace - 0.5f) * 2.0f);
}

// Snaps at once, so the camera does not sweep across from the old target.
void BikeCamera::SetTarget(BikeControl* bike) {
  target = bike;
  Place(0, true);
}

void BikeCamera::OnEnable() { Place(0, true); }
void BikeCamera::LateUpdate() { Place(GetWorld().Time().DeltaTime(), false); }

void BikeCamera::Place(float dt, bool snap) {
  BikeControl* bike = target.Get();
  if (!bike) return;
  // An active rider is framed in place of the bike, but the heading still comes from the bike.
  const SceneObject& framed = rider && rider->ActiveInHierarchy() ? *rider : bike->Object();
  rig_.distance = distance;
  rig_.height = height;
  rig_.lookHeight = 0.8f;
  rig_.rotationDamping = 5;
  rig_.Place(Object(), framed, bike->Object().EulerAngles().y, dt, snap);
}

void RegisterBike(Registry& registry) {
  registry.Add<BikeControl>();
  registry.Add<BikeCamera>();
}

}  // namespace sc::pkg
