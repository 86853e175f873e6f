/*
 * Keeps one game per data folder and passes the links of later starts to it. A lock on the folder
 * decides who is first; that game binds a datagram socket there and collects launches from it,
 * while the others send and leave. The lock lasts while the folder's descriptor is open.
 */
#include "platform/desktop/system/single_instance.hpp"

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace Vusk {

namespace {

constexpr const char* SocketName = "instance.socket";
constexpr std::size_t MaxLinkBytes = 8192;
/// The other game may be just starting or just ending, and so hold the lock without listening.
constexpr int Attempts = 100;
constexpr std::chrono::milliseconds AttemptInterval(30);

/// Goes through the descriptor, since the folder's own path may be too long for a socket address.
sockaddr_un AddressIn(const Descriptor& folder) {
  // The rest of the address is zeroed, which ends the path written into it.
  sockaddr_un address{.sun_family = AF_UNIX};
  fmt::format_to(address.sun_path, "/proc/self/fd/{}/{}", folder.Get(), SocketName);
  return address;
}

}  // namespace

SingleInstance::SingleInstance(const std::string& dataFolder, const std::string& link)
    : folder(open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), "cannot open " + dataFolder),
      channel(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), "cannot make a socket") {
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    first = TakeFolder();
    // The lock is tried again in each round, so this start takes over if the other game ends
    // meanwhile. A hundred waits of 30 ms give it about three seconds.
    if (first || HandOver(link)) {
      return;
    }
    std::this_thread::sleep_for(AttemptInterval);
  }
  throw std::runtime_error("another game holds " + dataFolder + " and does not answer");
}

SingleInstance::~SingleInstance() {
  // Only the owner removes the socket, and does so before the folder's descriptor closes and gives
  // up the lock.
  if (first) {
    unlinkat(folder.Get(), SocketName, 0);
  }
}

std::optional<std::string> SingleInstance::NextLaunch() const {
  std::string link(MaxLinkBytes, '\0');
  const ssize_t length = recv(channel.Get(), link.data(), link.size(), 0);
  // A negative length means that nothing is waiting; zero is a launch without a link.
  return length < 0 ? std::nullopt : std::optional(link.substr(0, length));
}

bool SingleInstance::TakeFolder() {
  if (flock(folder.Get(), LOCK_EX | LOCK_NB) != 0) {
    return false;
  }
  // A game that was killed leaves its socket file behind, and bind would fail on it. Holding the
  // lock proves that no running game owns it.
  unlinkat(folder.Get(), SocketName, 0);
  const sockaddr_un address = AddressIn(folder);
  Checked(bind(channel.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), "cannot listen for links");
  return true;
}

bool SingleInstance::HandOver(const std::string& link) const {
  const sockaddr_un address = AddressIn(folder);
  // A link of 8193 bytes goes out as an empty message, which still announces the launch, instead
  // of being cut short.
  const std::size_t length = link.size() <= MaxLinkBytes ? link.size() : 0;
  return sendto(channel.Get(), link.data(), length, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address) >=
         0;
}

}  // namespace Vusk
