// Polls the account's inbox, marks its items read, and reloads the wallet when something was granted.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "account/api/response.hpp"
#include "account/completions.hpp"
#include "account/flow/answer.hpp"
#include "account/flow/busy_flag.hpp"
#include "account/flow/due_timer.hpp"
#include "account/wire/notifications.hpp"

namespace Vusk::Networking {

struct Cloud;

class CloudInbox {
 public:
  explicit CloudInbox(Cloud& features);

  [[nodiscard]] const std::optional<NotificationSnapshot>& Snapshot() const { return snapshot; }
  [[nodiscard]] bool Busy() const { return static_cast<bool>(busy); }
  [[nodiscard]] const std::string& Status() const { return status; }

  void RequestNotifications(Completion complete);
  void ReadNotifications(const std::vector<std::string>& ids, Completion complete);

  /// Starts a poll or a reload of the wallet, when one is due and nothing else is going on.
  void UpdateNotificationNetworking();
  void SetPaused(bool nowPaused);
  /// Starts afresh for whoever is signed in now.
  void ResetNotificationContext();

 private:
  [[nodiscard]] bool CanRequest() const;
  [[nodiscard]] std::vector<std::string> UnreadAmong(const std::vector<std::string>& ids) const;
  Answering<bool> NotificationRequest(std::string path, std::optional<std::string> body);
  void Accept(NotificationSnapshot received);
  void Fail(const Response& response);
  Routine RefreshNotificationWallet();

  Cloud& cloud;
  std::optional<NotificationSnapshot> snapshot;
  std::string status;
  BusyFlag busy;
  bool paused = false;
  DueTimer nextNotificationPoll;

  std::set<std::string> observedGrantNotes;
  bool notificationProfileRefresh = false;
  DueTimer nextGrantProfileRefresh;
};

}  // namespace Vusk::Networking
