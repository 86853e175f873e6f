// Finds parts of the interface by their names and captions. Every search covers the active nodes at and below a root.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.hpp"

namespace Vusk {
class Button;
}

namespace Vusk::QA {

/// How much of a name or a text the sought words have to be.
enum class Match { Whole, Prefix, Anywhere };

bool Matches(std::string_view text, std::string_view sought, Match match);

/// The behaviours of the type whose nodes have that name, in hierarchy order.
template <class T>
std::vector<Ref<T>> AllNamed(const Ref<Node>& root, std::string_view name, Match match = Match::Whole) {
  std::vector<Ref<T>> found = root->All<T>();
  std::erase_if(found, [&](const Ref<T>& part) { return !Matches(part->GetNode().Name(), name, match); });
  return found;
}

/// Empty when there is none.
template <class T>
Ref<T> FirstNamed(const Ref<Node>& root, std::string_view name, Match match = Match::Whole) {
  const std::vector<Ref<T>> found = AllNamed<T>(root, name, match);
  return found.empty() ? Ref<T>() : found.front();
}

/// The one search that also looks at inactive nodes.
bool HoldsNameBeginning(const Ref<Node>& root, std::string_view prefix);
/// Whether the node exists and has a child of each name.
bool HasChildren(const Ref<Node>& node, std::initializer_list<std::string_view> names);

/// The node's first text; "" when it has none.
std::string FirstText(const Ref<Node>& node);
int CountTexts(const Ref<Node>& root, std::string_view text, Match match = Match::Whole);
/// The first button whose first text is the label; empty when there is none, or no root.
Ref<Button> FindButton(const Ref<Node>& root, std::string_view label, Match match = Match::Whole);
/// Whether the node's first picture has a texture to show.
bool ShowsArtwork(const Ref<Node>& node);

}  // namespace Vusk::QA
