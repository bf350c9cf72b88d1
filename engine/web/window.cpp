#include "engine/web/window.h"

#include <emscripten/emscripten.h>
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

// The canvas's top left corner in CSS pixels from the window's: the page
// keeps it clear of notches and rounded corners (env(safe-area-inset-*)).
EM_JS(void, velquor_canvas_offset, (const char* selector, double* left, double* top), {
  var box = document.querySelector(UTF8ToString(selector)).getBoundingClientRect();
  HEAPF64[left >> 3] = box.left;
  HEAPF64[top >> 3] = box.top;
});

// Drawing pixels per CSS pixel, as the page sizes the canvas.
EM_JS(double, velquor_pixel_ratio, (), { return velquorPixelRatio(); });

// The canvas's WebGL2 context with the page's attributes: the one the page
// made early, else a new one.
EM_JS(bool, velquor_page_context, (const char* selector), {
  return !!document.querySelector(UTF8ToString(selector)).getContext("webgl2", velquorContextAttributes);
});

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
  velquor_canvas_offset(selector_.c_str(), &cssLeft_, &cssTop_);
  const auto ratio = static_cast<float>(velquor_pixel_ratio());
  const platform::Vec2 size(std::max(1.0, std::round(cssWidth * ratio)),
                            std::max(1.0, std::round(cssHeight * ratio)));
  if (size == size_ && ratio == pixelRatio_) return;
  size_ = size;
  pixelRatio_ = ratio;
  // Setting a canvas's size, even to the one it has, makes its drawing buffer
  // again; the page has already sized it for the context it made early.
  int width = 0, height = 0;
  emscripten_get_canvas_element_size(selector_.c_str(), &width, &height);
  if (platform::Vec2(width, height) != size)
    emscripten_set_canvas_element_size(selector_.c_str(), static_cast<int>(size.x), static_cast<int>(size.y));
  if (resized_) resized_(size_, pixelRatio_);
}

platform::Vec2 Window::toScreen(double cssX, double cssY) const {
  return {static_cast<float>(cssX - cssLeft_) * pixelRatio_,
          size_.y - static_cast<float>(cssY - cssTop_) * pixelRatio_};
}

platform::Vec2 Window::toCss(platform::Vec2 screen) const {
  return {screen.x / pixelRatio_ + static_cast<float>(cssLeft_),
          (size_.y - screen.y) / pixelRatio_ + static_cast<float>(cssTop_)};
}

// A canvas hands out one context, whatever is asked later: this takes the
// page's, so its attributes stand in the page alone. The renderer needs no
// extension, and turning them all on costs the first frame tens of ms.
bool Window::makeWebGl2Context() const {
  if (!velquor_page_context(selector_.c_str())) return false;
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.enableExtensionsByDefault = false;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(selector_.c_str(), &attributes);
  return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

void Window::onContextLoss(std::function<void()> lost, std::function<void()> restored) {
  contextLost_ = std::move(lost);
  contextRestored_ = std::move(restored);
  // Returning true prevents the default: the browser will restore the context.
  emscripten_set_webglcontextlost_callback(selector_.c_str(), this, false,
                                           [](int, const void*, void* self) -> EM_BOOL {
                                             static_cast<Window*>(self)->contextLost_();
                                             return true;
                                           });
  emscripten_set_webglcontextrestored_callback(selector_.c_str(), this, false,
                                               [](int, const void*, void* self) -> EM_BOOL {
                                                 static_cast<Window*>(self)->contextRestored_();
                                                 return true;
                                               });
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
