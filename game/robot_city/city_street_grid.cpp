/*
 * Turns grid nodes into ground positions and back, and works out the points where right-hand lanes
 * meet at a crossing. A node holds two indices into the one `streets` list, so positions and
 * headings all derive from it. Indexing is unchecked: nodes must satisfy Contains.
 */
#include "game/robot_city/city_street_grid.h"

#include <cmath>

namespace sc::game {

namespace {
int NearestIndex(const std::vector<float>& lines, float v) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(lines.size()); ++i) {
    // Strict comparison: a point midway between two lines takes the lower index.
    if (std::fabs(lines[static_cast<size_t>(i)] - v) <
        std::fabs(lines[static_cast<size_t>(best)] - v)) {
      best = i;
    }
  }
  return best;
}

// The right-hand side of a heading on the ground.
sc::Vec3 RightOf(sc::Vec3 dir) { return {dir.z, 0, -dir.x}; }
}  // namespace

sc::Vec3 CityStreetGrid::Position(StreetNode n) const {
  return {streets[static_cast<size_t>(n.x)], 0, streets[static_cast<size_t>(n.z)]};
}

StreetNode CityStreetGrid::Nearest(sc::Vec3 p) const {
  return {NearestIndex(streets, p.x), NearestIndex(streets, p.z)};
}

sc::Vec3 CityStreetGrid::Direction(StreetNode from, StreetNode to) const {
  sc::Vec3 d = Position(to) - Position(from);
  const float length = std::sqrt(d.x * d.x + d.z * d.z);
  // Equal nodes give no heading; the fallback avoids dividing by zero.
  return length > 0 ? sc::Vec3{d.x / length, 0, d.z / length} : sc::Vec3::Forward();
}

sc::Vec3 CityStreetGrid::TurnPoint(StreetNode from, StreetNode via, StreetNode to) const {
  const sc::Vec3 in = RightOf(Direction(from, via));
  const sc::Vec3 out = RightOf(Direction(via, to));
  const sc::Vec3 centre = Position(via);
  // Straight on (or back): the lane itself; a turn: where the two lanes cross.
  if (std::fabs(sc::Dot(in, out)) > 0.5f) return centre + in * laneOffset;
  // Heading +z then +x at offset 3: (3, 0, 0) + (0, 0, -3), so the turn lies at centre + (3, 0,
  // -3). Going straight, this sum would double the offset to 6.
  return centre + (in + out) * laneOffset;
}

}  // namespace sc::game
