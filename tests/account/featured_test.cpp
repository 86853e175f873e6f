/*
 * Tests the commands of the featured modes, using the storm's start and current paths. A request
 * with a body is a command: it is saved to a file before it is sent and stays there until a
 * definite answer, so that it can be repeated unchanged. A request without one is a read and is
 * not kept. Get right after Send checks a refusal given within the call itself, while Await runs
 * the world until the server's answer arrives.
 */
#include "account/wire/featured_request.hpp"
#include "account/wire/storm.hpp"
#include "tests/account/account_test.hpp"

namespace Vusk::Networking {
namespace {

constexpr const char* CommandFile = ".featured-v019.json";
constexpr const char* Start = "/api/storm/start";
constexpr const char* Current = "/api/storm/current";
constexpr const char* Waiting = "Ожидаем ответ сервера…";

struct Outcome {
  std::optional<StormEnvelope> reply;
  std::int64_t code = 0;
};

class Featured : public AccountTest {
 protected:
  // Sends a request and returns a handle that fills in when the completion is called. The callback
  // `then` runs inside that completion, after the answer is stored, so a test can look at the
  // client at that moment or send the next command from there.
  Heard<Outcome> Send(
      const std::string& path, const std::optional<std::string>& body = std::nullopt,
      const std::function<void()>& then = [] {}) {
    const Heard<Outcome> heard;
    Client().RequestFeatured<StormEnvelope>(
        path, body,
        [heard, then](const std::optional<StormEnvelope>& reply, const std::string& message, std::int64_t code) {
          // Captured by value, because the completion may run after Send has returned; copies of
          // Heard share one answer.
          heard({reply, code}, message);
          then();
        });
    return heard;
  }
  std::string NewBody() { return ToJson(FeaturedRequest{.requestId = server.NewId(), .rulesVersion = 2}); }

  const Testing::TestPlayer anna = SignIn("anna");
  const std::string first = NewBody();
  const std::string second = NewBody();
};

TEST_F(Featured, TakesOnlyItsOwnPathsAndOnlyWithAnAccount) {
  // One path climbs out with two dots, one belongs to another mode, and the last is 240 characters
  // long.
  for (const std::string& path :
       {std::string("/api/cups/../account"), std::string("/api/rooms/A"), "/api/cups/" + std::string(230, 'a')}) {
    EXPECT_EQ(Send(path, first).Get().value.code, 400) << path;
  }
  Client().Logout();
  EXPECT_EQ(Send(Current).Get().message, "Для этого режима нужен аккаунт.");
}

TEST_F(Featured, ATokenThatTheServerRefusesEndsTheCommandAndThenTheSession) {
  phone.network.FailNext(Start, Fault::Answer(401));
  bool signedInWhenTold = false;
  // The completion must run while the player is still signed in; the session ends after it.
  const Outcome outcome = Await(Send(Start, first, [&] { signedInWhenTold = Client().IsSignedIn(); })).value;
  EXPECT_EQ(outcome.code, 401);
  EXPECT_TRUE(signedInWhenTold);
  EXPECT_FALSE(HasFile(anna, CommandFile));
  EXPECT_FALSE(Client().IsSignedIn());
  EXPECT_EQ(Client().Status(), "Сессия истекла. Войди снова.");
}

TEST_F(Featured, ACommandIsKeptAcrossARestartUntilItIsAnswered) {
  EXPECT_FALSE(Await(Send(Current)).value.reply.value().run);
  // The server starts the run, but the phone does not learn of it.
  phone.network.FailNext(Start, Fault::LoseReply());
  EXPECT_EQ(Await(Send(Start, first)).message, Offline);
  Crash();
  EXPECT_EQ(Send(Start, second).Get().message, "Сначала подтвердим предыдущий запрос режима.");

  // Copied, because the client drops its pending command once the answer comes.
  const FeaturedCommand pending = *Client().PendingFeaturedCommand();
  // Repeating the same body returns the run already started, as the read below confirms by its id.
  const std::string runId = Await(Send(pending.path, pending.body)).value.reply.value().run.value().id;
  EXPECT_EQ(Await(Send(Current)).value.reply.value().run.value().id, runId);
  EXPECT_TRUE(SentAlike(Start, 2));
  EXPECT_FALSE(HasFile(anna, CommandFile));
}

TEST_F(Featured, OnlyADefiniteAnswerEndsACommand) {
  // Code 425 ends a command here, although Permanent counts it as worth repeating. A reply that
  // cannot be read as an envelope keeps the command. A kept command is sent again by the next case
  // with the same body.
  const struct {
    Fault fault;
    bool kept;
  } cases[] = {{Fault::Answer(408), true},  {Fault::Answer(429), true},
               {Fault::Answer(500), true},  {Fault::Garbage(R"({"serverNow":1})"), true},
               {Fault::Answer(409), false}, {Fault::Answer(425), false}};
  for (const auto& [fault, kept] : cases) {
    phone.network.FailNext(Start, fault);
    const Outcome outcome = Await(Send(Start, first)).value;
    EXPECT_FALSE(outcome.reply);
    EXPECT_EQ(outcome.code, fault.reply->status);
    EXPECT_EQ(HasFile(anna, CommandFile), kept) << outcome.code;
  }
  // The answer itself arrives, but the file cannot be removed, so the command is reported as still
  // open.
  FailRemovals();
  EXPECT_EQ(Await(Send(Start, first)).message, "Ответ получен, но запрос пока не удалось закрыть. Повтор безопасен.");
}

TEST_F(Featured, OneCommandMayWaitForTheWireAndAReadMayNot) {
  // The delayed read holds the wire for a second. A second read is turned away at once, one
  // command may queue behind the first, and a repeat of that command is turned away too.
  phone.network.FailNext(Current, Fault::Delay(1));
  Send(Current);
  EXPECT_EQ(Send(Current).Get().message, Waiting);
  const Heard<Outcome> deferred = Send(Start, first);
  EXPECT_EQ(Send(Start, first).Get().message, Waiting);
  // Half the delay has passed, so the command must still be waiting.
  world.Run(0.5);
  EXPECT_EQ(SentTo(Start), 0);
  EXPECT_TRUE(Await(deferred).value.reply);
  EXPECT_FALSE(Client().FeaturedBusy());
}

TEST_F(Featured, TheReplyToADuplicateLeavesALaterCommandPending) {
  // The answer to this request saves the second command. The same first command is then sent again
  // below, and its reply must not clear the file that now holds the second.
  Send(Start, first, [&] { Send(Start, second); });
  EXPECT_TRUE(Await(Send(Start, first)).value.reply);
  Crash();
  ASSERT_NE(Client().PendingFeaturedCommand(), nullptr);
  EXPECT_EQ(Client().PendingFeaturedCommand()->body, second);
}

TEST_F(Featured, AReplyAfterSignOutIsWithheldAndItsCommandWaitsForItsOwner) {
  // The delay is long enough for another player to sign in before the reply arrives.
  phone.network.FailNext(Start, Fault::Delay(5));
  const Heard<Outcome> late = Send(Start, first);
  Client().Logout();
  SignIn("boris");
  EXPECT_EQ(Await(late).message, "Профиль изменился.");
  EXPECT_EQ(late.Get().value.code, 401);
  EXPECT_EQ(Client().PendingFeaturedCommand(), nullptr);
  Client().Logout();
  // Login and not SignIn, since anna is already registered. Her command was kept in her own file
  // and is found again.
  Login("anna");
  EXPECT_NE(Client().PendingFeaturedCommand(), nullptr);
}

TEST_F(Featured, StorageTroubleIsShownInTheStatus) {
  phone.files.contents[FileOf(anna, CommandFile)] = "{broken";
  EXPECT_EQ(Client().PendingFeaturedCommand(), nullptr);
  EXPECT_EQ(Client().Status(), "Не удалось прочитать сохранённый запрос режима.");
  // A command that cannot be saved is not sent, because it could not be repeated after a crash.
  phone.files.FailWrites(CommandFile);
  EXPECT_EQ(Send(Start, first).Get().message, "Не удалось сохранить запрос. Освободи место на устройстве и повтори.");
  EXPECT_EQ(SentTo(Start), 0);
}

}  // namespace
}  // namespace Vusk::Networking
