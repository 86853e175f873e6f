/*
 * Saves a weekly result through Progress and, only when that earns the week's token, sends the
 * player an inbox message with the week's title and end.
 */
#include "server/solo/weekly_results.hpp"

#include <fmt/format.h>

#include "server/services.hpp"

namespace Vusk::Server {

void RecordWeeklyResult(Services& services, const std::string& accountId, const Networking::WeeklyBest& result,
                        const std::string& source) {
  if (!services.progress.RecordWeekly(accountId, result, source)) {
    return;
  }
  // The week must be a valid date, as value() throws otherwise. By now the result has already been
  // stored.
  const Networking::WeeklyEvent week = services.weeklyBoards.Of(Date::Parse(result.week).value());
  services.inbox.Send(
      accountId, "week-token:" + week.id,
      {.type = Networking::NotificationType::Event,
       .title = "Памятный жетон недели",
       .body = fmt::format("Экспедиция «{}» пройдена идеально. Жетон уже в твоей коллекции.", week.title),
       .action = {{.kind = "weekly", .expiresAt = week.endsAt}}});
}

}  // namespace Vusk::Server
