#include "platform/desktop/graphics/render_target.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/desktop/graphics/png.hpp"

namespace Vusk {

namespace {

constexpr GLint WantedSamples = 8;

int SampleCount() {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  return std::min(most, WantedSamples);
}

}  // namespace

RenderTarget::Surface::Surface(int width, int height, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, colour.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour.Id());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("A picture of {} x {} pixels cannot be drawn", width, height));
  }
}

RenderTarget::RenderTarget(int pixelWidth, int pixelHeight)
    : width(pixelWidth), height(pixelHeight), sampled(width, height, SampleCount()), resolved(width, height, 0) {}

void RenderTarget::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, sampled.framebuffer.Id());
  glViewport(0, 0, width, height);
}

void RenderTarget::Resolve() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled.framebuffer.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer.Id());
  Copy(Rect::Between({}, Size()));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.framebuffer.Id());
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * RgbaBytes);
  Resolve();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void RenderTarget::CopyToWindow(const Rect& area, Color margin) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled.framebuffer.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(margin.r, margin.g, margin.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  Copy(area);
  // Samples go straight to the window unless they must be scaled or the driver insists on equal pixel formats.
  if (glGetError() != GL_NO_ERROR) {
    Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Copy(area);
  }
}

void RenderTarget::Copy(const Rect& area) const {
  glBlitFramebuffer(0, 0, width, height, static_cast<GLint>(area.Left()), static_cast<GLint>(area.Bottom()),
                    static_cast<GLint>(area.Right()), static_cast<GLint>(area.Top()), GL_COLOR_BUFFER_BIT,
                    area.Size() == Size() ? GL_NEAREST : GL_LINEAR);
}

}  // namespace Vusk
