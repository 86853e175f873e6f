// The real account client on a phone of its own, talking to the real server.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "account/account_client.hpp"
#include "account/flow/answer.hpp"
#include "tests/rig/phone.hpp"
#include "tests/server_rig/world_server.hpp"

namespace Vusk::Networking {

using Testing::Fault;
using Testing::FileOperation;

/// Keeps what a completion is called with. Copies share it.
template <class Value>
class Heard {
 public:
  void operator()(const Value& value, const std::string& message) const {
    EXPECT_FALSE(*answer) << "Answered twice";
    *answer = Answer<Value>{value, message};
  }

  [[nodiscard]] bool Arrived() const { return answer->has_value(); }
  [[nodiscard]] const Answer<Value>& Get() const { return answer->value(); }

 private:
  std::shared_ptr<std::optional<Answer<Value>>> answer = std::make_shared<std::optional<Answer<Value>>>();
};

class AccountTest : public testing::Test {
 protected:
  static constexpr const char* Password = Testing::ServerRig::Password;
  static constexpr const char* Offline = "Нет связи с сервером. Попробуй ещё раз.";

  AccountTest();
  void TearDown() override;

  [[nodiscard]] AccountClient& Client() const { return phone.Get<AccountClient>(); }
  static const Core::Level& Level(int id) { return *Testing::ServerRig::Catalog().Get(id); }

  /// Registers the player, with this much in the wallet, and signs the phone in.
  Testing::TestPlayer SignIn(const std::string& username, int coins = 0, int hints = 0);
  void Login(const std::string& username);
  /// Runs long enough for whatever needs no retry.
  void Settle() { world.Frames(30); }
  /// Kills the game and starts it again.
  void Crash();
  /// Makes the server forget the phone's token.
  void RevokeToken() { server.Post("/api/auth/logout", "{}", Client().Bearer()); }

  /// Calls an operation with a completion as its last argument, and runs until that has been called.
  template <class Value = bool, class Operation, class... Arguments>
  Answer<Value> Ask(Operation operation, const Arguments&... arguments) {
    const Heard<Value> heard;
    std::invoke(operation, Client(), arguments..., heard);
    return Await(heard);
  }
  template <class Value>
  Answer<Value> Await(const Heard<Value>& heard) {
    EXPECT_TRUE(world.RunUntil([&] { return heard.Arrived(); }));
    return heard.Get();
  }

  /// Taps the stored solution in the active run and submits it.
  void Finish(const Core::Level& level);
  void Solve(int levelId);
  /// Records actions that leave the board as it was.
  void Dawdle(int actions);

  /// Changes the server's next reply to a request whose URL contains the text.
  template <class Reply>
  void Tamper(std::string urlPart, std::function<void(Reply&)> change) {
    world.server = [urlPart, change, real = world.server, spent = false](const HttpRequest& request) mutable {
      HttpResponse response = real(request);
      if (!spent && request.url.find(urlPart) != std::string::npos) {
        spent = true;
        Reply reply = FromJson<Reply>(response.body).value();
        change(reply);
        response.body = ToJson(reply);
      }
      return response;
    };
  }

  [[nodiscard]] int SentTo(std::string_view urlPart) const;
  /// Whether there were that many such requests, all with the same body.
  [[nodiscard]] bool SentAlike(std::string_view urlPart, int times) const;
  [[nodiscard]] std::string FileOf(const Testing::TestPlayer& player, std::string_view extension) const;
  [[nodiscard]] bool HasFile(const Testing::TestPlayer& player, std::string_view extension) const;
  void FailRemovals();

  Testing::World world;
  Testing::WorldServer server{world};
  AccountOwner owner;
  Testing::Phone phone{world};
};

}  // namespace Vusk::Networking
