// CoinsGenerator: the robot city's coin-effect hook. The scene manager calls Add after each
// coin gain while an instance exists; the call has no effect of its own yet.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class CoinsGenerator : public sc::Component {
  SC_COMPONENT(CoinsGenerator, sc::Component)

 public:
  inline static sc::Ref<CoinsGenerator> instance;

  void Awake() override { instance = this; }
  void Start() override {
    if (!instance) instance = this;
  }
  void Add() {}

  static void Describe(sc::TypeBuilder<CoinsGenerator>& t) {
    SC_STATIC(t, instance);
    SC_OP(t, Add);
  }
};

}  // namespace sc::game
