// GamePlayMissions: the gang city's mission director. This holds what vehicle switching
// keeps it told of (the current vehicle, whether the player drives it, the on-foot figure),
// the mission flags it reads, the street traffic root and the trigger groups of each vehicle
// kind; the phone, the menus and the mission runs build on these.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class GamePlayMissions : public sc::Component {
  SC_COMPONENT(GamePlayMissions, sc::Component)

 public:
  inline static sc::Ref<GamePlayMissions> instance;

  sc::Ref<sc::SceneObject> Player;
  sc::Ref<sc::SceneObject> TPSPlayer;
  sc::Ref<sc::SceneObject> Traffic;
  sc::Ref<sc::SceneObject> BikeMissionTriggers;
  sc::Ref<sc::SceneObject> CarMissionTriggers;
  sc::Ref<sc::SceneObject> AmbulanceTriggers;
  sc::Ref<sc::SceneObject> FireTruckTriggers;
  sc::Ref<sc::SceneObject> TPSPlayerTriggers;
  sc::Ref<sc::SceneObject> PoliceTriggers;
  bool Mission = false;
  bool GarageMission = false;
  bool IsDriving = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Finds the street traffic root, "TrafficHolder", a second after the scene starts.
  void FindTraffic();

  static void Describe(sc::TypeBuilder<GamePlayMissions>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, Player);
    SC_FIELD(t, TPSPlayer);
    SC_FIELD(t, Traffic);
    SC_FIELD(t, BikeMissionTriggers);
    SC_FIELD(t, CarMissionTriggers);
    SC_FIELD(t, AmbulanceTriggers);
    SC_FIELD(t, FireTruckTriggers);
    SC_FIELD(t, TPSPlayerTriggers);
    SC_FIELD(t, PoliceTriggers);
    SC_FIELD(t, Mission);
    SC_FIELD(t, GarageMission);
    SC_FIELD(t, IsDriving);
    SC_OP(t, FindTraffic);
  }
};

}  // namespace sc::game
