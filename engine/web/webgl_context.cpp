#include "engine/web/webgl_context.h"

#include <emscripten/html5_webgl.h>

#include <cstring>

// The renderer's headers give GL types only; here the functions themselves
// are needed, so the GL header comes in with its prototypes first.
#define GL_GLES_PROTOTYPES 1
#include <GLES3/gl3.h>
#undef GL_GLES_PROTOTYPES

#include "engine/render/gl_api.h"

namespace velquor::engine {

// A plain RGBA8 drawing buffer: the renderer draws into multisampled buffers
// of its own and resolves them into it. The browser's own multisampled
// buffers with depth would be made before the page may go on (about 25 of a
// bare page's 35 ms of context creation here), ours while the first frame is
// worked out. The renderer needs no extension, and turning them all on costs
// the first frame tens of ms.
bool makeWebGl2Context(const std::string& selector) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.antialias = false;
  attributes.depth = false;
  attributes.enableExtensionsByDefault = false;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(selector.c_str(), &attributes);
  return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

// Only the functions in the renderer's list are linked in, which keeps the
// page small (the browser's whole WebGL2 binding would be several times it).
void* webGlFunction(const char* name) {
#define VELQUOR_GL_FIND(UPPER, Name) \
  if (std::strcmp(name, "gl" #Name) == 0) return reinterpret_cast<void*>(&gl##Name);
  VELQUOR_GL_FUNCTIONS(VELQUOR_GL_FIND)
#undef VELQUOR_GL_FIND
  return nullptr;
}

}  // namespace velquor::engine
