#include "engine/web/window.h"

#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

// The renderer's headers give GL types only; here the functions themselves
// are needed, so the GL header comes in with its prototypes first.
#define GL_GLES_PROTOTYPES 1
#include <GLES3/gl3.h>
#undef GL_GLES_PROTOTYPES

#include "engine/render/gl_api.h"

namespace velquor::web {

Window::Window(std::string selector) : selector_(std::move(selector)) {
  fit();
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false,
                                 [](int, const EmscriptenUiEvent*, void* self) -> EM_BOOL {
                                   static_cast<Window*>(self)->fit();
                                   return true;
                                 });
}

void Window::onResize(Resized resized) {
  resized_ = std::move(resized);
  resized_(size_, pixelRatio_);
}

void Window::fit() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
  const auto ratio = std::min(static_cast<float>(emscripten_get_device_pixel_ratio()), kMostPixelRatio);
  const platform::Vec2 size(std::max(1.0, std::round(cssWidth * ratio)),
                            std::max(1.0, std::round(cssHeight * ratio)));
  if (size == size_ && ratio == pixelRatio_) return;
  size_ = size;
  pixelRatio_ = ratio;
  emscripten_set_canvas_element_size(selector_.c_str(), static_cast<int>(size.x), static_cast<int>(size.y));
  if (resized_) resized_(size_, pixelRatio_);
}

platform::Vec2 Window::toScreen(double cssX, double cssY) const {
  return {static_cast<float>(cssX) * pixelRatio_, size_.y - static_cast<float>(cssY) * pixelRatio_};
}

platform::Vec2 Window::toCss(platform::Vec2 screen) const {
  return {screen.x / pixelRatio_, (size_.y - screen.y) / pixelRatio_};
}

// A plain RGBA8 drawing buffer: the renderer draws into multisampled buffers
// of its own and resolves them into it. The browser's own multisampled
// buffers with depth would be made before the page may go on (about 25 of a
// bare page's 35 ms of context creation here), ours while the first frame is
// worked out. The renderer needs no extension, and turning them all on costs
// the first frame tens of ms.
bool Window::makeWebGl2Context() const {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.antialias = false;
  attributes.depth = false;
  attributes.enableExtensionsByDefault = false;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(selector_.c_str(), &attributes);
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

}  // namespace velquor::web
