#include "ui/sheets/toaster.hpp"

#include "platform/host/waits.hpp"
#include "ui/factory.hpp"
#include "ui/placement.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

constexpr double ToastSeconds = 3.6;
constexpr float UsualHeight = 76;
constexpr float TextInset = 12;

Routine RemoveLater(Ref<Node> toast) {
  co_await Seconds(ToastSeconds);
  if (toast) {
    toast->Destroy();
  }
}

}  // namespace

void Toaster::Toast(std::string message) {
  Clear();
  toastRect = ui.Graphic(safeRoot, "Toast", VuskShape::Rounded, ui.palette.surface)->SetRadius(13);
  Pin(toastRect, Anchor::Bottom, {std::min(safeRoot->Width() - 24, 420.0F), UsualHeight}, {0, 16})
      .SetPivot(Anchor::Bottom);

  // Refusals and results often carry the server's own message.
  const Ref<TextLabel> text = ui.Label(toastRect, NeutralServerText(message), 14, ui.palette.textColor);
  Stretch(text->SetAlign(Align::MiddleCentre), TextInset);
  // A message of four lines or more would spill out of the usual card.
  toastRect->SetHeight(std::max(UsualHeight, text->PreferredHeight() + TextInset));
  removal.Start(RemoveLater(toastRect));
}

void Toaster::Clear() {
  removal.StopAll();
  if (toastRect) {
    toastRect->Destroy();
  }
}

}  // namespace Vusk::UI
