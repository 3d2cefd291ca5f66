/*
 * Shows combat numbers through a display with a fixed pool and checks their text, place, fading
 * and reuse. The fixture adds the display to an inactive object, sets its capacity and a lifetime
 * of 1 s, then wakes it and steps one frame before the test calls Show. Several tests compare a
 * single string of the drawn numbers, which also tells which slot each one took.
 */
#include "packages/floating_text/floating_text.h"

#include <string>

#include "engine/physics/physics_service.h"
#include "engine/physics/shape_colliders.h"
#include "stand_in_test_world.h"

namespace sc::pkg::test {
namespace {

class FloatingText : public StandInWorld {
 protected:
  FloatingText() { InstallPhysics(world); }

  // Set up as a scene would: the fields are in place before the display wakes.
  FloatingTextDisplay& MakeDisplay(int capacity) {
    SceneObject& o = world.CreateObject("Popups");
    o.SetActive(false);
    auto* d = o.AddComponent<FloatingTextDisplay>();
    d->capacity = capacity;
    d->lifetime = 1;
    o.SetActive(true);
    Frames(1);
    return *d;
  }
  // Joins the texts in slot order, not by age, and leaves out numbers that are not drawn. After a
  // reuse a newer number can therefore stand before an older one, as in "4 5 3".
  std::string Shown(const FloatingTextDisplay& d) const {
    std::string out;
    for (const FloatingNumber& n : d.Numbers()) {
      if (d.IsDrawn(n)) out += std::string(out.empty() ? "" : " ") + n.text;
    }
    return out;
  }
};

TEST_F(FloatingText, EachKindReadsItsOwnWayAndLooksApart) {
  FloatingTextDisplay& d = MakeDisplay(4);
  SceneObject& enemy = world.CreateObject("Enemy");
  struct Case {
    FloatingTextKind kind;
    const char* text;
  };
  const Case cases[] = {{FloatingTextKind::Hit, "37"},
                        {FloatingTextKind::CriticalHit, "37!"},
                        {FloatingTextKind::Miss, "MISS"},
                        {FloatingTextKind::Heal, "+37"}};
  for (const Case& c : cases) d.Show(enemy, 37, c.kind);
  EXPECT_EQ(Shown(d), "37 37! MISS +37");
  for (const Case& a : cases) {
    for (const Case& b : cases) {
      if (a.kind == b.kind) continue;
      EXPECT_FALSE(StyleOf(a.kind).color == StyleOf(b.kind).color) << a.text << " vs " << b.text;
    }
  }
  EXPECT_GT(StyleOf(FloatingTextKind::CriticalHit).scale, StyleOf(FloatingTextKind::Hit).scale);
}

TEST_F(FloatingText, ANumberRisesFadesAndGoesAfterItsLifetime) {
  FloatingTextDisplay& d = MakeDisplay(4);
  SceneObject& enemy = world.CreateObject("Enemy");
  enemy.SetPosition({3, 0, 5});
  d.Show(enemy, 20, FloatingTextKind::Hit);
  // The reference stays good through the whole test because the pool keeps its storage; slot 0 is
  // where the first number lands.
  const FloatingNumber& n = d.Numbers()[0];
  EXPECT_EQ(d.PositionOf(n), Vec3(3, 2, 5)) << "heightOffset over an object without a collider";
  float lastY = d.PositionOf(n).y, lastOpacity = 1;
  // Four steps of 0.2 s reach 0.8 s of the 1 s lifetime, so the number is still live after the
  // loop. The 0.25 s further down takes it to 1.05 s, past its end.
  for (int step = 0; step < 4; ++step) {
    Seconds(0.2);
    EXPECT_GT(d.PositionOf(n).y, lastY);
    // Equal values are allowed, since opacity may hold for a while before it drops, whereas the
    // height must grow in every step.
    EXPECT_LE(d.OpacityOf(n), lastOpacity);
    lastY = d.PositionOf(n).y;
    lastOpacity = d.OpacityOf(n);
  }
  EXPECT_LT(lastOpacity, 1) << "fading by the end";
  EXPECT_GT(lastOpacity, 0);
  Seconds(0.25);
  EXPECT_EQ(d.LiveCount(), 0);
  EXPECT_EQ(Shown(d), "");
}

TEST_F(FloatingText, NumbersStandOverTheObjectAndWhatHangsUnderIt) {
  FloatingTextDisplay& d = MakeDisplay(2);
  SceneObject& body = world.CreateObject("Body");
  body.AddComponent<BoxCollider>()->size = {1, 2, 1};  // centred: top at 1
  SceneObject& head = world.CreateObject("Head", &body);
  head.SetLocalPosition({0, 2, 0});
  head.AddComponent<SphereCollider>()->radius = 0.5f;  // top at 2.5
  Frames(1);
  // The body's own box ends at 1, but the head under it reaches 2 + 0.5 = 2.5, and the higher top
  // counts. Both calls therefore expect the same height.
  d.Show(body, 10, FloatingTextKind::Hit);
  d.Show(head, 10, FloatingTextKind::Hit);
  EXPECT_NEAR(d.PositionOf(d.Numbers()[0]).y, 2.5f + d.aboveObject, 1e-4f) << "over the head";
  EXPECT_NEAR(d.PositionOf(d.Numbers()[1]).y, 2.5f + d.aboveObject, 1e-4f);
}

TEST_F(FloatingText, AFullPoolReusesItsOldestNumberWithoutGrowing) {
  FloatingTextDisplay& d = MakeDisplay(3);
  SceneObject& enemy = world.CreateObject("Enemy");
  const FloatingNumber* storage = d.Numbers().data();
  for (int value = 1; value <= 3; ++value) {
    d.Show(enemy, value, FloatingTextKind::Hit);
    // A frame between the calls gives the three numbers different ages, so it is clear which is
    // oldest. Value 4 then takes slot 0 from 1, and since that slot is now the youngest, 5 takes
    // slot 1 from 2.
    Frames(1);
  }
  EXPECT_EQ(Shown(d), "1 2 3");
  d.Show(enemy, 4, FloatingTextKind::Hit);
  d.Show(enemy, 5, FloatingTextKind::Hit);
  EXPECT_EQ(d.LiveCount(), 3);
  EXPECT_EQ(Shown(d), "4 5 3") << "the two oldest gave way, each in its own slot";
  // The address was taken before the first Show, so an equal address and size mean that the pool
  // was neither moved nor grown.
  EXPECT_EQ(d.Numbers().data(), storage);
  EXPECT_EQ(d.Numbers().size(), 3u);
  EXPECT_EQ(d.Numbers()[0].age, 0) << "a reused slot starts over";
}

TEST_F(FloatingText, HiddenDisplayOrParentShowsNothing) {
  FloatingTextDisplay& d = MakeDisplay(4);
  SceneObject& enemy = world.CreateObject("Enemy");
  SceneObject& hud = world.CreateObject("Hud");
  d.Show(enemy, 11, FloatingTextKind::Hit, &hud);
  d.Show(enemy, 12, FloatingTextKind::Hit);
  hud.SetActive(false);
  EXPECT_EQ(Shown(d), "12") << "a number goes with its parent";
  hud.SetActive(true);
  EXPECT_EQ(Shown(d), "11 12");
  world.Destroy(&hud);
  Frames(1);
  EXPECT_EQ(Shown(d), "12") << "and stays gone with a destroyed parent";
  // Hiding the display only stops the drawing: 12 is back when it is shown again, while 13, asked
  // for in between, is dropped and not queued.
  d.Object().SetActive(false);
  d.Show(enemy, 13, FloatingTextKind::Heal);
  EXPECT_EQ(Shown(d), "");
  d.Object().SetActive(true);
  EXPECT_EQ(Shown(d), "12") << "nothing was added while hidden";
}

}  // namespace
}  // namespace sc::pkg::test
