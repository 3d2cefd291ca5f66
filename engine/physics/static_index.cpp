/*
 * Finds the indexed colliders a sphere touches and appends them in serial order. New entries wait
 * in a loose list that is scanned in full; a rebuild moves them into an array ranked by serial and
 * a grid of cells over x and z. A query marks candidate ranks as bits and reads the bits upwards,
 * so the grid's answers need no sort, then merges in the loose hits and the caller's extra ones.
 * Scratch buffers are members, so a mesh test must not call back into the index.
 */
#include "engine/physics/static_index.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace sc {

namespace {

bool BySerial(const IndexedCollider& a, const IndexedCollider& b) { return a.serial < b.serial; }

}  // namespace

// Removing first turns a second insert under the same index into a replacement, so liveCount_
// counts it once.
void StaticIndex::Insert(const IndexedCollider& item) {
  Remove(item.id.index);
  if (where_.size() <= item.id.index) where_.resize(item.id.index + 1, kAbsent);
  // A where_ entry is kAbsent, a loose position with kLooseFlag set, or a bare rank; it must be
  // updated whenever its item moves.
  where_[item.id.index] = kLooseFlag | static_cast<uint32_t>(loose_.size());
  loose_.push_back(item);
  ++liveCount_;
}

void StaticIndex::Remove(uint32_t colliderIndex) {
  if (colliderIndex >= where_.size()) return;
  uint32_t w = where_[colliderIndex];
  if (w == kAbsent) return;
  if (w & kLooseFlag) {
    // Swap-remove: the loose list's order does not matter, its hits are sorted.
    uint32_t at = w & ~kLooseFlag;
    if (at + 1 != loose_.size()) {
      loose_[at] = loose_.back();
      // Without this the moved entry would still point at its old position, and removing it later
      // would hit the wrong slot.
      where_[loose_[at].id.index] = kLooseFlag | at;
    }
    loose_.pop_back();
  } else {
    // The entry stays in ranked_ and its refs stay in the grid; the cleared bit hides it from
    // queries until a rebuild drops it.
    liveBits_[w >> 6] &= ~(uint64_t{1} << (w & 63));
    ++deadRanks_;
  }
  where_[colliderIndex] = kAbsent;
  --liveCount_;
}

bool StaticIndex::Contains(uint32_t colliderIndex) const {
  return colliderIndex < where_.size() && where_[colliderIndex] != kAbsent;
}

// A rebuild sorts and re-bins everything, so it waits until the loose list and the dead
// entries are a fair share of the grid; until then a query pays a short linear pass.
void StaticIndex::MaybeRebuild() {
  // With 800 ranked entries the limit is 132, so the next query after the 133rd loose or dead one
  // rebuilds. With none ranked, up to 32 entries stay loose and no grid exists.
  size_t slack = 32 + ranked_.size() / 8;
  if (loose_.size() + static_cast<size_t>(deadRanks_) > slack) Rebuild();
}

void StaticIndex::Rebuild() {
  std::vector<IndexedCollider> items;
  items.reserve(static_cast<size_t>(liveCount_));
  for (size_t r = 0; r < ranked_.size(); ++r) {
    if ((liveBits_[r >> 6] >> (r & 63)) & 1) items.push_back(ranked_[r]);
  }
  items.insert(items.end(), loose_.begin(), loose_.end());
  // From here on rank order is serial order, which lets a query read ranks upwards and get sorted
  // answers.
  std::sort(items.begin(), items.end(), BySerial);
  ranked_ = std::move(items);
  size_t words = (ranked_.size() + 63) / 64;
  liveBits_.assign(words, 0);
  inexactBits_.assign(words, 0);
  for (size_t r = 0; r < ranked_.size(); ++r) {
    uint64_t bit = uint64_t{1} << (r & 63);
    liveBits_[r >> 6] |= bit;
    // A sphere's candidate test is already its exact test, so only the other kinds need Accept
    // afterwards.
    if (ranked_[r].shape.kind != ShapeKind::Sphere) inexactBits_[r >> 6] |= bit;
    where_[ranked_[r].id.index] = static_cast<uint32_t>(r);
  }
  loose_.clear();
  deadRanks_ = 0;
  bits_.assign((ranked_.size() + 63) / 64, 0);
  rankIds_.resize(ranked_.size());
  for (size_t r = 0; r < ranked_.size(); ++r) rankIds_[r] = ranked_[r].id;
  // The spare room takes the uncounted writes of TakeMarkedRanks, which can land just past the
  // last rank.
  ranks_.resize(ranked_.size() + 64);
  BuildGrid();
}

int StaticIndex::CellOf(float v, float origin, int count) const {
  float f = std::floor((v - origin) * inverseCell_);
  if (!(f >= 0)) return 0;  // also catches NaN
  // Compared as floats before the cast, since converting a value too large for int is undefined. A
  // point on the grid's far edge falls into the last cell.
  return f >= static_cast<float>(count) ? count - 1 : static_cast<int>(f);
}

void StaticIndex::CellRange(const Aabb& b, int& x0, int& z0, int& x1, int& z1) const {
  x0 = CellOf(b.min.x, originX_, cols_);
  x1 = CellOf(b.max.x, originX_, cols_);
  z0 = CellOf(b.min.z, originZ_, rows_);
  z1 = CellOf(b.max.z, originZ_, rows_);
}

// Spheres are their own candidate sphere; anything else is bounded by its box's.
StaticIndex::CellRef StaticIndex::MakeRef(const IndexedCollider& item, uint32_t rank) {
  CellRef ref;
  if (item.shape.kind == ShapeKind::Sphere) {
    ref.centre = item.shape.centre;
    ref.reach = item.shape.radius;
  } else {
    ref.centre = item.bounds.Center();
    // Half the diagonal reaches every corner: a 3 by 4 by 12 box has diagonal 13, so its reach is
    // 6.5 plus the slack.
    ref.reach = item.bounds.Size().Length() * 0.5f + kIndexSlack;
  }
  ref.rank = rank;
  // The position of the layer's bit, plus 32 for triggers: a layerBit of 8 gives 3 for a solid and
  // 35 for a trigger. The OR keeps __builtin_ctz away from zero, where its result is undefined.
  ref.filterBit = static_cast<uint32_t>(__builtin_ctz(item.layerBit | 0x80000000u)) +
                  (item.trigger ? 32u : 0u);
  return ref;
}

// Covers every entry's box with square cells, growing them for very large worlds.
void StaticIndex::SizeGrid() {
  Aabb all = ranked_[0].bounds;
  for (const IndexedCollider& e : ranked_) {
    all.min = {std::min(all.min.x, e.bounds.min.x), 0, std::min(all.min.z, e.bounds.min.z)};
    all.max = {std::max(all.max.x, e.bounds.max.x), 0, std::max(all.max.z, e.bounds.max.z)};
  }
  float extent = std::max(all.max.x - all.min.x, all.max.z - all.min.z);
  cell_ = std::max(kCellSize, extent / static_cast<float>(kMaxCells));
  inverseCell_ = 1.0f / cell_;
  originX_ = all.min.x;
  originZ_ = all.min.z;
  cols_ = std::max(1, static_cast<int>(std::ceil((all.max.x - all.min.x) / cell_)));
  rows_ = std::max(1, static_cast<int>(std::ceil((all.max.z - all.min.z) / cell_)));
  // Rounding in the divisions can carry ceil one past the limit.
  cols_ = std::min(cols_, kMaxCells);
  rows_ = std::min(rows_, kMaxCells);
}

void StaticIndex::BuildGrid() {
  refs_.clear();
  oversize_.clear();
  cols_ = rows_ = 0;
  if (ranked_.empty()) return;
  SizeGrid();

  // Two passes: count per cell, then fill, so each cell's refs are contiguous and a row of
  // cells is one contiguous run.
  cellStart_.assign(static_cast<size_t>(cols_) * rows_ + 1, 0);
  for (size_t r = 0; r < ranked_.size(); ++r) {
    int x0, z0, x1, z1;
    CellRange(ranked_[r].bounds, x0, z0, x1, z1);
    // An entry over many cells would be copied into each of them, so it goes to a short list that
    // is tested whatever the query's position.
    if ((x1 - x0 + 1) * (z1 - z0 + 1) > kMaxCellsPerItem) {
      oversize_.push_back(MakeRef(ranked_[r], static_cast<uint32_t>(r)));
      continue;
    }
    for (int z = z0; z <= z1; ++z) {
      // Counting one slot late lets the running sum below turn counts into starts: counts 2, 0, 3
      // become 0, 2, 2, 5, and a cell ends where the next one starts.
      for (int x = x0; x <= x1; ++x) ++cellStart_[static_cast<size_t>(z) * cols_ + x + 1];
    }
  }
  for (size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
  refs_.resize(cellStart_.back());
  std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  size_t nextOversize = 0;
  for (size_t r = 0; r < ranked_.size(); ++r) {
    // oversize_ was filled in rank order, so a single cursor is enough to skip its entries.
    if (nextOversize < oversize_.size() && oversize_[nextOversize].rank == r) {
      ++nextOversize;
      continue;
    }
    CellRef ref = MakeRef(ranked_[r], static_cast<uint32_t>(r));
    int x0, z0, x1, z1;
    CellRange(ranked_[r].bounds, x0, z0, x1, z1);
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) refs_[fill[static_cast<size_t>(z) * cols_ + x]++] = ref;
    }
  }
}

// The cheap layer and trigger checks come before the shape test. Without a meshTest, shapes that
// are not primitives never match.
bool StaticIndex::Accept(const IndexedCollider& item, Vec3 c, float r, uint32_t mask,
                         bool triggers, MeshTest meshTest, void* context) const {
  if (!(item.layerBit & mask) || (item.trigger && !triggers)) return false;
  if (IsPrimitive(item.shape.kind)) return SphereTouches(item.shape, c, r);
  return meshTest && meshTest(context, item.id.index, c, r);
}

// Expects bits_ to be all zero on entry and only adds marks. Removed entries can be marked too;
// TakeMarkedRanks masks them out.
void StaticIndex::MarkCandidates(Vec3 c, float r, uint64_t accept, uint32_t& firstWord,
                                 uint32_t& lastWord) {
  uint64_t* bits = bits_.data();
  uint32_t first = firstWord, last = lastWord;
  // Branch-free: marking twice is harmless, so entries listed in several cells need no
  // check, and the word range simply spans every rank looked at.
  auto mark = [&](const CellRef* ref, const CellRef* end) {
    for (; ref != end; ++ref) {
      float reach = ref->reach + r;
      uint64_t hit = (c - ref->centre).LengthSquared() <= reach * reach;
      // hit is 0 or 1, so the AND keeps just the accept bit shifted down to the bottom.
      hit &= accept >> ref->filterBit;
      uint32_t word = ref->rank >> 6;
      bits[word] |= hit << (ref->rank & 63);
      first = std::min(first, word);
      last = std::max(last, word);
    }
  };
  mark(oversize_.data(), oversize_.data() + oversize_.size());
  float gridMaxX = originX_ + cell_ * static_cast<float>(cols_);
  float gridMaxZ = originZ_ + cell_ * static_cast<float>(rows_);
  if (c.x + r >= originX_ && c.z + r >= originZ_ && c.x - r <= gridMaxX && c.z - r <= gridMaxZ) {
    // Only cells under the query's disc can hold a touching entry: each row is cut to the
    // disc's chord over that row's band, and a row of cells is one run of refs.
    float reach = r + kIndexSlack;
    int z0 = CellOf(c.z - reach, originZ_, rows_);
    int z1 = CellOf(c.z + reach, originZ_, rows_);
    // Row ranges first, with their starts prefetched, so the rows' cache misses overlap.
    const CellRef* refs = refs_.data();
    runs_.clear();
    for (int z = z0; z <= z1; ++z) {
      float bandLo = originZ_ + cell_ * static_cast<float>(z);
      float bandHi = bandLo + cell_;
      float dz = c.z < bandLo ? bandLo - c.z : (c.z > bandHi ? c.z - bandHi : 0.0f);
      // Skipping rows beyond the disc also keeps the root's argument from going negative. With
      // reach 5 and dz 3 the half chord is 4.
      if (dz > reach) continue;
      float half = std::sqrt(reach * reach - dz * dz);
      size_t row = static_cast<size_t>(z) * cols_;
      uint32_t begin = cellStart_[row + CellOf(c.x - half, originX_, cols_)];
      uint32_t end = cellStart_[row + CellOf(c.x + half, originX_, cols_) + 1];
      __builtin_prefetch(refs + begin);
      runs_.push_back({begin, end});
    }
    for (const auto& run : runs_) mark(refs + run.first, refs + run.second);
  }
  firstWord = first;
  lastWord = last;
}

// Words hold about one mark each, so a loop per bit would mispredict on nearly every
// word; three unconditional steps per word cover almost all of them.
size_t StaticIndex::TakeMarkedRanks(uint32_t firstWord, uint32_t lastWord, Vec3 c, float r,
                                    uint32_t mask, bool triggers, MeshTest meshTest,
                                    void* context) {
  uint32_t* out = ranks_.data();
  size_t n = 0;
  for (uint32_t w = firstWord; w <= lastWord; ++w) {
    uint64_t b = bits_[w] & liveBits_[w];
    // Leaves the word clean for the next query, so the whole array never needs clearing.
    bits_[w] = 0;
    uint32_t base = w << 6;
    for (uint64_t check = b & inexactBits_[w]; check; check &= check - 1) {
      uint32_t rank = base + static_cast<uint32_t>(__builtin_ctzll(check));
      if (!Accept(ranked_[rank], c, r, mask, triggers, meshTest, context)) {
        b &= ~(uint64_t{1} << (rank & 63));
      }
    }
    for (int step = 0; step < 3; ++step) {
      // The added top bit keeps the argument nonzero without changing which set bit is lowest.
      // Once b is empty, n stands still: with bits 3 and 5 set in word 2, 131 and 133 are kept and
      // the third write, 191, stays outside the count.
      out[n] = base + static_cast<uint32_t>(__builtin_ctzll(b | (uint64_t{1} << 63)));
      n += b != 0;
      b &= b - 1;
    }
    while (b) {
      out[n++] = base + static_cast<uint32_t>(__builtin_ctzll(b));
      b &= b - 1;
    }
  }
  return n;
}

void StaticIndex::QueryLoose(Vec3 c, float r, uint32_t mask, bool triggers, MeshTest meshTest,
                             void* context, std::span<const OverlapFound> extra) {
  looseHits_.clear();
  for (const IndexedCollider& e : loose_) {
    if (SphereTouchesBounds(e.bounds, c, r) && Accept(e, c, r, mask, triggers, meshTest, context)) {
      looseHits_.push_back({e.serial, e.id});
    }
  }
  auto bySerial = [](const OverlapFound& a, const OverlapFound& b) { return a.serial < b.serial; };
  std::sort(looseHits_.begin(), looseHits_.end(), bySerial);
  pending_.clear();
  // std::merge needs both inputs sorted, so the caller must pass extra in ascending serial order.
  std::merge(looseHits_.begin(), looseHits_.end(), extra.begin(), extra.end(),
             std::back_inserter(pending_), bySerial);
}

void StaticIndex::Query(Vec3 c, float r, uint32_t mask, bool triggers, MeshTest meshTest,
                        void* context, std::span<const OverlapFound> extra,
                        std::vector<ColliderId>& out) {
  MaybeRebuild();
  QueryLoose(c, r, mask, triggers, meshTest, context, extra);
  size_t next = 0;  // into pending_, merged in as the grid's answers come out
  if (!ranked_.empty()) {
    // These start values leave first above last when no ref was looked at, and the count is then
    // 0.
    uint32_t firstWord = 0xffffffffu, lastWord = 0;
    // The low half speaks for solids and the high half for triggers, matching filterBit; with
    // triggers off the high half is 0 and rejects them.
    uint64_t accept = mask | (triggers ? uint64_t{mask} << 32 : 0);
    MarkCandidates(c, r, accept, firstWord, lastWord);
    size_t count = firstWord <= lastWord ? TakeMarkedRanks(firstWord, lastWord, c, r, mask,
                                                           triggers, meshTest, context)
                                         : 0;
    const uint32_t* ranks = ranks_.data();
    if (pending_.empty()) {
      size_t at = out.size();
      out.resize(at + count);
      for (size_t i = 0; i < count; ++i) out[at + i] = rankIds_[ranks[i]];
    } else {
      for (size_t i = 0; i < count; ++i) {
        uint32_t serial = ranked_[ranks[i]].serial;
        // With grid serials 4 and 9 and a pending 6, the output is 4, 6, 9.
        while (next < pending_.size() && pending_[next].serial < serial) {
          out.push_back(pending_[next++].id);
        }
        out.push_back(rankIds_[ranks[i]]);
      }
    }
  }
  while (next < pending_.size()) out.push_back(pending_[next++].id);
}

}  // namespace sc
