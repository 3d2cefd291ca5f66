// Enemy cars and what hurts them: particle hits by tag, the health bar, the kill reported
// once; the street graph the traffic drives and the traffic's way through it.
#include <cmath>
#include <set>
#include <utility>

#include "game/robot_city/city_street_grid.h"
#include "game/robot_city/enemy_car.h"
#include "game/robot_city/player_particle_collision.h"
#include "game/robot_city/traffic_car_driver.h"
#include "packages/car_physics/car_ai_controller.h"
#include "packages/car_physics/car_controller.h"
#include "tests/game/robot_city/main_manager_world.h"

namespace sc::game::testing {
namespace {

class EnemyCars : public MainManagerWorld {
 protected:
  EnemyCar& Enemy(const char* tag) {
    SceneObject& o = world.CreateObject("Enemy");
    o.SetTag(tag);
    SceneObject& bar = world.CreateObject("Bar");
    bar.SetParent(&o);
    EnemyCar* car = o.AddComponent<EnemyCar>();
    car->healthBar = &bar;
    return *car;
  }
};

TEST_F(EnemyCars, ParticlesHurtOnlyTaggedEnemyCars) {
  Manager();
  struct Row {
    const char* tag;
    bool enemyCar;
    float healthAfter;
  };
  // Tag and component vary separately: an EnemyCar tagged TrafficCar keeps its 100 health, and an
  // object tagged Enemy without the component must be tolerated. One hit takes 10. The -1 is not
  // compared, as that row leaves the loop body early.
  const Row rows[] = {{"Enemy", true, 90}, {"TrafficCar", true, 100}, {"Enemy", false, -1}};
  SceneObject& weapon = world.CreateObject("FlameThrower");
  auto* particles = weapon.AddComponent<PlayerParticleCollision>();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tag);
    if (!row.enemyCar) {
      SceneObject& robot = world.CreateObject("EnemyRobot");
      robot.SetTag(row.tag);
      particles->OnParticleCollision(robot);  // nothing to hurt, nothing breaks
      continue;
    }
    EnemyCar& car = Enemy(row.tag);
    particles->OnParticleCollision(car.Object());
    EXPECT_FLOAT_EQ(car.currentHealth, row.healthAfter);
  }
}

TEST_F(EnemyCars, TheBarShrinksWithHealthAndTheKillCountsOnce) {
  MainManager& m = Manager();
  EnemyCar& car = Enemy("Enemy");
  Seconds(0.1);
  car.EnemyCarHealthHandler(25);
  EXPECT_NEAR(car.healthBar->LocalScale().x, car.barWidth * 0.75f, 1e-4f);
  EXPECT_EQ(m.levelFlow.pointsScored, 0);
  // The weapon package's guns hit it as any damage receiver.
  car.ReceiveDamage({75, nullptr});
  // 25 and 75 add up to exactly 100, so health reaching 0 is already a kill.
  EXPECT_TRUE(car.isDead);
  EXPECT_TRUE(car.isCalled);
  EXPECT_EQ(m.levelFlow.pointsScored, 100);
  EXPECT_FALSE(car.healthBar->ActiveSelf());
  car.EnemyCarHealthHandler(50);
  car.ReceiveDamage({50, nullptr});
  EXPECT_EQ(m.levelFlow.pointsScored, 100);
  // 4.9 s and then 0.2 s more bracket the 5 s delay. The last check looks the wreck up by tag
  // because car may no longer refer to a live object.
  Seconds(4.9);
  EXPECT_TRUE(car.Object().ActiveSelf());
  Seconds(0.2);
  EXPECT_EQ(world.FindWithTag("Enemy"), nullptr) << "the wreck is gone 5 s after the kill";
}

class Streets : public ::testing::Test {
 protected:
  Streets() {
    SceneObject& o = world.CreateObject("Streets");
    grid = o.AddComponent<CityStreetGrid>();
    // The same list serves both axes, giving 3 by 3 crossings 60 m apart; node {1, 1} lies at x
    // 60, z 60.
    grid->streets = {0, 60, 120};
    grid->laneOffset = 3;
  }
  World world;
  CityStreetGrid* grid = nullptr;
};

TEST_F(Streets, CarsTurnWhereTheirLanesMeet) {
  const StreetNode south{1, 0}, centre{1, 1}, north{1, 2}, east{2, 1}, west{0, 1};
  struct Row {
    const char* what;
    StreetNode to;
    Vec3 turn;
  };
  // Northbound up the middle street: its lane is 3 m east of the centre line.
  const Row rows[] = {{"straight on", north, {63, 0, 60}},
                      {"right, the near corner", east, {63, 0, 57}},
                      {"left, across the crossing", west, {63, 0, 63}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // With lanes 3 m right of the centre line, northbound runs at x 63, eastbound at z 57 and
    // westbound at z 63. A turn lies where the incoming and outgoing lanes cross, so going east
    // gives (63, 57).
    const Vec3 p = grid->TurnPoint(south, centre, row.to);
    EXPECT_NEAR(p.x, row.turn.x, 1e-4f);
    EXPECT_NEAR(p.z, row.turn.z, 1e-4f);
  }
  int picks = 0;
  for (int pick = 0; pick < 3; ++pick) {
    // With south barred three ways remain at the centre, so pick % n tries each once; picks
    // reaches 3 when none leaves the grid.
    const StreetNode next = grid->NextNode(centre, south, [pick](int n) { return pick % n; });
    EXPECT_FALSE(next == south) << "never straight back";
    picks += grid->Contains(next);
  }
  EXPECT_EQ(picks, 3);
  // n - 1 asks for the last choice; with {1, 0} barred the corner has one neighbour left, so n is
  // 1 and the index 0.
  const StreetNode corner = grid->NextNode({0, 0}, {1, 0}, [](int n) { return n - 1; });
  EXPECT_TRUE(corner == (StreetNode{0, 1})) << "a corner crossing has one way on";
}

TEST_F(Streets, TrafficDrivesCrossingToCrossingOnTheStreets) {
  SceneObject& car = world.CreateObject("TrafficCar");
  car.SetParent(&grid->Object());
  car.SetPosition({63, 0, 30});  // northbound, mid-block
  car.AddComponent<pkg::CarController>();
  car.AddComponent<pkg::CarAIController>()->cruiseSpeed = 40;
  auto* driver = car.AddComponent<TrafficCarDriver>();
  std::set<std::pair<int, int>> visited;
  StreetNode last{-1, -1};
  StreetNode beforeLast{-1, -1};
  float offStreet = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    world.Step(0.02);
    const Vec3 p = car.Position();
    // remainder() gives the signed distance to the nearest multiple of 60, and the smaller of the
    // two axes is the distance from the nearest street line: 3 at (63, 30), but 30 in the middle
    // of a block.
    const float dx = std::fabs(std::remainder(p.x, 60.0f));
    const float dz = std::fabs(std::remainder(p.z, 60.0f));
    offStreet = std::fmax(offStreet, std::fmin(dx, dz));
    const StreetNode heading = driver->Heading();
    if (!(heading == last)) {
      // A heading equal to the one before last means the car went from A to B and back to A. The
      // {-1, -1} start values match no crossing, so the first headings pass.
      EXPECT_FALSE(heading == beforeLast) << "turned back at a crossing";
      beforeLast = last;
      last = heading;
      visited.insert({heading.x, heading.z});
    }
  }
  EXPECT_GE(visited.size(), 4u) << "it keeps driving on";
  EXPECT_LT(offStreet, 8) << "it keeps to the streets";
}

}  // namespace
}  // namespace sc::game::testing
