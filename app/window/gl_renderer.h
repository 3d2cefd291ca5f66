// Draws a DrawList with OpenGL 3.3: a sky gradient, one shadow-map pass from the directional
// light, the solid shapes lit, shadowed and fogged with one instanced call per shape, then
// unlit lines and the debug grid. Create it after the context is current and destroy it
// before the context.
#pragma once

#include <string>
#include <vector>

#include "app/window/draw_list.h"
#include "app/window/gl.h"
#include "app/window/instance_batch.h"
#include "app/window/shader.h"
#include "app/window/shadow_map.h"

namespace sc::app {

class GlRenderer {
 public:
  GlRenderer() = default;
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the programs and uploads the meshes, the grid and the shadow map; false with
  // a message.
  bool Init(std::string& error);
  void Release();

  // Clears the whole drawable and draws the list into the camera's viewport rectangle of a
  // `width` × `height` pixel drawable, moved by `shakeX`, `shakeY` pixels.
  void Draw(const DrawList& list, int width, int height, int shakeX = 0, int shakeY = 0);
  // Draw calls the last Draw issued, every pass counted.
  int DrawCalls() const { return drawCalls_; }

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
  };
  struct SceneUniforms {
    GLint viewProj = -1, lightViewProj = -1, lightDir = -1, lightColor = -1, ambient = -1;
    GLint eye = -1, fogColor = -1, fogDensity = -1, shadows = -1, shadowMap = -1;
  };
  struct SkyUniforms {
    GLint forward = -1, right = -1, up = -1, tan = -1, zenith = -1, horizon = -1, toSun = -1;
  };

  bool BuildPrograms(std::string& error);
  void UploadMesh(GpuMesh& mesh, ShapeKind kind);
  void BuildGrid();
  void UploadInstances();
  void BindInstances(const GpuMesh& mesh, int first);
  void DrawShapes(bool castersOnly);
  void DrawShadowPass(const Mat4& lightViewProjection);
  void DrawSky(const DrawList& list, float aspect, Color zenith, Color horizon);
  void DrawScene(const DrawList& list, const Mat4& viewProjection, const Mat4& lightVp, Color fog,
                 bool shadows);
  void DrawLines(GLuint vao, GLsizei count, const Mat4& viewProjection);
  void StreamLines(const std::vector<LineVertex>& lines);

  ShaderProgram scene_, depth_, sky_, line_;
  SceneUniforms u_;
  SkyUniforms sk_;
  GLint depthLightViewProj_ = -1, lineViewProj_ = -1;
  GpuMesh meshes_[static_cast<int>(ShapeKind::kCount)];
  GLuint instanceVbo_ = 0, skyVao_ = 0;
  GLuint gridVao_ = 0, gridVbo_ = 0;
  GLsizei gridCount_ = 0;
  GLuint lineVao_ = 0, lineVbo_ = 0;
  std::vector<float> lineScratch_;
  InstanceBatch batch_;
  ShadowMap shadowMap_;
  bool shadowsReady_ = false;
  int drawCalls_ = 0;
};

}  // namespace sc::app
