// Preloaded into a program that draws with SDL and OpenGL: at its first presented frame it writes how long the program
// took to get there and its peak resident memory, then ends it at once. Nothing of the program itself is changed.
//
// VUSK_PROBE_START_NS: the CLOCK_REALTIME nanoseconds at which the program was started.
// VUSK_PROBE_OUT: the file that receives "<milliseconds> <peak resident kilobytes>".
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <SDL_video.h>
#include <dlfcn.h>
#include <unistd.h>

namespace {

long long NowNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  constexpr long long PerSecond = 1'000'000'000;
  return now.tv_sec * PerSecond + now.tv_nsec;
}

/// The high-water mark of the resident set, as the kernel keeps it.
long PeakResidentKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) {
    return -1;
  }
  long kilobytes = -1;
  char line[256];
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      kilobytes = std::strtol(line + 6, nullptr, 10);
    }
  }
  std::fclose(status);
  return kilobytes;
}

void Report(long long presentedAt) {
  const char* start = std::getenv("VUSK_PROBE_START_NS");
  const char* out = std::getenv("VUSK_PROBE_OUT");
  if (start == nullptr || out == nullptr) {
    std::fputs("first_frame_probe: VUSK_PROBE_START_NS and VUSK_PROBE_OUT must be set\n", stderr);
    _exit(3);
  }
  std::FILE* file = std::fopen(out, "w");
  if (file == nullptr) {
    _exit(3);
  }
  constexpr double NanosecondsPerMillisecond = 1e6;
  std::fprintf(file, "%.1f %ld\n", static_cast<double>(presentedAt - std::atoll(start)) / NanosecondsPerMillisecond,
               PeakResidentKilobytes());
  std::fclose(file);
  _exit(0);
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  real(window);
  Report(NowNanoseconds());
}
