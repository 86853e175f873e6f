// Records a solved weekly board, however it was played.
#pragma once

#include <string>

#include "account/wire/weekly_progress.hpp"

namespace Vusk::Server {

struct Services;

/// Tells the player when the result earns the week's token. `source` is a TokenSource.
void RecordWeeklyResult(Services& services, const std::string& accountId, const Networking::WeeklyBest& result,
                        const std::string& source);

}  // namespace Vusk::Server
