// A World for the robot city's tests: physics, input and a navigation mesh built from a
// walkable 40 m yard with a building in the middle (so a route across it has to bend) and a
// separate island that no route reaches. Frames are one physics tick, 0.02 s.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/core.h"
#include "engine/nav/nav_area.h"
#include "engine/nav/nav_service.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/runtime_services.h"
#include "game/robot_city/gps_handler.h"

namespace sc::game::testing {

inline constexpr double kFrame = 0.02;
// Either side of the building, and out on the island.
inline constexpr Vec3 kSouth{20, 0, 6};
inline constexpr Vec3 kNorth{20, 0, 34};
inline constexpr Vec3 kIsland{65, 0, 5};

class RobotCityWorld : public ::testing::Test {
 protected:
  RobotCityWorld() {
    GpsHandler::instance = nullptr;
    world.AddService(std::make_unique<InputService>());
    InstallPhysics(world);
    nav = &InstallNavigation(world);
  }
  ~RobotCityWorld() override { GpsHandler::instance = nullptr; }

  void BuildCity() {
    Area("yard", {20, -0.5f, 20}, {40, 1, 40}, NavAreaKind::Walkable);
    Area("island", {65, -0.5f, 5}, {10, 1, 10}, NavAreaKind::Walkable);
    Area("building", {20, 1.5f, 20}, {12, 3, 6}, NavAreaKind::Obstacle);
    ASSERT_TRUE(nav->Rebuild(world));
  }
  SceneObject& At(const char* name, Vec3 position) {
    SceneObject& o = world.CreateObject(name);
    o.SetPosition(position);
    return o;
  }
  // What the mesh itself says about a route, for comparison.
  std::vector<Vec3> Route(Vec3 from, Vec3 to) {
    NavPath path;
    NavigationService::CalculatePath(world, from, to, path);
    return path.Corners();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }

  World world;
  NavigationService* nav = nullptr;

 private:
  void Area(const char* name, Vec3 center, Vec3 size, NavAreaKind kind) {
    SceneObject& o = world.CreateObject(name);
    o.SetActive(false);
    o.SetPosition(center);
    o.AddComponent<BoxCollider>()->size = size;
    o.AddComponent<NavArea>()->kind = kind;
    o.SetActive(true);
  }
};

}  // namespace sc::game::testing
