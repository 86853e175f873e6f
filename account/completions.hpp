// The callbacks through which the account client answers. Each is called at most once, and may be left empty.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Vusk::Networking {

/// The message is for the player; it is "" when there is nothing to say.
using Completion = std::function<void(bool ok, const std::string& message)>;

/// Receives either the value or the reason why there is none.
template <class T>
using CompletionWith = std::function<void(const std::optional<T>& value, const std::string& message)>;

/// The chip to tap, or -1 and the reason.
using HintCompletion = std::function<void(int chipId, const std::string& message)>;

/// Also receives the HTTP status; 0 stands for no reply or a local refusal.
template <class T>
using FeaturedCompletion =
    std::function<void(const std::optional<T>& reply, const std::string& message, std::int64_t code)>;

}  // namespace Vusk::Networking
