// Where a program finds the packaged resources.
#pragma once

#include <string>

namespace Vusk {

/// "resources" beside the running program, as in a build folder; else "share/vusk" of its install prefix.
std::string ResourceFolder();

}  // namespace Vusk
