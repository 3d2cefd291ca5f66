/*
 * Runs a lone emitter for half a second and checks the draw items AddParticles puts into a
 * DrawList. Drawing does not advance the system, so two calls with no world step between them must
 * give exactly equal matrices.
 */
#include "app/window/particle_draw.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/particle_system.h"

namespace sc::app {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Hose {
  World world;
  ParticleSystem* system = nullptr;
  explicit Hose(float rate) {
    SceneObject& o = world.CreateObject("hose");
    // Kept inactive while the fields are set, so the system becomes active with its lifetime, rate
    // and colour in place.
    o.SetActive(false);
    o.SetPosition({3, 1, -2});
    system = o.AddComponent<ParticleSystem>();
    system->startLifetime = 0.5f;
    system->emissionRate = rate;
    system->startColor = {1, 0.5f, 0.2f, 0.3f};
    o.SetActive(true);
    // 30 steps of 1/60 s match the 0.5 s lifetime, so the live count is about rate times lifetime:
    // 20 * 0.5 = 10, while a rate of 1000 would give 500 and runs into the cap.
    for (int i = 0; i < 30; ++i) world.Step(kFrame);
  }
};

TEST(ParticleDraw, ShowsTheLiveCountNearTheEmitterGlowingAndCappedForBigSystems) {
  const struct {
    float rate;
    size_t drawn;
  } cases[] = {{20, 10}, {1000, static_cast<size_t>(kMaxDrawnParticles)}};
  for (const auto& c : cases) {
    Hose hose(c.rate);
    DrawList list;
    AddParticles(*hose.system, list);
    ASSERT_EQ(list.items.size(), c.drawn) << "rate " << c.rate;
    for (const DrawItem& item : list.items) {
      EXPECT_EQ(item.surface, Surface::Glow);
      EXPECT_FALSE(item.castShadow) << "a spark throws no shadow";
      EXPECT_FLOAT_EQ(item.color.a, 1) << "drawn opaque: the view has no blending";
      // Elements 12 to 14 of the matrix hold its translation, which is where the particle is
      // drawn.
      const Vec3 at{item.model.m[12], item.model.m[13], item.model.m[14]};
      EXPECT_LE(Distance(at, Vec3{3, 1, -2}), 2.5f * 0.5f + 1e-3f) << "within a lifetime";
      EXPECT_GE(at.y, 1.0f) << "sparks rise";
    }
  }
}

TEST(ParticleDraw, TheSameMomentDrawsTheSameAndAStoppedSystemNothing) {
  Hose hose(40);
  DrawList first, second;
  AddParticles(*hose.system, first);
  AddParticles(*hose.system, second);
  ASSERT_EQ(first.items.size(), second.items.size());
  for (size_t i = 0; i < first.items.size(); ++i) {
    for (int k = 0; k < 16; ++k) EXPECT_EQ(first.items[i].model.m[k], second.items[i].model.m[k]);
  }
  hose.system->StopAndClear();
  DrawList none;
  AddParticles(*hose.system, none);
  EXPECT_TRUE(none.items.empty());
}

}  // namespace
}  // namespace sc::app
