#include "cups/cup/cup_section.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "cups/sync/featured_sync.hpp"

namespace Vusk::UI {
namespace {

/// Sits on a sheet's backdrop, which also gets the taps on those parts of the card that are not controls.
class OutsideClose final : public Behaviour {
 public:
  explicit OutsideClose(Sheets& frame) : sheets(frame) {}

 private:
  bool TakesPresses() const override { return true; }
  void OnPointerDown(Vec2 position) override { outside = !sheets.Panel()->WorldBounds().Contains(position); }
  void OnClick() override {
    if (outside) {
      sheets.CloseOverlay();
    }
  }

  Sheets& sheets;
  bool outside = false;
};

}  // namespace

bool CupSection::CanCommand() const {
  return !app.Featured().FeaturedPending();
}

Core::WalletBalance CupSection::Balance() const {
  const Core::EconomyState* economy = app.Account().Economy();
  return economy ? economy->wallet : Core::WalletBalance();
}

void CupSection::AllowCupOutsideClose() const {
  sheets.Overlay()->Add<OutsideClose>(sheets);
}

}  // namespace Vusk::UI
