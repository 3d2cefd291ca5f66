// The inspector (F1): the object tree of the loaded scenes (persistent objects marked,
// hidden ones greyed), the selected object's flags and transform, each component with its
// registered fields live and editable and its operations callable with a click (with an
// argument box when one is taken), the preference store as a table, and the recent log.
// Edits and calls that a play script can express go into the recording (`set`, `call`,
// `move`); the rest are noted as comments.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/window/input_sink.h"
#include "engine/core/handle.h"
#include "engine/scene/runtime.h"

namespace sc::app {

class Inspector {
 public:
  Inspector(Runtime& runtime, InputSink& sink) : rt_(runtime), sink_(sink) {}

  // Inside an ImGui frame.
  void Draw(float screenWidth, float screenHeight);
  void RememberLog(const std::string& line);
  // The mouse was over the inspector in the last Draw.
  bool PointerOver() const { return pointerOver_; }
  // The player turned debug drawing on (trigger outlines, axis crosses, the ground grid,
  // the frame time); off until then.
  bool DebugDrawing() const { return debugDrawing_; }

 private:
  void DrawTree(SceneObject& o);
  void DrawSelected();
  void DrawObjectHeader(SceneObject& o);
  void DrawComponent(Component& c, int index);
  void DrawFields(Component& c);
  void DrawOps(Component& c);
  void CallOp(Component& c, const OpInfo& op, const std::string* arg);
  void DrawPrefs();
  void DrawLog();

  Runtime& rt_;
  InputSink& sink_;
  Ref<SceneObject> selected_;
  std::map<const OpInfo*, std::string> argText_;  // operation argument boxes
  std::deque<std::string> log_;
  std::vector<const FieldInfo*> fields_;
  bool pointerOver_ = false;
  bool debugDrawing_ = false;
};

}  // namespace sc::app
