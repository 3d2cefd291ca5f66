// A GLSL 330 core program: compile, link, uniform locations. Needs a current context.
#pragma once

#include <string>

#include "app/window/gl.h"

namespace sc::app {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // False with the compiler's or linker's log in `error`.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void Release();
  GLuint Id() const { return program_; }
  // -1 when the program has no such active uniform. Resolve once, after Build.
  GLint Uniform(const char* name) const;

 private:
  GLuint program_ = 0;
};

}  // namespace sc::app
