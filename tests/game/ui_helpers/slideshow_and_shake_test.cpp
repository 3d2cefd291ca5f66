/*
 * Steps an image slideshow and a camera shake one fixed frame at a time and checks what shows
 * after each step. The slideshow fixture hands two images to the blender and records the sprite
 * and the overlay's alpha per frame, so a test can look up any moment by frame index. The shake
 * fixture puts a camera under a rig, steps once so that the resting place is known, and then
 * measures how long the camera takes to come back to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/ui_helpers/image_blender.h"
#include "game/ui_helpers/my_camera_shake.h"
#include "tests/game/ui_helpers/helpers_world.h"

namespace sc::game {
namespace {

using testing::HelpersWorld;
using testing::kFrame;

class Slideshow : public HelpersWorld {
 protected:
  // Frame by frame: the main image's sprite and the overlay's alpha.
  struct Frame {
    std::string sprite;
    float alpha;
  };
  std::vector<Frame> Record(double seconds) {
    std::vector<Frame> frames;
    // The small margin keeps rounding in the summed t from adding one frame too many.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) {
      world.Step(kFrame);
      frames.push_back({main->sprite, overlay->color.a});
    }
    return frames;
  }
  ImageBlender& Start(std::vector<std::string> images, int first = 0) {
    overlay->color.a = 0;
    return Add<ImageBlender>(world.CreateObject("Slideshow"), [&](ImageBlender& b) {
      b.mainImage = main;
      b.overlayImage = overlay;
      b.images = std::move(images);
      b.blendTime = 1;
      b.currentImageIndex = first;
    });
  }
  // Record stores a frame after its step, so entry 0 shows the state at one kFrame, not at 0 s.
  // The time is rounded to a whole number of frames and then lowered by one: with a kFrame of
  // 1/60, 0.5 s is frame 30 and sits at index 29. Time 0 would give -1, so callers ask for later
  // moments.
  static int FrameAt(double seconds) { return static_cast<int>(seconds / kFrame + 0.5) - 1; }

  Image* main = world.CreateObject("Main").AddComponent<Image>();
  Image* overlay = world.CreateObject("Overlay").AddComponent<Image>();
};

// One change: the overlay comes up over 1 s, the picture changes under it, the overlay goes
// over 1 s, then 1 s of rest; the next change begins after that, with the next picture.
struct BlendPoint {
  double at;
  const char* sprite;
  float alpha;
};

TEST_F(Slideshow, FadesInChangesFadesOutAndRests) {
  Start({"city", "robot", "car"}, 1);
  std::vector<Frame> f = Record(7.5);
  // Starting from index 1 the order is robot, car, city and robot again, which covers the wrap
  // from the last picture to the first. One cycle takes 3 s, so 3.5 s is halfway up the second
  // fade (0.5), and 4.1 s is 0.1 s after the second change (city, about 0.9).
  const BlendPoint points[] = {
      {0.5, "robot", 0.5f}, {0.98, "robot", 0.98f}, {1.1, "car", 0.9f},    {1.5, "car", 0.5f},
      {2.1, "car", 0},      {2.9, "car", 0},        {3.5, "car", 0.5f},    {4.1, "city", 0.9f},
      {5.6, "city", 0},     {6.6, "city", 0.6f},    {7.3, "robot", 0.75f},
  };
  for (const BlendPoint& p : points) {
    const Frame& at = f[static_cast<size_t>(FrameAt(p.at))];
    EXPECT_EQ(at.sprite, p.sprite) << p.at;
    EXPECT_NEAR(at.alpha, p.alpha, 0.06f) << p.at;
  }
  for (const Frame& at : f) {
    EXPECT_GE(at.alpha, 0);
    EXPECT_LE(at.alpha, 1);
  }
}

// With one picture the next index wraps round to 0, so the fade still runs and the picture
// replaces itself. 3.5 s covers a whole cycle and half of the next fade.
TEST_F(Slideshow, OneImageFadesOutAndBackToItself) {
  ImageBlender& b = Start({"city"});
  std::vector<Frame> f = Record(3.5);
  EXPECT_NEAR(f[static_cast<size_t>(FrameAt(1))].alpha, 1, 0.03f);
  for (const Frame& at : f) EXPECT_EQ(at.sprite, "city");
  EXPECT_EQ(b.currentImageIndex, 0);
}

TEST_F(Slideshow, RunsTheGameAgainAndWaitsWithoutImages) {
  world.Time().SetTimeScale(0);
  main->sprite = "kept";
  Start({});
  Record(1);
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 1);
  EXPECT_EQ(main->sprite, "kept");
  EXPECT_FLOAT_EQ(overlay->color.a, 0);
}

class CameraShake : public HelpersWorld {
 protected:
  CameraShake() {
    camera.SetLocalPosition(rest);
    shake = &Add<MyCameraShake>(rig, [&](MyCameraShake& s) {
      s.cameraTransform = Ref<SceneObject>(&camera);
      s.shakeDuration = 0.5f;
      s.shakeAmount = 0.7f;
    });
    world.Step(kFrame);  // first frame: the resting place is taken
  }
  // Frames until the camera rests again, checking every offset on the way.
  double ShakeLength() {
    double t = 0;
    bool moved = false;
    for (; t < 3; t += kFrame) {
      world.Step(kFrame);
      float off = Distance(camera.LocalPosition(), rest);
      EXPECT_LE(off, 0.7f + 1e-5f);
      moved = moved || off > 1e-4f;
      if (!shake->canShake) break;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(camera.LocalPosition(), rest);
    return t + kFrame;
  }

  SceneObject& rig = world.CreateObject("Rig");
  SceneObject& camera = world.CreateObject("Camera", &rig);
  const Vec3 rest{0, 2.6f, -3};
  MyCameraShake* shake = nullptr;
};

TEST_F(CameraShake, ShakesForItsDurationThenRestsWhereItWas) {
  EXPECT_EQ(MyCameraShake::Instance.Get(), shake);
  shake->ShakeCamera();
  EXPECT_NEAR(ShakeLength(), 0.5 + kFrame, 1.5 * kFrame);
  world.Step(kFrame);
  EXPECT_EQ(camera.LocalPosition(), rest);
}

TEST_F(CameraShake, TheYKeyShakesToo) {
  InputState& input = GetInput(world);
  input.SetKey("Y", true);
  input.BeginFrame();
  world.Step(kFrame);
  input.BeginFrame();  // pressed for one frame, then only held
  EXPECT_TRUE(shake->canShake);
  // The step above already used one frame of the shake, so one kFrame less is left than after a
  // direct ShakeCamera call.
  EXPECT_NEAR(ShakeLength(), 0.5, 1.5 * kFrame);
}

TEST_F(CameraShake, ShakingAgainRestartsTheTimer) {
  shake->ShakeCamera();
  Run(0.4);
  shake->ShakeCamera();
  // A full length is expected although 0.4 s had passed; without the restart only about 0.1 s
  // would be left.
  EXPECT_NEAR(ShakeLength(), 0.5 + kFrame, 1.5 * kFrame);
}

}  // namespace
}  // namespace sc::game
