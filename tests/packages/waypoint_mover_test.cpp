// The waypoint mover: a path walked at its speed, facing the way it goes, stopping at the end
// or going round again; no path, or a path of one point, holds still.
#include "packages/waypoint_mover/waypoint_mover.h"
#include "stand_in_test_world.h"

namespace sc::pkg::test {
namespace {

class WaypointTest : public StandInWorld {
 protected:
  PathManager& Path(std::initializer_list<Vec3> points) {
    auto* path = world.CreateObject("path").AddComponent<PathManager>();
    for (Vec3 p : points) {
      SceneObject& w = world.CreateObject("waypoint");
      w.SetPosition(p);
      path->waypoints.emplace_back(&w);
    }
    return *path;
  }
  SceneObject& mover = world.CreateObject("dragon");
};

TEST_F(WaypointTest, WalksThePathAndStopsAtItsEnd) {
  PathManager& path = Path({{0, 5, 0}, {0, 5, 10}, {10, 5, 10}});
  auto* move = mover.AddComponent<SplineMove>();
  move->speed = 10;
  move->SetPath(&path);
  EXPECT_EQ(mover.Position(), (Vec3{0, 5, 0})) << "starts on the first waypoint";
  Seconds(0.5);
  EXPECT_NEAR(mover.Position().z, 5, 0.25f);
  EXPECT_NEAR(mover.EulerAngles().y, 0, 0.5f) << "faces the way it goes";
  Seconds(3);
  EXPECT_NEAR(mover.Position().x, 10, 1e-3f);
  EXPECT_NEAR(mover.Position().z, 10, 1e-3f);
  EXPECT_EQ(move->currentPoint, 3);
}

TEST_F(WaypointTest, HoldsStillWithoutAPathToWalk) {
  mover.SetPosition({3, 0, 3});
  auto* move = mover.AddComponent<SplineMove>();
  Seconds(1);
  EXPECT_EQ(mover.Position(), (Vec3{3, 0, 3}));
  move->SetPath(&Path({{1, 0, 1}}));
  Seconds(1);
  EXPECT_EQ(mover.Position(), (Vec3{1, 0, 1}));
}

}  // namespace
}  // namespace sc::pkg::test
