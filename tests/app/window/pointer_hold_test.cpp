#include "app/window/pointer_hold.h"

#include <gtest/gtest.h>

#include <string>

namespace sc::app {
namespace {

// Counts what the held element's bindings told it.
class Pedal : public Component {
  SC_COMPONENT(Pedal, Component)
 public:
  int presses = 0;
  int releases = 0;
  void OnPress() { ++presses; }
  void OnRelease() { ++releases; }
  static void Describe(TypeBuilder<Pedal>& t) {
    SC_OP(t, OnPress);
    SC_OP(t, OnRelease);
  }
};

class PointerHoldTest : public ::testing::Test {
 protected:
  PointerEvents& MakeButton(const char* name) {
    SceneObject& canvas = world.CreateObject("Canvas");
    auto* events = world.CreateObject(name, &canvas).AddComponent<PointerEvents>();
    events->onPointerDown = {UiEventBinding(&pedal->Object(), "Pedal", "OnPress")};
    events->onPointerUp = {UiEventBinding(&pedal->Object(), "Pedal", "OnRelease")};
    return *events;
  }
  // One drawn frame: `drawn` offered (pressed or not), then the button's state.
  void Frame(PointerEvents* drawn, bool pressed, bool mouseDown) {
    hold.BeginFrame();
    if (drawn) hold.Offer(*drawn, pressed);
    hold.EndFrame(mouseDown);
  }

  World world;
  Pedal* pedal = world.CreateObject("car").AddComponent<Pedal>();
  InputState state;
  Recorder recorder;
  InputSink sink{state, &recorder};
  PointerHold hold{sink};
};

TEST_F(PointerHoldTest, HeldFromThePressUntilTheButtonIsLetGoAnywhere) {
  PointerEvents& gas = MakeButton("Gas Pedal");
  PointerEvents& brake = MakeButton("Brake");
  Frame(&gas, true, true);
  hold.BeginFrame();
  hold.Offer(gas, false);
  hold.Offer(brake, true);  // a press elsewhere while held is not a second hold
  hold.EndFrame(true);
  EXPECT_EQ(hold.Held(), &gas);
  EXPECT_EQ(pedal->presses, 1);
  EXPECT_EQ(pedal->releases, 0);
  Frame(&gas, false, false);
  EXPECT_EQ(pedal->releases, 1);
  EXPECT_FALSE(gas.IsHeld());
  EXPECT_EQ(hold.Held(), nullptr);
  Frame(&gas, false, false);
  EXPECT_EQ(pedal->releases, 1);
  std::string text = recorder.Text();
  EXPECT_NE(text.find("call \"Canvas/Gas Pedal:PointerEvents.PointerDown\"\n"
                      "call \"Canvas/Gas Pedal:PointerEvents.PointerUp\""),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Brake"), std::string::npos) << text;
}

TEST_F(PointerHoldTest, AnElementNoLongerDrawnLetsGoOnce) {
  PointerEvents& gas = MakeButton("Gas");
  Frame(&gas, true, true);
  Frame(nullptr, false, true);  // faded out or covered: not drawn, mouse still down
  EXPECT_EQ(pedal->releases, 1);
  EXPECT_FALSE(gas.IsHeld());

  // Hidden by the game while held: the element let go itself, the hold does not again,
  // and no release is recorded (the replayed hide does it).
  Frame(&gas, true, true);
  gas.Object().SetActive(false);
  Frame(nullptr, false, true);
  EXPECT_EQ(pedal->releases, 2);
  EXPECT_EQ(recorder.Text().find("PointerUp", recorder.Text().find("PointerUp") + 1),
            std::string::npos);

  // Destroyed while held.
  gas.Object().SetActive(true);
  Frame(&gas, true, true);
  world.DestroyImmediate(&gas.Object());
  Frame(nullptr, false, false);
  EXPECT_EQ(pedal->releases, 3);
  EXPECT_EQ(hold.Held(), nullptr);
}

}  // namespace
}  // namespace sc::app
