#include "engine/render/shader_program.h"

#include <string_view>

namespace velquor::render {

namespace {

constexpr std::string_view kEsVersion = "#version 300 es";

std::string forContext(std::string source, bool desktopGl) {
  if (desktopGl && source.compare(0, kEsVersion.size(), kEsVersion) == 0)
    source.replace(0, kEsVersion.size(), "#version 330 core");
  return source;
}

GLuint compile(const Gl& gl, GLenum kind, const std::string& source, std::string& error) {
  const GLuint shader = gl.CreateShader(kind);
  const char* text = source.c_str();
  gl.ShaderSource(shader, 1, &text, nullptr);
  gl.CompileShader(shader);
  GLint ok = GL_FALSE;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char log[1024] = {};
  gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
  error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
  gl.DeleteShader(shader);
  return 0;
}

}  // namespace

GLuint buildProgram(const Gl& gl, bool desktopGl, const std::string& vertexSource,
                    const std::string& fragmentSource, std::string& error) {
  const GLuint vertex = compile(gl, GL_VERTEX_SHADER, forContext(vertexSource, desktopGl), error);
  if (!vertex) return 0;
  const GLuint fragment = compile(gl, GL_FRAGMENT_SHADER, forContext(fragmentSource, desktopGl), error);
  if (!fragment) {
    gl.DeleteShader(vertex);
    return 0;
  }
  const GLuint program = gl.CreateProgram();
  gl.AttachShader(program, vertex);
  gl.AttachShader(program, fragment);
  gl.LinkProgram(program);
  gl.DeleteShader(vertex);
  gl.DeleteShader(fragment);
  GLint ok = GL_FALSE;
  gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return program;
  char log[1024] = {};
  gl.GetProgramInfoLog(program, sizeof log, nullptr, log);
  error = std::string("shader program: ") + log;
  gl.DeleteProgram(program);
  return 0;
}

}  // namespace velquor::render
