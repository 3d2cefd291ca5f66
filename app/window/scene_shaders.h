// GLSL 330 sources of the 3D view: the lit, shadowed and fogged scene (instanced), the
// depth-only pass into the shadow map, the sky behind everything and unlit lines.
#pragma once

namespace sc::app {

// Per-instance attribute locations shared by the scene and the depth programs.
inline constexpr int kInstanceModelLocation = 3;   // mat4: 3..6
inline constexpr int kInstanceNormalLocation = 7;  // mat3: 7..9
inline constexpr int kInstanceColorLocation = 10;
inline constexpr int kInstanceParamsLocation = 11;  // surface, size x y z

extern const char* const kSceneVertexShader;
extern const char* const kSceneFragmentShader;
extern const char* const kDepthVertexShader;
extern const char* const kDepthFragmentShader;
extern const char* const kSkyVertexShader;
extern const char* const kSkyFragmentShader;
extern const char* const kLineVertexShader;
extern const char* const kLineFragmentShader;

}  // namespace sc::app
