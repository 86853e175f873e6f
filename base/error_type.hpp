// Names the type of the exception being handled, for a log line that must say what failed and nothing of its message.
#pragma once

#include <string>

namespace Vusk {

/// The readable type name of the exception that the enclosing catch block handles, such as "std::runtime_error";
/// "unknown" outside one.
std::string CurrentErrorTypeName();

}  // namespace Vusk
