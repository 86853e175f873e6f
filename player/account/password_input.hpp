// The masked field in which a password is typed.
#pragma once

#include <string>
#include <utility>

#include "ui/factory.hpp"

namespace Vusk::UI {

/// For an existing password, which may predate the rule for new ones.
inline constexpr int PasswordLimit = 128;

/// Always starts empty.
inline Ref<InputField> PasswordInput(const Factory& ui, const Ref<Node>& parent, std::string name,
                                     std::string placeholder, int limit = PasswordLimit) {
  Ref<InputField> field = ui.Input(parent, "", std::move(placeholder), limit);
  field->SetContentType(ContentType::Password).GetNode().SetName(std::move(name));
  return field;
}

}  // namespace Vusk::UI
