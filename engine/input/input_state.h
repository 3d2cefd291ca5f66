// The input the game reads: named axes, buttons and keys, set by whoever drives the run (the
// desktop front end from device events, the headless runner from a play script).
//
// Names resolve once, at set-up: Find* returns a small id, registering a name it has not
// seen (an unknown name simply reads as 0 / not held until something sets it). Per-frame
// reads and writes take ids and neither allocate nor look anything up.
//
// Frames: setters may be called at any time; what they set becomes visible at the next
// BeginFrame, which the frame loop calls once per frame before game code. Reads are stable
// for the whole frame. A button or key that went down and up again between two BeginFrames
// is not lost: it reads as pressed (Down and held) on one frame and released (Up) on the next.
//
// Axes are -1..1 (setters clamp) except the pointer deltas "Mouse X", "Mouse Y" and
// "Mouse ScrollWheel", which are unclamped movement since the last frame and read 0 on a
// frame nobody set them for. Names are case-sensitive. Not thread-safe: one thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

enum class AxisId : std::uint16_t {};
enum class ButtonId : std::uint16_t {};
enum class KeyId : std::uint16_t {};

class InputState {
 public:
  // Set-up: name to id, registering new names. Ids stay valid for the object's life.
  AxisId FindAxis(std::string_view name);
  ButtonId FindButton(std::string_view name);
  KeyId FindKey(std::string_view name);

  // Per frame, by id.
  float GetAxis(AxisId id) const;
  bool GetButton(ButtonId id) const { return Read(buttons_, Index(id)).held; }
  bool GetButtonDown(ButtonId id) const { return Read(buttons_, Index(id)).down; }
  bool GetButtonUp(ButtonId id) const { return Read(buttons_, Index(id)).up; }
  bool GetKey(KeyId id) const { return Read(keys_, Index(id)).held; }
  bool GetKeyDown(KeyId id) const { return Read(keys_, Index(id)).down; }
  bool GetKeyUp(KeyId id) const { return Read(keys_, Index(id)).up; }

  // Absolute axes take the value (clamped to -1..1, NaN as 0); pointer deltas replace the
  // movement gathered for the next frame, AddAxis accumulates it (several motion events).
  void SetAxis(AxisId id, float value);
  void AddAxis(AxisId id, float delta);
  void SetButton(ButtonId id, bool down) { Write(buttons_, Index(id), down); }
  void SetKey(KeyId id, bool down) { Write(keys_, Index(id), down); }

  // Frame loop: publishes everything set since the previous call.
  void BeginFrame();

  // By name, for set-up code, scripts and tests (a lookup per call). Reads of a name never
  // registered give 0 / false; writes register it.
  float GetAxis(std::string_view name) const;
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  bool GetKey(std::string_view name) const;
  bool GetKeyDown(std::string_view name) const;
  bool GetKeyUp(std::string_view name) const;
  void SetAxis(std::string_view name, float value) { SetAxis(FindAxis(name), value); }
  void SetButton(std::string_view name, bool down) { SetButton(FindButton(name), down); }
  void SetKey(std::string_view name, bool down) { SetKey(FindKey(name), down); }

 private:
  struct Axis {
    std::string name;
    bool isDelta = false;
    float pending = 0;
    float value = 0;
  };
  // One button or key. `target` is the latest state set; `bounced` records that it left
  // the visible state and came back before the frame saw it.
  struct Switch {
    std::string name;
    bool target = false;
    bool bounced = false;
    bool held = false;
    bool down = false;
    bool up = false;
  };

  template <class Id>
  static std::size_t Index(Id id) {
    return static_cast<std::size_t>(id);
  }
  static const Switch& Read(const std::vector<Switch>& list, std::size_t index);
  static void Write(std::vector<Switch>& list, std::size_t index, bool down);
  static std::size_t FindSwitch(std::vector<Switch>& list, std::string_view name);
  static const Switch* LookUp(const std::vector<Switch>& list, std::string_view name);

  std::vector<Axis> axes_;
  std::vector<Switch> buttons_;
  std::vector<Switch> keys_;
};

}  // namespace sc
