/*
 * Checks rectangle resolution on a 1280x720 screen against worked results, then how a canvas
 * derives its scale factor and size from the screen. The layout test reuses one canvas, panel and
 * badge, so the badge depends on the panel's last row.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace sc {
namespace {

TEST(RectLayout, AnchorsPivotAndNesting) {
  World w;
  SceneObject& canvas = w.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>();
  SceneObject& panel = w.CreateObject("panel", &canvas);
  RectTransform* p = panel.AddComponent<RectTransform>();
  SceneObject& badge = w.CreateObject("badge", &panel);
  RectTransform* b = badge.AddComponent<RectTransform>();
  const Vec2 screen{1280, 720};

  struct Row {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    UiRect expected;
  };
  // Expected values are the lower-left corner, then the size, with y growing upwards. The centred
  // row puts its pivot at (640, 360) and takes off half of 100x50, giving (590, 335); the
  // top-right one gives 1280 - 10 - 200 = 1070 and 720 - 10 - 80 = 630.
  const Row rows[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 50},
       {{590, 335}, {100, 50}}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -20},
       {{10, 10}, {1260, 700}}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 80}, {{1070, 630}, {200, 80}}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 40}, {{0, 5}, {1280, 40}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    p->anchorMin = row.anchorMin;
    p->anchorMax = row.anchorMax;
    p->pivot = row.pivot;
    p->anchoredPosition = row.pos;
    p->sizeDelta = row.size;
    EXPECT_EQ(ResolveRect(*p, screen), row.expected);
  }
  // The badge sits in the panel's last rectangle, its top-left corner pinned.
  b->anchorMin = b->anchorMax = {0, 1};
  b->pivot = {0, 1};
  b->sizeDelta = {30, 10};
  // The panel still holds the bottom strip, whose top edge is at 5 + 40 = 45; hanging 10 down from
  // there puts the corner at y 35.
  EXPECT_EQ(ResolveRect(*b, screen), (UiRect{{0, 35}, {30, 10}}));
}

TEST(RectLayout, CanvasScalesWithTheScreen) {
  World w;
  Canvas* c = w.CreateObject("Canvas").AddComponent<Canvas>();
  EXPECT_FLOAT_EQ(c->ScaleFactor({1280, 720}), 1);
  EXPECT_FLOAT_EQ(c->ScaleFactor({2560, 1440}), 2);
  // Ratios 2 and 0.5 cancel to 1, as in a geometric mean; a plain average would give 1.25.
  EXPECT_FLOAT_EQ(c->ScaleFactor({2560, 360}), 1) << "twice as wide, half as tall";
  c->matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(c->ScaleFactor({640, 1440}), 0.5f);
  EXPECT_EQ(c->CanvasSize({640, 1440}), (Vec2{1280, 2880}));
}

TEST(RectLayout, AnExpandingCanvasKeepsTheWholeReferenceAreaOnEveryShape) {
  World w;
  Canvas* c = w.CreateObject("Canvas").AddComponent<Canvas>();
  c->screenMatchMode = ScreenMatchMode::Expand;
  struct Row {
    const char* shape;
    Vec2 screen;
    Vec2 canvas;
  };
  const Row rows[] = {{"16:9", {1280, 720}, {1280, 720}},
                      {"19.5:9", {1560, 720}, {1560, 720}},
                      {"4:3", {960, 720}, {1280, 960}},
                      {"16:9 twice as dense", {2560, 1440}, {1280, 720}}};
  // Expand takes the smaller ratio: 960x720 gives min(0.75, 1) = 0.75, so the canvas measures 960
  // / 0.75 = 1280 by 720 / 0.75 = 960.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shape);
    Vec2 size = c->CanvasSize(row.screen);
    EXPECT_NEAR(size.x, row.canvas.x, 1e-3f);
    EXPECT_NEAR(size.y, row.canvas.y, 1e-3f);
  }
  c->screenMatchMode = ScreenMatchMode::Shrink;
  EXPECT_FLOAT_EQ(c->ScaleFactor({960, 720}), 1) << "the reference area covers the screen";
}

}  // namespace
}  // namespace sc
