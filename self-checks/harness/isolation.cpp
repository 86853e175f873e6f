/*
 * Compares paths and origins as text and reads the launch arguments, so a path need not exist to
 * be checked.
 */
#include "self-checks/harness/isolation.hpp"

#include <filesystem>

#include "base/text.hpp"
#include "platform/host/host.hpp"
#include "platform/services/url.hpp"

namespace Vusk::QA {

std::string FullPath(const std::string& path) {
  // An absolute path replaces the current folder in this join.
  const std::filesystem::path full = (std::filesystem::current_path() / path).lexically_normal();
  // "/work/run/" has no file name, so its parent "/work/run" is taken, which drops the trailing
  // slash.
  return (full.has_filename() ? full : full.parent_path()).string();
}

bool SamePath(const std::string& first, const std::string& second) {
  return ToLower(FullPath(first)) == ToLower(FullPath(second));
}

std::optional<std::string> IsolatedSave(const Host& host) {
  const std::vector<std::string> saves = host.Arguments().Values(SaveArgument);
  // An argument with an empty value counts as none.
  if (saves.size() != 1 || saves.front().empty()) {
    return std::nullopt;
  }
  return saves.front();
}

bool RunsIsolated(const Host& host) {
  return host.Arguments().First(SmokeArgument) && IsolatedSave(host);
}

bool IsLoopbackOrigin(const std::string& origin) {
  const std::optional<Url> url = Url::Parse(origin);
  return url && url->IsHttpOrHttps() && url->IsLoopback();
}

}  // namespace Vusk::QA
