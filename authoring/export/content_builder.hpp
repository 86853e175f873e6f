// Turns the curriculum into the game's content.
#pragma once

#include <functional>

#include "authoring/export/curriculum.hpp"
#include "core/content/content_document.hpp"

namespace Vusk::Authoring {

/// Called from the working threads, one call at a time.
using ProgressReport = std::function<void(int done, int total)>;

/// The result depends on the curriculum alone, whatever the number of threads. Throws std::runtime_error that names
/// every lesson for which there is no board.
Core::ContentDocument BuildContent(const Curriculum& curriculum, int threads, const ProgressReport& report);

}  // namespace Vusk::Authoring
