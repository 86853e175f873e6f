// The kind of window and OpenGL context that the game asks SDL for. Header-only, so that a program measured against
// the game asks for the same without linking the game.
#pragma once

#include <initializer_list>

#include <SDL.h>

namespace Vusk {

inline constexpr Uint32 GameWindowFlags =
    SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

/// OpenGL 3.3 core, 8 bits a colour channel and no depth buffer. Takes effect for the next window that SDL creates.
inline void RequestGameContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
}

}  // namespace Vusk
