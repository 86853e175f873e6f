// How the texts and the instants that come from the server are worded on screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vusk::UI {

/// With its angle brackets replaced, so that it cannot pass for markup.
std::string PlainNotificationText(std::string_view text);
/// "5 мар. · 14:07 МСК"; "" for an instant outside the calendar.
std::string NotificationTime(std::int64_t unixMillis);
/// "05.03.2026 14:07 МСК".
std::string HistoryTime(std::int64_t unixMillis);

}  // namespace Vusk::UI
