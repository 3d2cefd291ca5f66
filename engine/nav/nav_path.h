// A path as a polyline of corners on the navigation mesh. Keep one per user and pass it to
// every query: its storage is reused, so a query allocates only when a path is longer than
// any before it.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace sc {

class NavPath {
 public:
  // From the start (snapped onto the mesh) to the end, world space. Empty when the last
  // query found no complete path.
  const std::vector<Vec3>& Corners() const { return corners_; }
  bool IsEmpty() const { return corners_.empty(); }
  // Sum of the segment lengths, metres.
  float Length() const;

  void Clear() { corners_.clear(); }
  void Reserve(size_t corners) { corners_.reserve(corners); }
  // For code that fills a path itself (tools, tests).
  void Add(Vec3 corner) { corners_.push_back(corner); }
  void Swap(NavPath& other) noexcept { corners_.swap(other.corners_); }

 private:
  std::vector<Vec3> corners_;
};

inline float NavPath::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners_.size(); ++i) length += Distance(corners_[i - 1], corners_[i]);
  return length;
}

}  // namespace sc
