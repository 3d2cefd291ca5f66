/*
 * The sources form vertex and fragment pairs that meet through shared names and attribute
 * locations. The depth program places each instance with the same iModel and uLightViewProj as the
 * scene program, which later compares its own light-space position with that depth map, so the
 * depth pass has to come first whenever uShadows is on. In the scene program an instance's surface
 * number and size choose the pattern: windows, paving joints and dashes are computed from
 * positions in metres, without textures. A glowing surface skips the light but still fades into
 * the fog, while lines take neither.
 */
#include "app/window/scene_shaders.h"

namespace sc::app {

const char* const kSceneVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormal;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iParams;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vLocal;
out vec3 vLocalNormal;
out vec3 vSize;
out vec4 vLightPos;
flat out int vSurface;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  gl_Position = uViewProj * world;
  vWorld = world.xyz;
  vNormal = iNormal * aNormal;
  vColor = iColor;
  vSize = iParams.yzw;
  vLocal = aPosition * vSize;
  vLocalNormal = aNormal;
  vSurface = int(iParams.x + 0.5);
  vLightPos = uLightViewProj * world;
}
)";

// Surfaces: 0 plain, 1 facade, 2 glass facade, 3 dashed mark, 4 glow, 5 paving (the
// Surface enum's order). Windows come from the face's size in metres, so a tall block gets
// more floors and a wide one more bays; which windows are lit is a fixed hash per cell.
const char* const kSceneFragmentShader = R"(#version 330 core
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vLocal;
in vec3 vLocalNormal;
in vec3 vSize;
in vec4 vLightPos;
flat in int vSurface;
out vec4 fragColor;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

// `facing` is the cosine between the surface and the light: a wall the light grazes needs a
// larger depth bias, or it shadows itself in speckles.
float Shadow(float facing) {
  if (uShadows == 0) return 1.0;
  float bias = mix(0.006, 0.0015, clamp(facing, 0.0, 1.0));
  vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  float sum = 0.0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y)
      sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel, p.z - bias));
  return sum / 9.0;
}

// `cells` is how many window cells one pixel spans; far away, where a pixel covers a
// window or more, the rows blend into their average instead of sparkling.
vec3 Facade(vec3 base, bool glass, float cells, out vec3 emit) {
  emit = vec3(0.0);
  if (vSize.y < 6.0) return base;  // a wall or a kerb, not a building of two floors
  vec3 an = abs(vLocalNormal);
  if (an.y > 0.5) {
    vec2 edge = 0.5 * vSize.xz - abs(vLocal.xz);
    return min(edge.x, edge.y) < 0.8 ? base * 0.9 : base * 0.55;
  }
  float u = (an.x > 0.5 ? vLocal.z : vLocal.x) + 0.5 * max(vSize.x, vSize.z);
  float h = vLocal.y + 0.5 * vSize.y;
  if (vSize.y - h < 0.9) return base * 0.75;
  if (h < 3.8) {
    float f = fract(u / 6.0);
    if (h > 0.4 && h < 3.0 && f > 0.12 && f < 0.88) {
      emit = vec3(0.22, 0.19, 0.13);
      return vec3(0.12, 0.14, 0.16);
    }
    return base * 0.68;
  }
  vec2 g = vec2(u / 3.0, (h - 3.8) / 3.3);
  vec2 f = fract(g);
  float side = glass ? 0.07 : 0.22;
  bool pane = f.x > side && f.x < 1.0 - side && f.y > (glass ? 0.1 : 0.3) &&
              f.y < (glass ? 0.94 : 0.84);
  vec3 frame = glass ? base * 0.5 : base;
  vec3 dark = glass ? mix(vec3(0.18, 0.27, 0.38), base, 0.25) : vec3(0.15, 0.19, 0.25);
  float blur = clamp(cells * 2.0 - 0.6, 0.0, 1.0);
  vec3 average = mix(frame, dark, glass ? 0.7 : 0.35);
  vec3 averageEmit = vec3(1.0, 0.8, 0.5) * (glass ? 0.1 : 0.05);
  vec3 near = frame;
  vec3 nearEmit = vec3(0.0);
  if (pane) {
    // The face by its rounded normal: the interpolated one wobbles, and the hash would too.
    float r = Hash(floor(g) + vec2(dot(round(vLocalNormal), vec3(17.0, 31.0, 47.0))));
    near = r > 0.7 ? vec3(0.2) : dark;
    if (r > 0.7) nearEmit = vec3(1.0, 0.8, 0.5) * (0.35 + 0.4 * r);
  }
  emit = mix(nearEmit, averageEmit, blur);
  return mix(near, average, blur);
}

vec3 Paving(vec3 base) {
  if (vLocalNormal.y < 0.5) return base * 1.15;
  vec2 edge = 0.5 * vSize.xz - abs(vLocal.xz);
  if (min(edge.x, edge.y) < 0.35) return base * 1.2;
  vec2 g = fract(vWorld.xz / 1.6);
  return (g.x < 0.04 || g.y < 0.04) ? base * 0.85 : base;
}

void main() {
  vec3 base = vColor.rgb;
  vec3 emit = vec3(0.0);
  vec3 albedo = base;
  // Derivatives outside any branch: the window cells one pixel covers.
  float across = abs(vLocalNormal.x) > 0.5 ? vLocal.z : vLocal.x;
  vec2 cellSpan = fwidth(vec2(across / 3.0, vLocal.y / 3.3));
  float cells = max(cellSpan.x, cellSpan.y);
  if (vSurface == 1 || vSurface == 2) albedo = Facade(base, vSurface == 2, cells, emit);
  if (vSurface == 3) {
    float t = vSize.x > vSize.z ? vLocal.x : vLocal.z;
    if (fract(t / 6.0) > 0.55) discard;
  }
  if (vSurface == 5) albedo = Paving(base);
  vec3 c;
  if (vSurface == 4) {
    c = base * 1.2;
  } else {
    float len = length(vNormal);
    vec3 n = len > 1e-6 ? vNormal / len : vec3(0.0, 1.0, 0.0);
    float facing = dot(n, -uLightDir);
    float diffuse = facing > 0.0 ? facing * Shadow(facing) : 0.0;
    vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
    c = albedo * (ambient + uLightColor * diffuse) + emit;
  }
  float d = length(vWorld - uEye) * uFogDensity;
  c = mix(c, uFogColor, 1.0 - exp(-d * d));
  fragColor = vec4(c, vColor.a);
}
)";

// Position and model matrix sit at the same locations as in the scene program, so both can draw
// from one instance layout. The transform must stay equal to the one behind vLightPos: if only one
// of them changed, shadows would shift away from their casters. The bias in Shadow absorbs small
// rounding differences between the two.
const char* const kDepthVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * iModel * vec4(aPosition, 1.0); }
)";

// The empty body is enough because the rasterizer writes the depth by itself and the pass has no
// colour output. Nothing is discarded here, so an instance drawn in this pass leaves the depth of
// its whole shape, whatever its surface number.
const char* const kDepthFragmentShader = R"(#version 330 core
void main() {}
)";

// One triangle over the screen; each pixel's view ray picks the colour between ground,
// horizon and zenith, with a soft sun.
const char* const kSkyVertexShader = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// vNdc runs from -1 to 1 over the screen, so uTan has to hold the tangents of half the view
// angles. After normalizing, d.y is the sine of the height above the horizon: at 0.2 the mix is
// 0.3 to the power 0.7, about 0.43 of the way to the zenith, which is reached at d.y = 2/3. Both
// branches give uHorizon at d.y = 0, so no seam shows. uToSun must have unit length, since the
// power of 600 would magnify any error; the max keeps pow from a negative base.
const char* const kSkyFragmentShader = R"(#version 330 core
uniform vec3 uForward;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec2 uTan;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uToSun;
in vec2 vNdc;
out vec4 fragColor;
void main() {
  vec3 d = normalize(uForward + uRight * vNdc.x * uTan.x + uUp * vNdc.y * uTan.y);
  vec3 c = d.y > 0.0 ? mix(uHorizon, uZenith, pow(min(d.y * 1.5, 1.0), 0.7))
                     : mix(uHorizon, uHorizon * 0.8, min(-d.y * 4.0, 1.0));
  float sun = max(dot(d, uToSun), 0.0);
  c += vec3(1.0, 0.9, 0.7) * (pow(sun, 600.0) * 1.2 + pow(sun, 12.0) * 0.12);
  fragColor = vec4(c, 1.0);
}
)";

// Positions are already in world space, so there is no model matrix. Colour comes per vertex at
// location 2, not per instance at 10, which lets a segment blend from its start colour to its end
// colour.
const char* const kLineVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
  gl_Position = uViewProj * vec4(aPosition, 1.0);
  vColor = aColor;
}
)";

// The colour passes through without light or fog, so a line looks the same at any distance. Its
// alpha has an effect only if blending is enabled.
const char* const kLineFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace sc::app
