// Writes a window session's input as a play script that the headless runner replays to
// the same state: `frames N` between groups of input lines, each group applied before the
// frame that first saw it. Pointer deltas made during one frame become one `axis` line
// with their sum, because the runner's `axis` replaces the movement of the next frame.
// Floats are written with enough digits to read back bit for bit.
#pragma once

#include <map>
#include <string>

namespace sc::app {

class Recorder {
 public:
  // `header` goes first, as comment lines (e.g. "#! --scene Sandbox --seed 3").
  explicit Recorder(std::string header = {});

  // One game frame was stepped; later input belongs to the next one.
  void FrameStepped() { ++frame_; }
  long Frame() const { return frame_; }

  // An absolute axis takes the value; a pointer-delta axis ("Mouse X", "Mouse Y",
  // "Mouse ScrollWheel") replaces the movement gathered for the next frame, as InputState does.
  void Axis(const std::string& name, float value);
  void AxisDelta(const std::string& name, float delta);
  static bool IsPointerDelta(const std::string& name);
  void Button(const std::string& name, bool down);
  void Key(const std::string& name, bool down);
  void Click(const std::string& path);
  // Any other script line, verbatim ("focus lost", "pause", "set pref ...").
  void Line(const std::string& line);

  // The script so far, closed with the frames still owed.
  std::string Text() const;
  bool Save(const std::string& path, std::string& error) const;

  // A script token for an input name or path: quoted when it holds spaces or quotes.
  static std::string Token(const std::string& name);
  static std::string FormatFloat(float value);
  // A script string literal, always quoted (so "12" stays a string).
  static std::string Quoted(const std::string& text);

 private:
  void CatchUp();
  void FlushDeltas(std::string& out) const;

  std::string text_;
  long frame_ = 0;
  long written_ = 0;
  std::map<std::string, float> deltas_;  // pointer movement of the frame being gathered
  std::map<std::string, float> axes_;    // last absolute value written per axis
};

}  // namespace sc::app
