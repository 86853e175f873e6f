/*
 * Sends cup and storm requests one at a time, with room for one more to wait. Request lets Admit
 * refuse at once or starts Send, which gets the reply through Exchange, validates it, closes the
 * command and then tells the caller. A command is stored for its account before it is sent and
 * stays stored until a usable reply or a final refusal arrives, so that it can be repeated word
 * for word.
 */
#include "account/featured/featured_requests.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "account/wire/cup.hpp"
#include "account/wire/cup_player.hpp"
#include "account/wire/storm.hpp"
#include "base/text.hpp"

namespace Vusk::Networking {
namespace {

constexpr OwnedFileKind FeaturedFile{.extension = ".featured-v019.json", .usedInIsolation = true};
constexpr std::size_t MaxPathLength = 239;
constexpr std::size_t MaxBodyLength = 4095;
constexpr int HttpBadRequest = 400;
constexpr const char* CannotSave = "Не удалось сохранить запрос. Освободи место на устройстве и повтори.";

// Filters what is read back from the file. Lengths count UTF-16 units, so a character outside the
// basic plane takes two of the 4095.
bool ValidCommand(const FeaturedCommand& command) {
  return FeaturedPath(command.path) && !command.body.empty() && Utf16Length(command.body) <= MaxBodyLength;
}

/// Unlike other commands, one that came too early is not repeated: the game will have moved on.
bool EndsCommand(const Response& response) {
  // So 400, 401 and 425 end a command, while 408, 429, 500 and 0, which is no reply, leave it
  // pending for a repeat.
  return Permanent(response.code) || response.code == HttpTooEarly;
}

// JSON can parse and still lack the cup, so the parts that a screen relies on are checked here.
bool Validate(const CupEnvelope& reply, bool /*toCommand*/) {
  return reply.serverNow > 0 && reply.cup && !reply.cup->id.empty();
}

bool Validate(const CupPlayerEnvelope& reply, bool /*toCommand*/) {
  return reply.serverNow > 0 && reply.player && !reply.player->id.empty();
}

/// To a read, "no run" is an answer too.
bool Validate(StormEnvelope& reply, bool toCommand) {
  if (reply.run && reply.run->id.empty()) {
    reply.run.reset();
  }
  return reply.serverNow > 0 && (reply.run || !toCommand);
}

// Needs nothing beyond a successful parse. The overload exists because Send calls Validate for
// each reply type.
bool Validate(const StormLeaderboard& /*reply*/, bool /*toCommand*/) {
  return true;
}

}  // namespace

// The ban on ".." keeps a path under its prefix: "/api/cups/../x" begins well but is refused.
bool FeaturedPath(std::string_view path) {
  return (path.starts_with("/api/cups/") || path.starts_with("/api/storm/")) &&
         path.find("..") == std::string_view::npos && Utf16Length(path) <= MaxPathLength;
}

FeaturedRequests::FeaturedRequests(Cloud& features) : cloud(features), command(features.host, FeaturedFile) {}

const FeaturedCommand* FeaturedRequests::PendingCommand() {
  if (owner != cloud.session.Id()) {
    // Noted before the file is read. SetStatus below raises Changed, and a listener that calls
    // back into here then finds the owner up to date and does not load again.
    owner = cloud.session.Id();
    command.Forget();
    if (cloud.session.SignedIn()) {
      command.Restore(owner, ValidCommand);
      if (command.MetUnreadable()) {
        cloud.SetStatus("Не удалось прочитать сохранённый запрос режима.");
      }
    }
  }
  return command ? &*command : nullptr;
}

template <class T>
void FeaturedRequests::Request(const std::string& path, const std::optional<std::string>& body,
                               FeaturedCompletion<T> complete) {
  // A refusal is told inside this call, so the completion may run before Request returns.
  if (const std::optional<Response> refusal = Admit(path, body)) {
    return Tell(complete, std::nullopt, refusal->message, refusal->code);
  }
  cloud.Start(Send<T>(path, body, std::move(complete)));
}

// Returns the reason for a refusal, or nothing when the request may go. Refusals that a later try
// may overcome keep the code 0.
std::optional<Response> FeaturedRequests::Admit(const std::string& path, const std::optional<std::string>& body) {
  if (!cloud.session.SignedIn() || cloud.deletion.Pending()) {
    return Response{.code = HttpUnauthorized, .message = "Для этого режима нужен аккаунт."};
  }
  if (!FeaturedPath(path)) {
    return Response{.code = HttpBadRequest, .message = "Неизвестный адрес режима."};
  }
  if (body) {
    const FeaturedCommand wanted{cloud.session.Id(), path, *body};
    const FeaturedCommand* pending = PendingCommand();
    // One command at a time for an account. An identical one passes and is not stored again: that
    // is how a repeat is made.
    if (pending != nullptr && *pending != wanted) {
      return Response{.message = "Сначала подтвердим предыдущий запрос режима."};
    }
    if (pending == nullptr && !command.Put(wanted)) {
      cloud.SetStatus(CannotSave);
      return Response{.message = CannotSave};
    }
  }
  // Comes after the storing, so a command refused here is still pending and can be repeated. While
  // one request is in flight a command may wait for its turn, but a read is turned away; once
  // something waits, both are.
  if (featuredDeferred || (featuredBusy && !body)) {
    return Response{.message = "Ожидаем ответ сервера…"};
  }
  return std::nullopt;
}

// Gives nothing when the session changed during the wait for the turn or for the reply.
RoutineOf<std::optional<Response>> FeaturedRequests::Exchange(std::string path, std::optional<std::string> body) {
  const SessionGuard guard(cloud);
  auto turn = featuredDeferred.Raise();
  if (!co_await guard.When([this] { return !featuredBusy; })) {
    co_return std::nullopt;
  }
  // No co_await stands between giving up the waiting place and raising the busy flag, so no other
  // request can slip in between.
  turn.Release();
  const auto hold = featuredBusy.Raise();
  co_return co_await guard.Send(std::move(path), std::move(body));
}

template <class T>
Routine FeaturedRequests::Send(std::string path, std::optional<std::string> body, FeaturedCompletion<T> complete) {
  // Passes copies, since the path and the body are needed again below to find the command that was
  // sent.
  const std::optional<Response> response = co_await Exchange(path, body);
  if (!response) {
    co_return Tell(complete, std::nullopt, "Профиль изменился.", HttpUnauthorized);
  }
  std::optional<T> reply = Parse<T>(*response);
  if (reply && !Validate(*reply, body.has_value())) {
    reply.reset();
  }
  // Close runs just for a command that is over. A 200 whose body cannot be read is neither a reply
  // nor a final refusal, so the command stays pending. If closing fails, the code 0 tells the
  // caller that the matter is still open.
  if (body && (reply || EndsCommand(*response)) && !Close({cloud.session.Id(), path, *body})) {
    Tell(complete, std::nullopt, "Ответ получен, но запрос пока не удалось закрыть. Повтор безопасен.", 0);
  } else {
    Tell(complete, reply, reply ? "" : response->Explain("Не удалось прочитать ответ сервера."), response->code);
  }
  // Told first, so that the screen hears its answer while the account it asked for is still there.
  cloud.session.EndIfUnauthorized(*response);
}

bool FeaturedRequests::Close(const FeaturedCommand& sent) {
  // The reply may be to a duplicate of a command that has ended, with a later one pending in its place.
  const FeaturedCommand* pending = PendingCommand();
  // True also when there is nothing to close. Only a failed write gives false, and then the
  // command remains to be repeated.
  if (pending == nullptr || *pending != sent || command.Close()) {
    return true;
  }
  cloud.SetStatus(CannotSave);
  return false;
}

// Defined here and not in the header, because the body needs the complete Cloud, which callers of
// the client do not see.
template <class T>
void AccountClient::RequestFeatured(const std::string& path, const std::optional<std::string>& body,
                                    FeaturedCompletion<T> complete) {
  cloud->featured.Request<T>(path, body, std::move(complete));
}

using Body = std::optional<std::string>;
// Callers link against these four instantiations. A further reply type needs a line here and a
// Validate overload above; without the line its calls compile but do not link.
template void AccountClient::RequestFeatured(const std::string&, const Body&, FeaturedCompletion<CupEnvelope>);
template void AccountClient::RequestFeatured(const std::string&, const Body&, FeaturedCompletion<CupPlayerEnvelope>);
template void AccountClient::RequestFeatured(const std::string&, const Body&, FeaturedCompletion<StormEnvelope>);
template void AccountClient::RequestFeatured(const std::string&, const Body&, FeaturedCompletion<StormLeaderboard>);

}  // namespace Vusk::Networking
