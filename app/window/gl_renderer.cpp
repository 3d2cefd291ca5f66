#include "app/window/gl_renderer.h"

#include <cmath>

#include "app/window/scene_shaders.h"

namespace sc::app {
namespace {

constexpr int kGridHalfCells = 20;  // cells each way from the origin
constexpr float kGridCellMetres = 5;
constexpr float kGridLift = 0.01f;  // metres: shows on a ground whose top is at y = 0
constexpr GLsizei kLineStride = 7 * sizeof(float);  // position, colour
constexpr int kShadowMapTexels = 2048;
constexpr float kShadowHalfExtent = 70;  // metres around the focus
constexpr float kShadowFocusAhead = 30;  // metres in front of the camera
// Fog thickens to about 95 % at the far plane, so the city fades into the horizon instead
// of ending at a cut.
constexpr float kFogAtFarPlane = 1.7f;
constexpr GLsizei kInstanceStride = kInstanceFloats * sizeof(float);

void SetLineAttributes() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kLineStride, nullptr);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kLineStride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
}

void AppendLine(std::vector<float>& out, Vec3 p, Color c) {
  out.insert(out.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a});
}

void InstanceAttribute(int location, int size, std::size_t floatOffset) {
  glEnableVertexAttribArray(static_cast<GLuint>(location));
  glVertexAttribPointer(static_cast<GLuint>(location), size, GL_FLOAT, GL_FALSE, kInstanceStride,
                        reinterpret_cast<const void*>(floatOffset * sizeof(float)));
  glVertexAttribDivisor(static_cast<GLuint>(location), 1);
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The sky keeps the camera's background colour overhead and pales towards a warm haze at
// the horizon, the colour the fog fades into.
Color HorizonOf(Color background) { return Mix(background, {0.93f, 0.90f, 0.84f, 1}, 0.6f); }

}  // namespace

GlRenderer::~GlRenderer() { Release(); }

bool GlRenderer::BuildPrograms(std::string& error) {
  if (!scene_.Build(kSceneVertexShader, kSceneFragmentShader, error)) return false;
  if (!depth_.Build(kDepthVertexShader, kDepthFragmentShader, error)) return false;
  if (!sky_.Build(kSkyVertexShader, kSkyFragmentShader, error)) return false;
  if (!line_.Build(kLineVertexShader, kLineFragmentShader, error)) return false;
  u_ = {scene_.Uniform("uViewProj"), scene_.Uniform("uLightViewProj"),
        scene_.Uniform("uLightDir"), scene_.Uniform("uLightColor"),
        scene_.Uniform("uAmbient"),  scene_.Uniform("uEye"),
        scene_.Uniform("uFogColor"), scene_.Uniform("uFogDensity"),
        scene_.Uniform("uShadows"),  scene_.Uniform("uShadowMap")};
  sk_ = {sky_.Uniform("uForward"), sky_.Uniform("uRight"),  sky_.Uniform("uUp"),
         sky_.Uniform("uTan"),     sky_.Uniform("uZenith"), sky_.Uniform("uHorizon"),
         sky_.Uniform("uToSun")};
  depthLightViewProj_ = depth_.Uniform("uLightViewProj");
  lineViewProj_ = line_.Uniform("uViewProj");
  return true;
}

bool GlRenderer::Init(std::string& error) {
  if (!BuildPrograms(error)) return false;
  glGenBuffers(1, &instanceVbo_);
  for (int k = 0; k < static_cast<int>(ShapeKind::kCount); ++k) {
    UploadMesh(meshes_[k], static_cast<ShapeKind>(k));
  }
  BuildGrid();
  glGenVertexArrays(1, &lineVao_);
  glGenBuffers(1, &lineVbo_);
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  SetLineAttributes();
  glGenVertexArrays(1, &skyVao_);
  glBindVertexArray(0);
  // Without a shadow map the view still draws, only unshadowed.
  shadowsReady_ = shadowMap_.Init(kShadowMapTexels);
  return true;
}

void GlRenderer::Release() {
  for (GpuMesh& m : meshes_) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ebo) glDeleteBuffers(1, &m.ebo);
    m = GpuMesh{};
  }
  const GLuint arrays[3] = {gridVao_, lineVao_, skyVao_};
  const GLuint buffers[3] = {gridVbo_, lineVbo_, instanceVbo_};
  for (GLuint a : arrays) {
    if (a) glDeleteVertexArrays(1, &a);
  }
  for (GLuint b : buffers) {
    if (b) glDeleteBuffers(1, &b);
  }
  gridVao_ = gridVbo_ = lineVao_ = lineVbo_ = skyVao_ = instanceVbo_ = 0;
  shadowMap_.Release();
  shadowsReady_ = false;
  scene_.Release();
  depth_.Release();
  sky_.Release();
  line_.Release();
}

void GlRenderer::UploadMesh(GpuMesh& mesh, ShapeKind kind) {
  MeshData data = MakeShape(kind);
  glGenVertexArrays(1, &mesh.vao);
  glGenBuffers(1, &mesh.vbo);
  glGenBuffers(1, &mesh.ebo);
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)),
               data.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());
}

void GlRenderer::BuildGrid() {
  std::vector<float> v;
  const float extent = kGridHalfCells * kGridCellMetres;
  for (int i = -kGridHalfCells; i <= kGridHalfCells; ++i) {
    float t = static_cast<float>(i) * kGridCellMetres;
    Color c = i == 0 ? Color{0.75f, 0.75f, 0.8f, 1} : Color{0.42f, 0.45f, 0.5f, 1};
    AppendLine(v, {t, kGridLift, -extent}, c);
    AppendLine(v, {t, kGridLift, extent}, c);
    AppendLine(v, {-extent, kGridLift, t}, c);
    AppendLine(v, {extent, kGridLift, t}, c);
  }
  glGenVertexArrays(1, &gridVao_);
  glGenBuffers(1, &gridVbo_);
  glBindVertexArray(gridVao_);
  glBindBuffer(GL_ARRAY_BUFFER, gridVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(),
               GL_STATIC_DRAW);
  SetLineAttributes();
  glBindVertexArray(0);
  gridCount_ = static_cast<GLsizei>(v.size() / 7);
}

void GlRenderer::UploadInstances() {
  const std::vector<float>& data = batch_.Data();
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // Orphan and refill: the driver hands back fresh storage instead of waiting on the GPU.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STREAM_DRAW);
}

// A shape's group starts at its own offset in the shared stream, so the pointers move to it
// (GL 3.3 has no base instance).
void GlRenderer::BindInstances(const GpuMesh& mesh, int first) {
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const std::size_t base = static_cast<std::size_t>(first) * kInstanceFloats;
  for (int c = 0; c < 4; ++c) InstanceAttribute(kInstanceModelLocation + c, 4, base + 4 * c);
  for (int c = 0; c < 3; ++c) InstanceAttribute(kInstanceNormalLocation + c, 3, base + 16 + 3 * c);
  InstanceAttribute(kInstanceColorLocation, 4, base + 25);
  InstanceAttribute(kInstanceParamsLocation, 4, base + 29);
}

void GlRenderer::DrawShapes(bool castersOnly) {
  for (int k = 0; k < static_cast<int>(ShapeKind::kCount); ++k) {
    const InstanceRange& range = batch_.Range(static_cast<ShapeKind>(k));
    const int count = castersOnly ? range.casters : range.count;
    if (count == 0) continue;
    BindInstances(meshes_[k], range.first);
    glDrawElementsInstanced(GL_TRIANGLES, meshes_[k].indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++drawCalls_;
  }
}

void GlRenderer::DrawShadowPass(const Mat4& lightViewProjection) {
  shadowMap_.Begin();
  glUseProgram(depth_.Id());
  glUniformMatrix4fv(depthLightViewProj_, 1, GL_FALSE, lightViewProjection.m);
  DrawShapes(true);
  shadowMap_.End();
}

void GlRenderer::DrawSky(const DrawList& list, float aspect, Color zenith, Color horizon) {
  const ViewCamera& cam = list.camera;
  const float tanY = std::tan(cam.fovY * 0.5f * 3.14159265f / 180.0f);
  const Vec3 f = cam.rotation * Vec3::Forward();
  const Vec3 r = cam.rotation * Vec3::Right();
  const Vec3 u = cam.rotation * Vec3::Up();
  const Vec3 s = list.light.direction * -1.0f;
  glDisable(GL_DEPTH_TEST);
  glUseProgram(sky_.Id());
  glUniform3f(sk_.forward, f.x, f.y, f.z);
  glUniform3f(sk_.right, r.x, r.y, r.z);
  glUniform3f(sk_.up, u.x, u.y, u.z);
  glUniform2f(sk_.tan, tanY * aspect, tanY);
  glUniform3f(sk_.zenith, zenith.r, zenith.g, zenith.b);
  glUniform3f(sk_.horizon, horizon.r, horizon.g, horizon.b);
  glUniform3f(sk_.toSun, s.x, s.y, s.z);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls_;
  glEnable(GL_DEPTH_TEST);
}

void GlRenderer::DrawScene(const DrawList& list, const Mat4& viewProjection, const Mat4& lightVp,
                           Color fog, bool shadows) {
  const ViewCamera& cam = list.camera;
  const ViewLight& light = list.light;
  glUseProgram(scene_.Id());
  glUniformMatrix4fv(u_.viewProj, 1, GL_FALSE, viewProjection.m);
  glUniformMatrix4fv(u_.lightViewProj, 1, GL_FALSE, lightVp.m);
  glUniform3f(u_.lightDir, light.direction.x, light.direction.y, light.direction.z);
  glUniform3f(u_.lightColor, light.color.r * light.intensity, light.color.g * light.intensity,
              light.color.b * light.intensity);
  glUniform3f(u_.ambient, light.ambient.r, light.ambient.g, light.ambient.b);
  glUniform3f(u_.eye, cam.position.x, cam.position.y, cam.position.z);
  glUniform3f(u_.fogColor, fog.r, fog.g, fog.b);
  const bool fogged = !cam.orthographic && cam.zFar > 0;
  glUniform1f(u_.fogDensity, fogged ? kFogAtFarPlane / cam.zFar : 0.0f);
  glUniform1i(u_.shadows, shadows ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.Texture());
  glUniform1i(u_.shadowMap, 0);
  DrawShapes(false);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void GlRenderer::StreamLines(const std::vector<LineVertex>& lines) {
  lineScratch_.clear();
  for (const LineVertex& l : lines) AppendLine(lineScratch_, l.position, l.color);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineScratch_.size() * sizeof(float)),
               lineScratch_.data(), GL_STREAM_DRAW);
}

void GlRenderer::DrawLines(GLuint vao, GLsizei count, const Mat4& viewProjection) {
  if (count == 0) return;
  glUseProgram(line_.Id());
  glUniformMatrix4fv(lineViewProj_, 1, GL_FALSE, viewProjection.m);
  glBindVertexArray(vao);
  glDrawArrays(GL_LINES, 0, count);
  ++drawCalls_;
}

void GlRenderer::Draw(const DrawList& list, int width, int height, int shakeX, int shakeY) {
  drawCalls_ = 0;
  const ViewCamera& cam = list.camera;
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  glClearColor(cam.background.r, cam.background.g, cam.background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  int vx = static_cast<int>(std::lround(cam.rect[0] * static_cast<float>(width))) + shakeX;
  int vy = static_cast<int>(std::lround(cam.rect[1] * static_cast<float>(height))) + shakeY;
  int vw = static_cast<int>(std::lround(cam.rect[2] * static_cast<float>(width)));
  int vh = static_cast<int>(std::lround(cam.rect[3] * static_cast<float>(height)));
  if (vw <= 0 || vh <= 0) return;
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  batch_.Pack(list.items);
  UploadInstances();
  const bool shadows = shadowsReady_ && list.shadows && !cam.orthographic;
  const Vec3 ahead = cam.position + (cam.rotation * Vec3::Forward()) * kShadowFocusAhead;
  const Mat4 lightVp = shadowMap_.LightViewProjection({ahead.x, 0, ahead.z}, list.light.direction,
                                                      kShadowHalfExtent);
  if (shadows) DrawShadowPass(lightVp);
  glViewport(vx, vy, vw, vh);
  const float aspect = static_cast<float>(vw) / static_cast<float>(vh);
  const Color horizon = HorizonOf(cam.background);
  if (!cam.orthographic) DrawSky(list, aspect, cam.background, horizon);
  const Mat4 viewProjection = list.ProjectionMatrix(aspect) * list.ViewMatrix();
  DrawScene(list, viewProjection, lightVp, horizon, shadows);
  if (list.grid) DrawLines(gridVao_, gridCount_, viewProjection);
  StreamLines(list.lines);
  DrawLines(lineVao_, static_cast<GLsizei>(list.lines.size()), viewProjection);
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
  glViewport(0, 0, width, height);
}

}  // namespace sc::app
