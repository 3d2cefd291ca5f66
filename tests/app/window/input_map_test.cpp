/*
 * Feeds hand-made SDL events to an InputMapper and reads the outcome from the InputState behind
 * it. A change passes from the mapper through the InputSink, which sets the state and records the
 * same change in the Recorder. The tests look at the state after BeginFrame, which Feed calls
 * last; a test that calls the mapper directly must call it too.
 */
#include "app/window/input_map.h"

#include <gtest/gtest.h>

namespace sc::app {
namespace {

SDL_Event Key(SDL_Keycode sym, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// For a motion event dx and dy are the relative movement; for the wheel dy is the scroll amount
// and dx is ignored.
SDL_Event Mouse(Uint32 type, int dx = 0, int dy = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  if (type == SDL_MOUSEMOTION) {
    e.motion.xrel = dx;
    e.motion.yrel = dy;
  }
  if (type == SDL_MOUSEWHEEL) e.wheel.y = dy;
  return e;
}

class InputMapTest : public ::testing::Test {
 protected:
  void Feed(std::initializer_list<SDL_Event> events, bool overUi = false) {
    for (const SDL_Event& e : events) mapper.Handle(e, overUi, false);
    state.BeginFrame();
  }
  // The order of declaration matters: sink is built from state and recorder, and mapper from sink.
  InputState state;
  Recorder recorder;
  InputSink sink{state, &recorder};
  InputMapper mapper{sink};
};

TEST_F(InputMapTest, MovementKeysAndTheStickMakeTheAxes) {
  Feed({Key(SDLK_d, true), Key(SDLK_w, true)});
  EXPECT_EQ(state.GetAxis("Horizontal"), 1);
  EXPECT_EQ(state.GetAxis("Vertical"), 1);
  Feed({Key(SDLK_LEFT, true)});
  EXPECT_EQ(state.GetAxis("Horizontal"), 0) << "left and right cancel";
  // With D up, Left alone remains and gives -1. The repeated W press must not add to Vertical,
  // which is still 1 when the stick brings it to 1 - 0.75 = 0.25 below.
  Feed({Key(SDLK_d, false), Key(SDLK_w, true, true)});
  EXPECT_EQ(state.GetAxis("Horizontal"), -1);
  mapper.SetStick(0.5f, -0.75f);
  state.BeginFrame();
  EXPECT_EQ(state.GetAxis("Horizontal"), -0.5f) << "the stick adds to the keys";
  EXPECT_EQ(state.GetAxis("Vertical"), 0.25f);
  EXPECT_TRUE(state.GetKey("W"));
  EXPECT_TRUE(state.GetKey("Left"));
}

TEST_F(InputMapTest, ButtonsKeysAndPointer) {
  Feed({Key(SDLK_q, true), Key(SDLK_LSHIFT, true), Key(SDLK_RSHIFT, true),
        Mouse(SDL_MOUSEBUTTONDOWN), Mouse(SDL_MOUSEMOTION, 10, -4), Mouse(SDL_MOUSEMOTION, 5, 0),
        Mouse(SDL_MOUSEWHEEL, 0, 2), Key(SDLK_SPACE, true)});
  EXPECT_TRUE(state.GetButtonDown("Q"));
  EXPECT_TRUE(state.GetButtonDown("CrossHairRun"));
  EXPECT_TRUE(state.GetButtonDown("Fire1"));
  // 10 + 5 at 0.1 each make 1.5. SDL counts y downwards, so a movement of -4 turns into +0.4 on
  // the next line.
  EXPECT_FLOAT_EQ(state.GetAxis("Mouse X"), 1.5f);
  EXPECT_FLOAT_EQ(state.GetAxis("Mouse Y"), 0.4f) << "up is positive";
  EXPECT_FLOAT_EQ(state.GetAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_TRUE(state.GetKeyDown("Space"));
  EXPECT_TRUE(state.GetKeyDown("Left Shift"));
  EXPECT_TRUE(state.GetKeyDown("LeftShift")) << "the car's boost key";
  EXPECT_TRUE(state.GetKeyDown("RightShift"));
  // Both Shift keys drive one button, which goes up only when the second is released, while the
  // key names follow their own key.
  Feed({Key(SDLK_LSHIFT, false)});
  EXPECT_TRUE(state.GetButton("CrossHairRun")) << "the other Shift still holds it";
  EXPECT_TRUE(state.GetKeyUp("LeftShift")) << "both names let go together";
  EXPECT_TRUE(state.GetKeyUp("Left Shift"));
  Feed({Key(SDLK_RSHIFT, false), Mouse(SDL_MOUSEBUTTONUP), Mouse(SDL_MOUSEMOTION, 9, 9)});
  EXPECT_TRUE(state.GetButtonUp("CrossHairRun"));
  EXPECT_TRUE(state.GetButtonUp("Fire1"));
  EXPECT_EQ(state.GetAxis("Mouse X"), 0) << "moving without a button held is not a drag";
}

TEST_F(InputMapTest, ClicksOverTheUiStayWithTheUi) {
  Feed({Mouse(SDL_MOUSEBUTTONDOWN), Mouse(SDL_MOUSEMOTION, 10, 0), Mouse(SDL_MOUSEWHEEL, 0, 1)},
       true);
  EXPECT_FALSE(state.GetButton("Fire1"));
  EXPECT_EQ(state.GetAxis("Mouse X"), 0);
  EXPECT_EQ(state.GetAxis("Mouse ScrollWheel"), 0);
  // The pointer is off the UI by now, but the game never got the press, so it must not get the
  // release either.
  Feed({Mouse(SDL_MOUSEBUTTONUP)});
  EXPECT_FALSE(state.GetButtonUp("Fire1")) << "a release never pressed for the game";
}

TEST_F(InputMapTest, ReleaseAllLetsGoOfEverythingAndRecordsIt) {
  Feed({Key(SDLK_a, true), Key(SDLK_q, true), Mouse(SDL_MOUSEBUTTONDOWN)});
  // The releases are recorded like ordinary input, so a replay lets go at the same point.
  mapper.ReleaseAll();
  state.BeginFrame();
  EXPECT_FALSE(state.GetButton("Q"));
  EXPECT_FALSE(state.GetButton("Fire1"));
  EXPECT_FALSE(state.GetKey("A"));
  EXPECT_EQ(state.GetAxis("Horizontal"), 0);
  std::string text = recorder.Text();
  EXPECT_NE(text.find("button Q up"), std::string::npos) << text;
  EXPECT_NE(text.find("axis Horizontal 0"), std::string::npos) << text;
}

}  // namespace
}  // namespace sc::app
