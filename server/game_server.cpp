/*
 * Wires the features and routes together and runs each request in a transaction. Start passes a
 * request to Answer, which first applies what time has made due and then lets the router find the
 * handler; only a rule that returns is committed. A slow step leaves its work to the caller and
 * comes back through a second Answer. Advance has transactions of its own, so its effects stay
 * when the request is refused.
 */
#include "server/game_server.hpp"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "server/accounts/account_deletion.hpp"
#include "server/accounts/sign_in_routes.hpp"
#include "server/ads/rewarded_videos.hpp"
#include "server/cups/cup_routes.hpp"
#include "server/http/refusal.hpp"
#include "server/inbox/inbox_routes.hpp"
#include "server/quests/quest_routes.hpp"
#include "server/rooms/room_routes.hpp"
#include "server/services.hpp"
#include "server/solo/import_route.hpp"
#include "server/solo/run_routes.hpp"
#include "server/standings/leaderboard_route.hpp"
#include "server/standings/profile_routes.hpp"
#include "server/storm/storm_routes.hpp"
#include "server/wallet/wallet_routes.hpp"

namespace Vusk::Server {

// Services come first, since the features take them by reference, and AddRoutes last, since it
// walks the features.
GameServer::GameServer(Options options, const Environment& environment)
    : services(std::make_unique<Services>(std::move(options), environment)) {
  AddFeatures();
  AddRoutes();
}

GameServer::~GameServer() = default;

void GameServer::AddFeatures() {
  // Gets the list while it is still empty, so it can find the other features there only later. The
  // order here is also the order in which features advance.
  features.push_back(std::make_unique<AccountDeletion>(*services, features));
  features.push_back(std::make_unique<RewardedVideos>(*services));
  features.push_back(std::make_unique<Rooms::RoomRoutes>(*services));
  features.push_back(std::make_unique<Cups::CupRoutes>(*services));
  features.push_back(std::make_unique<Storm::StormRoutes>(*services));
}

void GameServer::AddRoutes() {
  AddSignInRoutes(router, *services);
  AddRunRoutes(router, *services);
  AddImportRoute(router, *services);
  AddWalletRoutes(router, *services);
  AddQuestRoutes(router, *services);
  AddInboxRoutes(router, *services);
  AddProfileRoutes(router, *services);
  AddLeaderboardRoute(router, *services);
  for (const auto& feature : features) {
    feature->AddRoutes(router);
  }
}

Reply GameServer::Handle(const Request& request) {
  Outcome outcome = Start(request);
  if (const auto* step = std::get_if<SlowStep>(&outcome)) {
    step->work();
    return step->finish();
  }
  return std::get<Reply>(std::move(outcome));
}

Outcome GameServer::Start(const Request& request) {
  if (request.body.size() > MaxBodyBytes) {
    return RequestTooLarge().AsReply();
  }
  auto outcome = Answer<Outcome>([&] { return router.Dispatch(request); });
  if (auto* step = std::get_if<SlowStep>(&outcome)) {
    // Gives the finish an Answer of its own: time advances again and a new transaction opens, the
    // first having been committed before the work began. The step holds `this`, so the server must
    // outlive it.
    step->finish = [this, finish = std::move(step->finish)] { return Answer(finish); };
  }
  return outcome;
}

// Result is Reply or Outcome, and either can be made from the Reply of a refusal. Refusal is
// itself a std::exception, so its handler has to stand first; any other fault is logged, and the
// player sees only a general message.
template <class Result>
Result GameServer::Answer(const std::function<Result()>& rule) {
  Advance();
  try {
    Transaction transaction(services->database);
    Result result = rule();
    transaction.Commit();
    return result;
  } catch (const Refusal& refusal) {
    return refusal.AsReply();
  } catch (const std::exception& failure) {
    LogFailure(failure);
    return Refusal(Status::ServerError, "server_error", "Сервер не справился с запросом. Попробуй ещё раз.").AsReply();
  }
}

void GameServer::Advance() {
  try {
    services->time.Tick();
    // Apart from any request's transaction, since a refused request must not take the passing of time back with it.
    Transaction transaction(services->database);
    for (const auto& feature : features) {
      AdvanceFeature(*feature);
    }
    transaction.Commit();
  } catch (const std::exception& failure) {
    LogFailure(failure);
  }
}

void GameServer::AdvanceFeature(Feature& feature) {
  try {
    Transaction own(services->database);  // So that a fault in one feature does not stop time for the others.
    feature.Advance();
    own.Commit();
  } catch (const std::exception& failure) {
    LogFailure(failure);
  }
}

// Time advances outside the transaction, so it stays advanced even if the work throws.
void GameServer::Transact(const std::function<void(Services&)>& work) {
  Advance();
  Transaction transaction(services->database);
  work(*services);
  transaction.Commit();
}

void GameServer::LogFailure(const std::exception& failure) const {
  services->log.Error(fmt::format("VUSK server fault: {}", failure.what()));
}

}  // namespace Vusk::Server
