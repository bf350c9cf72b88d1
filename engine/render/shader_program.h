// Compiles and links a GLSL ES 3.00 program. On desktop GL 3.3 core the
// version line becomes "#version 330 core"; the rest of the source is shared.
#pragma once

#include <string>

#include "engine/render/gl_api.h"

namespace velquor::render {

// The program, or 0 with the compiler's or linker's message in `error`.
GLuint buildProgram(const Gl& gl, bool desktopGl, const std::string& vertexSource,
                    const std::string& fragmentSource, std::string& error);

}  // namespace velquor::render
