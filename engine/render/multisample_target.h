// The renderer's own multisampled colour and depth buffers, for a window
// whose framebuffer is a plain one: frames are drawn into them and resolved
// into the window's framebuffer. Their storage is made by the GPU without the
// caller waiting for it, so a browser page can go on with its first frame's
// work while the GPU makes them (a browser makes a multisampled drawing buffer
// of its own before the page may go on).
#pragma once

#include "engine/render/gl_api.h"
#include "platform/math.h"

namespace velquor::render {

class MultisampleTarget {
 public:
  explicit MultisampleTarget(const Gl& gl);
  MultisampleTarget(const MultisampleTarget&) = delete;
  MultisampleTarget& operator=(const MultisampleTarget&) = delete;
  ~MultisampleTarget();

  // Has the GPU make the buffers at `size` (pixels) ahead of the first frame
  // that needs them; the window's framebuffer stays bound.
  void reserve(platform::Vec2 size);
  // Sends the following draws into the buffers, made again whenever `size`
  // differs from the last.
  void bind(platform::Vec2 size);
  // Copies the frame into the window's framebuffer, which is bound after it,
  // and lets the GPU drop the buffers' contents.
  void resolve();

 private:
  void makeStorage();

  const Gl& gl_;
  GLsizei samples_ = 0;
  GLint largest_ = 1;  // the largest renderbuffer side
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0, depth_ = 0;
  GLsizei width_ = 0, height_ = 0;
};

}  // namespace velquor::render
