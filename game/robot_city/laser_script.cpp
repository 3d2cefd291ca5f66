#include "game/robot_city/laser_script.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
#include "game/robot_city/enemy_car.h"
#include "game/robot_city/player_body.h"
#include "packages/weapon_launcher/damage_receiver.h"

namespace sc::game {

namespace {
// The ray may start inside the player's own body; it looks past it this many times.
constexpr int kMaxCasts = 3;
constexpr float kPastSelf = 0.05f;  // m
// The beam is drawn from the emitter on the roof, this far above the ray, so that the player
// sees it over the car; it ends where the ray does.
constexpr float kMuzzleRise = 1.0f;  // m
}  // namespace

void LaserScript::Describe(sc::TypeBuilder<LaserScript>& t) {
  SC_FIELD(t, laser);
  SC_FIELD(t, effect);
  SC_FIELD(t, gofire);
  SC_FIELD(t, height);
  SC_OP(t, fire);
  SC_OP(t, NoFire);
}

void LaserScript::Start() {
  bodies_ = PlayerBodies::Live();
  if (laser) line_ = laser->GetComponent<sc::LineRenderer>();
  if (sc::LineRenderer* line = line_.Get()) {
    line->useWorldSpace = true;
    line->SetPositionCount(2);
  }
}

void LaserScript::fire() {
  gofire = true;
  if (laser) laser->SetActive(true);
}

void LaserScript::NoFire() {
  gofire = false;
  if (laser) laser->SetActive(false);
  lastHit_ = nullptr;
}

sc::SceneObject& LaserScript::Emitter() const {
  if (const PlayerBodies* bodies = bodies_.Get()) {
    if (sc::SceneObject* body = ActivePlayerBody(*bodies)) return *body;
  }
  return Object();
}

void LaserScript::Update() {
  if (sparkLeft_ > 0) {
    sparkLeft_ -= GetWorld().Time().DeltaTime();
    if (sparkLeft_ <= 0 && spark_) spark_->SetActive(false);
  }
  if (!gofire) return;
  sc::SceneObject& body = Emitter();
  const sc::SceneObject& self = body.Root();
  const sc::Vec3 forward = body.Forward();
  const sc::Vec3 start = body.Position() + sc::Vec3{0, height, 0} + forward * kAhead;
  beamEnd_ = start + forward * kRange;
  lastHit_ = nullptr;
  const sc::PhysicsService* physics = sc::PhysicsService::Find(GetWorld());
  sc::Vec3 origin = start;
  float left = kRange;
  for (int i = 0; physics && i < kMaxCasts && left > 0; ++i) {
    sc::PhysicsHit hit;
    if (!physics->Raycast(origin, forward, left, sc::kAllLayers, false, hit)) break;
    sc::SceneObject& touched = hit.collider->Object();
    if (&touched.Root() == &self) {
      origin = hit.point + forward * kPastSelf;
      left -= hit.distance + kPastSelf;
      continue;
    }
    beamEnd_ = hit.point;
    lastHit_ = &touched;
    Hit(touched, hit.point);
    break;
  }
  DrawBeam(start + sc::Vec3{0, kMuzzleRise, 0}, beamEnd_);
}

void LaserScript::Hit(sc::SceneObject& target, sc::Vec3 point) {
  if (auto* car = target.GetComponentInParent<EnemyCar>()) {
    car->EnemyCarHealthHandler(1);
  } else if (sc::pkg::DamageReceiver* receiver = sc::pkg::FindDamageReceiver(target)) {
    receiver->ReceiveDamage({1, sc::Ref<sc::SceneObject>(&Object())});
  } else {
    return;
  }
  ShowSpark(target, point);
}

// One spark, moved to each hit, rather than a new one every frame of contact.
void LaserScript::ShowSpark(sc::SceneObject& target, sc::Vec3 point) {
  if (!effect) return;
  if (!spark_) spark_ = &GetWorld().Instantiate(*effect, point, sc::Quat::Identity(), &target);
  sc::SceneObject& spark = *spark_;
  if (spark.Parent() != &target) spark.SetParent(&target);
  spark.SetPosition(point);
  if (!spark.ActiveSelf()) spark.SetActive(true);
  sparkLeft_ = kSparkSeconds;
}

// A line renderer gets the two ends; a beam without one (a solid bar one metre long along
// its forward axis) is stretched from the one to the other.
void LaserScript::DrawBeam(sc::Vec3 from, sc::Vec3 to) {
  if (sc::LineRenderer* line = line_.Get()) {
    line->SetPosition(0, from);
    line->SetPosition(1, to);
    return;
  }
  sc::SceneObject* beam = laser.Get();
  const float length = sc::Distance(from, to);
  if (!beam || length < 1e-3f) return;
  beam->SetPosition(from);
  beam->SetRotation(sc::Quat::LookRotation((to - from) * (1 / length)));
  beam->SetLocalScale({1, 1, length});
}

}  // namespace sc::game
