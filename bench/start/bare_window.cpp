// The least that a game can show: an SDL window of the game's size with the game's kind of OpenGL context, cleared
// once and presented. What it costs to start is the floor against which the game's own start is measured.
#include <cstdio>

#include <SDL.h>
#include <SDL_opengl.h>

#include "platform/desktop/graphics/gl_context_setup.hpp"

int main(int /*argc*/, char** /*argv*/) {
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
  for (bool open = true; open;) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      open = event.type != SDL_QUIT;
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
