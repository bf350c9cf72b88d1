// Compiles and links a GLSL ES 3.00 program. On desktop GL 3.3 core the
// version line becomes "#version 330 core"; the rest of the source is shared.
// Building is split in two: the driver (in a browser, its GPU process)
// compiles while the caller goes on, and only asking for the result waits.
#pragma once

#include <string>

#include "engine/render/gl_api.h"

namespace velquor::render {

struct ProgramBuild {
  GLuint program = 0, vertex = 0, fragment = 0;
};

// Hands both shaders and the link to the driver; asks nothing back.
ProgramBuild startProgram(const Gl& gl, bool desktopGl, const std::string& vertexSource,
                          const std::string& fragmentSource);

// The program, or 0 with the compiler's or linker's message in `error`;
// `build` is spent either way.
GLuint finishProgram(const Gl& gl, ProgramBuild& build, std::string& error);

// Deletes what a build that was never finished holds.
void discardProgram(const Gl& gl, ProgramBuild& build);

}  // namespace velquor::render
