// Requests and replies as the rules see them, free of any socket.
#pragma once

#include <functional>
#include <string>
#include <variant>

namespace Vusk::Server {

enum class Status {
  Ok = 200,
  BadRequest = 400,
  Unauthorized = 401,
  Forbidden = 403,
  NotFound = 404,
  MethodNotAllowed = 405,
  Conflict = 409,
  Gone = 410,
  TooLarge = 413,
  Unprocessable = 422,
  TooManyRequests = 429,
  HeadersTooLarge = 431,
  ServerError = 500,
};

struct Request {
  std::string method;
  /// The path with its query, still percent-encoded.
  std::string target;
  /// The value of the "Authorization" header.
  std::string authorization;
  std::string body;
  /// The address that it came from, as the listener saw it; empty for a request made inside the process.
  std::string client;
};

struct Reply {
  Status status = Status::Ok;
  /// JSON text.
  std::string body;
};

/// A request that needs a computation too long for the event loop.
struct SlowStep {
  /// Runs on another thread, so it touches only what it captured.
  std::function<void()> work;
  /// Runs afterwards on the loop, in a new transaction: whatever was read before the work may have changed.
  std::function<Reply()> finish;
};

using Outcome = std::variant<Reply, SlowStep>;

}  // namespace Vusk::Server
