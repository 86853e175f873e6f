/*
 * Throws outside the Ref template, so ref.hpp needs no stdexcept.
 */
#include "platform/scene/ref.hpp"

#include <stdexcept>

namespace Vusk {

void ThrowEmptyRef() {
  throw std::logic_error("The interface object is missing or was destroyed.");
}

}  // namespace Vusk
