// Line renderers: a polyline with widths and colours for the front end to draw.
// Positions are in world space when useWorldSpace, else in the object's local space.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace sc {

class LineRenderer : public Component {
  SC_COMPONENT(LineRenderer, Component)
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  // Joins the last point back to the first.
  bool loop = false;
  // Widths in metres at the first and the last point.
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  std::vector<std::string> materials;

  int PositionCount() const { return static_cast<int>(positions.size()); }
  // Grows with zero points or drops points from the end; negative counts are refused.
  void SetPositionCount(int count);
  // Index 0..PositionCount()-1; others are refused with a warning (and read as zero).
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vec3>& points) { positions = points; }
  // Both widths at once.
  void SetWidth(float width) { startWidth = endWidth = width; }
  // A point in world space, whatever useWorldSpace says.
  Vec3 WorldPosition(int index) const;

  static void Describe(TypeBuilder<LineRenderer>& t) {
    SC_FIELD(t, positions);
    SC_FIELD(t, useWorldSpace);
    SC_FIELD(t, loop);
    SC_FIELD(t, startWidth);
    SC_FIELD(t, endWidth);
    SC_FIELD(t, startColor);
    SC_FIELD(t, endColor);
    SC_FIELD(t, materials);
    SC_OP(t, SetPositionCount);
    SC_OP(t, SetWidth);
  }

 private:
  bool InRange(int index, const char* what) const;
};

}  // namespace sc
