// CityStreetGrid: the robot city's street graph for its traffic. Streets run along both
// axes at the same centre lines (`streets`, metres, ascending); every crossing is a node,
// joined to the next crossing each way along both streets. Cars keep to the right of the
// centre line, laneOffset metres out.
#pragma once

#include <vector>

#include "engine/core/core.h"

namespace sc::game {

struct StreetNode {
  int x = 0;  // index into streets along x
  int z = 0;
  bool operator==(const StreetNode&) const = default;
};

class CityStreetGrid : public sc::Component {
  SC_COMPONENT(CityStreetGrid, sc::Component)

 public:
  std::vector<float> streets;
  float laneOffset = 3;  // m

  int Count() const { return static_cast<int>(streets.size()); }
  bool Contains(StreetNode n) const {
    return n.x >= 0 && n.z >= 0 && n.x < Count() && n.z < Count();
  }
  sc::Vec3 Position(StreetNode n) const;
  // The crossing nearest to `p` (a grid of at least one street).
  StreetNode Nearest(sc::Vec3 p) const;
  // Where a car that comes from `from` through `via` and goes on to `to` turns: the point
  // where its lane in meets its lane out.
  sc::Vec3 TurnPoint(StreetNode from, StreetNode via, StreetNode to) const;
  // A neighbour of `at` other than `cameFrom`, chosen by `pick` from 0..count-1.
  template <class Pick>
  StreetNode NextNode(StreetNode at, StreetNode cameFrom, Pick pick) const;

  static void Describe(sc::TypeBuilder<CityStreetGrid>& t) {
    SC_FIELD(t, streets);
    SC_FIELD(t, laneOffset);
  }

 private:
  sc::Vec3 Direction(StreetNode from, StreetNode to) const;
};

template <class Pick>
StreetNode CityStreetGrid::NextNode(StreetNode at, StreetNode cameFrom, Pick pick) const {
  const StreetNode around[4] = {
      {at.x + 1, at.z}, {at.x - 1, at.z}, {at.x, at.z + 1}, {at.x, at.z - 1}};
  StreetNode options[4];
  int count = 0;
  for (const StreetNode& n : around) {
    if (Contains(n) && !(n == cameFrom)) options[count++] = n;
  }
  if (count == 0) return cameFrom;  // a dead end: turn back
  return options[pick(count)];
}

}  // namespace sc::game
