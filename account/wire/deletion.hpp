// The request to delete an account, its receipt and the reasons for which it is refused.
#pragma once

#include <cstdint>
#include <string>

#include "base/fields.hpp"

namespace Vusk::Networking {

struct DeletionBody {
  std::string requestId;
  /// May be empty when a request that was already sent is repeated.
  std::string password;
  bool confirm = false;
  VUSK_FIELDS(requestId, password, confirm)
};

struct DeletionReceipt {
  bool deleted = false;
  std::string requestId;
  std::int64_t deletedAt = 0;
  VUSK_FIELDS(deleted, requestId, deletedAt)
};

/// Values of ApiError::error.
namespace DeletionError {
inline constexpr const char* PasswordIncorrect = "password_incorrect";
inline constexpr const char* PasswordInvalid = "password_invalid";
inline constexpr const char* Confirmation = "delete_confirmation";
inline constexpr const char* RequestInvalid = "request_invalid";
inline constexpr const char* MatchActive = "account_match_active";
inline constexpr const char* AccountRequired = "account_required";
}  // namespace DeletionError

}  // namespace Vusk::Networking
