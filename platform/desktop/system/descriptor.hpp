// Ownership of a file descriptor.
#pragma once

#include <cerrno>
#include <string>
#include <system_error>

#include <unistd.h>

namespace Vusk {

/// Passes on the result of a system call, or throws std::system_error when it reports a failure.
inline int Checked(int result, const std::string& failure) {
  return result >= 0 ? result : throw std::system_error(errno, std::generic_category(), failure);
}

class Descriptor {
 public:
  /// Throws std::system_error when the call that gave the descriptor failed.
  Descriptor(int opened, const std::string& failure) : number(Checked(opened, failure)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(number); }

  [[nodiscard]] int Get() const { return number; }

 private:
  int number;
};

}  // namespace Vusk
