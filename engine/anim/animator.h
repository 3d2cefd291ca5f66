// Animators: a state machine over named states (see animator_data.h), driven by bool,
// float, int and trigger parameters, with animation events and IK goals.
//
// Each frame, after Update, the AnimatorService moves every enabled animator on an active
// object: parameter transitions (at most one per frame), then the state's time by the
// scaled frame time x speed (real time with updateMode UnscaledTime), firing the events
// whose time has passed, entering `next` when a non-looping clip ends. Then it raises
// OnAnimatorMove and, with ikPass on, OnAnimatorIK(0) on every component of the object.
// IK weights start each pass at 0: what OnAnimatorIK sets is what that pass records.
//
// Events call their operation on every component of the object that has it (as
// SendMessage does), looked up at the first firing and kept. An event callback may play
// another state, change parameters, or hide the object; the rest of that frame's events of
// the old state are then dropped. Callbacks must not edit `states` or `transitions`.
//
// Enabling the animator (or showing its object) starts the entry state from its beginning.
// Parameters keep their values across that. Play on a hidden or disabled animator logs a
// warning and does nothing. Parameters set by name hash the name; code that sets one every
// frame may keep the id from StringToHash.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_data.h"
#include "engine/core/core.h"

namespace sc {

class AnimatorService;

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class AnimatorUpdateMode { Normal, UnscaledTime };

}  // namespace sc

SC_ENUM_NAMES(sc::AvatarIKGoal, "LeftFoot", "RightFoot", "LeftHand", "RightHand");
SC_ENUM_NAMES(sc::AnimatorUpdateMode, "Normal", "UnscaledTime");

namespace sc {

struct IKGoalState {
  Vec3 position;
  Quat rotation;
  float positionWeight = 0;  // 0..1
  float rotationWeight = 0;  // 0..1
};

class Animator : public Component {
  SC_COMPONENT(Animator, Component)
 public:
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  // The state entered on enable (and when states arrive later); "" = the first state.
  std::string entryState;
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool ikPass = true;
  bool applyRootMotion = false;

  static int StringToHash(std::string_view name);

  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  // A trigger stays set until a transition consumes it or ResetTrigger clears it.
  void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);

  // Enters a state now, from its beginning. Unknown names log a warning.
  void Play(const std::string& stateName);
  // Calls the operation on the object's components, as an animation event would. Returns
  // the number of components called.
  int FireEvent(const std::string& operation);

  // "" when there are no states.
  const std::string& CurrentStateName() const;
  bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
  // Seconds into the current state's clip (within the current loop).
  float CurrentStateTime() const { return static_cast<float>(time_); }
  // Finished loops plus the share of the current one (a non-looping state stops at 1).
  float NormalizedTime() const;

  // IK goals and look-at, for OnAnimatorIK. Weights are clamped to 0..1.
  void SetIKPosition(AvatarIKGoal goal, Vec3 position);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotation(AvatarIKGoal goal, Quat rotation);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  Vec3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
  const IKGoalState& Goal(AvatarIKGoal goal) const { return goals_[Index(goal)]; }
  void SetLookAtPosition(Vec3 position) { lookAt_.position = position; }
  void SetLookAtWeight(float weight) { lookAt_.positionWeight = Clamp01(weight); }
  const IKGoalState& LookAt() const { return lookAt_; }
  // IK passes run so far.
  int IKPassCount() const { return ikPasses_; }

  // Re-reads `states` and `transitions` after code changed them. A change in the number of
  // states or transitions is noticed without it.
  void Rebuild();

  // ---- Used by the AnimatorService once per frame.
  void Tick(double scaledDelta, double realDelta);
  void BeginIKPass();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Animator>& t) {
    SC_FIELD(t, states);
    SC_FIELD(t, transitions);
    SC_FIELD(t, entryState);
    SC_FIELD(t, speed);
    SC_FIELD(t, updateMode);
    SC_FIELD(t, ikPass);
    SC_FIELD(t, applyRootMotion);
    SC_OP(t, Play);
    SC_OP(t, FireEvent);
    t.Op("SetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::SetTrigger));
    t.Op("ResetTrigger",
         static_cast<void (Animator::*)(const std::string&)>(&Animator::ResetTrigger));
  }

 private:
  enum class ParamKind { Float, Int, Bool, Trigger };
  struct Param {
    int id;
    ParamKind kind;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct Link {
    int from;  // state index, -1 = any
    int to;
    int parameter;
    bool value;
  };
  static constexpr int kNoState = -1;
  static size_t Index(AvatarIKGoal goal) { return static_cast<size_t>(goal) & 3u; }

  Param& Touch(int id, ParamKind kind);
  const Param* FindParam(int id) const;
  int FindState(std::string_view name) const;
  // The entry state, or the first when the entry is unknown; kNoState without states.
  int EntryIndex() const;
  void EnterState(int index);
  bool TakeTransition();
  void Advance(double dt);
  bool FireWindow(AnimatorState& state, double from, double to);
  int Dispatch(AnimationEvent& event);
  bool Unchanged(uint32_t serial) const { return serial == serial_ && IsActiveAndEnabled(); }

  std::vector<Param> params_;
  std::vector<Link> links_;
  std::vector<int> nextOf_;
  size_t builtTransitions_ = 0;
  AnimatorService* service_ = nullptr;
  int current_ = kNoState;
  double time_ = 0;
  double prev_ = -1;  // the window's lower bound; below 0 before the first update of a state
  int loops_ = 0;
  bool ended_ = false;
  uint32_t serial_ = 0;  // moves on at every state change
  IKGoalState goals_[4];
  IKGoalState lookAt_;
  int ikPasses_ = 0;
};

}  // namespace sc
