// What the features share: everything that is stored about a player, and the means to store more.
#pragma once

#include "base/clock.hpp"
#include "base/log.hpp"
#include "base/random.hpp"
#include "server/accounts/accounts.hpp"
#include "server/accounts/password_gate.hpp"
#include "server/content.hpp"
#include "server/inbox/inbox.hpp"
#include "server/options.hpp"
#include "server/quests/quests.hpp"
#include "server/server_time.hpp"
#include "server/solo/progress.hpp"
#include "server/solo/runs.hpp"
#include "server/solo/weekly_boards.hpp"
#include "server/standings/cup_records.hpp"
#include "server/standings/history.hpp"
#include "server/standings/ratings.hpp"
#include "server/storage/database.hpp"
#include "server/storage/receipts.hpp"
#include "server/wallet/ledger.hpp"
#include "server/wallet/wallets.hpp"

namespace Vusk::Server {

/// What a server takes from the process around it. All of it must outlive the server.
struct Environment {
  const Content& content;
  const Clock& clock;
  Random& random;
  const Log& log;
};

struct Services {
  Services(Options serverOptions, const Environment& environment);

  const Options options;
  const Content& content;
  Random& random;
  const Log& log;

  Database database{options.databasePath};
  ServerTime time;
  Receipts receipts{database};
  Ledger ledger{database, time};
  Accounts accounts{database, time, random};
  PasswordGate passwords{time, random, options.passwordCost};
  Wallets wallets{database, time, ledger};
  Inbox inbox{database, time};
  Quests quests{database, time, ledger};
  Progress progress{database, content, ledger};
  WeeklyBoards weeklyBoards{database, time};
  Runs runs{database, time, random};
  Ratings ratings{database, time};
  History history{database, time};
  CupRecords cupRecords{database};
};

}  // namespace Vusk::Server
