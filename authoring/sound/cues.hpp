// The score of every cue that the cup and the storm route play.
#pragma once

#include <string>
#include <vector>

#include "authoring/sound/synthesis.hpp"

namespace Vusk::Authoring {

struct Cue {
  std::string name;
  Sound sound;
};

std::vector<Cue> Cues();

}  // namespace Vusk::Authoring
