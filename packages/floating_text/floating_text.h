// Floating combat text: short-lived numbers that rise from a place in the world and fade.
// One FloatingTextDisplay per scene keeps them in a fixed pool of `capacity` entries, made
// once on creation: showing a number never allocates, and when every entry is taken the
// oldest one is reused. Each number belongs to an optional parent object and is drawn only
// while that parent (and the display) is shown, so hiding a HUD hides its numbers too.
//
// The display only keeps state; the window front end projects each number from the world to
// the screen and draws it with its kind's style. Headless runs draw nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/core.h"

namespace sc {
class Collider;
}

namespace sc::pkg {

enum class FloatingTextKind : std::uint8_t { Hit, CriticalHit, Miss, Heal };

// How a kind reads on screen: its colour and its size against the front end's base size.
struct FloatingTextStyle {
  Color color;
  float scale = 1;
};
const FloatingTextStyle& StyleOf(FloatingTextKind kind);

struct FloatingNumber {
  static constexpr int kTextSize = 12;

  Vec3 origin;  // world point where it appeared (m)
  Ref<SceneObject> parent;
  bool hasParent = false;  // a parent since destroyed hides the number
  bool live = false;
  FloatingTextKind kind = FloatingTextKind::Hit;
  int value = 0;
  float age = 0;              // s of scaled time since it appeared
  float drift = 0;            // -1 to 1: which way it leans, so numbers in a row do not stack
  std::uint64_t serial = 0;   // grows with every number shown: the smallest is the oldest
  char text[kTextSize] = {};  // "37", "37!", "MISS", "+37"
};

class FloatingTextDisplay : public Component {
  SC_COMPONENT(FloatingTextDisplay, Component)
 public:
  int capacity = 24;          // numbers on screen at once; read on creation
  float lifetime = 1.0f;      // s from appearing to gone
  float riseHeight = 1.2f;    // m climbed over the lifetime
  float fadeFrom = 0.6f;      // share of the lifetime after which the number fades out
  float aboveObject = 0.3f;   // m over the top of the object's colliders
  float heightOffset = 2.0f;  // m over an object without a collider

  void Awake() override;
  void Update() override;

  // Shows `value` of `kind` over `at` (over its colliders and its children's, or heightOffset
  // over its origin). Does nothing while the display is hidden or disabled.
  void Show(const SceneObject& at, int value, FloatingTextKind kind, SceneObject* parent = nullptr);

  std::span<const FloatingNumber> Numbers() const { return pool_; }
  int LiveCount() const;
  // Whether the front end draws `n` now: live, and its parent (if it had one) is shown.
  bool IsDrawn(const FloatingNumber& n) const;
  // 0 when it appears, 1 when it goes.
  float Progress(const FloatingNumber& n) const;
  // Where `n` is now in the world (m): risen from its origin, quickly at first.
  Vec3 PositionOf(const FloatingNumber& n) const;
  // 1 until fadeFrom, then down to 0 at the end of the lifetime.
  float OpacityOf(const FloatingNumber& n) const;

  static void Describe(TypeBuilder<FloatingTextDisplay>& t) {
    SC_FIELD(t, capacity).Range(1, 256);
    SC_FIELD(t, lifetime).Range(0.1, 5);
    SC_FIELD(t, riseHeight).Range(0, 5);
    SC_FIELD(t, fadeFrom).Range(0, 1);
    SC_FIELD(t, aboveObject).Range(0, 2);
    SC_FIELD(t, heightOffset).Range(0, 5);
  }

 private:
  FloatingNumber& FreeOrOldest();
  Vec3 AnchorOver(const SceneObject& at);

  std::vector<FloatingNumber> pool_;
  std::vector<Collider*> colliders_;  // reused by every Show
  std::uint64_t nextSerial_ = 0;
};

void RegisterFloatingText(Registry& registry);

}  // namespace sc::pkg
