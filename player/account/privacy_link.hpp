// The link to the privacy policy at the foot of the account sheets.
#pragma once

#include <string>

#include "platform/scene/ref.hpp"

namespace Vusk {
class Host;
struct BuildSettings;
}  // namespace Vusk

namespace Vusk::UI {

class Factory;

/// On the public web host, whichever server the game talks to.
std::string PrivacyPolicyUrl(const BuildSettings& build);
void BuildPrivacyLink(const Factory& ui, Host& host, const Ref<Node>& parent);

}  // namespace Vusk::UI
