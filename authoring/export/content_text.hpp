// The content document as the text of its resource.
#pragma once

#include <string>

#include "core/content/content_document.hpp"

namespace Vusk::Authoring {

/// JSON with one level or album a line, so that a diff shows which of them changed.
std::string ContentText(const Core::ContentDocument& content);

}  // namespace Vusk::Authoring
