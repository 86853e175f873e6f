#include "platform/desktop/graphics/render_target.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/desktop/graphics/png.hpp"

namespace Vusk {

namespace {

constexpr GLint WantedSamples = 8;

int SampleCount() {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  return std::clamp(most, 1, WantedSamples);
}

void CheckComplete(int width, int height) {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("A picture of {} x {} pixels cannot be drawn", width, height));
  }
}

}  // namespace

RenderTarget::RenderTarget(const SampleResolver& resolver, int pixelWidth, int pixelHeight)
    : resolver(resolver), width(pixelWidth), height(pixelHeight) {
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, samples.Id());
  glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, SampleCount(), GL_RGBA8, width, height, GL_TRUE);
  glBindFramebuffer(GL_FRAMEBUFFER, sampled.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, samples.Id(), 0);
  CheckComplete(width, height);
}

void RenderTarget::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, sampled.Id());
  glViewport(0, 0, width, height);
}

void RenderTarget::Resolve() const {
  if (!resolved) {
    resolved.emplace();
    glBindRenderbuffer(GL_RENDERBUFFER, resolved->colour.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved->framebuffer.Id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolved->colour.Id());
    CheckComplete(width, height);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, resolved->framebuffer.Id());
  resolver.Draw(samples.Id(), width, height, 0, 0);
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * RgbaBytes);
  Resolve();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void RenderTarget::CopyToWindow(const Rect& area, Color margin) const {
  const auto left = static_cast<GLint>(area.Left());
  const auto bottom = static_cast<GLint>(area.Bottom());
  if (area.Size() == Size()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    Resolve();  // Samples cannot be scaled on their way.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  }
  glClearColor(margin.r, margin.g, margin.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (area.Size() == Size()) {
    resolver.Draw(samples.Id(), width, height, left, bottom);
  } else {
    glBlitFramebuffer(0, 0, width, height, left, bottom, static_cast<GLint>(area.Right()),
                      static_cast<GLint>(area.Top()), GL_COLOR_BUFFER_BIT, GL_LINEAR);
  }
}

}  // namespace Vusk
