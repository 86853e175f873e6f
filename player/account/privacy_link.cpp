/*
 * Builds the privacy policy address from the build's web origin and adds a button that opens it.
 */
#include "player/account/privacy_link.hpp"

#include "platform/host/host.hpp"
#include "ui/factory.hpp"

namespace Vusk::UI {

std::string PrivacyPolicyUrl(const BuildSettings& build) {
  return build.WebOrigin() + "/privacy";
}

void BuildPrivacyLink(const Factory& ui, Host& host, const Ref<Node>& parent) {
  // The address is worked out at the tap. The host is held by reference and must outlive the
  // button.
  const auto open = [&host] { host.device.OpenUrl(PrivacyPolicyUrl(host.build)); };
  const Ref<Node> link =
      ui.TextButton(parent, "Политика конфиденциальности ↗", open, ui.palette.muted, ui.palette.surface);
  link->SetName("PrivacyPolicyLink");
}

}  // namespace Vusk::UI
