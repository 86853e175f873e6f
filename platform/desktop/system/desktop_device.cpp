/*
 * Answers the game's requests to the Linux desktop through SDL, POSIX calls and the programs on
 * the PATH. Web links go through the same program start as other programs, and the network check
 * takes the server's address from build settings made for this very device. The object keeps
 * nothing between calls.
 */
#include "platform/desktop/system/desktop_device.hpp"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>

#include "base/scope_exit.hpp"
#include "platform/desktop/owned.hpp"
#include "platform/desktop/system/descriptor.hpp"
#include "platform/services/build_settings.hpp"
#include "platform/services/url.hpp"

namespace Vusk {

namespace {

// An entry may come without an address, hence the null check. Comparing both masked flags with
// IFF_RUNNING asks for one bit set and the other clear: a running loopback has both, so it fails.
bool LeadsOutside(const ifaddrs& interface) {
  return interface.ifa_addr &&
         (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6) &&
         (interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
}

bool HasOutsideNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) {
    return true;  // Unknown: let the request find out.
  }
  const Owned<ifaddrs, freeifaddrs> list(first);
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    if (LeadsOutside(*interface)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string DesktopDevice::Clipboard() const {
  // SDL hands over the text to be freed with SDL_free; the returned string is copied before the
  // owner does so.
  const Owned<char, SDL_free> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
}

bool DesktopDevice::OpenUrl(const std::string& url) {
  const std::optional<Url> parsed = Url::Parse(url);
  // Other schemes stop here, as xdg-open would also open files and other programs' links. True
  // means only that the opener started.
  return parsed && parsed->IsHttpOrHttps() && StartProgram("xdg-open", {url});
}

bool DesktopDevice::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // One more than the words: the last pointer stays null and ends the argument list. One link
  // gives two words and three pointers. `words` must not change once they are taken.
  std::vector<char*> pointers(words.size() + 1);
  std::ranges::transform(words, pointers.begin(), [](std::string& word) { return word.data(); });

  // The game ignores SIGPIPE, which a child would inherit.
  sigset_t restored;
  sigemptyset(&restored);
  sigaddset(&restored, SIGPIPE);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  const ScopeExit release([&] { posix_spawnattr_destroy(&attributes); });
  posix_spawnattr_setsigdefault(&attributes, &restored);
  // Without this flag the signal set above would be ignored.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, &attributes, pointers.data(), environ) != 0) {
    return false;
  }
  // A child that nobody waits for would stay as a zombie. Waiting on a detached thread keeps the
  // game running meanwhile.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

std::optional<std::string> DesktopDevice::Environment(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  return value && *value != '\0' ? std::optional<std::string>(value) : std::nullopt;
}

bool DesktopDevice::NetworkReachable() const {
  const std::optional<Url> server = Url::Parse(BuildSettings::For(*this).serverOrigin);
  // A server on this machine needs no outside network, so it is asked about first.
  return (server && server->IsLoopback()) || HasOutsideNetwork();
}

int DesktopDevice::FreeLoopbackPort() {
  const std::string failure = "No loopback port is free";
  const Descriptor probe(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), failure);
  // The port is left at zero, which has the kernel choose a free one; getsockname then writes it
  // here. The probe closes on return, so the port is not reserved.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  Checked(bind(probe.Get(), reinterpret_cast<sockaddr*>(&address), length), failure);
  Checked(getsockname(probe.Get(), reinterpret_cast<sockaddr*>(&address), &length), failure);
  return ntohs(address.sin_port);
}

}  // namespace Vusk
