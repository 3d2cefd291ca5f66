// Small scenes shared by the physics tests.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/physics_world.h"

namespace sc::test {

// Fifty steps make one simulated second, and tests that count ticks depend on this: a body moving
// at 10 m/s covers 0.2 m per tick.
inline constexpr float kTick = 0.02f;

// Leaves the collider's body unset, so the box belongs to no body. Sizes are full extents, not
// half extents.
inline ColliderId StaticBox(PhysicsWorld& w, Vec3 position, Vec3 size, bool trigger = false,
                            int layer = 0) {
  ColliderDesc d;
  d.shape.kind = ShapeKind::Box;
  d.shape.size = size;
  d.position = position;
  d.isTrigger = trigger;
  d.layer = layer;
  return w.CreateCollider(d);
}

// The box is 1 m high and centred at y = -0.5, which puts its top face at y = 0. A default ball
// therefore rests with its centre at 0.5.
inline ColliderId Ground(PhysicsWorld& w, int layer = 0) {
  return StaticBox(w, {0, -0.5f, 0}, {100, 1, 100}, false, layer);
}

inline ColliderId StaticSphere(PhysicsWorld& w, Vec3 position, float radius, bool trigger = false,
                               int layer = 0) {
  ColliderDesc d;
  d.shape.kind = ShapeKind::Sphere;
  d.shape.radius = radius;
  d.position = position;
  d.isTrigger = trigger;
  d.layer = layer;
  return w.CreateCollider(d);
}

// Designated initializers must follow this field order, so reordering the fields breaks callers
// such as {.gravity = false, .layer = 2}.
struct BallOptions {
  float radius = 0.5f;
  bool kinematic = false;
  bool trigger = false;
  bool gravity = true;
  int layer = 0;
};

// A body with one sphere collider at its origin.
struct Ball {
  BodyId body;
  ColliderId collider;
};

// The body has to exist first, because the collider is attached through its id.
inline Ball MakeBall(PhysicsWorld& w, Vec3 position, BallOptions options = {}) {
  BodyDesc b;
  b.position = position;
  b.isKinematic = options.kinematic;
  b.useGravity = options.gravity;
  Ball ball;
  ball.body = w.CreateBody(b);
  ColliderDesc d;
  d.shape.kind = ShapeKind::Sphere;
  d.shape.radius = options.radius;
  d.body = ball.body;
  d.isTrigger = options.trigger;
  d.layer = options.layer;
  ball.collider = w.CreateCollider(d);
  return ball;
}

// Events pile up over the steps until ClearEvents is called.
inline void Tick(PhysicsWorld& w, int ticks = 1) {
  for (int i = 0; i < ticks; ++i) w.Step(kTick);
}

// Events of one kind naming the pair (in either order).
inline int CountEvents(const PhysicsWorld& w, ContactEventKind kind, ColliderId x, ColliderId y) {
  int n = 0;
  for (const ContactEvent& e : w.Events()) {
    if (e.kind == kind && ((e.a == x && e.b == y) || (e.a == y && e.b == x))) ++n;
  }
  return n;
}

// The pointer refers into the world's own event list, so read it before clearing or stepping
// again.
inline const ContactEvent* FindEvent(const PhysicsWorld& w, ContactEventKind kind) {
  for (const ContactEvent& e : w.Events()) {
    if (e.kind == kind) return &e;
  }
  return nullptr;
}

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsWorld world;
};

}  // namespace sc::test
