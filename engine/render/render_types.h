// The render folder's component types, for the registry.
#pragma once

namespace sc {

class Registry;

// Camera, CameraEffect, Renderer, MeshRenderer, SkinnedMeshRenderer, ParticleSystem,
// LineRenderer, Light, LensFlare.
void RegisterRenderTypes(Registry& registry);

}  // namespace sc
