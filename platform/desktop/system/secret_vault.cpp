#include "platform/desktop/system/secret_vault.hpp"

#include <cstdlib>
#include <filesystem>

#include <libsecret/secret.h>

#include "platform/desktop/owned.hpp"

namespace Vusk {

namespace {

constexpr const char* NameAttribute = "name";
constexpr SecretSchema Schema{.name = "ru.dalvoren.vusk.Key",
                              .flags = SECRET_SCHEMA_NONE,
                              .attributes = {{NameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Without this check the library would launch a bus of its own, slowly and to no purpose.
bool HasSessionBus() {
  const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  return std::getenv("DBUS_SESSION_BUS_ADDRESS") ||
         (runtimeFolder && exists(std::filesystem::path(runtimeFolder) / "bus", ignored));
}

}  // namespace

std::optional<std::string> SecretService::Read(const std::string& name) {
  if (!HasSessionBus()) {
    return std::nullopt;
  }
  GError* error = nullptr;
  const Owned<gchar, secret_password_free> secret(
      secret_password_lookup_sync(&Schema, nullptr, &error, NameAttribute, name.c_str(), nullptr));
  if (error) {
    g_error_free(error);
    return std::nullopt;
  }
  return secret ? secret.get() : "";
}

bool SecretService::Write(const std::string& name, const std::string& secret) {
  return secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, "VUSK", secret.c_str(), nullptr, nullptr,
                                    NameAttribute, name.c_str(), nullptr) != FALSE;
}

}  // namespace Vusk
