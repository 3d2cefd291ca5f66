// Building the navigation mesh and querying paths on it.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"
#include "tests/engine/nav/nav_test_scenes.h"

namespace sc {
namespace {

using test::kIslandPoint;
using test::MiddleBuilding;
using test::YardWithBuilding;

// Taken from the default build settings, so the tolerances below follow when those defaults
// change.
constexpr float kRadius = NavBuildSettings{}.agentRadius;
constexpr float kCell = NavBuildSettings{}.cellSize;

struct DetourCase {
  const char* name;
  float yawDeg;
  // Found by the test framework through the argument's type; without it, a failing case would be
  // printed as raw bytes.
  friend void PrintTo(const DetourCase& c, std::ostream* os) { *os << c.name; }
};

class PathAroundBuilding : public ::testing::TestWithParam<DetourCase> {};

// The straight line from south to north of the yard runs through the building: the path
// must bend round it, keep an agent radius off it, and still end where it was asked to.
TEST_P(PathAroundBuilding, BendsRoundAndKeepsClear) {
  const NavObstacleBox building = MiddleBuilding(GetParam().yawDeg);
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(YardWithBuilding(building)));
  const Vec3 from{20, 0, 6}, to{20, 0, 34};
  NavPath path;
  ASSERT_TRUE(mesh.CalculatePath(from, to, path));

  const auto& c = path.Corners();
  // Start, at least one bend, and end.
  ASSERT_GE(c.size(), 3u) << "a straight line would cross the building";
  EXPECT_LT(Distance(c.front(), from), 0.05f);
  EXPECT_LT(Distance(c.back(), to), 0.05f);
  for (size_t i = 0; i < c.size(); ++i) {
    // The mesh is made of cells, so its edge may lie up to about one cell nearer to the wall than
    // the agent radius; demanding the full radius would be too strict.
    EXPECT_GT(test::GroundDistanceToBox(building, c[i]), kRadius - kCell) << "corner " << i;
    if (i > 0) {
      // Clear corners are not enough, as the line between two of them can still cut through the
      // box.
      EXPECT_GT(test::SegmentClearance(building, c[i - 1], c[i]), kRadius - kCell)
          << "segment " << i - 1 << "-" << i;
    }
  }
  // Round the building, not round the yard.
  EXPECT_LT(path.Length(), 28.0f + 2 * building.halfExtents.x);
}

// The names become part of the test names, which may hold only letters, digits and underscores, so
// the minus sign is spelled out.
INSTANTIATE_TEST_SUITE_P(Yaws, PathAroundBuilding,
                         ::testing::Values(DetourCase{"AxisAligned", 0}, DetourCase{"Turned30", 30},
                                           DetourCase{"TurnedMinus60", -60}),
                         [](const auto& info) { return std::string(info.param.name); });

class NavMeshQueries : public ::testing::Test {
 protected:
  // Built once and then only queried, so the tests can share it in any order.
  static void SetUpTestSuite() {
    mesh_ = new NavMesh;
    ASSERT_TRUE(mesh_->Build(YardWithBuilding(MiddleBuilding())));
  }
  static void TearDownTestSuite() {
    delete mesh_;
    mesh_ = nullptr;
  }
  static NavMesh* mesh_;
};
NavMesh* NavMeshQueries::mesh_ = nullptr;

TEST_F(NavMeshQueries, UnreachableTargetsGiveNoCorners) {
  struct Case {
    const char* what;
    Vec3 to;
  };
  const Case cases[] = {
      {"on the island (only a partial path)", kIslandPoint},
      {"far from any mesh", {500, 0, 500}},
      {"deep inside the building", {20, 0, 20}},
      {"high above the yard", {10, 30, 10}},
  };
  NavPath path;
  for (const Case& c : cases) {
    // Filling the path first gives the emptiness check its force: a failed query that left the old
    // corners in place would be caught.
    ASSERT_TRUE(mesh_->CalculatePath({5, 0, 5}, {35, 0, 35}, path));  // a previous line
    // A route that gets only part of the way counts as a failure, so a caller never walks to a
    // dead end by mistake.
    EXPECT_FALSE(mesh_->CalculatePath({5, 0, 5}, c.to, path)) << c.what;
    EXPECT_TRUE(path.IsEmpty()) << c.what;
  }
  EXPECT_FALSE(mesh_->CalculatePath(kIslandPoint, {5, 0, 5}, path)) << "from the island";
}

TEST_F(NavMeshQueries, EndsSnapWithinTheSearchExtents) {
  NavPath path;
  // 1.5 m over the ground and just inside the cleared margin of the building's wall.
  ASSERT_TRUE(mesh_->CalculatePath({5, 1.5f, 5}, {20, 0, 16.8f}, path));
  // The start was given 1.5 above the ground, and the path must begin on it.
  EXPECT_NEAR(path.Corners().front().y, 0.0f, 0.05f);
  // The wall stands at z = 17 and the mesh ends an agent radius before it. The requested 16.8 lies
  // inside that strip, so the end is pulled back, give or take a cell.
  EXPECT_LE(path.Corners().back().z, 17.0f - kRadius + kCell);
}

TEST_F(NavMeshQueries, ReusedPathKeepsItsStorage) {
  NavPath path;
  ASSERT_TRUE(mesh_->CalculatePath({20, 0, 6}, {20, 0, 34}, path));
  const Vec3* storage = path.Corners().data();
  const size_t capacity = path.Corners().capacity();
  ASSERT_TRUE(mesh_->CalculatePath({34, 0, 6}, {6, 0, 34}, path));
  // Checked before the pointer, because a second path with more corners than the capacity would
  // have to move the storage, and the next check would then prove nothing.
  EXPECT_LE(path.Corners().size(), capacity);
  EXPECT_EQ(path.Corners().data(), storage);
}

TEST_F(NavMeshQueries, SamplePositionFindsTheNearestWalkablePoint) {
  struct Case {
    const char* what;
    Vec3 point;
    float maxDistance;
    bool found;
    Vec3 expected;
  };
  // The nearest mesh point decides. From height 1 the ground is within 2, from height 3 it is not.
  // From z = 17.5 the mesh begins half a unit plus the agent radius away, within 2; from 18.5 it
  // is more than 1.5 away, beyond 1.
  const Case cases[] = {
      {"above open ground", {5, 1, 5}, 2, true, {5, 0, 5}},
      {"too high for the distance", {5, 3, 5}, 2, false, {}},
      {"inside the building, near its south wall", {20, 0, 17.5f}, 2, true, {20, 0, 17 - kRadius}},
      {"inside the building, distance too short", {20, 0, 18.5f}, 1, false, {}},
  };
  for (const Case& c : cases) {
    const std::optional<Vec3> hit = mesh_->SamplePosition(c.point, c.maxDistance);
    ASSERT_EQ(hit.has_value(), c.found) << c.what;
    // A miss was expected here, and reading an empty optional would be undefined.
    if (!hit) continue;
    EXPECT_NEAR(hit->x, c.expected.x, kCell) << c.what;
    EXPECT_NEAR(hit->y, c.expected.y, 0.05f) << c.what;
    EXPECT_NEAR(hit->z, c.expected.z, kCell) << c.what;
  }
}

TEST(NavMeshBuild, RejectsBadInputWithAnError) {
  struct Case {
    NavMeshBuildInput input;
    const char* reason;
  };
  Case cases[] = {{{}, "the input has no triangles"},
                  {{}, "index 99 is outside the 4 vertices"},
                  {{}, "the input has no walkable area"},
                  {{}, "an obstacle box has a half extent that is not positive"},
                  {{}, "cell size 0 is outside 0.05..2"}};
  // The inputs are filled in after the table because they are built by calls. Each case has a
  // single flaw, so that the expected reason is the one reported.
  cases[1].input.AddQuad(0, 0, 10, 10, 0);
  // The quad has 4 vertices, so valid indices are 0 to 3.
  cases[1].input.indices.back() = 99;
  cases[2].input.AddTriangle({0, 0, 0}, {0, 10, 10}, {10, 0, 0});  // 55 degrees
  cases[3].input.AddQuad(0, 0, 10, 10, 0);
  // The height is the zero half extent; one bad axis is enough to reject the box.
  cases[3].input.AddObstacle({5, 0, 5}, {1, 0, 1});
  cases[4].input.AddQuad(0, 0, 10, 10, 0);
  cases[4].input.settings.cellSize = 0;
  for (const Case& c : cases) {
    // A new capture for each case, so exactly one line must come from this build alone.
    LogCapture log;
    NavMesh mesh;
    EXPECT_FALSE(mesh.Build(c.input)) << c.reason;
    EXPECT_FALSE(mesh.IsBuilt()) << c.reason;
    ASSERT_EQ(log.Lines().size(), 1u) << c.reason;
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, std::string("Navigation mesh build failed: ") + c.reason);
  }
}

// Collider faces come wound either way; a floor seen from below is still a floor.
TEST(NavMeshBuild, WalksFloorsOfEitherWinding) {
  NavMeshBuildInput input;
  // The two triangles share the diagonal from (0, 0) to (20, 20). By the order of their corners,
  // one normal points up and the other down.
  input.AddTriangle({0, 0, 0}, {0, 0, 20}, {20, 0, 20});
  input.AddTriangle({0, 0, 0}, {20, 0, 0}, {20, 0, 20});  // the other way round
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(input));
  NavPath path;
  // The ends lie on opposite sides of the diagonal, so the path exists only if both triangles
  // became walkable.
  EXPECT_TRUE(mesh.CalculatePath({2, 0, 18}, {18, 0, 2}, path));
}

// Many small tiles: paths must cross tile seams as if there were none, and the build must
// not depend on how many threads made it.
TEST(NavMeshBuild, TiledStreetCrossesSeamsTheSameForAnyThreadCount) {
  NavMeshBuildInput input;
  input.AddQuad(0, 0, 200, 12, 0);
  // Sits in the middle of the street, across the direct line, so the route must bend as well as
  // cross seams.
  input.AddObstacle({100, 1, 6}, {2, 1, 2}, 45);
  input.settings.tileCells = 32;
  NavPath reference;
  // The single-threaded build has to come first, as its path is the reference for the other.
  for (int threads : {1, 3}) {
    input.settings.buildThreads = threads;
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(input));
    EXPECT_GT(mesh.TileCount(), 20);
    NavPath path;
    ASSERT_TRUE(mesh.CalculatePath({2, 0, 6}, {198, 0, 6}, path)) << threads << " threads";
    // The straight distance is 196, which leaves 4 for going round the obstacle and for any kinks
    // at the seams.
    EXPECT_LT(path.Length(), 200.0f);
    if (threads == 1) {
      reference = path;
      continue;
    }
    ASSERT_EQ(path.Corners().size(), reference.Corners().size());
    for (size_t i = 0; i < path.Corners().size(); ++i) {
      // Compared exactly, without a tolerance: the thread count must not change even the last bit
      // of a corner.
      EXPECT_EQ(path.Corners()[i], reference.Corners()[i]) << "corner " << i;
    }
  }
}

TEST(NavMeshBuild, ClearDropsTheMesh) {
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(YardWithBuilding(MiddleBuilding())));
  mesh.Clear();
  EXPECT_FALSE(mesh.IsBuilt());
  NavPath path;
  // Both points lie on open ground and were reachable before Clear, so the failure comes from the
  // dropped mesh and not from the query.
  EXPECT_FALSE(mesh.CalculatePath({5, 0, 5}, {35, 0, 35}, path));
  EXPECT_FALSE(mesh.SamplePosition({5, 0, 5}, 1).has_value());
}

}  // namespace
}  // namespace sc
