/*
 * Builds the path of an account's file from a folder, a digest of the account id and an extension,
 * and deletes an account's files by the name prefix they share. Reading, writing and clearing all
 * go through the same two name helpers, so they agree on where a file lies.
 */
#include "account/storage/account_file.hpp"

#include <filesystem>

#include "account/cloud.hpp"
#include "base/digest.hpp"
#include "platform/host/host.hpp"

namespace Vusk::Networking {
namespace {

#if VUSK_DEVELOPMENT
std::string FullPath(const std::string& path) {
  // With an error code the call does not throw; a failure yields an empty path.
  std::error_code ignored;
  return std::filesystem::absolute(path, ignored).lexically_normal().string();
}
#endif

/// A development build keeps the accounts of a self-check beside the save or in the folder that it was given.
std::string AccountFolder(const Host& host) {
#if VUSK_DEVELOPMENT
  constexpr const char* Subfolder = "accounts";
  // This folder wins when both arguments are given.
  if (const auto folder = host.Arguments().First("--vusk-cloud-smoke=")) {
    return JoinPath(FullPath(*folder), Subfolder);
  }
  if (const auto save = host.Arguments().First("--vusk-save=")) {
    return JoinPath(FolderOf(FullPath(*save)), Subfolder);
  }
#endif
  return host.dataFolder;
}

std::string AccountFileName(std::string_view accountId, std::string_view extension) {
  return "vusk-account-" + Sha256Hex(accountId) + std::string(extension);
}

}  // namespace

bool IsIsolated([[maybe_unused]] const Host& host) {
#if VUSK_DEVELOPMENT
  return host.Arguments().First("--vusk-smoke=").has_value();
#else
  return false;
#endif
}

std::string AccountFile(const Host& host, std::string_view accountId, std::string_view extension) {
  return JoinPath(AccountFolder(host), AccountFileName(accountId, extension));
}

bool ClearDeletedAccountFiles(const Host& host, std::string_view accountId) {
  std::vector<std::string> paths;
  try {
    // The extension "." turns the name into a prefix that fits each kind of file as well as its
    // backup.
    paths = host.files.List(AccountFolder(host), AccountFileName(accountId, "."));
  } catch (const FileError&) {
    // Without a listing, files may remain, so this counts as not cleared.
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
