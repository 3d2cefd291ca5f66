// A synthetic city for benchmarks, tests and the debug menu: a square of ground with a
// regular grid of streets, every block between them a building (some left open as
// squares). Defined once here so that every user measures the same city.
#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/nav/nav_build_input.h"

namespace sc {

struct StreetGridLayout {
  float size = 1000.0f;       // side of the square city, metres; it spans [0, size] on x and z
  float blockSize = 50.0f;    // side of one building block, metres
  float streetWidth = 12.0f;  // metres; a street runs along both edges of the city too
  float buildingHeight = 20.0f;
  int openSquareEvery = 7;  // every n-th block is an open square; 0 = none

  float Pitch() const { return blockSize + streetWidth; }
  int StreetCount() const;  // streets along each axis
};

// Ground as walkable quads, buildings as obstacle boxes.
NavMeshBuildInput MakeStreetGridInput(const StreetGridLayout& layout);

// A point on a street centre line, uniformly chosen (ground height 0).
Vec3 RandomStreetPoint(const StreetGridLayout& layout, Random& random);

}  // namespace sc
