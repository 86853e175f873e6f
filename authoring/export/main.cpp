// Builds the content resource from the curriculum.
#include <cstdio>
#include <exception>

#include <fmt/format.h>

#include "authoring/export/content_builder.hpp"
#include "authoring/export/content_text.hpp"
#include "authoring/export/earlier_boards.hpp"
#include "base/files.hpp"
#include "base/text.hpp"

namespace {

// Also keeps the cast of the thread count to int below free of loss.
constexpr int MaxThreads = 256;

void ShowProgress(int done, int total) {
  // The carriage return rewrites the same terminal line until the last level ends it.
  fmt::print(stderr, "\rLevels: {}/{}{}", done, total, done == total ? "\n" : "");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Vusk;
  // A wrong number of arguments and an unreadable thread count both become 0, which the check
  // below refuses.
  const auto threads = argc == 4 ? ParseInteger(argv[3]).value_or(0) : 0;
  if (threads < 1 || threads > MaxThreads) {
    fmt::print(stderr, "usage: vusk-export CURRICULUM_FOLDER OUTPUT_FILE THREADS\n");
    return 2;
  }
  try {
    DiskFiles files;
    const Authoring::Curriculum curriculum = Authoring::ReadCurriculum(files, argv[1]);
    // Read first, so that a broken file stops the export before the long search.
    const Core::ContentDocument released = Authoring::ReleasedContent(files, argv[2]);
    const auto content = Authoring::KeepEarlierBoards(
        released, Authoring::BuildContent(curriculum, static_cast<int>(threads), ShowProgress));
    // Comes last, so an error in reading or building skips it and leaves the old output file as it
    // was.
    WriteDurably(files, argv[2], Authoring::ContentText(content));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
