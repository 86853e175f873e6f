// Builds the named parts that every screen is assembled from. The names are relied on by the self-checks.
#pragma once

#include <functional>
#include <string>

#include "platform/widgets/widgets.hpp"
#include "ui/graphics/vusk_graphic.hpp"
#include "ui/palette.hpp"

namespace Vusk {
class Resources;
}

namespace Vusk::UI {

using Action = std::function<void()>;

/// Each operation makes one new last child of `parent` and returns it. Labels use the scene's default font.
class Factory {
 public:
  Factory(const Palette& colors, Resources& pictures, std::function<bool()> motionIsReduced)
      : palette(colors), resources(pictures), reducedMotion(std::move(motionIsReduced)) {}

  Ref<Node> Rect(const Ref<Node>& parent, std::string name) const;
  /// "Text": plain, wrapping, middle-left. Without a height its parent's layout decides one.
  Ref<TextLabel> Label(const Ref<Node>& parent, std::string text, int size, Color color, float height = 0) const;
  /// A rounded card that stacks its children at its full inner width.
  Ref<Node> Panel(const Ref<Node>& parent, std::string name, Color color, float radius, float margin,
                  float spacing) const;
  /// Children side by side, centred, at their own sizes.
  Ref<Node> Row(const Ref<Node>& parent, std::string name, float height, float spacing) const;
  Ref<VuskGraphic> Graphic(const Ref<Node>& parent, std::string name, VuskShape shape, Color color) const;
  /// The same, centred in the parent (or that far from its centre) as a square.
  Ref<VuskGraphic> Graphic(const Ref<Node>& parent, std::string name, VuskShape shape, Color color, float side,
                           Vec2 position = {}) const;
  /// Its Content() is a column as high as its children.
  Ref<ScrollView> Scroll(const Ref<Node>& parent, std::string name) const;

  /// "Button " + title, 44 high. The action may be empty.
  Ref<Button> TextButton(const Ref<Node>& parent, const std::string& title, Action action, Color ink, Color fill,
                         float width = 0) const;
  /// A TextButton in the colours of a tab or option that is, or is not, the chosen one.
  Ref<Button> OptionButton(const Ref<Node>& parent, const std::string& title, Action action, bool chosen) const;
  /// "IconButton " + the shape's name: a disc with the child "Icon".
  Ref<Button> IconButton(const Ref<Node>& parent, VuskShape shape, Action action, Color fill, Color ink,
                         float side) const;
  /// "Input", 46 high, already configured for a phone.
  Ref<InputField> Input(const Ref<Node>& parent, const std::string& value, std::string placeholder, int limit) const;
  /// Gives a field the game's caret and its "ClearInput" button.
  void ConfigureMobileInput(const Ref<InputField>& field) const;

  /// A centred square picture: "Art/" + resource, or the resource itself when it holds a "/". A drawn shape stands in
  /// for a missing one.
  Ref<Node> EconomyIcon(const Ref<Node>& parent, std::string name, const std::string& resource, float side) const;

  const Palette& palette;
  Resources& resources;
  /// Asked anew whenever it matters.
  const std::function<bool()> reducedMotion;

 private:
  Ref<Button> MakePressable(const Ref<VuskGraphic>& background, Action action) const;
};

/// The title label of a TextButton.
Ref<TextLabel> CaptionOf(const Ref<Button>& button);
/// The shape behind a TextButton, an IconButton or a Panel.
Ref<VuskGraphic> BackgroundOf(const Ref<Node>& node);

}  // namespace Vusk::UI
