/*
 * Resizes a polyline's point list and reads or writes single points behind one shared bounds
 * check, which logs a bad index and keeps it away from the vector.
 */
#include "engine/render/line_renderer.h"

#include <string>

namespace sc {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    Log::Warning("LineRenderer position count cannot be negative");
    return;
  }
  positions.resize(static_cast<size_t>(count));
}

bool LineRenderer::InRange(int index, const char* what) const {
  if (index >= 0 && index < PositionCount()) return true;
  Log::Warning(std::string("LineRenderer.") + what + ": index " + std::to_string(index) +
               " is out of bounds (" + std::to_string(PositionCount()) + " positions)");
  return false;
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (InRange(index, "SetPosition")) positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return InRange(index, "GetPosition") ? positions[static_cast<size_t>(index)] : Vec3{};
}

Vec3 LineRenderer::WorldPosition(int index) const {
  // A refused index yields the zero point, which in local mode still goes through TransformPoint
  // like a real one.
  Vec3 p = GetPosition(index);
  return useWorldSpace ? p : Object().TransformPoint(p);
}

}  // namespace sc
