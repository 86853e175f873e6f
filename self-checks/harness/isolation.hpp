// The launch arguments that keep a self-check away from the player's own save and session.
#pragma once

#include <optional>
#include <string>

namespace Vusk {
class Host;
}

namespace Vusk::QA {

inline constexpr const char* SmokeArgument = "--vusk-smoke=";
inline constexpr const char* SaveArgument = "--vusk-save=";

/// Absolute and normalised, with no trailing "/".
std::string FullPath(const std::string& path);
/// Whether the full paths are equal, whatever their case.
bool SamePath(const std::string& first, const std::string& second);

/// The save that the arguments name. Nothing when they name none, or several: a guard would vet one of those while the
/// store wrote another.
std::optional<std::string> IsolatedSave(const Host& host);
/// Whether the arguments ask for the self-check mode and name a save of its own.
bool RunsIsolated(const Host& host);

/// Whether the text is an HTTP or HTTPS URL of this machine.
bool IsLoopbackOrigin(const std::string& origin);

}  // namespace Vusk::QA
