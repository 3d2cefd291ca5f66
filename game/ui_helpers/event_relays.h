// Helpers that raise scene-bound event lists when their object is shown or hidden.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/ui_event_binding.h"

namespace sc::game {

// Raises `OnEnableEvent` on every enable and `OnDisableEvent` on every disable.
class EnableObjects : public sc::Component {
  SC_COMPONENT(EnableObjects, sc::Component)

 public:
  std::vector<sc::UiEventBinding> OnEnableEvent;
  std::vector<sc::UiEventBinding> OnDisableEvent;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(sc::TypeBuilder<EnableObjects>& t) {
    SC_FIELD(t, OnEnableEvent);
    SC_FIELD(t, OnDisableEvent);
  }
};

// Raises `_onEnable` on every enable and `_onDisable` on every disable.
class OnEnableandDisable : public sc::Component {
  SC_COMPONENT(OnEnableandDisable, sc::Component)

 public:
  std::vector<sc::UiEventBinding> _onEnable;
  std::vector<sc::UiEventBinding> _onDisable;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(sc::TypeBuilder<OnEnableandDisable>& t) {
    SC_FIELD(t, _onEnable);
    SC_FIELD(t, _onDisable);
  }
};

}  // namespace sc::game
