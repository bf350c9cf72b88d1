/*
 * Builds one GL program from a vertex and a fragment source and asks for no result until the
 * caller polls. The constructor only adapts and keeps the sources; start() issues the whole build,
 * and ready() runs it if need be, lets built() say whether the result may be fetched, then records
 * the outcome. Once linked_ or failure_ is set, later calls of ready() answer from them without
 * touching GL.
 */
#include "engine/render/shader_program.h"

#include <GLES2/gl2ext.h>

#include <string_view>
#include <utility>

namespace velquor::render {

namespace {

constexpr std::string_view kEsVersion = "#version 300 es";

// The version line is replaced only when it is the very start of the source; any other source
// passes through unchanged.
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

ShaderProgram::ShaderProgram(const Gl& gl, ProgramContext context, std::string vertexSource,
                             std::string fragmentSource)
    : gl_(gl),
      checks_(context.checks),
      vertexSource_(forContext(std::move(vertexSource), context.desktopGl)),
      fragmentSource_(forContext(std::move(fragmentSource), context.desktopGl)) {}

ShaderProgram::~ShaderProgram() {
  // GL ignores a null sync and the names 0, so this also works for a program that was never
  // started.
  gl_.DeleteSync(linkFence_);
  dropShaders();
  gl_.DeleteProgram(program_);
}

void ShaderProgram::start() {
  if (program_) return;
  vertex_ = startShader(gl_, GL_VERTEX_SHADER, vertexSource_);
  fragment_ = startShader(gl_, GL_FRAGMENT_SHADER, fragmentSource_);
  program_ = gl_.CreateProgram();
  gl_.AttachShader(program_, vertex_);
  gl_.AttachShader(program_, fragment_);
  gl_.LinkProgram(program_);
  if (checks_ == ProgramChecks::fence) linkFence_ = gl_.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool ShaderProgram::built() {
  GLint done = GL_FALSE;
  switch (checks_) {
    case ProgramChecks::wait:
      return true;
    case ProgramChecks::completionStatus:
      gl_.GetProgramiv(program_, GL_COMPLETION_STATUS_KHR, &done);
      return done == GL_TRUE;
    case ProgramChecks::fence:
      // No fence is left once it has signalled, or if GL could not create one; ready() then asks
      // for the link status directly, which waits if it must.
      if (!linkFence_) return true;
      gl_.GetSynciv(linkFence_, GL_SYNC_STATUS, 1, nullptr, &done);
      if (done != GL_SIGNALED) return false;
      gl_.DeleteSync(linkFence_);
      linkFence_ = nullptr;
      return true;
  }
  return true;
}

Readiness ShaderProgram::ready(std::string& error) {
  if (linked_) return Readiness::ready;
  // The text in failure_ is itself the mark of a failed build. Both ways of filling it write a
  // prefix first, so it is not empty even when the driver's log is.
  if (failure_.empty()) {
    start();
    if (!built()) return Readiness::building;
    GLint linked = GL_FALSE;
    gl_.GetProgramiv(program_, GL_LINK_STATUS, &linked);
    linked_ = linked == GL_TRUE;
    // Only a failed link needs the shaders' own messages, which say more.
    if (!linked_ && compiled(gl_, vertex_, "vertex", failure_) &&
        compiled(gl_, fragment_, "fragment", failure_)) {
      char log[1024] = {};
      gl_.GetProgramInfoLog(program_, sizeof log, nullptr, log);
      failure_ = std::string("shader program: ") + log;
    }
    // The shaders have served once the outcome is known. Their names become 0, so the destructor's
    // second call does nothing.
    dropShaders();
    if (linked_) return Readiness::ready;
  }
  error = failure_;
  return Readiness::failed;
}

void ShaderProgram::dropShaders() {
  gl_.DeleteShader(vertex_);
  gl_.DeleteShader(fragment_);
  vertex_ = fragment_ = 0;
}

}  // namespace velquor::render
