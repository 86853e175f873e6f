// Keeps a sheet's card at its natural height, above the on-screen keyboard, with the edited field in view.
#pragma once

#include <optional>

#include "platform/widgets/input_field.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace Vusk::UI {

/// Sits on the card, which is anchored at the centre of the safe area.
class MobileSheet final : public Behaviour {
 public:
  MobileSheet(Ref<Node> root, Ref<ScrollView> contentScroll)
      : safeRoot(std::move(root)), scroll(std::move(contentScroll)) {}

  static float CardWidth(float safeAreaWidth) { return std::min(safeAreaWidth - 28, 480.0F); }

  /// A keyboard height in pixels to assume instead of the real one; negative for none.
  float SimulatedKeyboardPixels = -1;

  /// The height that the header and the content want together.
  void SetNaturalHeight(float height);
  /// Unless forced, the card is resized only when the keyboard has moved.
  void RefreshGeometry(bool force);
  void EnsureVisible(const Ref<Node>& field);

 private:
  void OnAttach() override;
  void LateUpdate(const FrameTime& /*time*/) override { RefreshGeometry(false); }
  Ref<InputField> FocusedField() const;
  /// The pixels that an open keyboard covers; nothing while it is closed.
  std::optional<float> KeyboardPixels() const;
  void PlaceCard(float inset);

  Ref<Node> safeRoot;
  Ref<ScrollView> scroll;
  float naturalHeight = 0;
  float keyboardClosedScreenHeight = 0;
  long previousInset = -1;
  Ref<InputField> previousFocus;
};

}  // namespace Vusk::UI
