// Writes every cue sound into the folder that it is given.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "authoring/sound/cues.hpp"
#include "authoring/sound/wave_file.hpp"

int main(int argc, char** argv) {
  using namespace Vusk::Authoring;
  if (argc != 2) {
    std::cerr << "usage: vusk-sounds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ignored;  // A folder that cannot be made shows up as the first failed write.
  std::filesystem::create_directories(folder, ignored);
  for (const Cue& cue : Cues()) {
    const std::filesystem::path path = folder / (cue.name + "-v020.wav");
    std::ofstream file(path, std::ios::binary);
    if (!(file << EncodeWave(Synthesise(cue.sound)) << std::flush)) {
      std::cerr << "Could not write " << path << '\n';
      return 1;
    }
  }
  return 0;
}
