// The least that a game can show: an SDL window of the game's size with the game's kind of OpenGL context, cleared
// and presented. What it costs to start is the floor against which the game's own start is measured.
//
// With --changing=SECONDS it presents 60 frames a second instead, each cleared to another colour, and after a second
// to settle prints the processor time (all of its threads) that it spent over that many seconds: the floor against
// which the game's cost of showing a screen is measured.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <SDL_opengl.h>

#include "bench/processor_time.hpp"
#include "platform/desktop/graphics/gl_context_setup.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int FramesPerSecond = 60;
constexpr double SettlingSeconds = 1;

/// As the game waits for its next frame: events are taken as they come until then.
bool WaitUntil(Clock::time_point deadline) {
  bool open = true;
  SDL_Event event;
  for (auto left = deadline - Clock::now(); left > Clock::duration::zero(); left = deadline - Clock::now()) {
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    if (SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds)) != 0) {
      open = open && event.type != SDL_QUIT;
    }
  }
  while (SDL_PollEvent(&event) != 0) {
    open = open && event.type != SDL_QUIT;
  }
  return open;
}

}  // namespace

int main(int argc, char** argv) {
  const char* changing = argc > 1 && std::strncmp(argv[1], "--changing=", 11) == 0 ? argv[1] + 11 : nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
    return 1;
  }
  Vusk::RequestGameContext();
  // The game's window: a phone's shape, nine parts by twenty, over nine tenths of the display's height.
  SDL_Rect usable{0, 0, 0, 1000};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int unit = usable.h * 9 / 10 / 20;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, unit * 9, unit * 20,
                                        Vusk::GameWindowFlags);
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  if (context == nullptr) {
    std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(1);
  SDL_ShowWindow(window);
  if (changing == nullptr) {
    for (bool open = true; open;) {
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        open = event.type != SDL_QUIT;
      }
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      SDL_GL_SwapWindow(window);
    }
  } else {
    const double seconds = std::atof(changing);
    const int settling = static_cast<int>(SettlingSeconds * FramesPerSecond);
    const int frames = settling + static_cast<int>(seconds * FramesPerSecond);
    double started = 0;
    Clock::time_point next = Clock::now();
    for (int frame = 0; frame < frames && WaitUntil(next); ++frame) {
      if (frame == settling) {
        started = ProcessorSeconds();
      }
      const float shade = static_cast<float>(frame % FramesPerSecond) / FramesPerSecond;
      glClearColor(shade, 1 - shade, 0.5F, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      SDL_GL_SwapWindow(window);
      next = std::max(next + Clock::duration(std::chrono::seconds(1)) / FramesPerSecond, Clock::now());
    }
    std::printf("%.3f\n", ProcessorSeconds() - started);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
