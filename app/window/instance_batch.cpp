/*
 * Rebuilds the stream from scratch on each Pack by walking the items twice per shape, so the
 * floats and the ranges that index them come from the same list.
 */
#include "app/window/instance_batch.h"

namespace sc::app {

void InstanceBatch::Append(const DrawItem& item) {
  data_.insert(data_.end(), item.model.m, item.model.m + 16);
  data_.insert(data_.end(), item.normal, item.normal + 9);
  // These eight floats after 16 and 9 make the 33 of kInstanceFloats; a field added here must be
  // counted there too.
  data_.insert(data_.end(), {item.color.r, item.color.g, item.color.b, item.color.a,
                             static_cast<float>(item.surface), item.size.x, item.size.y,
                             item.size.z});
}

void InstanceBatch::Pack(const std::vector<DrawItem>& items) {
  data_.clear();
  int total = 0;
  for (int k = 0; k < static_cast<int>(ShapeKind::kCount); ++k) {
    const auto shape = static_cast<ShapeKind>(k);
    InstanceRange& range = ranges_[k];
    range.first = total;
    for (int pass = 0; pass < 2; ++pass) {
      const bool casters = pass == 0;
      for (const DrawItem& item : items) {
        if (item.shape != shape || item.castShadow != casters) continue;
        Append(item);
        ++total;
      }
      // Read between the passes: 3 casters and 2 others starting at 10 give casters 3, count 5.
      if (casters) range.casters = total - range.first;
    }
    range.count = total - range.first;
  }
}

}  // namespace sc::app
