// The camera-filter pack: screen effects on a camera, each an engine CameraEffect (its
// enabled flag switches it, `fade` 0..1 blends it in). The kinds the front end knows:
#pragma once

#include "engine/render/camera_effect.h"

namespace sc::pkg {

using CameraFilter = CameraEffect;

inline constexpr const char* kMotionBlurFilter = "MotionBlur";
inline constexpr const char* kFocusBlurFilter = "FocusBlur";
inline constexpr const char* kRadialBlurFilter = "RadialBlur";
inline constexpr const char* kDeathFilter = "Death";
inline constexpr const char* kFadeFilter = "Fade";

// The first effect of that kind on the object, or null. A set-up lookup (by name), not
// for per-frame use.
inline CameraFilter* FindCameraFilter(const SceneObject& camera, std::string_view kind) {
  std::vector<CameraEffect*> effects;
  camera.GetComponents<CameraEffect>(effects);
  for (CameraEffect* e : effects) {
    if (e->kind == kind) return e;
  }
  return nullptr;
}

}  // namespace sc::pkg
