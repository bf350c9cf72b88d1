/*
 * Fills a Gl table through the loader in list order, stopping at the first name it can't resolve,
 * so later members keep the values they had before the call.
 */
#include "engine/render/gl_api.h"

namespace velquor::render {

bool loadGl(Gl& gl, GlLoader loader, std::string& missing) {
#define VELQUOR_GL_LOAD(UPPER, Name)                                  \
  gl.Name = reinterpret_cast<PFNGL##UPPER##PROC>(loader("gl" #Name)); \
  if (!gl.Name) {                                                     \
    missing = "gl" #Name;                                             \
    return false;                                                     \
  }
  VELQUOR_GL_FUNCTIONS(VELQUOR_GL_LOAD)
#undef VELQUOR_GL_LOAD
  return true;
}

}  // namespace velquor::render
