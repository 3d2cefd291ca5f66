/*
 * Converts points between world, viewport and pixel space, and finds a world's main camera. World
 * points pass through ToView and are then divided by the half width and half height of the view;
 * the pixel variants only multiply or divide by the screen size. The way back builds a local point
 * at the given depth and turns it into world space. Cameras mark the CameraService dirty when they
 * are enabled or disabled, and its next Main call searches the scene again.
 */
#include "engine/render/camera.h"

#include <cmath>

namespace sc {
namespace {

// Keeps divisions finite for points on the camera plane.
constexpr float kMinDepth = 1e-6f;

// Keeps the sign, so a point just behind the plane still projects mirrored; exactly 0 becomes
// +1e-6.
float SafeDepth(float z) {
  if (std::fabs(z) >= kMinDepth) return z;
  return z < 0 ? -kMinDepth : kMinDepth;
}

}  // namespace

float Camera::TanHalfFov() const {
  // The clamp keeps the half angle within 0.5 to 89.5 degrees, so the tangent stays positive and
  // finite. A field of view of 60 gives tan(30), about 0.577.
  return std::tan(Clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * kDeg2Rad);
}

Vec3 Camera::ToView(Vec3 world) const {
  const SceneObject& o = Object();
  return o.Rotation().Inverse() * (world - o.Position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 v = ToView(world);
  if (orthographic) {
    float halfH = orthographicSize;
    float halfW = halfH * aspect;
    return {0.5f + 0.5f * v.x / halfW, 0.5f + 0.5f * v.y / halfH, v.z};
  }
  float z = SafeDepth(v.z);
  // At depth 10 and 60 degrees halfH is about 5.77, so v.y = 5.77 lands on viewport y = 1. A
  // negative z makes both halves negative, which mirrors x and y.
  float halfH = z * TanHalfFov();
  float halfW = halfH * aspect;
  return {0.5f + 0.5f * v.x / halfW, 0.5f + 0.5f * v.y / halfH, v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = WorldToViewportPoint(world);
  return {v.x * pixelWidth_, v.y * pixelHeight_, v.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  float sx = viewport.x * 2 - 1;
  float sy = viewport.y * 2 - 1;
  Vec3 local;
  if (orthographic) {
    local = {sx * orthographicSize * aspect, sy * orthographicSize, viewport.z};
  } else {
    float halfH = viewport.z * TanHalfFov();
    local = {sx * halfH * aspect, sy * halfH, viewport.z};
  }
  const SceneObject& o = Object();
  return o.Position() + o.Rotation() * local;
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  // In perspective the direction runs from the camera position through this point, so the near
  // distance must be above 0 for the two to differ.
  Vec3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return {nearPoint, Object().Forward()};
  Vec3 dir = (nearPoint - Object().Position()).Normalized();
  return {nearPoint, dir};
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
  return {screen.x / static_cast<float>(pixelWidth_), screen.y / static_cast<float>(pixelHeight_)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::SetScreenSize(int width, int height) {
  // Refusing these sizes protects the aspect division here and the divisions in
  // ScreenToViewportPoint.
  if (width <= 0 || height <= 0) {
    Log::Warning("Camera screen size must be positive");
    return;
  }
  pixelWidth_ = width;
  pixelHeight_ = height;
  aspect = static_cast<float>(width) / static_cast<float>(height);
}

float Camera::CullDistance(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layerCullDistances.size())) return farClipPlane;
  float d = layerCullDistances[static_cast<size_t>(layer)];
  return d > 0 ? d : farClipPlane;
}

void Camera::Awake() { layerCullDistances.resize(kLayerCount, 0.0f); }

void Camera::OnEnable() {
  if (auto* s = GetWorld().GetService<CameraService>()) s->MarkDirty();
}

void Camera::OnDisable() {
  if (auto* s = GetWorld().GetService<CameraService>()) s->MarkDirty();
}

namespace {

Camera* FindMain(World& world) {
  std::vector<Camera*> cameras;
  world.FindAllOfType(cameras);
  for (Camera* c : cameras) {
    if (c->Object().CompareTag("MainCamera")) return c;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace

Camera* CameraService::Main(World& world) {
  Camera* cached = main_.Get();
  // A null result is cached too: without cameras, the scene is not walked again until something
  // marks the service dirty.
  if (dirty_ || (cached && !cached->IsActiveAndEnabled())) {
    main_ = FindMain(world);
    dirty_ = false;
    cached = main_.Get();
  }
  return cached;
}

Camera* MainCamera(World& world) {
  if (auto* s = world.GetService<CameraService>()) return s->Main(world);
  return FindMain(world);
}

CameraService& InstallRenderServices(World& world) {
  if (auto* s = world.GetService<CameraService>()) return *s;
  return static_cast<CameraService&>(world.AddService(std::make_unique<CameraService>()));
}

}  // namespace sc
