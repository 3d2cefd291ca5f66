/*
 * Checks that recorded input comes out as a script that ParseScriptText can read back. Input is
 * written ahead of the count of frames that follow it, and FrameStepped calls with no input
 * between them merge into one count. Text also shows input that no frame has seen yet. InputSink
 * feeds the same change to the live state and to the recorder.
 */
#include "app/window/recorder.h"

#include <gtest/gtest.h>

#include "app/headless/script.h"
#include "app/window/input_sink.h"

namespace sc::app {
namespace {

// The body of a recording, without its comment header.
std::string Body(const Recorder& r) {
  std::string text = r.Text();
  std::string out;
  size_t at = 0;
  // Each line, the last one included, is taken to end in a newline, since the search resumes one
  // past it.
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    std::string line = text.substr(at, end - at);
    // A # counts only at the start of a line, so one inside a command stays. The #! line is
    // dropped as well, which is why the test of the scene option looks in Text.
    if (line.rfind("#", 0) != 0) out += line + "\n";
    at = end + 1;
  }
  return out;
}

TEST(Recorder, GroupsInputByTheFrameThatFirstSeesIt) {
  Recorder r("#! --scene Showcase");
  r.Button("Fire1", true);  // before the first frame
  r.FrameStepped();
  r.FrameStepped();
  r.Axis("Horizontal", 1);
  r.Axis("Horizontal", 1);  // no change, no line
  r.Key("Left Shift", true);
  r.Key("Left Shift", false);  // a press inside one frame keeps both lines, in order
  r.FrameStepped();
  r.Click("Canvas/Main Menu/Play");
  r.FrameStepped();
  r.FrameStepped();
  EXPECT_EQ(Body(r),
            "button Fire1 down\n"
            "frames 2\n"
            "axis Horizontal 1\n"
            "key \"Left Shift\" down\n"
            "key \"Left Shift\" up\n"
            "frames 1\n"
            "click \"Canvas/Main Menu/Play\"\n"
            "frames 2\n");
  EXPECT_NE(r.Text().find("#! --scene Showcase\n"), std::string::npos);
}

TEST(Recorder, PointerMovementOfOneFrameBecomesOneLineWithItsSum) {
  Recorder r;
  r.AxisDelta("Mouse X", 0.1f);
  r.AxisDelta("Mouse X", 0.2f);
  r.AxisDelta("Mouse Y", -0.5f);
  r.FrameStepped();
  // A frame without movement writes no axis line of zero; it just raises the count to 2.
  r.FrameStepped();
  r.AxisDelta("Mouse X", 0.3f);
  r.Axis("Mouse X", 2.0f);  // a script's axis replaces the frame's movement, as InputState does
  r.FrameStepped();
  r.Button("Fire1", true);
  float sum = 0.1f;
  sum += 0.2f;  // the same float additions InputState makes
  EXPECT_EQ(Body(r), "axis \"Mouse X\" " + Recorder::FormatFloat(sum) +
                         "\n"
                         "axis \"Mouse Y\" -0.5\n"
                         "frames 2\n"
                         "axis \"Mouse X\" 2\n"
                         "frames 1\n"
                         "button Fire1 down\n");
}

TEST(Recorder, WritesTokensTheScriptReaderReadsBack) {
  const std::string names[] = {"Mouse ScrollWheel", "say \"hi\"", "back\\slash", "#hash", "plain"};
  Recorder r;
  for (const std::string& n : names) r.Click(n);
  std::vector<ScriptLine> lines;
  std::string error;
  ASSERT_TRUE(ParseScriptText(r.Text(), lines, error)) << error;
  // The comment header yields no script lines, so five clicks give exactly five; this also guards
  // the indexing by i below.
  ASSERT_EQ(lines.size(), std::size(names));
  for (size_t i = 0; i < lines.size(); ++i) {
    // The token after the command is the name as written. Starting from the raw token keeps a name
    // that needed no quotes comparable even if Unquote leaves back untouched.
    std::string back = lines[i].tokens[1];
    Unquote(lines[i].tokens[1], back);
    EXPECT_EQ(back, names[i]);
  }
  for (float f : {0.1f, 1.0f / 3.0f, -123456.789f, 1e-7f}) {
    EXPECT_EQ(std::strtof(Recorder::FormatFloat(f).c_str(), nullptr), f) << "bit for bit";
  }
}

TEST(InputSink, SetsTheStateAndRecordsTheSameChange) {
  InputState state;
  Recorder recorder;
  InputSink sink(state, &recorder);
  auto fire = sink.Button("Fire1");
  auto look = sink.Axis("Mouse X");
  sink.SetButton(fire, true);
  sink.AddAxis(look, 1.5f);
  sink.AddAxis(look, 0);  // no movement, nothing to record
  // The state is read after BeginFrame, while the recorder's text has both lines without any
  // FrameStepped.
  state.BeginFrame();
  EXPECT_TRUE(state.GetButtonDown("Fire1"));
  EXPECT_FLOAT_EQ(state.GetAxis("Mouse X"), 1.5f);
  EXPECT_EQ(Body(recorder), "button Fire1 down\naxis \"Mouse X\" 1.5\n");
}

}  // namespace
}  // namespace sc::app
