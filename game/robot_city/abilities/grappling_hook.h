// One hand's grappling hook. ShootHook casts from the aiming camera through the middle of the
// view: on a surface of `_grappleLayer` the hook flies out, sticks and reels the robot in
// until it hangs at the hook point minus `_offset`; on an object of `_pullLayer` it flies
// there, and on arrival yanks the object towards the robot and springs back to the hand. A
// ray that finds both sets both going, towards the pull hit. A hand does not shoot again
// until it is back at rest; a shot into nothing leaves it at rest.
//
// The robot walks on a kinematic body under the character controller. While it is reeled
// the body is held kinematic and the controller paused (its gravity would fight the rope);
// both are given back as they were when the robot arrives.
#pragma once

#include "engine/core/core.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "packages/character_controller/third_person_controller.h"

namespace sc::game {

class GrapplingHook : public sc::Component {
  SC_COMPONENT(GrapplingHook, sc::Component)

 public:
  static constexpr float kArriveDistance = 0.75f;  // m
  static constexpr float kPullForce = 75;          // per metre between object and robot

  sc::Ref<sc::Camera> camera;
  sc::Ref<sc::RigidBody> _rb;
  sc::Ref<sc::SceneObject> _grapplingHook;
  sc::Ref<sc::SceneObject> _arm;
  sc::Ref<sc::SceneObject> _hand;
  sc::Ref<sc::SceneObject> _handPos;
  sc::Ref<sc::SceneObject> _playerBody;
  sc::Ref<sc::pkg::ThirdPersonController> _controller;  // paused while reeling
  int _grappleLayer = 0;                                // layer mask
  int _pullLayer = 0;                                   // layer mask
  float _maxGrappleDistance = 60;                       // m
  float _hookSpeed = 8;                                 // share of the way per second
  sc::Vec3 _offset;
  bool isShooting = false;
  bool isGrappling = false;
  bool isPulling = false;
  bool once = false;
  sc::Vec3 _hookPoint;
  sc::Vec3 _hookPos;
  sc::Vec3 _hookRot;
  sc::Ref<sc::SceneObject> pullObj;
  sc::Ref<sc::ParticleSystem> hit;

  void ShootHook();
  bool IsGrappling() const { return isGrappling; }
  sc::Vec3 GetGrapplePoint() const { return _hookPoint; }
  bool AtRest() const { return !isShooting && !isGrappling && !isPulling; }

  void Start() override;
  void Update() override;

  static void Describe(sc::TypeBuilder<GrapplingHook>& t) {
    SC_FIELD(t, camera);
    SC_FIELD(t, _rb);
    SC_FIELD(t, _grapplingHook);
    SC_FIELD(t, _arm);
    SC_FIELD(t, _hand);
    SC_FIELD(t, _handPos);
    SC_FIELD(t, _playerBody);
    SC_FIELD(t, _controller);
    SC_FIELD(t, _grappleLayer);
    SC_FIELD(t, _pullLayer);
    SC_FIELD(t, _maxGrappleDistance);
    SC_FIELD(t, _hookSpeed);
    SC_FIELD(t, _offset);
    SC_FIELD(t, isShooting);
    SC_FIELD(t, isGrappling);
    SC_FIELD(t, isPulling);
    SC_FIELD(t, once);
    SC_FIELD(t, _hookPoint);
    SC_FIELD(t, _hookPos);
    SC_FIELD(t, _hookRot);
    SC_FIELD(t, pullObj);
    SC_FIELD(t, hit);
    SC_OP(t, ShootHook);
  }

 private:
  bool CastAt(int layerMask, sc::Vec3& point, sc::SceneObject** object) const;
  void Launch(sc::Vec3 point);
  // Moves the hook towards the point; true once it is there.
  bool HookArrived(float dt);
  void Impact();
  void Reel(float dt);
  void Pull(float dt);
  void HoldRobot(bool held);
  void BackToHand();
  void ShowArm(bool shown);

  bool wasKinematic_ = false;
  bool controllerWasOn_ = false;
  bool holding_ = false;
};

}  // namespace sc::game
