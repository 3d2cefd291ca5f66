/*
 * Derives ground, buildings and random points from one layout, using the pitch as the common step
 * so that all three line up. Streets come first in each pitch and a block follows.
 */
#include "engine/nav/street_grid.h"

#include <cmath>

namespace sc {

int StreetGridLayout::StreetCount() const {
  // Counts only streets that fit at full width: size 1000, width 12 and pitch 62 give floor(15.94)
  // + 1 = 16.
  return static_cast<int>(std::floor((size - streetWidth) / Pitch())) + 1;
}

NavMeshBuildInput MakeStreetGridInput(const StreetGridLayout& layout) {
  NavMeshBuildInput input;
  // One quad per grid cell rather than one for the whole city keeps the triangles small,
  // as a real street mesh would be.
  const float pitch = layout.Pitch();
  const int cells = static_cast<int>(std::ceil(layout.size / pitch));
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      const float x0 = static_cast<float>(x) * pitch, z0 = static_cast<float>(z) * pitch;
      // The last row and column are cut at the city edge: with pitch 62 and size 1000, the 17th
      // cell runs from 992 to 1000.
      input.AddQuad(x0, z0, std::fmin(x0 + pitch, layout.size), std::fmin(z0 + pitch, layout.size),
                    0.0f);
    }
  }
  const int blocks = layout.StreetCount() - 1;
  const float half = layout.blockSize * 0.5f;
  int index = 0;
  for (int z = 0; z < blocks; ++z) {
    // The index advances for open squares too, so they recur at a fixed interval, row by row.
    for (int x = 0; x < blocks; ++x, ++index) {
      if (layout.openSquareEvery > 0 && index % layout.openSquareEvery == 0) continue;
      const Vec3 center{layout.streetWidth + static_cast<float>(x) * pitch + half,
                        layout.buildingHeight * 0.5f,
                        layout.streetWidth + static_cast<float>(z) * pitch + half};
      input.AddObstacle(center, {half, layout.buildingHeight * 0.5f, half});
    }
  }
  return input;
}

Vec3 RandomStreetPoint(const StreetGridLayout& layout, Random& random) {
  const int street = random.Range(0, layout.StreetCount());
  // Street 3 with pitch 62 and width 12 has its centre line at 192.
  const float across = static_cast<float>(street) * layout.Pitch() + layout.streetWidth * 0.5f;
  const float along =
      random.Range(layout.streetWidth * 0.5f, layout.size - layout.streetWidth * 0.5f);
  const bool runsAlongZ = random.Range(0, 2) == 0;
  return runsAlongZ ? Vec3{across, 0, along} : Vec3{along, 0, across};
}

}  // namespace sc
