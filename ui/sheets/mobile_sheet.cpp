/*
 * Works out the card's geometry in every LateUpdate and whenever it is forced. The pixels that the
 * keyboard covers become an inset in units of the safe area, which limits the card's height and
 * lifts it; then the focused field is scrolled into view. Nothing happens until a positive natural
 * height is set.
 */
#include "ui/sheets/mobile_sheet.hpp"

#include <cmath>

#include "platform/scene/scene.hpp"

namespace Vusk::UI {
namespace {

constexpr float MinCardHeight = 140;
constexpr float CardMargins = 24;
constexpr float FieldMargin = 12;
/// Below this share of its usual height, the system has made room for the keyboard by itself.
constexpr float ShrunkScreenShare = 0.8F;
/// For a keyboard that does not report its size.
constexpr float AssumedKeyboardShare = 0.42F;

}  // namespace

void MobileSheet::SetNaturalHeight(float height) {
  naturalHeight = height;
  // Forced, because the inset may be unchanged while the height is new.
  RefreshGeometry(true);
}

void MobileSheet::RefreshGeometry(bool force) {
  if (!safeRoot || !scroll || naturalHeight <= 0) {
    return;
  }
  const Ref<InputField> focus = FocusedField();
  const std::optional<float> keyboard = KeyboardPixels();
  if (!keyboard) {
    keyboardClosedScreenHeight = GetScene().Screen().size.y;
  }

  const Rect safePixels = safeRoot->WorldBounds();
  const float unitsPerPixel = safeRoot->Height() / std::max(1.0F, safePixels.height);
  // Only what reaches above the safe area's bottom edge counts: 800 pixels of keyboard over an
  // edge at 100, at 0.5 units per pixel, give 350.
  const float inset = std::max(0.0F, keyboard.value_or(0) - safePixels.Bottom()) * unitsPerPixel;
  // Whole units are compared, so tiny changes cause no new layout. An inset is never negative, so
  // the initial -1 makes the first pass place the card.
  if (force || std::lrint(inset) != previousInset) {
    previousInset = std::lrint(inset);
    PlaceCard(inset);
  }
  // With the keyboard open the field is followed in every frame; otherwise only a new focus or a
  // forced pass scrolls, which leaves the player free to scroll away.
  if (focus && (keyboard || focus != previousFocus || force)) {
    EnsureVisible(focus);
  }
  previousFocus = focus;
}

void MobileSheet::EnsureVisible(const Ref<Node>& field) {
  const Ref<Node>& viewport = scroll->Viewport();
  const Ref<Node>& content = scroll->Content();
  const Rect bounds = field->BoundsIn(viewport);
  const Rect room = viewport->LocalRect().Widened(-FieldMargin);
  // Positive moves the content up, negative down. A field that sticks out at both ends is aligned
  // by its bottom edge.
  const float delta =
      bounds.Bottom() < room.Bottom() ? room.Bottom() - bounds.Bottom() : std::min(0.0F, room.Top() - bounds.Top());
  if (std::abs(delta) < 0.5F) {
    return;
  }
  scroll->StopMovement();
  const Vec2 position = content->Position();
  content->SetPosition({position.x, Clamp(position.y + delta, 0, content->Height() - viewport->Height())});
}

void MobileSheet::OnAttach() {
  keyboardClosedScreenHeight = GetScene().Screen().size.y;
}

Ref<InputField> MobileSheet::FocusedField() const {
  const Ref<Node> selected = GetScene().Selected();
  const Ref<InputField> field = selected ? selected->Get<InputField>() : nullptr;
  return field && field->IsEditing() && selected->IsWithin(GetNode()) ? field : nullptr;
}

std::optional<float> MobileSheet::KeyboardPixels() const {
  const ScreenMetrics& screen = GetScene().Screen();
  if (SimulatedKeyboardPixels > 0) {
    return SimulatedKeyboardPixels;
  }
  // A simulated 0 means closed, whatever the system reports; only a negative value lets the real
  // keyboard through.
  if (SimulatedKeyboardPixels == 0 || !screen.keyboardVisible) {
    return std::nullopt;
  }
  // The keyboard is open but needs no inset, hence 0 and not an empty result. With 2000 pixels
  // when closed, anything under 1600 counts as shrunk.
  if (screen.size.y < ShrunkScreenShare * keyboardClosedScreenHeight) {
    return 0;
  }
  return screen.keyboardArea.Top() > 0 ? screen.keyboardArea.Top() : AssumedKeyboardShare * screen.size.y;
}

void MobileSheet::PlaceCard(float inset) {
  const float freeHeight = std::max(MinCardHeight, safeRoot->Height() - inset - CardMargins);
  // Half the inset, because the card is centred: taking 350 off the bottom moves the middle of the
  // free space up by 175.
  GetNode().SetSize({CardWidth(safeRoot->Width()), std::min(naturalHeight, freeHeight)}).SetPosition({0, inset / 2});
  scroll->Content()->RebuildLayout();
}

}  // namespace Vusk::UI
