// The directional light's depth map: one square depth texture and the light's view of the
// ground around what the camera looks at, snapped to whole texels so edges hold still as
// the camera moves. Create after the context is current.
#pragma once

#include "app/window/gl.h"
#include "app/window/view_math.h"

namespace sc::app {

class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // `size` texels a side; false when the driver refuses the framebuffer.
  bool Init(int size);
  void Release();
  // Binds the framebuffer, clears its depth and sets the viewport; End rebinds the screen.
  void Begin() const;
  void End() const;
  GLuint Texture() const { return texture_; }

  // World to light clip space covering a square `halfExtent` metres around `focus`, for
  // light travelling along `direction` (unit length).
  Mat4 LightViewProjection(Vec3 focus, Vec3 direction, float halfExtent) const;

 private:
  GLuint fbo_ = 0, texture_ = 0;
  int size_ = 0;
};

}  // namespace sc::app
