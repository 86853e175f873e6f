/*
 * Finds parts of a scene by name or caption. Matches holds the one comparison rule, which
 * CountTexts and FindButton apply to captions and the header's templates to names. FindButton and
 * HasChildren accept an empty root; the other searches need a node.
 */
#include "self-checks/interface/kit/scene_search.hpp"

#include <algorithm>

#include "platform/widgets/widgets.hpp"

namespace Vusk::QA {

// An empty sought text matches everything as Prefix or Anywhere, but only an empty text as Whole.
bool Matches(std::string_view text, std::string_view sought, Match match) {
  if (match == Match::Anywhere) {
    return text.find(sought) != std::string_view::npos;
  }
  return match == Match::Prefix ? text.starts_with(sought) : text == sought;
}

bool HoldsNameBeginning(const Ref<Node>& root, std::string_view prefix) {
  return std::ranges::any_of(root->Subtree(Search::IncludeInactive),
                             [&](const Ref<Node>& node) { return node->Name().starts_with(prefix); });
}

bool HasChildren(const Ref<Node>& node, std::initializer_list<std::string_view> names) {
  return node && std::ranges::all_of(names, [&](std::string_view name) { return static_cast<bool>(node->Find(name)); });
}

std::string FirstText(const Ref<Node>& node) {
  const Ref<TextLabel> label = node->First<TextLabel>();
  // A node without a label and one whose label is empty both give "", so callers cannot tell them
  // apart.
  return label ? label->Text() : "";
}

int CountTexts(const Ref<Node>& root, std::string_view text, Match match) {
  return static_cast<int>(std::ranges::count_if(
      root->All<TextLabel>(), [&](const Ref<TextLabel>& label) { return Matches(label->Text(), text, match); }));
}

Ref<Button> FindButton(const Ref<Node>& root, std::string_view label, Match match) {
  for (const Ref<Button>& button : root ? root->All<Button>() : std::vector<Ref<Button>>()) {
    // Only a button's first text is compared, so a caption in a later label is not found.
    if (Matches(FirstText(button), label, match)) {
      return button;
    }
  }
  return {};
}

bool ShowsArtwork(const Ref<Node>& node) {
  const Ref<RawImage> picture = node->First<RawImage>();
  return picture && picture->GetTexture();
}

}  // namespace Vusk::QA
