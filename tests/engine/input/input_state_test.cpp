/*
 * Checks how reported input changes become what a frame can read. Set and add calls stay invisible
 * until BeginFrame, which publishes them and moves the held, down and up states on. Inputs are
 * reached by name or by an id resolved from the name, and both lead to the same state. Buttons and
 * keys run through the same cases by a table of function pointers; axes have their own tests,
 * because ordinary axes hold a clamped value while pointer deltas last one frame.
 */
#include "engine/input/input_state.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

namespace sc {
namespace {

// Buttons and keys share their edge rules; each case runs against both.
struct SwitchKind {
  const char* label;
  void (*set)(InputState&, std::string_view, bool);
  bool (*held)(const InputState&, std::string_view);
  bool (*down)(const InputState&, std::string_view);
  bool (*up)(const InputState&, std::string_view);
};

// Lambdas without captures convert to plain function pointers, and each one fixes the overload
// that takes a name, since the same calls also accept ids.
const SwitchKind kKinds[] = {
    {"button", [](InputState& s, std::string_view n, bool d) { s.SetButton(n, d); },
     [](const InputState& s, std::string_view n) { return s.GetButton(n); },
     [](const InputState& s, std::string_view n) { return s.GetButtonDown(n); },
     [](const InputState& s, std::string_view n) { return s.GetButtonUp(n); }},
    {"key", [](InputState& s, std::string_view n, bool d) { s.SetKey(n, d); },
     [](const InputState& s, std::string_view n) { return s.GetKey(n); },
     [](const InputState& s, std::string_view n) { return s.GetKeyDown(n); },
     [](const InputState& s, std::string_view n) { return s.GetKeyUp(n); }},
};

// What game code sees on one frame: held, down, up.
struct Seen {
  bool held, down, up;
  // Comparing all three flags at once makes a frame fail on a stray edge even when held is right.
  bool operator==(const Seen&) const = default;
};

Seen Look(const SwitchKind& kind, const InputState& s, std::string_view name) {
  return {kind.held(s, name), kind.down(s, name), kind.up(s, name)};
}

constexpr Seen kIdle{false, false, false};
// On the frame of a press, held and down are both true; on the frame of a release, held is already
// false. Each edge lasts one frame.
constexpr Seen kPressed{true, true, false};
constexpr Seen kHeld{true, false, false};
constexpr Seen kReleased{false, false, true};

TEST(InputState, PressHoldReleaseGiveOneEdgeEach) {
  for (const SwitchKind& kind : kKinds) {
    SCOPED_TRACE(kind.label);
    InputState input;
    kind.set(input, "Jump", true);
    // The press is only queued here, so a change that arrives in the middle of a frame cannot
    // alter what that frame has already read.
    EXPECT_EQ(Look(kind, input, "Jump"), kIdle) << "visible before the frame began";
    input.BeginFrame();
    EXPECT_EQ(Look(kind, input, "Jump"), kPressed);
    kind.set(input, "Jump", true);  // repeated reports of the same state are no new press
    input.BeginFrame();
    EXPECT_EQ(Look(kind, input, "Jump"), kHeld);
    input.BeginFrame();
    EXPECT_EQ(Look(kind, input, "Jump"), kHeld);
    kind.set(input, "Jump", false);
    input.BeginFrame();
    EXPECT_EQ(Look(kind, input, "Jump"), kReleased);
    input.BeginFrame();
    EXPECT_EQ(Look(kind, input, "Jump"), kIdle);
  }
}

TEST(InputState, ChangesInsideOneFrameAreNotLost) {
  struct Row {
    const char* what;
    bool startHeld;
    bool sequence[4];
    int length;
    // The expected view after each of three BeginFrame calls that follow the whole sequence.
    Seen frames[3];
  };
  // The first change shows on the first frame. If the last reported state differs from it, that
  // shows on the second frame; anything between is dropped. So true, false, true, false gives one
  // press and one release, and true, false, true gives a press that stays held.
  const Row rows[] = {
      {"tap", false, {true, false}, 2, {kPressed, kReleased, kIdle}},
      {"double tap", false, {true, false, true, false}, 4, {kPressed, kReleased, kIdle}},
      {"release and press again", true, {false, true}, 2, {kReleased, kPressed, kHeld}},
      {"press and release, then press", false, {true, false, true}, 3, {kPressed, kHeld, kHeld}},
  };
  for (const SwitchKind& kind : kKinds) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(kind.label) + ": " + row.what);
      InputState input;
      if (row.startHeld) {
        kind.set(input, "Fire1", true);
        // The first frame shows the press and the second leaves a plain hold, so edges seen below
        // come from the row's own sequence.
        input.BeginFrame();
        input.BeginFrame();
      }
      // All reports arrive between two frames. Keeping only the last state would lose a tap
      // completely, as it ends where it began.
      for (int i = 0; i < row.length; ++i) kind.set(input, "Fire1", row.sequence[i]);
      for (int frame = 0; frame < 3; ++frame) {
        input.BeginFrame();
        EXPECT_EQ(Look(kind, input, "Fire1"), row.frames[frame]) << "frame " << frame;
      }
    }
  }
}

TEST(InputState, IdsResolveOncePerNameAndKindsAreSeparate) {
  InputState input;
  const ButtonId fire = input.FindButton("Fire1");
  EXPECT_EQ(input.FindButton("Fire1"), fire);
  EXPECT_NE(input.FindButton("Jump"), fire);
  const AxisId fireAxis = input.FindAxis("Fire1");
  const KeyId q = input.FindKey("Q");
  EXPECT_NE(input.FindKey("q"), q) << "names are case-sensitive";

  input.SetButton(fire, true);
  input.BeginFrame();
  EXPECT_TRUE(input.GetButton(fire));
  // Set by id and read by name: both must reach the same button.
  EXPECT_TRUE(input.GetButtonDown("Fire1"));
  EXPECT_EQ(input.GetAxis(fireAxis), 0.0f) << "the axis of the same name is its own input";
  EXPECT_FALSE(input.GetKey(q));
}

TEST(InputState, UnknownNamesReadIdleUntilSet) {
  InputState input;
  input.BeginFrame();
  EXPECT_EQ(input.GetAxis("Nope"), 0.0f);
  EXPECT_FALSE(input.GetButton("Nope"));
  EXPECT_FALSE(input.GetButtonDown("Nope"));
  EXPECT_FALSE(input.GetKeyUp("Nope"));
  // A default id refers to no button and must read as idle, not as the first registered one.
  EXPECT_FALSE(input.GetButton(ButtonId{}));

  // An id can be taken before anything reports the button, so callers may resolve their ids up
  // front.
  const ButtonId late = input.FindButton("CrossHairRun");
  EXPECT_FALSE(input.GetButton(late));
  input.SetKey("LeftAlt", true);
  input.BeginFrame();
  // The opposite order works as well: setting by name creates the key, and a later lookup finds
  // that same key with its state.
  EXPECT_TRUE(input.GetKeyDown(input.FindKey("LeftAlt")));
}

TEST(InputState, AxesClampAndKeepTheirValue) {
  struct Row {
    float set;
    float expected;
  };
  // NaN needs its own handling, because comparisons with it are false and an ordinary clamp would
  // pass it through. It reads as 0, while 3 becomes 1 and -7 becomes -1.
  const Row rows[] = {{0.25f, 0.25f},
                      {3.0f, 1.0f},
                      {-7.0f, -1.0f},
                      {-1.0f, -1.0f},
                      {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const Row& row : rows) {
    InputState input;
    const AxisId horizontal = input.FindAxis("Horizontal");
    input.SetAxis(horizontal, row.set);
    EXPECT_EQ(input.GetAxis(horizontal), 0.0f) << "visible before the frame began";
    input.BeginFrame();
    EXPECT_EQ(input.GetAxis(horizontal), row.expected) << row.set;
    // No new value is set before this frame; an ordinary axis keeps its last one until it is told
    // otherwise.
    input.BeginFrame();
    EXPECT_EQ(input.GetAxis("Horizontal"), row.expected) << "held axes persist";
  }
}

TEST(InputState, PointerDeltasLastOneFrame) {
  // Nothing but the name marks these axes as deltas, so a renamed one would be clamped and held
  // like "Horizontal".
  for (const char* name : {"Mouse X", "Mouse Y", "Mouse ScrollWheel"}) {
    SCOPED_TRACE(name);
    InputState input;
    const AxisId axis = input.FindAxis(name);
    input.SetAxis(axis, 12.5f);
    input.BeginFrame();
    EXPECT_EQ(input.GetAxis(axis), 12.5f) << "deltas are not clamped";
    input.BeginFrame();
    EXPECT_EQ(input.GetAxis(axis), 0.0f) << "no movement this frame";

    // The sum starts from zero in each frame: 2 - 5 = -3. If the earlier 12.5 were still there,
    // the result would be 9.5.
    input.AddAxis(axis, 2.0f);
    input.AddAxis(axis, -5.0f);
    input.BeginFrame();
    EXPECT_EQ(input.GetAxis(axis), -3.0f) << "motion events of one frame add up";
    input.SetAxis(axis, 1.0f);
    input.SetAxis(axis, 4.0f);
    input.BeginFrame();
    EXPECT_EQ(input.GetAxis(axis), 4.0f) << "a set replaces";
  }
}

}  // namespace
}  // namespace sc
