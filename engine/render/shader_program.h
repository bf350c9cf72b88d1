// A GLSL ES 3.00 program built in two steps: start() hands both shaders and
// the link to the driver, which works on them (in a browser, in its GPU
// process) while the caller goes on; ready() waits for the result, starting
// the build first if need be. On desktop GL 3.3 core the version line becomes
// "#version 330 core"; the rest of the source is shared.
#pragma once

#include <string>

#include "engine/render/gl_api.h"

namespace velquor::render {

class ShaderProgram {
 public:
  ShaderProgram(const Gl& gl, bool desktopGl, std::string vertexSource, std::string fragmentSource);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  void start();
  // True once linked; false with the compiler's or linker's message, then
  // and on every later call.
  bool ready(std::string& error);
  GLuint id() const { return linked_ ? program_ : 0; }

 private:
  void dropShaders();

  const Gl& gl_;
  std::string vertexSource_, fragmentSource_;
  GLuint program_ = 0, vertex_ = 0, fragment_ = 0;
  bool linked_ = false;
  std::string failure_;
};

}  // namespace velquor::render
