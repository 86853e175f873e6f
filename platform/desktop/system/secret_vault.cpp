#include "platform/desktop/system/secret_vault.hpp"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include <dlfcn.h>
#include <fmt/format.h>
#include <libsecret/secret.h>

#include "base/log.hpp"

namespace Vusk {

namespace {

constexpr const char* NameAttribute = "name";
constexpr const char* LibraryFile = "libsecret-1.so.0";
constexpr SecretSchema Schema{.name = "ru.dalvoren.vusk.Key",
                              .flags = SECRET_SCHEMA_NONE,
                              .attributes = {{NameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// The few calls of the library that the vault makes, found when it is first needed.
struct SecretLibrary {
  decltype(&secret_password_lookup_sync) lookup = nullptr;
  decltype(&secret_password_store_sync) store = nullptr;
  decltype(&secret_password_free) freePassword = nullptr;
  decltype(&g_error_free) freeError = nullptr;
};

template <class Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

/// Nothing when the library or one of its calls is missing; the reason is logged once.
const SecretLibrary* LoadSecretLibrary(const Log& log) {
  static std::once_flag once;
  static SecretLibrary library;
  static bool loaded = false;
  std::call_once(once, [&] {
    // Never closed: glib keeps threads and types of its own once it is in.
    void* handle = dlopen(LibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      log.Warning(fmt::format("The secret store cannot be used, so keys stay in files: {}", dlerror()));
      return;
    }
    loaded = Find(handle, "secret_password_lookup_sync", library.lookup) &&
             Find(handle, "secret_password_store_sync", library.store) &&
             Find(handle, "secret_password_free", library.freePassword) &&
             Find(handle, "g_error_free", library.freeError);
    if (!loaded) {
      log.Warning(fmt::format("The secret store cannot be used, so keys stay in files: {} lacks a call", LibraryFile));
    }
  });
  return loaded ? &library : nullptr;
}

/// Without this check the library would launch a bus of its own, slowly and to no purpose.
bool HasSessionBus() {
  const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  return std::getenv("DBUS_SESSION_BUS_ADDRESS") ||
         (runtimeFolder && exists(std::filesystem::path(runtimeFolder) / "bus", ignored));
}

}  // namespace

std::optional<std::string> SecretService::Read(const std::string& name) {
  const SecretLibrary* library = HasSessionBus() ? LoadSecretLibrary(log) : nullptr;
  if (!library) {
    return std::nullopt;
  }
  GError* error = nullptr;
  gchar* secret = library->lookup(&Schema, nullptr, &error, NameAttribute, name.c_str(), nullptr);
  std::optional<std::string> text = error ? std::nullopt : std::optional<std::string>(secret ? secret : "");
  if (error) {
    library->freeError(error);
  }
  if (secret) {
    library->freePassword(secret);
  }
  return text;
}

bool SecretService::Write(const std::string& name, const std::string& secret) {
  const SecretLibrary* library = LoadSecretLibrary(log);
  return library && library->store(&Schema, SECRET_COLLECTION_DEFAULT, "VUSK", secret.c_str(), nullptr, nullptr,
                                   NameAttribute, name.c_str(), nullptr) != FALSE;
}

}  // namespace Vusk
