// The packaged levels and medals, which the server shares with the game.
#pragma once

#include <string>

#include "core/content/content_catalog.hpp"
#include "core/progress/medals.hpp"

namespace Vusk::Server {

struct Content {
  /// Throws when the folder lacks either resource or one is broken.
  static Content Load(const std::string& resourceFolder);

  Core::ContentCatalog catalog;
  Core::MedalPolicy medals;
};

}  // namespace Vusk::Server
