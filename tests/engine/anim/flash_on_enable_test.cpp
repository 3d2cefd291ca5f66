/*
 * Shows a panel twice while game time stands still, and checks that each showing starts at the
 * peak alpha, never brightens and ends clear.
 */
#include <gtest/gtest.h>

#include "engine/anim/anim_types.h"
#include "engine/anim/flash_on_enable.h"
#include "engine/ui/image.h"

namespace sc {
namespace {

TEST(FlashOnEnableTest, EachShowingFlashesAndFadesInRealTime) {
  World world;
  InstallAnimServices(world);
  SceneObject& panel = world.CreateObject("flash");
  panel.SetActive(false);
  auto* image = panel.AddComponent<Image>();
  image->color = {0.9f, 0.95f, 1, 1};
  auto* flash = panel.AddComponent<FlashOnEnable>();
  flash->peakAlpha = 0.8f;
  flash->duration = 0.5f;
  world.Time().SetTimeScale(0);  // a paused game still sees the flash clear
  // The second showing starts from what the first left behind, alpha 0 and no raycasts, so both
  // must be set afresh.
  for (int showing = 0; showing < 2; ++showing) {
    panel.SetActive(true);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
    EXPECT_TRUE(image->raycastTarget);
    float last = image->color.a;
    // 40 frames are about 0.67 s, past the 0.5 s duration.
    for (int i = 0; i < 40; ++i) {
      world.Step(1.0 / 60.0);
      EXPECT_LE(image->color.a, last);
      last = image->color.a;
    }
    EXPECT_EQ(image->color.a, 0) << "clear after its duration";
    EXPECT_FALSE(image->raycastTarget) << "taps pass through once faded";
    EXPECT_FLOAT_EQ(image->color.r, 0.9f) << "only the alpha moves";
    panel.SetActive(false);
  }
}

}  // namespace
}  // namespace sc
