/*
 * Builds, sizes and tears down the single modal sheet. Opening closes the previous sheet, builds
 * the backdrop, card, header and scrolling column, and returns the column to be filled. FitOverlay
 * then measures the headline and the content and hands their total height to the card's
 * MobileSheet, which does the placing. The header's height is shared state: it offsets the scroll
 * view and counts towards the card's height.
 */
#include "ui/sheets/sheets.hpp"

#include "ui/factory.hpp"
#include "ui/placement.hpp"
#include "ui/sheets/mobile_sheet.hpp"

namespace Vusk::UI {
namespace {

constexpr Color Backdrop{0.02F, 0.05F, 0.08F, 0.8F};
constexpr float SideMargin = 18;
constexpr float PlainHeaderHeight = 54;
constexpr float TitledHeaderHeight = 84;
constexpr float CloseButtonRoom = 52;
constexpr float HeadlineTop = 33;
constexpr float HeadlineHeight = 33;
constexpr int HeadlineSize = 22;
constexpr int SmallestHeadlineSize = 16;
/// One more line of the headline at its smallest size.
constexpr float SecondHeadlineLine = 22;

void PlaceHeaderText(const Ref<Node>& text, float top, float height) {
  // TopLabel spans the full width; the offsets set after it keep the text clear of the close
  // button.
  TopLabel(text, top, height).SetPivot(Anchor::TopLeft).SetOffsets({0, -top - height}, {-CloseButtonRoom, -top});
}

}  // namespace

Ref<Node> Sheets::BeginOverlay(std::string kind, Color fill) {
  // Must come first: it clears the kind and the dismissal, which would otherwise wipe those of the
  // new sheet.
  CloseOverlay();
  overlayKind = std::move(kind);
  // A name left from an earlier sheet would make FitHeadline write it over this sheet's headline.
  headlineName.reset();
  overlay = Stretch(ui.Rect(safeRoot, "Overlay " + overlayKind));
  overlay->Add<Image>(Backdrop)->SetRaycastTarget();

  overlayPanel = ui.Graphic(overlay, "Dialog", VuskShape::Rounded, fill)->SetRadius(22).SetRaycastTarget();
  // The height of 400 is provisional, until FitOverlay passes on the natural one.
  Centre(overlayPanel, MobileSheet::CardWidth(safeRoot->Width()), 400);
  BuildHeader();

  overlayScroll = ui.Scroll(overlayPanel, "DialogScroll");
  overlayContent = overlayScroll->Content();
  overlayContent->Get<VerticalLayout>()
      ->SetPadding({.left = SideMargin, .right = SideMargin, .top = 6, .bottom = 18})
      .SetSpacing(9);
  // Needs both the header and the scroll view, since it moves the two together.
  SetHeaderHeight(PlainHeaderHeight);
  overlayPanel->Add<MobileSheet>(safeRoot, overlayScroll);
  return overlayContent;
}

void Sheets::OverlayTitle(std::string eyebrow, std::string title) {
  SetHeaderHeight(TitledHeaderHeight);
  overlayEyebrow = ui.Label(overlayHeader, std::move(eyebrow), 11, ui.palette.muted)->SetTruncate();
  PlaceHeaderText(overlayEyebrow, 14, 18);
  overlayHeadline = ui.Label(overlayHeader, std::move(title), HeadlineSize, ui.palette.textColor);
  PlaceHeaderText(overlayHeadline->SetBold().SetBestFit(SmallestHeadlineSize, HeadlineSize).SetTruncate(), HeadlineTop,
                  HeadlineHeight);

  const Ref<Node> rule = ui.Graphic(overlayHeader, "HeaderRule", VuskShape::Rounded, ui.palette.lineColor);
  // Anchored to the header's bottom edge, so the line moves down when the headline takes a second
  // line.
  rule->SetAnchors(Anchor::BottomLeft, Anchor::BottomRight).SetSizeDelta({0, 1});
}

void Sheets::OverlayNameTitle(std::string eyebrow, NameLine title) {
  // The size in bytes is never less than the number of code points, so the name is whole here;
  // FitHeadline cuts it later.
  OverlayTitle(std::move(eyebrow), NameLineText(title, title.name.size()));
  // Kept so that each FitOverlay can cut the full name afresh for the present width. It is moved
  // only after the text was made from it.
  headlineName = std::move(title);
}

Ref<Node> Sheets::Open(std::string kind, std::string eyebrow, std::string title) {
  BeginOverlay(std::move(kind), ui.palette.surface);
  OverlayTitle(std::move(eyebrow), std::move(title));
  return overlayContent;
}

Ref<Node> Sheets::Open(std::string kind, std::string eyebrow, NameLine title) {
  BeginOverlay(std::move(kind), ui.palette.surface);
  OverlayNameTitle(std::move(eyebrow), std::move(title));
  return overlayContent;
}

void Sheets::FitOverlay() {
  if (!overlayContent || !overlayPanel) {
    return;
  }
  // The width comes first: after a resize the text wraps differently, and the height follows from that.
  overlayPanel->SetWidth(MobileSheet::CardWidth(safeRoot->Width()));
  // Goes before the sum below, because it may change overlayHeaderHeight.
  FitHeadline();
  overlayContent->RebuildLayout();
  overlayPanel->Get<MobileSheet>()->SetNaturalHeight(overlayContent->PreferredHeight() + overlayHeaderHeight + 2);
}

void Sheets::Rebuild(std::string_view kind, const std::function<void()>& open) {
  if (!IsOpen(kind)) {
    return;
  }
  // Read before `open` runs, as that replaces the scroll view.
  const float position = overlayScroll->NormalizedPosition();
  open();
  // Asked again, because `open` may have ended with no sheet or with one of another kind.
  if (IsOpen(kind)) {
    overlayScroll->SetNormalizedPosition(position);
  }
}

void Sheets::CloseOverlay() {
  // Runs even when no sheet is open, as on the very first BeginOverlay, so the handler must cope
  // with an empty kind.
  if (onClosing) {
    onClosing();
  }
  if (overlay) {
    overlay->Destroy();
  }
  overlayKind.clear();
  // Opening a sheet passes through here too, so OnDismiss has to be called after BeginOverlay or
  // Open, not before.
  dismissal = nullptr;
}

void Sheets::DismissOverlay() {
  // A copy, because the action closes the sheet, which forgets it.
  if (const auto action = dismissal) {
    action();
  } else {
    CloseOverlay();
  }
}

void Sheets::FitHeadline() {
  if (!overlayHeadline) {
    return;
  }
  const float room = HeadlineRoom();
  if (headlineName) {
    FitNameLine(*overlayHeadline, *headlineName, SmallestHeadlineSize, room);
    PlaceHeaderText(overlayHeadline, HeadlineTop, HeadlineHeight);
    SetHeaderHeight(TitledHeaderHeight);
    return;
  }
  // A text that is too wide for one line at the smallest size is too wide at every size: it takes a second line.
  const float smallestWidth = overlayHeadline->PreferredWidth() * SmallestHeadlineSize / HeadlineSize;
  // A width of 440 at size 22 is 440 * 16 / 22 = 320 at size 16. With room for 300, the header
  // grows from 84 to 106.
  const float extra = smallestWidth > room ? SecondHeadlineLine : 0;
  PlaceHeaderText(overlayHeadline, HeadlineTop, HeadlineHeight + extra);
  SetHeaderHeight(TitledHeaderHeight + extra);
}

float Sheets::ContentWidth() const {
  // A safe area 400 wide gives a card of 372 and a column of 336.
  return MobileSheet::CardWidth(safeRoot->Width()) - 2 * SideMargin;
}

float Sheets::HeadlineRoom() const {
  // Reads the card's current width, so FitOverlay sets that before it fits the headline. A card of
  // 372 leaves 372 - 36 - 52 = 284.
  return overlayPanel->Width() - 2 * SideMargin - CloseButtonRoom;
}

void Sheets::BuildHeader() {
  overlayHeader = ui.Rect(overlayPanel, "SheetHeader");
  const Ref<Button> close =
      ui.TextButton(overlayHeader, "×", [this] { DismissOverlay(); }, ui.palette.muted, ui.palette.boardColor, 44);
  // The centre is 22 in from the right, so the button ends at the header's edge; it spans 9 to 53
  // from the top, within the plain header's 54.
  Pin(close, Anchor::TopRight, {44, 44}, {-22, -31}).SetName("CloseSheet");
}

void Sheets::SetHeaderHeight(float height) {
  overlayHeaderHeight = height;
  // TopLabel sets the side offsets to 0, so InsetSides has to follow it.
  InsetSides(TopLabel(overlayHeader, 0, height), SideMargin, SideMargin);
  // The scroll view begins exactly where the header ends.
  Stretch(overlayScroll).SetOffsetMax({0, -height});
}

}  // namespace Vusk::UI
