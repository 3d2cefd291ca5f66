// Fills a DrawList from the World: the first enabled camera (a default view of the origin
// when there is none), the first directional light, every renderer as its shape, the
// colliders of objects without a renderer (see collider_shapes.h), line renderers as
// lines. With debug drawing on, also the outlines of trigger volumes, a small axis cross
// for every other active object outside the UI (so bare transforms show) and the ground
// grid; a player sees none of these. Hidden objects and disabled components are skipped.
#pragma once

#include <vector>

#include "app/window/draw_list.h"
#include "engine/core/world.h"

namespace sc {
class Renderer;
}

namespace sc::app {

class SceneCollector {
 public:
  // Clears `out` and fills it; keeps its scratch storage between calls.
  void Collect(const World& world, DrawList& out);
  void SetDebugDrawing(bool on) { debug_ = on; }

 private:
  bool debug_ = false;
  std::vector<Renderer*> renderers_;
};

}  // namespace sc::app
