/*
 * Turns objects a little each frame, two scaled by frame time; the wheel's fixed step makes 600
 * degrees a second at 60 frames.
 */
#include "game/robot_city/abilities/spinning_parts.h"

namespace sc::game {

void GenericRotation::Update() {
  Object().Rotate(RotationTransform * (RotationSpeed * GetWorld().Time().DeltaTime()));
}

void RotatorX::Update() {
  Object().Rotate({0, rotationVelocityZ * GetWorld().Time().DeltaTime(), 0}, sc::Space::World);
}

void wheelRotation::Update() { Object().Rotate({kStep, 0, 0}); }

}  // namespace sc::game
