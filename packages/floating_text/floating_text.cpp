/*
 * Keeps a fixed pool of rising, fading numbers and computes how each one looks at its current age.
 * Awake sizes the pool, Show fills an entry, and Update ages live entries and frees them when
 * their lifetime ends. Position and opacity are not stored: they are derived on request from an
 * entry's age through Progress, so changing a display setting also affects numbers already
 * showing.
 */
#include "packages/floating_text/floating_text.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/type_info.h"
#include "engine/physics/collider.h"

namespace sc::pkg {
namespace {

// Five lanes visited out of order, so a burst of shots fans out instead of stacking.
constexpr float kDrift[] = {0.0f, 0.6f, -0.6f, 1.0f, -1.0f};

void WriteText(FloatingNumber& n) {
  const char* format = "%d";
  switch (n.kind) {
    case FloatingTextKind::Hit:
      break;
    case FloatingTextKind::CriticalHit:
      format = "%d!";
      break;
    case FloatingTextKind::Miss:
      format = "MISS";
      break;
    case FloatingTextKind::Heal:
      format = "+%d";
      break;
  }
  // The buffer holds 11 characters plus the terminator, just enough for "+2147483647"; snprintf
  // cuts anything longer. "MISS" has no placeholder, so the value is ignored.
  std::snprintf(n.text, sizeof n.text, format, n.value);
}

}  // namespace

const FloatingTextStyle& StyleOf(FloatingTextKind kind) {
  // Indexed by the enum's numeric value, so the rows must stay in the order of FloatingTextKind.
  static constexpr FloatingTextStyle kStyles[] = {
      {Color(1.0f, 0.96f, 0.86f), 1.0f},   // hit: warm white
      {Color(1.0f, 0.42f, 0.12f), 1.45f},  // critical: large orange
      {Color(0.80f, 0.87f, 0.98f), 0.9f},  // miss: small pale blue
      {Color(0.36f, 1.0f, 0.48f), 1.1f},   // heal: green
  };
  return kStyles[static_cast<int>(kind)];
}

void FloatingTextDisplay::Awake() {
  // At least one entry is made even for a capacity of 0 or less. Later changes to capacity do not
  // resize the pool.
  pool_.assign(static_cast<std::size_t>(std::max(capacity, 1)), FloatingNumber{});
}

void FloatingTextDisplay::Update() {
  const float dt = GetWorld().Time().DeltaTime();
  for (FloatingNumber& n : pool_) {
    if (!n.live) continue;
    n.age += dt;
    if (n.age >= lifetime) {
      n.live = false;
      n.parent = nullptr;
    }
  }
}

void FloatingTextDisplay::Show(const SceneObject& at, int value, FloatingTextKind kind,
                               SceneObject* parent) {
  // The empty check covers a call before Awake and guards FreeOrOldest, which takes the front
  // entry unconditionally.
  if (!IsActiveAndEnabled() || pool_.empty()) return;
  FloatingNumber& n = FreeOrOldest();
  n.origin = AnchorOver(at);
  n.parent = parent;
  n.hasParent = parent != nullptr;
  n.live = true;
  n.kind = kind;
  n.value = value;
  n.age = 0;
  n.serial = nextSerial_++;
  // The serial picks the lane: serial 7 gives 7 % 5 = 2, a drift of -0.6.
  n.drift = kDrift[n.serial % std::size(kDrift)];
  WriteText(n);
}

FloatingNumber& FloatingTextDisplay::FreeOrOldest() {
  FloatingNumber* oldest = &pool_.front();
  for (FloatingNumber& n : pool_) {
    if (!n.live) return n;
    // Serials decide only when the whole pool is live, since the first free entry returns at once.
    if (n.serial < oldest->serial) oldest = &n;
  }
  return *oldest;
}

// Over the top of the object and what hangs under it (a body and its head), at the middle of
// the object's own collider.
Vec3 FloatingTextDisplay::AnchorOver(const SceneObject& at) {
  colliders_.clear();
  at.GetComponentsInChildren<Collider>(colliders_);
  if (colliders_.empty()) return at.Position() + Vec3(0, heightOffset, 0);
  const Collider* own = at.GetComponent<Collider>();
  const Vec3 centre = (own ? own : colliders_.front())->GetBounds().Center();
  float top = centre.y;
  for (const Collider* c : colliders_) top = std::max(top, c->GetBounds().max.y);
  return {centre.x, top + aboveObject, centre.z};
}

int FloatingTextDisplay::LiveCount() const {
  return static_cast<int>(
      std::count_if(pool_.begin(), pool_.end(), [](const FloatingNumber& n) { return n.live; }));
}

bool FloatingTextDisplay::IsDrawn(const FloatingNumber& n) const {
  if (!n.live || !IsActiveAndEnabled()) return false;
  return !n.hasParent || (n.parent && n.parent->ActiveInHierarchy());
}

float FloatingTextDisplay::Progress(const FloatingNumber& n) const {
  return lifetime > 0 ? std::clamp(n.age / lifetime, 0.0f, 1.0f) : 1.0f;
}

Vec3 FloatingTextDisplay::PositionOf(const FloatingNumber& n) const {
  const float t = Progress(n);
  // Ease-out: halfway through, t = 0.5 gives 0.75, so a riseHeight of 1.2 has already climbed 0.9
  // m.
  const float eased = 1 - (1 - t) * (1 - t);
  return n.origin + Vec3(0, riseHeight * eased, 0);
}

float FloatingTextDisplay::OpacityOf(const FloatingNumber& n) const {
  const float t = Progress(n);
  // Tested before fadeFrom so that a finished number is invisible even when fadeFrom is 1; that
  // order also keeps the division below from reaching a zero divisor. With fadeFrom 0.6, t = 0.8
  // gives 0.2 / 0.4 = 0.5.
  if (t >= 1) return 0;
  if (t <= fadeFrom) return 1;
  return (1 - t) / (1 - fadeFrom);
}

void RegisterFloatingText(Registry& registry) { registry.Add<FloatingTextDisplay>(); }

}  // namespace sc::pkg
