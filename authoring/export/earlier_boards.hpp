// Keeps the boards that released levels had, when an export gives them new ones.
#pragma once

#include <string>

#include "base/files.hpp"
#include "core/content/content_document.hpp"

namespace Vusk::Authoring {

/// The content that the export replaces: the file as it stands, or nothing when there is none yet. Throws
/// std::runtime_error when the file is there but is no content document, since its earlier boards would be lost.
Core::ContentDocument ReleasedContent(const Files& files, const std::string& path);

/// `fresh` with the earlier boards of `released`, and the released board of each level whose board it changes. A
/// board that becomes a level's own again is no longer earlier, and the boards of a level that is gone go with it.
Core::ContentDocument KeepEarlierBoards(const Core::ContentDocument& released, Core::ContentDocument fresh);

}  // namespace Vusk::Authoring
