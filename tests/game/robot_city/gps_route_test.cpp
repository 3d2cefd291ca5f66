// The GPS route and the map line over the navigation mesh.
#include "engine/render/line_renderer.h"
#include "game/robot_city/gps_handler.h"
#include "game/robot_city/gps_target.h"
#include "game/robot_city/map_line.h"
#include "tests/game/robot_city/robot_city_world.h"

namespace sc::game::testing {
namespace {

// Lifts the drawn line off the mesh, so a route left at its real heights would not match.
constexpr float kDrawHeight = 2.5f;

// Takes the points by value, so the caller's route keeps its own heights.
std::vector<Vec3> AtHeight(std::vector<Vec3> points, float y) {
  for (Vec3& p : points) p.y = y;
  return points;
}

// Places a body south and a goal north of the building and wires the GPS to start at the body. No
// target is set, so each test decides when routing begins.
class GpsRoute : public RobotCityWorld {
 protected:
  void SetUp() override {
    BuildCity();
    SceneObject& o = world.CreateObject("GPS");
    line = o.AddComponent<LineRenderer>();
    gps = o.AddComponent<GpsHandler>();
    gps->lineRenderer = line;
    gps->drawHeight = kDrawHeight;
    body = &At("Robot", kSouth);
    gps->From = body;
    goal = &At("Goal", kNorth);
  }

  LineRenderer* line = nullptr;
  GpsHandler* gps = nullptr;
  SceneObject* body = nullptr;
  SceneObject* goal = nullptr;
};

TEST_F(GpsRoute, DrawsTheCornersAroundTheBuildingAtDrawHeight) {
  EXPECT_EQ(GpsHandler::instance.Get(), gps);
  gps->target = goal;
  Frames(1);
  const std::vector<Vec3> corners = Route(kSouth, kNorth);
  // A straight route has two corners; at least three prove that the path bends, so the comparison
  // below covers more than its end points.
  ASSERT_GE(corners.size(), 3u) << "the building should bend the route";
  EXPECT_EQ(line->positions, AtHeight(corners, kDrawHeight));
  EXPECT_EQ(gps->points, line->positions);

  // The start follows the body every frame.
  const Vec3 moved{8, 0, 6};
  body->SetPosition(moved);
  Frames(1);
  EXPECT_EQ(line->positions, AtHeight(Route(moved, kNorth), kDrawHeight));
}

TEST_F(GpsRoute, UnreachableTargetLeavesThePreviousRoute) {
  gps->target = goal;
  Frames(1);
  const std::vector<Vec3> before = line->positions;
  // Without this check, two empty routes would compare equal and the test would prove nothing.
  ASSERT_FALSE(before.empty());
  // No path reaches this place. The GPS keeps its old line here, whereas Mapline empties its own
  // in the same case.
  goal->SetPosition(kIsland);
  Frames(3);
  EXPECT_EQ(line->positions, before);
  EXPECT_EQ(gps->points, before);
}

TEST_F(GpsRoute, WithoutATargetTheLastLineStaysUntilClearNavi) {
  gps->target = goal;
  Frames(1);
  const std::vector<Vec3> before = line->positions;
  gps->target = nullptr;
  // Moving the start would change the route if it were still being redrawn.
  body->SetPosition({8, 0, 6});
  Frames(3);
  EXPECT_EQ(line->positions, before);

  // The target is set again so that clearNavi has one to drop; the frames that follow show that
  // the route does not come back.
  gps->target = goal;
  gps->clearNavi();
  EXPECT_FALSE(gps->target);
  EXPECT_TRUE(gps->points.empty());
  EXPECT_EQ(line->PositionCount(), 0);
  Frames(2);
  EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(GpsRoute, DrawLineWorksBeforeTheFirstFrameAndSkipsAMissingStart) {
  // The goal is passed in directly and gps->target stays unset, so drawing by hand does not depend
  // on the followed target.
  gps->DrawLine(goal);
  EXPECT_EQ(line->positions, AtHeight(Route(kSouth, kNorth), kDrawHeight));
  const std::vector<Vec3> before = line->positions;
  gps->From = nullptr;
  gps->DrawLine(goal);
  gps->DrawLine(nullptr);
  EXPECT_EQ(line->positions, before);
}

// Sets up a hidden hanging point one unit above the player and a separate map line at height 7,
// leaving them unconnected for the tests to join or place.
class MapRoute : public RobotCityWorld {
 protected:
  void SetUp() override {
    BuildCity();
    player = &At("Robot", kSouth);
    point = &world.CreateObject("MapLinePoint", player);
    point->SetLocalPosition({0, 1, 0});
    point->SetActive(false);
    mapLine = &At("MapLine", {0, 7, 0});
    line = mapLine->AddComponent<LineRenderer>();
    map = mapLine->AddComponent<Mapline>();
  }

  SceneObject* player = nullptr;
  SceneObject* point = nullptr;
  SceneObject* mapLine = nullptr;
  LineRenderer* line = nullptr;
  Mapline* map = nullptr;
};

TEST_F(MapRoute, ActivePlayerHangsTheLineOnTheBodyAndItDrawsFromThere) {
  SceneObject& body = world.CreateObject("Hook", player);
  // The hook is filled in while hidden, because activating it is what shows the point and hangs
  // the line there.
  body.SetActive(false);
  auto* hook = body.AddComponent<activePlayer>();
  hook->mapLinePoint = point;
  hook->mapLine = mapLine;
  body.SetActive(true);
  EXPECT_TRUE(point->ActiveSelf());
  EXPECT_EQ(mapLine->Parent(), point);
  // The line drops its old place at height 7 and sits exactly on the point, so the route starts
  // from the player.
  EXPECT_EQ(mapLine->LocalPosition(), Vec3::Zero());

  map->target = &At("Goal", kNorth);
  Frames(1);
  // The test did not assign this field; the map line found the renderer on its own object.
  EXPECT_EQ(map->line.Get(), line);
  const std::vector<Vec3> corners = Route(mapLine->Position(), kNorth);
  ASSERT_GE(corners.size(), 3u);
  EXPECT_EQ(line->positions, corners);  // real heights, not flattened
}

TEST_F(MapRoute, UnreachableTargetEmptiesTheMapLine) {
  SceneObject& goal = At("Goal", kNorth);
  map->target = &goal;
  // Nothing hangs the line on the player here, so it is placed at the start by hand.
  mapLine->SetPosition(kSouth);
  Frames(1);
  ASSERT_GT(line->PositionCount(), 0);
  goal.SetPosition(kIsland);
  Frames(1);
  EXPECT_EQ(line->PositionCount(), 0);
}

}  // namespace
}  // namespace sc::game::testing

namespace sc::game::testing {
namespace {

// Mission destinations spawned at run time lead the GPS in their order, and the route is
// wiped once the last is passed.
class GpsDestinations : public GpsRoute {
 protected:
  // The destination is created hidden so that its order is set before it becomes active and can
  // compete for the route.
  GpsTarget* Destination(const char* name, Vec3 at, int order) {
    SceneObject& o = At(name, at);
    o.SetActive(false);
    auto* t = o.AddComponent<GpsTarget>();
    t->order = order;
    return t;
  }
};

TEST_F(GpsDestinations, TheRouteLeadsToTheFirstLiveDestinationAndIsWipedAfterTheLast) {
  GpsTarget* second = Destination("Second", kNorth, 2);
  GpsTarget* first = Destination("First", Vec3{8, 0, 20}, 1);
  // The later destination is activated first, so the result shows that order decides and not the
  // time of activation.
  second->Object().SetActive(true);
  first->Object().SetActive(true);
  Frames(1);
  EXPECT_EQ(gps->target.Get(), &first->Object());
  EXPECT_FALSE(line->positions.empty());

  world.Destroy(&first->Object());  // passed
  Frames(1);
  EXPECT_EQ(gps->target.Get(), &second->Object());

  // Hiding a destination counts as passing it, just as destroying one does.
  second->Object().SetActive(false);  // the mission ended
  Frames(1);
  EXPECT_EQ(gps->target.Get(), nullptr);
  // Losing the last destination wipes the line as well, unlike a target set to null by hand, which
  // leaves the old line standing.
  EXPECT_TRUE(line->positions.empty());
}

}  // namespace
}  // namespace sc::game::testing
