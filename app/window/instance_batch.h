// Packs a frame's solid shapes into one instance stream, grouped by shape, shadow casters
// first within each group, so each pass draws a shape with one instanced call. The scratch
// keeps its capacity between frames.
#pragma once

#include <vector>

#include "app/window/draw_list.h"

namespace sc::app {

// Floats per instance: model matrix 16, normal matrix 9, colour 4, surface and size 4.
inline constexpr int kInstanceFloats = 33;

struct InstanceRange {
  int first = 0;    // instances before this shape's group
  int count = 0;    // instances of the shape
  int casters = 0;  // the leading ones that cast shadows
};

class InstanceBatch {
 public:
  void Pack(const std::vector<DrawItem>& items);
  const std::vector<float>& Data() const { return data_; }
  const InstanceRange& Range(ShapeKind shape) const { return ranges_[static_cast<int>(shape)]; }

 private:
  void Append(const DrawItem& item);
  std::vector<float> data_;
  InstanceRange ranges_[static_cast<int>(ShapeKind::kCount)];
};

}  // namespace sc::app
