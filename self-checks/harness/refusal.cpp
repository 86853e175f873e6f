/*
 * Keeps the toast found at construction, so that Check throws only for a different one.
 */
#include "self-checks/harness/refusal.hpp"

#include "app/vusk_app.hpp"
#include "platform/widgets/text_label.hpp"
#include "self-checks/harness/check_failed.hpp"

namespace Vusk::QA {

RefusalWatch::RefusalWatch(const UI::VuskApp& game) : app(game), earlier(game.toaster.ToastRect()) {}

void RefusalWatch::Check(const std::string& press) const {
  const Ref<Node>& toast = app.toaster.ToastRect();
  // A toast that was already up says nothing about this press.
  if (toast && toast != earlier) {
    const Ref<TextLabel> text = toast->First<TextLabel>();
    throw CheckFailed(press + " worked, and yet the toast says: " + (text ? text->Text() : ""));
  }
}

}  // namespace Vusk::QA
