#include "platform/desktop/graphics/render_target.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/desktop/graphics/png.hpp"

namespace Vusk {

namespace {

void CheckComplete(int width, int height) {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("A picture of {} x {} pixels cannot be drawn", width, height));
  }
}

}  // namespace

RenderTarget::RenderTarget(const SampleResolver& resolver, int pixelWidth, int pixelHeight, GLuint window)
    : resolver(resolver), width(pixelWidth), height(pixelHeight), window(window) {
  MakeSamples(samples);
}

void RenderTarget::MakeSamples(const Samples& into) const {
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, into.colour.Id());
  glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, SampleResolver::Samples(), GL_RGBA8, width, height, GL_TRUE);
  glBindFramebuffer(GL_FRAMEBUFFER, into.framebuffer.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, into.colour.Id(), 0);
  CheckComplete(width, height);
}

void RenderTarget::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, samples.framebuffer.Id());
  glViewport(0, 0, width, height);
}

void RenderTarget::BeginUnderlay() const {
  if (!underlay) {
    MakeSamples(underlay.emplace());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, underlay->framebuffer.Id());
  glViewport(0, 0, width, height);
}

void RenderTarget::LayUnderlay(const PixelArea& area) const {
  CopySamples(*underlay, samples, area);
}

void RenderTarget::MendUnderlay(const PixelArea& area) const {
  CopySamples(samples, *underlay, area);
}

void RenderTarget::CopySamples(const Samples& from, const Samples& to, const PixelArea& area) const {
  // Between two pictures of the same size and number of samples, with the same rectangle on both sides, the copy
  // takes every sample as it is.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer.Id());
  glBlitFramebuffer(area.left, area.bottom, area.Right(), area.Top(), area.left, area.bottom, area.Right(), area.Top(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, samples.framebuffer.Id());
}

void RenderTarget::Resolve(std::span<const PixelArea> areas) const {
  if (!picture) {
    picture.emplace();
    glBindTexture(GL_TEXTURE_2D, picture->colour.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, picture->framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture->colour.Id(), 0);
    CheckComplete(width, height);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, picture->framebuffer.Id());
  for (const PixelArea& area : areas) {
    resolver.Average(samples.colour.Id(), width, height, 0, 0, area);
  }
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * RgbaBytes);
  const PixelArea everything = Everything();
  Resolve({&everything, 1});
  pictureCurrent = false;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void RenderTarget::ShowWhole(Vec2 windowPixels, const Rect& area, Color margin) const {
  if (area.Size() != Size()) {
    const PixelArea everything = Everything();
    Resolve({&everything, 1});
    pictureCurrent = true;
    CopyPicture(windowPixels, area, margin);
    return;
  }
  // Straight from the samples, as the first frame is shown: the picture of one sample a pixel would cost the driver
  // the code of one more draw before anything is on screen.
  glBindFramebuffer(GL_FRAMEBUFFER, window);
  if (area != Rect::Between({}, windowPixels)) {
    glClearColor(margin.r, margin.g, margin.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  resolver.Average(samples.colour.Id(), width, height, static_cast<GLint>(area.Left()),
                   static_cast<GLint>(area.Bottom()), Everything());
  pictureCurrent = false;
}

void RenderTarget::BeginPart(const Rect& area, bool windowKept) const {
  // Before the frame is drawn: what a draw may spill just beside its areas is never averaged.
  if (!StraightIntoWindow(area, windowKept) && !pictureCurrent) {
    const PixelArea everything = Everything();
    Resolve({&everything, 1});
    pictureCurrent = true;
  }
}

std::vector<PixelArea> RenderTarget::ShowPart(std::span<const PixelArea> changed, Vec2 windowPixels, const Rect& area,
                                              Color margin, bool windowKept) const {
  // Averaged by the game's shader, as a whole frame and a capture are: how the driver's own copy turns samples into a
  // pixel is its own choice, and a graphics card may round otherwise than the shader does.
  const int left = static_cast<int>(area.Left());
  const int bottom = static_cast<int>(area.Bottom());
  std::vector<PixelArea> inWindow;
  inWindow.reserve(changed.size());
  if (area.Size() == Size()) {
    for (const PixelArea& part : changed) {
      inWindow.push_back({left + part.left, bottom + part.bottom, part.width, part.height});
    }
    if (StraightIntoWindow(area, windowKept)) {
      // Pixel for pixel into a window that holds the rest of the frame already: only the changed areas are averaged.
      glBindFramebuffer(GL_FRAMEBUFFER, window);
      for (const PixelArea& part : changed) {
        resolver.Average(samples.colour.Id(), width, height, left, bottom, part);
      }
      pictureCurrent = false;
      return inWindow;
    }
  }
  // Otherwise the picture is kept, so that a window that lost the rest of the frame is given it by a copy, which
  // costs less than averaging it all again. `BeginPart` made it hold the rest.
  Resolve(changed);
  CopyPicture(windowPixels, area, margin);
  if (area.Size() == Size()) {
    return inWindow;
  }
  // Stretched, each pixel of the window blends the picture's nearest pixels: the window changes a pixel beyond each
  // area.
  const Vec2 stretch{area.width / static_cast<float>(width), area.height / static_cast<float>(height)};
  const int windowWidth = static_cast<int>(windowPixels.x);
  const int windowHeight = static_cast<int>(windowPixels.y);
  for (const PixelArea& part : changed) {
    const int fromX =
        std::clamp(static_cast<int>(std::floor(area.Left() + (part.left - 1) * stretch.x)), 0, windowWidth);
    const int fromY =
        std::clamp(static_cast<int>(std::floor(area.Bottom() + (part.bottom - 1) * stretch.y)), 0, windowHeight);
    const int toX =
        std::clamp(static_cast<int>(std::ceil(area.Left() + (part.Right() + 1) * stretch.x)), 0, windowWidth);
    const int toY =
        std::clamp(static_cast<int>(std::ceil(area.Bottom() + (part.Top() + 1) * stretch.y)), 0, windowHeight);
    inWindow.push_back({fromX, fromY, toX - fromX, toY - fromY});
  }
  return inWindow;
}

void RenderTarget::CopyPicture(Vec2 windowPixels, const Rect& area, Color margin) const {
  glBindFramebuffer(GL_FRAMEBUFFER, window);
  glDisable(GL_SCISSOR_TEST);
  if (area != Rect::Between({}, windowPixels)) {
    glClearColor(margin.r, margin.g, margin.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // The driver's copy, whose code it builds at the first frame drawn in part, costs less at each frame than a shader
  // of our own.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture->framebuffer.Id());
  glBlitFramebuffer(0, 0, width, height, static_cast<GLint>(area.Left()), static_cast<GLint>(area.Bottom()),
                    static_cast<GLint>(area.Right()), static_cast<GLint>(area.Top()), GL_COLOR_BUFFER_BIT,
                    area.Size() == Size() ? GL_NEAREST : GL_LINEAR);
}

}  // namespace Vusk
