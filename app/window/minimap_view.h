// The minimap inset near the window's top-left corner: a top-down view centred on the
// minimap's target and, when it turns with the target, with the target's heading up. It
// draws the city the 3D view draws, from the same renderers: the ground (roads, pavements,
// grass) in its material's colour, then what stands up (buildings, at least 1.5 m tall),
// then the static colliders that no renderer shows, the GPS route, and the target as an
// arrow. Moving things (anything under a rigid body) stay off the map. The scene's static boxes are
// gathered now and then, not every frame; nothing is allocated per frame once the lists have grown.
#pragma once

#include <vector>

#include <imgui.h>

#include "engine/core/math.h"
#include "engine/core/type_info.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "packages/minimap/minimap.h"

namespace sc::app {

// Top-down world (x, z) to inset pixels: `forward` points up the inset, `right` to the right.
struct MinimapFrame {
  Vec2 centre;  // the target's place in the inset, pixels
  float pixelsPerMetre = 1;
  Vec3 origin;                      // the target, world
  Vec2 right{1, 0}, forward{0, 1};  // unit directions in the world's (x, z) plane

  // Heading up when `rotate`, else world +z up.
  static MinimapFrame Make(const SceneObject& target, bool rotate, Vec2 centre,
                           float pixelsPerMetre);
  Vec2 Map(Vec3 world) const;
};

class MinimapView {
 public:
  // Finds the GPS route's type and fields by name once; `registry` must outlive the view.
  explicit MinimapView(const Registry& registry);

  void Draw(const World& world, Vec2 screen, ImDrawList& draw);

 public:
  struct Box {
    Vec3 min, max;  // world-aligned bounds
    ImU32 color;
    bool standing;  // drawn over the ground
  };

 private:
  pkg::Minimap* FindMinimap(const World& world);
  void GatherBoxes(const World& world);
  void DrawBoxes(const MinimapFrame& frame, float reach, ImDrawList& draw) const;
  void DrawRoute(const MinimapFrame& frame, ImDrawList& draw) const;

  Ref<pkg::Minimap> minimap_;
  std::vector<Box> boxes_;
  std::vector<Renderer*> renderers_;
  int framesToGather_ = 0;
  int framesToSearch_ = 0;
  const StaticFieldInfo* gpsInstance_ = nullptr;
  const FieldInfo* gpsLine_ = nullptr;
};

}  // namespace sc::app
