// LaserScript: the player's laser beam, held on by the fire button. Every frame while held,
// a ray of 800 m leaves the player's active body (the car while driving, the robot on foot;
// this object without a scene manager) from 2 m in front of it, `height` metres up, along
// its forward axis. The beam's line runs from the roof to the first thing the ray hits, or
// to its full length. An enemy car hit loses 1 health a frame; anything else that takes damage (an
// enemy robot, a traffic car) takes 1 hit point a frame through its damage receiver. The
// spark shows at the hit point, on the object hit, for a second after the last hit.
#pragma once

#include "engine/core/core.h"
#include "engine/core/part_ref.h"
#include "engine/render/line_renderer.h"
#include "game/robot_city/player_bodies.h"

namespace sc::game {

class LaserScript : public sc::Component {
  SC_COMPONENT(LaserScript, sc::Component)

 public:
  static constexpr float kRange = 800;  // m
  static constexpr float kAhead = 2;    // m in front of the body
  static constexpr float kSparkSeconds = 1;

  // The beam: a LineRenderer on it draws the line, or the object itself (a bar one metre
  // long on its forward axis) is stretched along it.
  sc::Ref<sc::SceneObject> laser;
  sc::Ref<sc::SceneObject> effect;  // the hit spark (a template)
  bool gofire = false;
  float height = 1;  // m above the body's origin

  void fire();
  void NoFire();

  // The last frame's ray: where it ended, and what it hit (empty: nothing).
  sc::Vec3 BeamEnd() const { return beamEnd_; }
  sc::SceneObject* LastHit() const { return lastHit_.Get(); }

  void Start() override;
  void Update() override;

  static void Describe(sc::TypeBuilder<LaserScript>& t);

 private:
  sc::SceneObject& Emitter() const;
  void Hit(sc::SceneObject& target, sc::Vec3 point);
  void ShowSpark(sc::SceneObject& target, sc::Vec3 point);
  void DrawBeam(sc::Vec3 from, sc::Vec3 to);

  sc::PartRef<PlayerBodies> bodies_;
  sc::Ref<sc::LineRenderer> line_;
  sc::Ref<sc::SceneObject> spark_;  // the one spark, moved to each hit
  sc::Ref<sc::SceneObject> lastHit_;
  sc::Vec3 beamEnd_;
  float sparkLeft_ = 0;
};

}  // namespace sc::game
