// A GLSL ES 3.00 program built in two steps: start() hands both shaders and
// the link to the driver, which works on them (in a browser, in its GPU
// process) while the caller goes on; ready() asks for the result, starting
// the build first if need be, and waits for it or only asks whether it is
// there (ProgramChecks). On desktop GL 3.3 core the version line becomes
// "#version 330 core"; the rest of the source is shared.
#pragma once

#include <string>

#include "engine/render/gl_api.h"

namespace velquor::render {

// How far a program's build, or what needs several, has come.
enum class Readiness { ready, building, failed };

// How ready() learns that a program is built.
enum class ProgramChecks {
  // It asks for the result and waits for it.
  wait,
  // KHR_parallel_shader_compile is enabled: it asks whether the build is
  // done, and waits for nothing.
  completionStatus,
  // The GPU works apart from the caller (a browser's GPU process) without
  // that extension: a fence after the link tells when the GPU has come past
  // it, and only then is the result asked for (waiting for what is left).
  fence,
};

// How the context builds programs.
struct ProgramContext {
  bool desktopGl = false;  // GL 3.3 core: its version line
  ProgramChecks checks = ProgramChecks::wait;
};

class ShaderProgram {
 public:
  ShaderProgram(const Gl& gl, ProgramContext context, std::string vertexSource, std::string fragmentSource);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  void start();
  // Ready once linked; building while the driver still works on it (never
  // when the checks wait); failed with the compiler's or linker's message
  // in `error`, then and on every later call.
  Readiness ready(std::string& error);
  GLuint id() const { return linked_ ? program_ : 0; }

 private:
  // Whether the build is done, as far as the checks tell without waiting.
  bool built();
  void dropShaders();

  const Gl& gl_;
  ProgramChecks checks_;
  std::string vertexSource_, fragmentSource_;
  GLuint program_ = 0, vertex_ = 0, fragment_ = 0;
  GLsync linkFence_ = nullptr;
  bool linked_ = false;
  std::string failure_;
};

}  // namespace velquor::render
