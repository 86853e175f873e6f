// The frame of the one modal sheet: a dimmed backdrop, a card, a header with a close button, and a scrolling column.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/geometry.hpp"
#include "platform/scene/ref.hpp"
#include "ui/text/name_line.hpp"

namespace Vusk {
class ScrollView;
class TextLabel;
}  // namespace Vusk

namespace Vusk::UI {

class Factory;

/// An opener calls BeginOverlay, optionally OverlayTitle, fills the content, and calls FitOverlay.
class Sheets {
 public:
  explicit Sheets(const Factory& factory) : ui(factory) {}

  /// The safe area that sheets open in. Set once, before the first one.
  Ref<Node> safeRoot;
  /// Called first by every CloseOverlay, while the kind still names the sheet that is closing.
  std::function<void()> onClosing;

  /// Closes the open sheet and opens an empty one. Returns its content column.
  Ref<Node> BeginOverlay(std::string kind, Color fill);
  void OverlayTitle(std::string eyebrow, std::string title);
  /// A headline that is a player's name: it stays on one line and loses its end rather than wrap.
  void OverlayNameTitle(std::string eyebrow, NameLine title);
  /// The usual opening: a titled sheet on the surface colour.
  Ref<Node> Open(std::string kind, std::string eyebrow, std::string title);
  /// The same, headed by a player's name.
  Ref<Node> Open(std::string kind, std::string eyebrow, NameLine title);
  /// Sizes the card to its content; again after every refill.
  void FitOverlay();
  /// If a sheet of that kind is open, has `open` build it anew and scrolls back to where the player was.
  void Rebuild(std::string_view kind, const std::function<void()>& open);
  /// For this sheet only: what the close button and the back key do instead of closing it.
  void OnDismiss(std::function<void()> action) { dismissal = std::move(action); }

  void CloseOverlay();
  void DismissOverlay();

  /// The width of the content column of a sheet at the present size, before it is laid out.
  [[nodiscard]] float ContentWidth() const;

  bool IsOpen() const { return static_cast<bool>(overlay); }
  bool IsOpen(std::string_view kind) const { return IsOpen() && overlayKind == kind; }
  /// "" when no sheet is open.
  const std::string& OverlayKind() const { return overlayKind; }

  // The parts of the open sheet; all empty when there is none.
  const Ref<Node>& Overlay() const { return overlay; }
  const Ref<Node>& Panel() const { return overlayPanel; }
  const Ref<Node>& Header() const { return overlayHeader; }
  const Ref<ScrollView>& Scroll() const { return overlayScroll; }
  const Ref<Node>& Content() const { return overlayContent; }
  const Ref<TextLabel>& Eyebrow() const { return overlayEyebrow; }
  const Ref<TextLabel>& Headline() const { return overlayHeadline; }

 private:
  void BuildHeader();
  void SetHeaderHeight(float height);
  /// Gives the headline a second line when it needs one at the card's width; a name keeps one.
  void FitHeadline();
  /// The width of the headline's line.
  [[nodiscard]] float HeadlineRoom() const;

  const Factory& ui;
  std::string overlayKind;
  std::function<void()> dismissal;
  Ref<Node> overlay;
  Ref<Node> overlayPanel;
  Ref<Node> overlayHeader;
  Ref<ScrollView> overlayScroll;
  Ref<Node> overlayContent;
  Ref<TextLabel> overlayEyebrow;
  Ref<TextLabel> overlayHeadline;
  std::optional<NameLine> headlineName;
  float overlayHeaderHeight = 0;
};

}  // namespace Vusk::UI
