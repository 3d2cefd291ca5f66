// The rope from a hand to its hook, drawn while the hook reels the robot in. It is a line of
// `quality` segments from the hand towards the hook, waved `waveCount` times along its length
// by `waveHeight` scaled by a damped spring (which starts with a kick of `velocity` and dies
// down, so the rope snaps straight) and by `affectCurve` along the rope. The curve is a list of
// (position 0..1 along the rope, factor) keys joined by straight pieces; an empty curve is 1.
//
// The line's points are grown once, at the first shot; after that a frame only rewrites them.
// The wave's shape along the rope (its sines times the curve) is taken at the start of each
// shot, so a frame only scales it by the spring.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/render/line_renderer.h"
#include "game/robot_city/abilities/spring.h"

namespace sc::game {

class GrapplingHook;

class GrapplingRope : public sc::Component {
  SC_COMPONENT(GrapplingRope, sc::Component)

 public:
  static constexpr float kCatchUpRate = 12;  // share of the way to the hook per second

  sc::Ref<GrapplingHook> grapplingHook;
  sc::Ref<sc::LineRenderer> lr;
  int quality = 200;
  float damper = 14;
  float strength = 800;
  float velocity = 15;
  float waveCount = 3;
  float waveHeight = 1;
  std::vector<sc::Vec2> affectCurve;
  Spring spring;
  sc::Vec3 currentGrapplePosition;

  // The curve's factor at d (0..1 along the rope).
  float Affect(float d) const;
  // Lays the line out for this frame from the hand to the hook point.
  void DrawRope(float dt);

  void Awake() override { spring.SetTarget(0); }
  void LateUpdate() override;

  static void Describe(sc::TypeBuilder<GrapplingRope>& t) {
    SC_FIELD(t, grapplingHook);
    SC_FIELD(t, lr);
    SC_FIELD(t, quality);
    SC_FIELD(t, damper);
    SC_FIELD(t, strength);
    SC_FIELD(t, velocity);
    SC_FIELD(t, waveCount);
    SC_FIELD(t, waveHeight);
    SC_FIELD(t, affectCurve);
    SC_FIELD(t, currentGrapplePosition);
  }

 private:
  // Affect for rising d, carrying the curve piece found for the last d in `key`.
  float AffectFrom(float d, size_t& key) const;
  sc::Vec3 HandPosition() const;
  void Slack();
  void ShapeWave(int segments);

  std::vector<float> wave_;  // per point: sin(d x waveCount x pi) x affectCurve(d)
};

}  // namespace sc::game
