/*
 * Stores an animator's parameters under hashed ids, resolves state and transition names to
 * indices, and enters states. Rebuild turns the public lists into nextOf_ and links_; Awake runs
 * it, and Play repeats it when the number of states has changed. OnEnable enters the entry state
 * and then joins the world's AnimatorService, which OnDisable leaves again.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/animator_service.h"

namespace sc {
int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    // This is 32-bit FNV-1a. The unsigned cast keeps bytes above 127 from being sign-extended,
    // which would change the hash.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// ---- Parameters

Animator::Param& Animator::Touch(int id, ParamKind kind) {
  for (Param& p : params_) {
    if (p.id == id) return p;
  }
  // The kind is fixed by the first setter to use the id. The returned reference lasts only until
  // params_ grows again, so callers write through it at once.
  params_.push_back(Param{id, kind});
  return params_.back();
}

const Animator::Param* Animator::FindParam(int id) const {
  for (const Param& p : params_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

void Animator::SetBool(int id, bool value) { Touch(id, ParamKind::Bool).b = value; }
void Animator::SetFloat(int id, float value) { Touch(id, ParamKind::Float).f = value; }
void Animator::SetInteger(int id, int value) { Touch(id, ParamKind::Int).i = value; }
void Animator::SetTrigger(int id) { Touch(id, ParamKind::Trigger).b = true; }

void Animator::ResetTrigger(int id) {
  // Searches without Touch, so resetting an unknown id adds no parameter.
  for (Param& p : params_) {
    if (p.id == id) p.b = false;
  }
}

bool Animator::GetBool(int id) const {
  const Param* p = FindParam(id);
  return p && p->b;
}

float Animator::GetFloat(int id) const {
  const Param* p = FindParam(id);
  return p ? p->f : 0.0f;
}

int Animator::GetInteger(int id) const {
  const Param* p = FindParam(id);
  return p ? p->i : 0;
}

// ---- States

int Animator::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return kNoState;
}

const std::string& Animator::CurrentStateName() const {
  static const std::string kNone;
  return current_ >= 0 && current_ < static_cast<int>(states.size()) ? states[current_].name
                                                                     : kNone;
}

float Animator::NormalizedTime() const {
  if (current_ < 0) return 0;
  double len = states[current_].length;
  if (len <= 0) return 1;
  // With 2 finished loops and 0.5 s into a 2 s clip this gives 2.25. The cap stops a time past the
  // end from counting as more than one loop.
  return static_cast<float>(loops_ + std::fmin(time_ / len, 1.0));
}

void Animator::Rebuild() {
  nextOf_.assign(states.size(), kNoState);
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].next.empty()) continue;
    nextOf_[i] = FindState(states[i].next);
    if (nextOf_[i] < 0)
      Log::Warning("Animator: state " + states[i].name + " has an unknown next state " +
                   states[i].next);
  }
  links_.clear();
  // Counts the source list, not links_, which is shorter when transitions with unknown names are
  // dropped below.
  builtTransitions_ = transitions.size();
  for (const AnimatorTransition& t : transitions) {
    bool any = t.from.empty() || t.from == "Any";
    int from = any ? kNoState : FindState(t.from);
    int to = FindState(t.to);
    // "Any" and an unknown name both give -1, so the flag is needed to tell them apart.
    if ((!any && from < 0) || to < 0) {
      Log::Warning("Animator: a transition names an unknown state (" + t.from + " -> " + t.to +
                   ")");
      continue;
    }
    links_.push_back({from, to, StringToHash(t.parameter), t.value});
  }
  if (current_ >= static_cast<int>(states.size())) current_ = kNoState;
}

void Animator::EnterState(int index) {
  current_ = index;
  time_ = 0;
  // A lower bound below 0 leaves time 0 itself inside the first window, so an event at 0 is not
  // passed over.
  prev_ = -1;
  loops_ = 0;
  ended_ = false;
  // Moves on even when the same state is entered again, so Unchanged can detect a restart too.
  ++serial_;
}

void Animator::Play(const std::string& stateName) {
  if (!IsActiveAndEnabled()) {
    Log::Warning("Animator.Play(" + stateName + "): the animator on " + Object().Path() +
                 " is not active");
    return;
  }
  if (nextOf_.size() != states.size()) Rebuild();
  int index = FindState(stateName);
  if (index < 0) {
    Log::Warning("Animator.Play: " + Object().Path() + " has no state " + stateName);
    return;
  }
  EnterState(index);
}

// ---- Lifecycle

void Animator::Awake() { Rebuild(); }

int Animator::EntryIndex() const {
  if (states.empty()) return kNoState;
  int entry = entryState.empty() ? 0 : FindState(entryState);
  if (entry >= 0) return entry;
  Log::Warning("Animator on " + Object().Path() + ": no entry state " + entryState + ", using " +
               states.front().name);
  return 0;
}

void Animator::OnEnable() {
  // Without states this enters kNoState. It happens even when the world has no service to join.
  EnterState(EntryIndex());
  service_ = GetAnimators(GetWorld());
  if (service_) {
    service_->Add(*this);
  } else {
    Log::Warning("Animator on " + Object().Path() + ": this world has no animator service");
  }
}

void Animator::OnDisable() {
  if (service_) service_->Remove(*this);
  service_ = nullptr;
}

}  // namespace sc
