#include "account/storage/account_file.hpp"

#include <filesystem>

#include "account/cloud.hpp"
#include "base/digest.hpp"
#include "platform/host/host.hpp"

namespace Vusk::Networking {
namespace {

std::string FullPath(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::absolute(path, ignored).lexically_normal().string();
}

std::string AccountFolder(const Host& host) {
  constexpr const char* Subfolder = "accounts";
  if (const auto folder = host.Arguments().First("--vusk-cloud-smoke=")) {
    return JoinPath(FullPath(*folder), Subfolder);
  }
  if (const auto save = host.Arguments().First("--vusk-save=")) {
    return JoinPath(FolderOf(FullPath(*save)), Subfolder);
  }
  return host.dataFolder;
}

std::string AccountFileName(std::string_view accountId, std::string_view extension) {
  return "vusk-account-" + Sha256Hex(accountId) + std::string(extension);
}

}  // namespace

bool IsIsolated(const Host& host) {
  return host.Arguments().First("--vusk-smoke=").has_value();
}

std::string AccountFile(const Host& host, std::string_view accountId, std::string_view extension) {
  return JoinPath(AccountFolder(host), AccountFileName(accountId, extension));
}

bool ClearDeletedAccountFiles(const Host& host, std::string_view accountId) {
  std::vector<std::string> paths;
  try {
    paths = host.files.List(AccountFolder(host), AccountFileName(accountId, "."));
  } catch (const FileError&) {
    return false;
  }
  bool cleared = true;
  for (const std::string& path : paths) {
    try {
      host.files.Remove(path);
    } catch (const FileError&) {
      cleared = false;
    }
  }
  return cleared;
}

}  // namespace Vusk::Networking
