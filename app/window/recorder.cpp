/*
 * Builds the script as one growing string. Each input call first goes through CatchUp, which
 * closes the frames counted since the last write, so input lands after the frames that came before
 * it. Pointer movement waits in deltas_ until those frames are written, or until Text appends it
 * to a copy, while other input is written at once.
 */
#include "app/window/recorder.h"

#include <cstdio>
#include <fstream>

namespace sc::app {

Recorder::Recorder(std::string header) {
  text_ = "# Recorded in the steelcity window; replay with steelcity run --headless --script.\n";
  if (!header.empty()) text_ += header + "\n";
}

std::string Recorder::Token(const std::string& name) {
  if (name.find_first_of(" \t\"\\#") == std::string::npos && !name.empty()) return name;
  return Quoted(name);
}

std::string Recorder::Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string Recorder::FormatFloat(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
}

void Recorder::FlushDeltas(std::string& out) const {
  for (const auto& [name, sum] : deltas_) {
    out += "axis " + Token(name) + " " + FormatFloat(sum) + "\n";
  }
}

// Closes the group of the frames stepped since the last line: its pointer movement first,
// then the frames themselves.
void Recorder::CatchUp() {
  // Movement of 2 and then 3 on Mouse X, two steps and a button press put axis "Mouse X" 5 and
  // frames 2 ahead of the button line.
  if (frame_ == written_) return;
  FlushDeltas(text_);
  deltas_.clear();
  text_ += "frames " + std::to_string(frame_ - written_) + "\n";
  written_ = frame_;
}

bool Recorder::IsPointerDelta(const std::string& name) {
  return name == "Mouse X" || name == "Mouse Y" || name == "Mouse ScrollWheel";
}

void Recorder::Axis(const std::string& name, float value) {
  CatchUp();
  if (IsPointerDelta(name)) {
    deltas_[name] = value;
    return;
  }
  auto it = axes_.find(name);
  // A repeat of the last value adds no line, but an axis's first value is written even when it is
  // 0.
  if (it != axes_.end() && it->second == value) return;
  axes_[name] = value;
  text_ += "axis " + Token(name) + " " + FormatFloat(value) + "\n";
}

void Recorder::AxisDelta(const std::string& name, float delta) {
  CatchUp();
  deltas_[name] += delta;
}

void Recorder::Button(const std::string& name, bool down) {
  Line("button " + Token(name) + (down ? " down" : " up"));
}

void Recorder::Key(const std::string& name, bool down) {
  Line("key " + Token(name) + (down ? " down" : " up"));
}

void Recorder::Click(const std::string& path) { Line("click " + Token(path)); }

void Recorder::Line(const std::string& line) {
  CatchUp();
  text_ += line + "\n";
}

std::string Recorder::Text() const {
  // Works on a copy, so recording can go on after a save in mid-session.
  std::string out = text_;
  FlushDeltas(out);
  if (frame_ > written_) out += "frames " + std::to_string(frame_ - written_) + "\n";
  return out;
}

bool Recorder::Save(const std::string& path, std::string& error) const {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return error = "cannot write " + path, false;
  file << Text();
  // Buffered bytes may fail only when they are flushed, so the stream is closed before the second
  // check.
  file.close();
  if (!file) return error = "cannot write " + path, false;
  return true;
}

}  // namespace sc::app
