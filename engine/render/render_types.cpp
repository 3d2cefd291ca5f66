/*
 * Hands the registry each component type declared in the included render headers, adding Renderer
 * ahead of the two types derived from it.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/camera_effect.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace sc {

void RegisterRenderTypes(Registry& registry) {
  registry.Add<Camera>();
  registry.Add<CameraEffect>();
  registry.Add<Renderer>();
  registry.Add<MeshRenderer>();
  registry.Add<SkinnedMeshRenderer>();
  registry.Add<ParticleSystem>();
  registry.Add<LineRenderer>();
  registry.Add<Light>();
  registry.Add<LensFlare>();
}

}  // namespace sc
