// Small components shared by the core tests: they record their callbacks in a journal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace sc::test {

// One vector for every source file that includes this header, because the static lives in an
// inline function. Nothing here empties it, so entries carry over between tests in a process until
// a caller clears it.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Recorder : public Component {
  SC_COMPONENT(Recorder, Component)
 public:
  std::string label = "r";
  bool hideSelfOnEnable = false;
  bool disableSelfOnStart = false;
  int updates = 0;
  int fixedUpdates = 0;

  void Note(const char* what) { Journal().push_back(label + "." + what); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override {
    Note("OnEnable");
    // Runs after the note, so OnEnable is in the journal before anything the deactivation adds.
    if (hideSelfOnEnable) Object().SetActive(false);
  }
  void Start() override {
    Note("Start");
    if (disableSelfOnStart) SetEnabled(false);
  }
  void Update() override {
    ++updates;
    Note("Update");
  }
  // Counted but not journalled, so the number of physics ticks in a frame does not disturb the
  // recorded order.
  void FixedUpdate() override { ++fixedUpdates; }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Ping() { Note("Ping"); }

  static void Describe(TypeBuilder<Recorder>& t) {
    // Only these two fields can be set by name; disableSelfOnStart and the counters are reached
    // from C++.
    SC_FIELD(t, label);
    SC_FIELD(t, hideSelfOnEnable);
    SC_OP(t, Ping);
  }
};

// Only Awake and Start: never in a per-frame list.
class Quiet : public Component {
  SC_COMPONENT(Quiet, Component)
 public:
  int starts = 0;
  void Start() override { ++starts; }
};

}  // namespace sc::test
