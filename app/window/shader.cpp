/*
 * Compiles a vertex and a fragment shader and links them into the one program the object owns.
 * Build drops the old program first, so after a failure there is none and Uniform gives -1. OpenGL
 * calls need a current context, and that includes the destructor's when a program is still held.
 */
#include "app/window/shader.h"

#include <vector>

namespace sc::app {
namespace {

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the closing zero; with no log, one zeroed byte still makes an
  // empty string.
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1));
  glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
  return text.data();
}

GLuint Compile(GLenum stage, const char* source, std::string& error) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + ShaderLog(shader);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() { Release(); }

void ShaderProgram::Release() {
  if (program_) glDeleteProgram(program_);
  program_ = 0;
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource,
                          std::string& error) {
  Release();
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // An attached shader is only marked for deletion here and goes away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  GLint length = 0;
  glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1));
  glGetProgramInfoLog(program_, static_cast<GLsizei>(text.size()), nullptr, text.data());
  error = std::string("link: ") + text.data();
  // Comes after the log is read, since the log belongs to the program.
  Release();
  return false;
}

GLint ShaderProgram::Uniform(const char* name) const {
  // OpenGL ignores uniform writes to location -1, which is also the answer for a name that is not
  // an active uniform.
  return program_ ? glGetUniformLocation(program_, name) : -1;
}

}  // namespace sc::app
