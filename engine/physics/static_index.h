// A sorted grid over static colliders for sphere-overlap queries (the city's street nodes,
// buildings, props). Entries are binned into cells of the x/z plane by their bounding box
// and ranked by creation order. A query streams through the cells under its disc and marks
// the candidates that pass in a bit set indexed by rank, so the answer comes out in
// creation order with no sort. Colliders added or changed since the last rebuild wait in a
// small loose list that every query tests; the grid is rebuilt lazily, at the next query,
// once enough have piled up.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/physics_types.h"
#include "engine/physics/sphere_overlap.h"

namespace sc {

struct IndexedCollider {
  OverlapShape shape;
  Aabb bounds;  // world box around the shape, padded
  ColliderId id;
  uint32_t serial = 0;  // creation order
  uint32_t layerBit = 1;
  bool trigger = false;
};

struct OverlapFound {
  uint32_t serial;
  ColliderId id;
};

class StaticIndex {
 public:
  // Cell edge in metres (grown for very large worlds so a side never exceeds kMaxCells).
  static constexpr float kCellSize = 32.0f;
  static constexpr int kMaxCells = 2048;
  // Colliders spanning more cells than this are kept aside and tested by every query.
  static constexpr int kMaxCellsPerItem = 64;
  // Widens candidate tests so rounding never drops an entry that touches.
  static constexpr float kIndexSlack = 0.01f;

  // Non-primitive shapes are decided by this test (collider slot index, centre, radius).
  using MeshTest = bool (*)(void* context, uint32_t colliderIndex, Vec3 centre, float radius);

  // Adds or replaces the entry of item.id.index.
  void Insert(const IndexedCollider& item);
  void Remove(uint32_t colliderIndex);
  bool Contains(uint32_t colliderIndex) const;
  int Size() const { return liveCount_; }

  // Appends the matches to `out` in creation order, merged with `extra` (other matches the
  // caller found, sorted by serial).
  void Query(Vec3 centre, float radius, uint32_t layerMask, bool includeTriggers,
             MeshTest meshTest, void* context, std::span<const OverlapFound> extra,
             std::vector<ColliderId>& out);

 private:
  static constexpr uint32_t kAbsent = 0xffffffffu;
  static constexpr uint32_t kLooseFlag = 0x80000000u;  // | position in loose_

  // What the candidate pass reads (24 bytes): a sphere around the entry (the entry itself
  // for spheres, whose test is then final) and its filter bit, so the pass touches nothing
  // but the rows of refs it streams through.
  struct CellRef {
    Vec3 centre;
    float reach;
    uint32_t rank;
    uint32_t filterBit;  // layer, plus 32 for triggers: a bit of the query's accept mask
  };

  static CellRef MakeRef(const IndexedCollider& item, uint32_t rank);
  bool Accept(const IndexedCollider& item, Vec3 c, float r, uint32_t mask, bool triggers,
              MeshTest meshTest, void* context) const;
  void MaybeRebuild();
  void Rebuild();
  void SizeGrid();
  void BuildGrid();
  void CellRange(const Aabb& b, int& x0, int& z0, int& x1, int& z1) const;
  int CellOf(float v, float origin, int count) const;
  // Marks passing candidates; [firstWord, lastWord] spans every word touched.
  void MarkCandidates(Vec3 c, float r, uint64_t accept, uint32_t& firstWord,
                      uint32_t& lastWord);
  // The marks of bits_[firstWord..lastWord] that are live and pass the full test, as
  // ranks, ascending, into ranks_; clears the marks.
  size_t TakeMarkedRanks(uint32_t firstWord, uint32_t lastWord, Vec3 c, float r, uint32_t mask,
                         bool triggers, MeshTest meshTest, void* context);
  // Loose matches merged with `extra`, by serial, into pending_.
  void QueryLoose(Vec3 c, float r, uint32_t mask, bool triggers, MeshTest meshTest,
                  void* context, std::span<const OverlapFound> extra);

  std::vector<IndexedCollider> ranked_;  // grid entries in creation order
  // By rank, a bit each: still current; needs the full shape test after the candidate one.
  std::vector<uint64_t> liveBits_, inexactBits_;
  std::vector<IndexedCollider> loose_;
  std::vector<uint32_t> where_;  // collider slot -> rank, kLooseFlag | position, or kAbsent
  int liveCount_ = 0;
  int deadRanks_ = 0;

  float originX_ = 0, originZ_ = 0, cell_ = kCellSize, inverseCell_ = 1.0f / kCellSize;
  int cols_ = 0, rows_ = 0;
  std::vector<uint32_t> cellStart_;  // cols*rows + 1 offsets into refs_
  std::vector<CellRef> refs_;
  std::vector<CellRef> oversize_;

  // Per-query scratch, kept to avoid allocating.
  std::vector<uint64_t> bits_;   // all zero between queries
  std::vector<ColliderId> rankIds_;
  std::vector<uint32_t> ranks_;
  std::vector<std::pair<uint32_t, uint32_t>> runs_;  // [begin, end) into refs_, per row
  std::vector<OverlapFound> looseHits_;
  std::vector<OverlapFound> pending_;
};

}  // namespace sc
