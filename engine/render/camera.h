// Cameras: the view the front end draws, and the projections game code asks of it.
//
// Axes follow engine/core/math.h: the camera looks along its object's +z, +y is up. Viewport
// coordinates run 0..1 from the bottom-left corner; screen coordinates are pixels from the
// bottom-left corner of the camera's screen (SetScreenSize, default 1280 x 720).
#pragma once

#include <vector>

#include "engine/core/core.h"

namespace sc {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
  SC_COMPONENT(Camera, Component)
 public:
  static constexpr int kLayerCount = 32;

  // Vertical field of view in degrees (perspective only), 1..179.
  float fieldOfView = 60;
  // Distances along the view direction, in metres; 0 < near < far.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Higher depth draws later (on top). The front end sorts enabled cameras by it.
  float depth = 0;
  // Width / height. SetScreenSize keeps it in step with the screen.
  float aspect = 16.0f / 9.0f;
  bool orthographic = false;
  // Half the view height in metres, for orthographic cameras.
  float orthographicSize = 5;
  // Bit i set: objects on layer i are drawn.
  int cullingMask = -1;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  // Per layer: objects of that layer farther than this are not drawn; 0 = the far plane.
  // Always kLayerCount entries (shorter scene lists are padded with zeros).
  std::vector<float> layerCullDistances = std::vector<float>(kLayerCount, 0.0f);

  // x, y in viewport space (0..1 on screen), z = depth along the camera's forward, in metres.
  // Points behind the camera get a negative z (their x and y are mirrored, do not draw them).
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // z is the distance in front of the camera.
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  // A ray from the near plane through the viewport point.
  Ray ViewportPointToRay(Vec2 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  Vec2 ScreenToViewportPoint(Vec2 screen) const;

  // The pixel size of the screen this camera draws to; also sets aspect. Non-positive sizes
  // are refused.
  void SetScreenSize(int width, int height);
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }
  // The cull distance for a layer 0..31 (the far plane when unset).
  float CullDistance(int layer) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Camera>& t) {
    SC_FIELD(t, fieldOfView).Range(1, 179);
    SC_FIELD(t, nearClipPlane);
    SC_FIELD(t, farClipPlane);
    SC_FIELD(t, depth);
    SC_FIELD(t, aspect);
    SC_FIELD(t, orthographic);
    SC_FIELD(t, orthographicSize);
    SC_FIELD(t, cullingMask);
    SC_FIELD(t, backgroundColor);
    SC_FIELD(t, layerCullDistances);
  }

 private:
  Vec3 ToView(Vec3 world) const;
  float TanHalfFov() const;

  int pixelWidth_ = 1280;
  int pixelHeight_ = 720;
};

// Keeps the main camera at hand so that game code may ask for it every frame. Cameras
// report their enable and disable; the next MainCamera call after a change walks the scene
// once. A tag change alone is noticed at the next camera enable or disable.
class CameraService : public EngineService {
 public:
  void MarkDirty() { dirty_ = true; }
  Camera* Main(World& world);

 private:
  Ref<Camera> main_;
  bool dirty_ = true;
};

// The first enabled camera tagged "MainCamera", else the first enabled camera, in hierarchy
// order; null when there is none. Without a CameraService it walks the scene on every call.
Camera* MainCamera(World& world);

// Adds the render services to a world (once; later calls return the existing one).
// Not allowed inside a service callback.
CameraService& InstallRenderServices(World& world);

}  // namespace sc
