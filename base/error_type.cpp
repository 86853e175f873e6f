/*
 * Asks the C++ ABI for the current exception's type and demangles its name, falling back to the
 * raw name.
 */
#include "base/error_type.hpp"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace Vusk {

std::string CurrentErrorTypeName() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (type == nullptr) {
    return "unknown";
  }
  int status = 0;
  // The demangler allocates its result with malloc, so free must release it.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? readable.get() : type->name();
}

}  // namespace Vusk
