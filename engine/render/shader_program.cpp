#include "engine/render/shader_program.h"

#include <string_view>
#include <utility>

namespace velquor::render {

namespace {

constexpr std::string_view kEsVersion = "#version 300 es";

std::string forContext(std::string source, bool desktopGl) {
  if (desktopGl && source.compare(0, kEsVersion.size(), kEsVersion) == 0)
    source.replace(0, kEsVersion.size(), "#version 330 core");
  return source;
}

GLuint startShader(const Gl& gl, GLenum kind, const std::string& source) {
  const GLuint shader = gl.CreateShader(kind);
  const char* text = source.c_str();
  gl.ShaderSource(shader, 1, &text, nullptr);
  gl.CompileShader(shader);
  return shader;
}

bool compiled(const Gl& gl, GLuint shader, const char* kind, std::string& error) {
  GLint ok = GL_FALSE;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  char log[1024] = {};
  gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
  error = std::string(kind) + " shader: " + log;
  return false;
}

}  // namespace

ProgramBuild startProgram(const Gl& gl, bool desktopGl, const std::string& vertexSource,
                          const std::string& fragmentSource) {
  ProgramBuild build;
  build.vertex = startShader(gl, GL_VERTEX_SHADER, forContext(vertexSource, desktopGl));
  build.fragment = startShader(gl, GL_FRAGMENT_SHADER, forContext(fragmentSource, desktopGl));
  build.program = gl.CreateProgram();
  gl.AttachShader(build.program, build.vertex);
  gl.AttachShader(build.program, build.fragment);
  gl.LinkProgram(build.program);
  return build;
}

GLuint finishProgram(const Gl& gl, ProgramBuild& build, std::string& error) {
  GLint linked = GL_FALSE;
  gl.GetProgramiv(build.program, GL_LINK_STATUS, &linked);
  // Only a failed link needs the shaders' own messages, which say more.
  if (linked != GL_TRUE && compiled(gl, build.vertex, "vertex", error) &&
      compiled(gl, build.fragment, "fragment", error)) {
    char log[1024] = {};
    gl.GetProgramInfoLog(build.program, sizeof log, nullptr, log);
    error = std::string("shader program: ") + log;
  }
  const GLuint program = linked == GL_TRUE ? std::exchange(build.program, 0) : 0;
  discardProgram(gl, build);
  return program;
}

void discardProgram(const Gl& gl, ProgramBuild& build) {
  gl.DeleteShader(build.vertex);
  gl.DeleteShader(build.fragment);
  gl.DeleteProgram(build.program);
  build = {};
}

}  // namespace velquor::render
