// What an operator or a test may tune.
#pragma once

#include <string>

namespace Vusk::Server {

struct Options {
  std::string databasePath;
  /// The binary logarithm of scrypt's work factor for new passwords. Tests lower it.
  int passwordCost = 15;
  int cupRegistrationSeconds = 300;
};

}  // namespace Vusk::Server
