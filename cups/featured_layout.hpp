// The small pieces of layout that the cup's and the storm's screens share.
#pragma once

#include <cstdint>
#include <string>

#include "ui/factory.hpp"

namespace Vusk::UI {

/// Makes the rectangle share its row equally with its siblings, whatever they hold.
Node& CupEqualWidth(const Ref<Node>& rect);
/// Has the fill cover that fraction of its parent's width. Does nothing for an empty handle.
void CupFill(const Ref<Node>& fill, float value);
/// 0 unless the whole is above 0.
inline float ShareOf(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

/// A named, centred and still empty label.
Ref<TextLabel> CentredLine(const Factory& ui, const Ref<Node>& parent, std::string name, int size, Color color,
                           float height = 0);
/// A track named `name` + "Track" that holds the returned fill, named `name` + "Fill".
Ref<VuskGraphic> FillBar(const Factory& ui, const Ref<Node>& parent, const std::string& name, Color color,
                         float height);
/// A picture centred in a row of its own.
void PictureRow(const Factory& ui, const Ref<Node>& row, std::string name, const std::string& resource, float side);
/// The button that stands out on its screen or sheet.
Ref<Button> AccentButton(const Factory& ui, const Ref<Node>& parent, const std::string& title, Action action);
/// The button that steps back from a sheet.
Ref<Button> QuietButton(const Factory& ui, const Ref<Node>& parent, const std::string& title, Action action);

}  // namespace Vusk::UI
