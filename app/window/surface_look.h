// How a material name shows in the 3D view: a base colour and a surface the shader paints
// procedurally (rows of windows from a building's size, dashed lane marks, paving slabs,
// lamps that glow). Names outside the table keep their hashed colour and a plain surface,
// so a new material is never invisible.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

namespace sc::app {

enum class Surface : std::uint8_t { Plain, Facade, Glass, Dashed, Glow, Paving };

struct SurfaceLook {
  Surface surface = Surface::Plain;
  Color color;
};

// Hashes the name (no allocation) and picks the table's entry or the hashed colour.
SurfaceLook LookForMaterial(std::string_view name);

}  // namespace sc::app
