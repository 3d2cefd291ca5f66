/*
 * Draws a DrawList with one shader program that serves both lit solid shapes and unlit coloured
 * lines, switched by the uLit uniform. Init builds the program, looks up its uniforms and uploads
 * one static mesh per shape kind plus the grid; it must succeed before Draw is called. Draw clears
 * the drawable, works out the camera's pixel rectangle, issues one call per item, then sends the
 * grid and the frame's lines through DrawLines against the same depth buffer. The destructor calls
 * Release, so the GL context must still be current at that point.
 */
#include "app/window/gl_renderer.h"

#include <cmath>

namespace sc::app {
namespace {

// The attribute locations are fixed here and must match the indices used in SetLineAttributes and
// UploadMesh. A lit vertex takes its colour from uColor, an unlit one from its own aColor.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
uniform mat3 uNormal;
uniform vec4 uColor;
uniform int uLit;
out vec3 vNormal;
out vec4 vColor;
void main() {
  gl_Position = uMvp * vec4(aPosition, 1.0);
  vNormal = uNormal * aNormal;
  vColor = uLit == 1 ? uColor : aColor;
}
)";

// uLightDir points the way the light travels, hence the minus sign: a normal of (0,1,0) under a
// light going (0,-1,0) gives diffuse 1. The shader does not normalise uLightDir, so its length
// scales the result. A surface turned away from the light keeps the ambient part alone, and a
// normal too short to normalise counts as pointing up.
const char* kFragmentShader = R"(#version 330 core
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
in vec3 vNormal;
in vec4 vColor;
out vec4 fragColor;
void main() {
  if (uLit == 0) { fragColor = vColor; return; }
  float len = length(vNormal);
  vec3 n = len > 1e-6 ? vNormal / len : vec3(0.0, 1.0, 0.0);
  float diffuse = max(dot(n, -uLightDir), 0.0);
  fragColor = vec4(vColor.rgb * (uAmbient + uLightColor * diffuse), vColor.a);
}
)";

constexpr int kGridHalfCells = 20;  // cells each way from the origin
constexpr float kGridCellMetres = 5;
constexpr float kGridLift = 0.01f;  // metres: shows on a ground whose top is at y = 0
constexpr GLsizei kLineStride = 7 * sizeof(float);  // position, colour

// Needs the target vertex array and its GL_ARRAY_BUFFER bound, because glVertexAttribPointer
// captures both. Attribute 1 stays disabled; DrawLines gives it a constant instead.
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

}  // namespace

GlRenderer::~GlRenderer() { Release(); }

bool GlRenderer::Init(std::string& error) {
  if (!program_.Build(kVertexShader, kFragmentShader, error)) return false;
  u_.mvp = program_.Uniform("uMvp");
  u_.normal = program_.Uniform("uNormal");
  u_.color = program_.Uniform("uColor");
  u_.lit = program_.Uniform("uLit");
  u_.lightDir = program_.Uniform("uLightDir");
  u_.lightColor = program_.Uniform("uLightColor");
  u_.ambient = program_.Uniform("uAmbient");
  // The enum values serve as indices into meshes_, here and in Draw, so they must run from 0 to
  // kCount without gaps.
  for (int k = 0; k < static_cast<int>(ShapeKind::kCount); ++k) {
    UploadMesh(meshes_[k], static_cast<ShapeKind>(k));
  }
  BuildGrid();
  glGenVertexArrays(1, &lineVao_);
  glGenBuffers(1, &lineVbo_);
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  // The buffer has no storage yet. The vertex array remembers the buffer's name and the layout, so
  // StreamLines can reallocate the storage later without setting the attributes again.
  SetLineAttributes();
  glBindVertexArray(0);
  return true;
}

// Names are zeroed after deletion, so a second call finds nothing left to delete here.
void GlRenderer::Release() {
  for (GpuMesh& m : meshes_) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ebo) glDeleteBuffers(1, &m.ebo);
    m = GpuMesh{};
  }
  const GLuint arrays[2] = {gridVao_, lineVao_};
  const GLuint buffers[2] = {gridVbo_, lineVbo_};
  for (GLuint a : arrays) {
    if (a) glDeleteVertexArrays(1, &a);
  }
  for (GLuint b : buffers) {
    if (b) glDeleteBuffers(1, &b);
  }
  gridVao_ = gridVbo_ = lineVao_ = lineVbo_ = 0;
  program_.Release();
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
  // The element buffer binding is part of the vertex array's state, so this must happen while
  // mesh.vao is bound. Draw then needs to bind the vertex array alone.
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
  // 41 steps of four vertices make 164 vertices, in lines reaching from -100 to 100 metres. Step 0
  // gives the two brighter lines through the origin.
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

void GlRenderer::StreamLines(const std::vector<LineVertex>& lines) {
  lineScratch_.clear();
  for (const LineVertex& l : lines) AppendLine(lineScratch_, l.position, l.color);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  // Orphan and refill: the driver hands back fresh storage instead of waiting on the GPU.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineScratch_.size() * sizeof(float)),
               lineScratch_.data(), GL_STREAM_DRAW);
}

// `count` is in vertices, two to a segment. The positions are already in world space, so the
// view-projection matrix serves as the whole transform. This leaves uLit at 0, so lit shapes need
// it set back to 1 first.
void GlRenderer::DrawLines(GLuint vao, GLsizei count, const Mat4& viewProjection) {
  if (count == 0) return;
  glUniform1i(u_.lit, 0);
  glUniformMatrix4fv(u_.mvp, 1, GL_FALSE, viewProjection.m);
  glBindVertexArray(vao);
  glVertexAttrib3f(1, 0, 1, 0);
  glDrawArrays(GL_LINES, 0, count);
}

void GlRenderer::Draw(const DrawList& list, int width, int height, int shakeX, int shakeY) {
  const ViewCamera& cam = list.camera;
  // glClear obeys the scissor rectangle but not the viewport, so a scissor test left on would
  // clear just part of the drawable.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  glClearColor(cam.background.r, cam.background.g, cam.background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The rectangle holds fractions of the drawable: 0.25 of a 1280 pixel width gives x = 320, and a
  // shake of 3 moves it to 323. Shake leaves the size alone, so the aspect ratio does not change.
  int vx = static_cast<int>(std::lround(cam.rect[0] * static_cast<float>(width))) + shakeX;
  int vy = static_cast<int>(std::lround(cam.rect[1] * static_cast<float>(height))) + shakeY;
  int vw = static_cast<int>(std::lround(cam.rect[2] * static_cast<float>(width)));
  int vh = static_cast<int>(std::lround(cam.rect[3] * static_cast<float>(height)));
  // An empty rectangle leaves just the cleared background, and stopping here keeps the aspect
  // ratio below from dividing by zero.
  if (vw <= 0 || vh <= 0) return;
  glViewport(vx, vy, vw, vh);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(program_.Id());
  Mat4 viewProjection =
      list.ProjectionMatrix(static_cast<float>(vw) / static_cast<float>(vh)) * list.ViewMatrix();
  const ViewLight& light = list.light;
  glUniform3f(u_.lightDir, light.direction.x, light.direction.y, light.direction.z);
  glUniform3f(u_.lightColor, light.color.r * light.intensity, light.color.g * light.intensity,
              light.color.b * light.intensity);
  glUniform3f(u_.ambient, light.ambient.r, light.ambient.g, light.ambient.b);
  glUniform1i(u_.lit, 1);
  for (const DrawItem& item : list.items) {
    const GpuMesh& mesh = meshes_[static_cast<int>(item.shape)];
    Mat4 mvp = viewProjection * item.model;
    glUniformMatrix4fv(u_.mvp, 1, GL_FALSE, mvp.m);
    glUniformMatrix3fv(u_.normal, 1, GL_FALSE, item.normal);
    glUniform4f(u_.color, item.color.r, item.color.g, item.color.b, item.color.a);
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
  }
  if (list.grid) DrawLines(gridVao_, gridCount_, viewProjection);
  StreamLines(list.lines);
  DrawLines(lineVao_, static_cast<GLsizei>(list.lines.size()), viewProjection);
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
  glViewport(0, 0, width, height);
}

}  // namespace sc::app
