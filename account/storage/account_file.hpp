// Where the files of an account lie.
#pragma once

#include <string>
#include <string_view>

namespace Vusk {
class Host;
}

namespace Vusk::Networking {

/// Whether a self-check has asked the client to leave the stored session and most files of an account alone.
bool IsIsolated(const Host& host);

/// The extension brings its own dot. The account's id enters the name only as a digest.
std::string AccountFile(const Host& host, std::string_view accountId, std::string_view extension);

/// Removes every file of the account, going on after a failure. False when any is left.
bool ClearDeletedAccountFiles(const Host& host, std::string_view accountId);

}  // namespace Vusk::Networking
