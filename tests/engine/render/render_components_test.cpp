/*
 * Steps a world in fixed frames to check particle lifetimes and counts, then checks particle
 * collision messages, line points and renderer bounds. The particle tests share one system setup
 * whose numbers make the expected counts easy to work out: 100 particles a second living half a
 * second give 50 alive at a time. Collisions are raised by hand, and a small listening component
 * records who was told about whom.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace sc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Notes each collision as "receiver<-other". When it has a source, it also asks for the contact
// events from inside the callback, which is the only time they can be read.
class Splash : public Component {
  SC_COMPONENT(Splash, Component)
 public:
  std::vector<std::string> hits;
  // Not owned; while it is null, hits are recorded but no events are counted.
  ParticleSystem* source = nullptr;
  int events = 0;
  void OnParticleCollision(SceneObject& other) override {
    hits.push_back(Object().Name() + "<-" + other.Name());
    std::vector<ParticleCollisionEvent> got;
    if (source) events += source->GetCollisionEvents(Object(), got);
  }
};

// The object stays inactive until every field is set, because playOnAwake starts the system on
// activation and it should start with these values.
ParticleSystem& MakeSystem(World& w, bool loop) {
  SceneObject& o = w.CreateObject("hose");
  o.SetActive(false);
  ParticleSystem* p = o.AddComponent<ParticleSystem>();
  p->loop = loop;
  p->duration = 1;
  p->startLifetime = 0.5f;
  p->emissionRate = 100;
  o.SetActive(true);
  return *p;
}

TEST(ParticleSystemTest, ANonLoopingPlayEndsWhenItsLastParticleDies) {
  World w;
  ParticleSystem& p = MakeSystem(w, false);
  EXPECT_TRUE(p.IsPlaying()) << "playOnAwake";
  // Sixty frames make up the one second duration, so emission has ended while the last half
  // second's 50 particles are still alive. Thirty more frames outlast them, and only then does
  // playing end.
  for (int i = 0; i < 60; ++i) w.Step(kFrame);
  EXPECT_FALSE(p.IsEmitting());
  EXPECT_TRUE(p.IsPlaying());
  EXPECT_EQ(p.ParticleCount(), 50);
  for (int i = 0; i < 30; ++i) w.Step(kFrame);
  EXPECT_FALSE(p.IsPlaying());
  EXPECT_FALSE(p.IsAlive());

  p.Play();
  w.Step(kFrame);
  // Deactivating the object drops its particles at once instead of letting them live out.
  p.Object().SetActive(false);
  EXPECT_FALSE(p.IsPlaying());
  EXPECT_EQ(p.ParticleCount(), 0);
  p.playOnAwake = false;
  p.Object().SetActive(true);
  EXPECT_FALSE(p.IsPlaying());
}

TEST(ParticleSystemTest, StopLetsParticlesLiveOutAndClearRemovesThem) {
  World w;
  ParticleSystem& p = MakeSystem(w, true);
  for (int i = 0; i < 120; ++i) w.Step(kFrame);
  EXPECT_TRUE(p.IsEmitting());
  EXPECT_EQ(p.ParticleCount(), 50);
  p.Stop();
  EXPECT_FALSE(p.IsPlaying());
  // Fifteen frames are a quarter of a second, half a lifetime, so half of the 50 particles are
  // gone.
  for (int i = 0; i < 15; ++i) w.Step(kFrame);
  EXPECT_EQ(p.ParticleCount(), 25);
  // Emit works on a stopped system too: 25 + 7 = 32.
  p.Emit(7);
  EXPECT_EQ(p.ParticleCount(), 32);
  p.Clear();
  EXPECT_FALSE(p.IsAlive());
}

TEST(ParticleSystemTest, CollisionsReachBothSidesWithTheirContact) {
  World w;
  ParticleSystem& p = MakeSystem(w, true);
  Splash* emitterSide = p.Object().AddComponent<Splash>();
  SceneObject& wall = w.CreateObject("wall");
  Splash* wallSide = wall.AddComponent<Splash>();
  wallSide->source = &p;
  // The return value counts the components that were told, on both objects together.
  EXPECT_EQ(p.EmitCollision(wall, {1, 2, 3}), 3)
      << "system + splash on the hose, splash on the wall";
  EXPECT_EQ(emitterSide->hits, (std::vector<std::string>{"hose<-wall"}));
  EXPECT_EQ(wallSide->hits, (std::vector<std::string>{"wall<-hose"}));
  EXPECT_EQ(wallSide->events, 1);
  std::vector<ParticleCollisionEvent> after;
  EXPECT_EQ(p.GetCollisionEvents(wall, after), 0) << "only during the delivery";
  p.SetEnabled(false);
  EXPECT_EQ(p.EmitCollision(wall), 0);
}

TEST(RenderComponents, LineRendererPointsAndRendererBounds) {
  World w;
  SceneObject& o = w.CreateObject("laser");
  o.SetPosition({0, 1, 0});
  LineRenderer* line = o.AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {0, 0, 5});
  LogCapture log;
  // With two points the valid indexes are 0 and 1, so index 2 is refused with one log line.
  line->SetPosition(2, {9, 9, 9});
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(line->GetPosition(1), (Vec3{0, 0, 5}));
  line->useWorldSpace = false;
  // In local space the object's position is added: (0, 0, 5) plus (0, 1, 0).
  EXPECT_EQ(line->WorldPosition(1), (Vec3{0, 1, 5}));

  Renderer* r = o.AddComponent<MeshRenderer>();
  EXPECT_EQ(r->Material(), "");
  r->SetMaterial("lowHealth");
  EXPECT_EQ(r->materials, (std::vector<std::string>{"lowHealth"}));
  r->size = {2, 1, 4};
  // A quarter turn about the vertical axis swaps the box's width and depth, so x becomes 4 and z
  // becomes 2.
  o.SetEulerAngles({0, 90, 0});
  Bounds b = r->WorldBounds();
  EXPECT_NEAR(b.size.x, 4, 1e-4f);
  EXPECT_NEAR(b.size.z, 2, 1e-4f);
  EXPECT_EQ(o.GetComponent<Renderer>(), r) << "a Renderer lookup finds mesh renderers";
}

}  // namespace
}  // namespace sc
