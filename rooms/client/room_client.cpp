/*
 * Connects the application to the room features: public calls and subscribed events are handed to
 * the feature that does the work, and its state is read back the same way. OnStart subscribes
 * before it restores stored state, and OnFrame then drives the timed work in a fixed order. A
 * pause or a pending account deletion stops that frame work, while direct calls still reach the
 * features.
 */
#include "rooms/client/room_client.hpp"

#include <functional>

#include "rooms/client/invites/invite_link.hpp"
#include "rooms/client/room_features.hpp"

namespace Vusk::Networking {

RoomClient::RoomClient(Host& home, UI::VuskApp& owner)
    : Component(home),
      apiOrigin(home.build.serverOrigin),
      app(owner),
      features(std::make_unique<RoomFeatures>(*this, owner)) {}

// Defined here because the header only declares RoomFeatures, and unique_ptr needs the full type
// to delete it.
RoomClient::~RoomClient() = default;

void RoomClient::OnStart() {
  Subscribe();
  features->links.ReceiveDeepLink(host.LaunchUrl());
  // Restored during start-up, so that an unconfirmed cancellation already holds back a new search
  // through Pending().
  features->ledger.RestoreQueueCleanups();
  Start(features->content.LoadConfig());
  features->session.Restore();
}

void RoomClient::OnFrame() {
  // Skips the queue and ledger updates too, so no search is polled and its closed sheet or changed
  // account goes unnoticed here until this clears.
  if (host.Paused() || app.Account().HasPendingDeletion()) {
    return;
  }
  UpdateRoomExtras();
  features->session.ResumeForAccount();
  features->moves.ResumeRoomActions();
  features->session.PollWhenDue();
}

void RoomClient::OnPause(bool paused) {
  features->online.OnPause(paused);
  if (paused) {
    // No frame polls the queue while paused, so the search is given up instead of left waiting;
    // resuming does not start it again.
    CancelMatchmaking();
  } else {
    features->ledger.RetryQueueCleanups();
    features->session.CatchUp();
  }
}

void RoomClient::OnDestroy() {
  subscriptions.clear();
}

void RoomClient::Create(const std::string& mode, const std::string& name) {
  // Mode "race" gives a race duel; any other mode gets the classic type. The mode itself is passed
  // on unchanged.
  CreateDuel(mode, name, mode == DuelType::Race ? DuelType::Race : DuelType::Classic);
}

void RoomClient::CreateDuel(const std::string& mode, const std::string& name, const std::string& duelType) {
  features->entrance.CreateDuel(mode, name, duelType);
}

void RoomClient::CreateRanked(const std::string& name, const std::string& duelType) {
  features->entrance.CreateRanked(name, duelType);
}

void RoomClient::CreateWeekly(const std::string& name) {
  features->entrance.CreateWeekly(name);
}

void RoomClient::Join(const std::string& inviteCode, const std::string& name) {
  features->entrance.Join(inviteCode, name);
}

bool RoomClient::HasPendingRankedEntry() {
  return features->paidEntry.HasPendingRankedEntry();
}

void RoomClient::RetryRankedEntry() {
  features->paidEntry.RetryRankedEntry();
}

void RoomClient::Action(const std::string& type, int chipId, int revision) {
  features->session.Act(type, chipId, revision);
}

bool RoomClient::CanQueueMove() const {
  return features->moves.CanQueueMove();
}

void RoomClient::Leave() {
  features->session.Leave();
}

void RoomClient::BeginMatchmaking(const std::string& duelType, bool ranked) {
  // KindOf is not applied, so an empty type is neither race nor classic and begins no search.
  features->search.BeginMatchmaking({duelType, ranked});
}

void RoomClient::CancelMatchmaking() {
  features->search.CancelMatchmaking();
}

bool RoomClient::IsMatchmaking() const {
  return features->search.IsMatchmaking();
}

bool RoomClient::HasPendingMatchmakingCancellation() const {
  return features->ledger.Pending();
}

bool RoomClient::CanInviteAccountPlayer() const {
  return features->invitations.CanInviteAccountPlayer();
}

void RoomClient::InvitePlayer(const std::string& username, const std::string& requestId, Completion complete) {
  features->invitations.InvitePlayer(username, requestId, std::move(complete));
}

std::optional<std::string> RoomClient::TryRoomInvite(std::string_view url) const {
  return RoomCodeOfLink(url, host.build);
}

int RoomClient::OnlineCount() const {
  return features->online.Count();
}

void RoomClient::LoadWeeklyRequested() {
  features->content.LoadWeeklyRequested();
}

void RoomClient::Subscribe() {
  // The handlers hold a bare pointer to this client, so OnDestroy drops them all.
  subscriptions = {
      app.CreateRoomRequested.Subscribe(std::bind_front(&RoomClient::Create, this)),
      app.JoinRoomRequested.Subscribe(std::bind_front(&RoomClient::Join, this)),
      app.RoomActionRequested.Subscribe(std::bind_front(&RoomClient::Action, this)),
      app.LeaveRoomRequested.Subscribe([this] { Leave(); }),
      app.WeeklyEventRequested.Subscribe([this] { LoadWeeklyRequested(); }),
      app.WeeklyRoomRequested.Subscribe(std::bind_front(&RoomClient::CreateWeekly, this)),
      host.DeepLinkActivated.Subscribe([this](const std::string& url) { features->links.ReceiveDeepLink(url); }),
  };
}

void RoomClient::UpdateRoomExtras() {
  features->ledger.UpdateQueueCleanups();
  features->links.FollowPendingLink();
  features->online.PollWhenDue();
  features->search.PollWhenDue();
}

}  // namespace Vusk::Networking
