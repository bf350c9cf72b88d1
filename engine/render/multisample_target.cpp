#include "engine/render/multisample_target.h"

#include <algorithm>

namespace velquor::render {

namespace {
// As many as the desktop window asks for; every WebGL2 and GL ES 3.0 GPU has them.
constexpr GLint kSamples = 4;
}  // namespace

MultisampleTarget::MultisampleTarget(const Gl& gl) : gl_(gl) {
  GLint most = 0;
  gl_.GetIntegerv(GL_MAX_SAMPLES, &most);
  samples_ = std::clamp(most, 0, kSamples);
  gl_.GetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest_);
  gl_.GenFramebuffers(1, &framebuffer_);
  gl_.GenRenderbuffers(1, &colour_);
  gl_.GenRenderbuffers(1, &depth_);
}

MultisampleTarget::~MultisampleTarget() {
  const GLuint renderbuffers[2] = {colour_, depth_};
  gl_.DeleteRenderbuffers(2, renderbuffers);
  gl_.DeleteFramebuffers(1, &framebuffer_);
}

void MultisampleTarget::reserve(platform::Vec2 size) {
  bind(size);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void MultisampleTarget::bind(platform::Vec2 size) {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  const GLsizei width = std::clamp(static_cast<GLsizei>(size.x), 1, largest_);
  const GLsizei height = std::clamp(static_cast<GLsizei>(size.y), 1, largest_);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  makeStorage();
}

// The framebuffer's completeness is not asked for, which would wait for the
// GPU: both formats can be multisampled on every GL ES 3.0 GPU, and the size
// is kept within its largest.
void MultisampleTarget::makeStorage() {
  gl_.BindRenderbuffer(GL_RENDERBUFFER, colour_);
  gl_.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width_, height_);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_);
  gl_.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width_, height_);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, 0);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void MultisampleTarget::resolve() {
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  gl_.BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // A tiling GPU then need not write the samples back to memory.
  const GLenum attachments[2] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  gl_.InvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, attachments);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace velquor::render
