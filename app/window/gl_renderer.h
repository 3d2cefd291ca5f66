// Draws a DrawList with OpenGL 3.3: lit solid shapes from the unit meshes, unlit lines and
// a ground grid. Create it after the context is current and destroy it before the context.
#pragma once

#include <string>
#include <vector>

#include "app/window/draw_list.h"
#include "app/window/gl.h"
#include "app/window/shader.h"

namespace sc::app {

class GlRenderer {
 public:
  GlRenderer() = default;
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the program and uploads the meshes and the grid; false with a message.
  bool Init(std::string& error);
  void Release();

  // Clears the whole drawable and draws the list into the camera's viewport rectangle of a
  // `width` × `height` pixel drawable, moved by `shakeX`, `shakeY` pixels.
  void Draw(const DrawList& list, int width, int height, int shakeX = 0, int shakeY = 0);

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
  };
  struct Uniforms {
    GLint mvp = -1, normal = -1, color = -1, lit = -1;
    GLint lightDir = -1, lightColor = -1, ambient = -1;
  };

  void UploadMesh(GpuMesh& mesh, ShapeKind kind);
  void BuildGrid();
  void DrawLines(GLuint vao, GLsizei count, const Mat4& viewProjection);
  void StreamLines(const std::vector<LineVertex>& lines);

  ShaderProgram program_;
  Uniforms u_;
  GpuMesh meshes_[static_cast<int>(ShapeKind::kCount)];
  GLuint gridVao_ = 0, gridVbo_ = 0;
  GLsizei gridCount_ = 0;
  GLuint lineVao_ = 0, lineVbo_ = 0;
  std::vector<float> lineScratch_;
};

}  // namespace sc::app
