// PhysicsWorld: which pairs Bullet may test, and the contact events read from its manifolds.
#include <algorithm>
#include <iterator>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"

namespace sc {

// Filters the children of a body's compound by layer. Bullet calls it through a
// process-wide hook, so each shape carries its world in its user pointer.
bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
  const auto* impl = static_cast<const PhysicsWorld::Impl*>(a->getUserPointer());
  // Without a common world there is no layer table to ask, so the pair is let through. The same
  // goes for a shape with no collider index.
  if (!impl || impl != b->getUserPointer()) return true;
  int ia = a->getUserIndex(), ib = b->getUserIndex();
  if (ia < 0 || ib < 0) return true;
  return impl->LayersCollide(1u << impl->colliders[ia].layer, 1u << impl->colliders[ib].layer);
}

// Takes the place of Bullet's own group and mask test. Bullet asks when a pair of boxes starts to
// overlap, so an object whose layer or role changed has to be added again to be asked afresh.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  return impl_.ShouldPair(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                          *static_cast<const btCollisionObject*>(p1->m_clientObject));
}

// A user index of 0 or more marks a collider's own object; otherwise the second index names a
// body. An object with neither keeps the default Side.
PhysicsWorld::Impl::Side PhysicsWorld::Impl::Describe(const btCollisionObject& o) const {
  Side side;
  int ci = o.getUserIndex();
  if (ci >= 0) {
    const ColliderSlot& c = colliders[ci];
    side.body = c.body;
    side.trigger = c.isTrigger;
    side.layers = 1u << c.layer;
    // A trigger's own Bullet object is kinematic even on a dynamic body, so the answer comes from
    // the body.
    side.dynamic = c.body != kNoSlot && !bodies[c.body].kinematic;
    return side;
  }
  int bi = o.getUserIndex2();
  if (bi < 0) return side;
  side.body = static_cast<uint32_t>(bi);
  side.dynamic = !bodies[bi].kinematic;
  side.layers = bodies[bi].layers;
  return side;
}

bool PhysicsWorld::Impl::LayersCollide(uint32_t layersA, uint32_t layersB) const {
  // Each round handles the lowest set bit and clears it: a mask of binary 1010 visits layers 1 and
  // 3. Only the rows of layersA are read, so the answer is the same both ways round only with a
  // symmetric matrix. An empty mask meets nothing.
  for (uint32_t la = layersA; la; la &= la - 1) {
    if (layerMatrix[__builtin_ctz(la)] & layersB) return true;
  }
  return false;
}

// A pair needs a body on one side; two non-dynamic sides meet only through a trigger.
bool PhysicsWorld::Impl::ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const {
  Side sa = Describe(a);
  Side sb = Describe(b);
  // A body's triggers must not report its own solids or each other.
  if (sa.body != kNoSlot && sa.body == sb.body) return false;
  // A kinematic platform against a static wall is dropped, but against a static trigger it goes on
  // to the layer test. A dynamic side goes there directly.
  if (!sa.dynamic && !sb.dynamic) {
    if (sa.body == kNoSlot && sb.body == kNoSlot) return false;
    if (!sa.trigger && !sb.trigger) return false;
  }
  // For a body with several layers one match is enough here; ChildShapesCollide then sorts out the
  // single children.
  return LayersCollide(sa.layers, sb.layers);
}

// Own objects answer by user index and ignore childIndex. For a compound, solids must be in the
// same order as its children, since the child number is used as the index. Gives kNoSlot when no
// collider can be named.
uint32_t PhysicsWorld::Impl::ColliderOf(const btCollisionObject& o, int childIndex) const {
  int ci = o.getUserIndex();
  if (ci >= 0) return static_cast<uint32_t>(ci);
  int bi = o.getUserIndex2();
  if (bi < 0) return kNoSlot;
  const BodySlot& b = bodies[bi];
  if (b.solids.empty()) return kNoSlot;
  if (b.compound && childIndex >= 0 && static_cast<size_t>(childIndex) < b.solids.size()) {
    return b.solids[childIndex];
  }
  return b.solids[0];
}

// For a dynamic body this uses the velocities PrepareBodies saved, as the solver has already
// changed the live ones. Spin adds w x r: 2 rad/s about Z at a point 1 m along X adds 2 m/s along
// Y.
btVector3 PhysicsWorld::Impl::PointVelocityBefore(uint32_t collider, const btVector3& point) const {
  uint32_t body = colliders[collider].body;
  if (body == kNoSlot) return btVector3(0, 0, 0);
  const BodySlot& b = bodies[body];
  // A kinematic body's velocity is what Bullet derived from this tick's move.
  btVector3 v = b.kinematic ? b.rb->getLinearVelocity() : b.preLinear;
  btVector3 w = b.kinematic ? b.rb->getAngularVelocity() : b.preAngular;
  return v + w.cross(point - b.rb->getWorldTransform().getOrigin());
}

void PhysicsWorld::Impl::EmitPairEvent(ContactEventKind kind, const PairState& pair) {
  ContactEvent e;
  e.kind = kind;
  e.a = IdOf(pair.a);
  e.b = IdOf(pair.b);
  e.userA = colliders[pair.a].userValue;
  e.userB = colliders[pair.b].userValue;
  bool touching = kind == ContactEventKind::CollisionEnter || kind == ContactEventKind::CollisionStay;
  if (touching && pair.rawCount > 0) {
    e.firstPoint = static_cast<uint32_t>(points.size());
    for (uint32_t k = 0; k < pair.rawCount; ++k) {
      const RawContact& r = raw[pair.firstRaw + k];
      for (int j = 0; j < r.manifold->getNumContacts(); ++j) {
        if (!((r.pointMask >> j) & 1)) continue;
        const btManifoldPoint& p = r.manifold->getContactPoint(j);
        ContactPoint cp;
        cp.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
        cp.normal = FromBt(r.swapped ? -p.m_normalWorldOnB : p.m_normalWorldOnB);
        cp.separation = p.getDistance();
        points.push_back(cp);
      }
    }
    e.pointCount = static_cast<uint32_t>(points.size()) - e.firstPoint;
    if (e.pointCount > 0) {
      btVector3 at = ToBt(points[e.firstPoint].point);
      e.relativeVelocity =
          FromBt(PointVelocityBefore(pair.b, at) - PointVelocityBefore(pair.a, at));
    }
  }
  events.push_back(e);
}

void PhysicsWorld::Impl::EndPairsOf(uint32_t collider) {
  size_t kept = 0;
  for (const PairState& p : previous) {
    if (p.a == collider || p.b == collider) {
      EmitPairEvent(p.trigger ? ContactEventKind::TriggerExit : ContactEventKind::CollisionExit, p);
      continue;
    }
    previous[kept++] = p;
  }
  previous.resize(kept);
  std::erase_if(dormant, [&](const PairState& p) { return p.a == collider || p.b == collider; });
}

namespace {

bool IsTouching(const btManifoldPoint& p, bool trigger) {
  // Bullet also keeps points for shapes that are close but still apart, so a distance limit is
  // needed.
  if (trigger) return p.getDistance() < 0;
  // A resting contact hovers around zero; the solver's push keeps it counted.
  return p.getDistance() <= kTouchSlop || p.getAppliedImpulse() > 0;
}

}  // namespace

// A manifold joins two Bullet objects; with compounds its points may name several
// collider pairs, so each pair gets its own entry.
void PhysicsWorld::Impl::AddManifold(const btPersistentManifold& m, uint32_t& sequence,
                                     bool heard) {
  const btCollisionObject& o0 = *m.getBody0();
  const btCollisionObject& o1 = *m.getBody1();
  size_t firstEntry = raw.size();
  for (int j = 0; j < m.getNumContacts(); ++j) {
    const btManifoldPoint& p = m.getContactPoint(j);
    uint32_t c0 = ColliderOf(o0, p.m_index0);
    uint32_t c1 = ColliderOf(o1, p.m_index1);
    if (c0 == kNoSlot || c1 == kNoSlot || c0 == c1) continue;
    const ColliderSlot& s0 = colliders[c0];
    const ColliderSlot& s1 = colliders[c1];
    if ((s0.reportContacts || s1.reportContacts) != heard || !s0.inWorld || !s1.inWorld) continue;
    bool trigger = s0.isTrigger || s1.isTrigger;
    if (!IsTouching(p, trigger)) continue;
    bool swapped = s0.serial > s1.serial;
    uint32_t a = swapped ? c1 : c0;
    uint32_t b = swapped ? c0 : c1;
    auto same = [&](const RawContact& r) { return r.a == a && r.b == b; };
    auto it = std::find_if(raw.begin() + static_cast<std::ptrdiff_t>(firstEntry), raw.end(), same);
    if (it != raw.end()) {
      it->pointMask = static_cast<uint8_t>(it->pointMask | (1u << j));
      continue;
    }
    uint64_t key = (uint64_t{colliders[a].serial} << 32) | colliders[b].serial;
    raw.push_back({key, sequence++, a, b, trigger, swapped, static_cast<uint8_t>(1u << j), &m});
  }
}

// Reads the touching points of Bullet's manifolds, groups them per collider pair, and
// compares the pairs with the last tick's. Manifolds between objects nobody hears are
// passed over unread.
void PhysicsWorld::Impl::GatherContacts() {
  raw.clear();
  current.clear();
  dormant.clear();
  uint32_t sequence = 0;
  int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    if (m->getBody0()->getUserIndex3() <= 0 && m->getBody1()->getUserIndex3() <= 0) continue;
    AddManifold(*m, sequence, true);
  }
  if (raw.empty() && previous.empty()) return;
  std::sort(raw.begin(), raw.end(), [](const RawContact& x, const RawContact& y) {
    return x.key != y.key ? x.key < y.key : x.sequence < y.sequence;
  });
  for (uint32_t k = 0; k < raw.size(); ++k) {
    if (!current.empty() && current.back().key == raw[k].key) {
      ++current.back().rawCount;
      continue;
    }
    current.push_back({raw[k].key, raw[k].a, raw[k].b, raw[k].trigger, k, 1});
  }
  CompareWithPrevious();
}

// Both lists are sorted by pair key: a merge walk finds the pairs that began, went on or
// ended this tick.
void PhysicsWorld::Impl::CompareWithPrevious() {
  using K = ContactEventKind;
  size_t i = 0, j = 0;
  while (i < previous.size() || j < current.size()) {
    if (j == current.size() || (i < previous.size() && previous[i].key < current[j].key)) {
      EmitPairEvent(previous[i].trigger ? K::TriggerExit : K::CollisionExit, previous[i]);
      ++i;
    } else if (i == previous.size() || current[j].key < previous[i].key) {
      EmitPairEvent(current[j].trigger ? K::TriggerEnter : K::CollisionEnter, current[j]);
      ++j;
    } else {
      if (previous[i].trigger != current[j].trigger) {
        EmitPairEvent(previous[i].trigger ? K::TriggerExit : K::CollisionExit, previous[i]);
        EmitPairEvent(current[j].trigger ? K::TriggerEnter : K::CollisionEnter, current[j]);
      } else {
        EmitPairEvent(current[j].trigger ? K::TriggerStay : K::CollisionStay, current[j]);
      }
      ++i;
      ++j;
    }
  }
  previous.swap(current);
}

// ---- Reporting switched on and off between ticks

namespace {

bool ByKey(const PairState& x, const PairState& y) { return x.key < y.key; }

bool HasKey(const std::vector<PairState>& pairs, size_t count, uint64_t key) {
  auto end = pairs.begin() + static_cast<std::ptrdiff_t>(count);
  auto it = std::lower_bound(pairs.begin(), end, PairState{key}, ByKey);
  return it != end && it->key == key;
}

// The Bullet object a collider's contacts name, when it is in Bullet's world.
const btCollisionObject* BulletObjectOf(const PhysicsWorld::Impl& s, uint32_t collider) {
  const ColliderSlot& c = s.colliders[collider];
  const btCollisionObject* o = nullptr;
  if (s.NeedsOwnObject(c)) {
    o = c.object.get();
  } else if (s.bodies[c.body].inWorld) {
    o = s.bodies[c.body].rb.get();
  }
  return o && o->getBroadphaseHandle() ? o : nullptr;
}

}  // namespace

void PhysicsWorld::Impl::MarkReporting(uint32_t collider) {
  const ColliderSlot& c = colliders[collider];
  if (c.object) c.object->setUserIndex3(c.reportContacts ? 1 : 0);
  if (c.body == kNoSlot) return;
  BodySlot& b = bodies[c.body];
  bool any = false;
  for (uint32_t solid : b.solids) any = any || colliders[solid].reportContacts;
  b.rb->setUserIndex3(any ? 1 : 0);
}

void PhysicsWorld::Impl::KeepUnheardPairs(const btCollisionObject* object) {
  raw.clear();
  uint32_t sequence = 0;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    if (object && m->getBody0() != object && m->getBody1() != object) continue;
    AddManifold(*m, sequence, false);
  }
  for (const RawContact& r : raw) dormant.push_back({r.key, r.a, r.b, r.trigger});
  raw.clear();
}

// The pairs the collider touched at the last tick, from its manifolds and from the dormant
// list, join the followed ones: the next tick carries them on with Stay or ends them.
void PhysicsWorld::Impl::FollowPairsOf(uint32_t collider) {
  raw.clear();
  uint32_t sequence = 0;
  if (const btCollisionObject* o = BulletObjectOf(*this, collider)) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      if (m->getBody0() == o || m->getBody1() == o) AddManifold(*m, sequence, true);
    }
  }
  const size_t followed = previous.size();
  auto follow = [&](const PairState& p) {
    if ((p.a == collider || p.b == collider) && !HasKey(previous, followed, p.key)) {
      previous.push_back({p.key, p.a, p.b, p.trigger});
    }
  };
  for (const RawContact& r : raw) follow({r.key, r.a, r.b, r.trigger});
  raw.clear();
  for (const PairState& p : dormant) follow(p);
  std::erase_if(dormant, [&](const PairState& p) { return p.a == collider || p.b == collider; });
  auto added = previous.begin() + static_cast<std::ptrdiff_t>(followed);
  std::sort(added, previous.end(), ByKey);
  previous.erase(std::unique(added, previous.end(),
                             [](const PairState& x, const PairState& y) { return x.key == y.key; }),
                 previous.end());
  // Merged through the spare list, which the next tick clears anyway.
  current.clear();
  std::merge(previous.begin(), previous.begin() + static_cast<std::ptrdiff_t>(followed),
             previous.begin() + static_cast<std::ptrdiff_t>(followed), previous.end(),
             std::back_inserter(current), ByKey);
  previous.swap(current);
}

// Pairs nobody hears any more leave the followed list quietly; they wait in the dormant
// list in case a side starts reporting again before the next tick.
void PhysicsWorld::Impl::DropUnheardPairsOf(uint32_t collider) {
  size_t kept = 0;
  for (const PairState& p : previous) {
    bool mine = p.a == collider || p.b == collider;
    if (mine && !colliders[p.a].reportContacts && !colliders[p.b].reportContacts) {
      dormant.push_back(p);
      continue;
    }
    previous[kept++] = p;
  }
  previous.resize(kept);
}

// ---- Public event access

const std::vector<ContactEvent>& PhysicsWorld::Events() const { return impl_->events; }

// The span points into the shared point list, so it lasts only until a later event adds points or
// ClearEvents runs.
std::span<const ContactPoint> PhysicsWorld::EventPoints(const ContactEvent& event) const {
  const std::vector<ContactPoint>& points = impl_->points;
  if (event.pointCount == 0 || event.firstPoint + event.pointCount > points.size()) return {};
  return {points.data() + event.firstPoint, event.pointCount};
}

// Both go together, since events refer to their points by index.
void PhysicsWorld::ClearEvents() {
  impl_->events.clear();
  impl_->points.clear();
}

}  // namespace sc
