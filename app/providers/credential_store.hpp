// Where provider secrets are kept: one item per provider type and field
// (service = the bundle identifier, account "{type}.{field}"), in the Secret
// Service of the desktop session through libsecret, or, when no Secret Service
// answers on the session bus, in an owner-only file of the data folder. The
// store is chosen once per process and the choice is kept.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/providers/secret_text.hpp"
#include "app/providers/settings.hpp"

namespace qv::ai {

struct StoreFailure {
  enum class Kind { AccessRefused, NoDefaultStore, Other };
  Kind kind = Kind::Other;
  std::string reason;  // the platform's or backend's text; never a secret
};

// Set, get and delete of one item; a missing item is no failure.
class CredentialBackend {
 public:
  virtual ~CredentialBackend() = default;
  // The store's name in messages ("Secret Service", or the file's description).
  virtual std::string name() const = 0;
  // Shown by ai_credential_storage; null when nothing needs saying.
  virtual std::optional<std::string> detail() const { return std::nullopt; }
  virtual std::optional<StoreFailure> set(const std::string& account, std::string_view secret) = 0;
  // Absent when there is no such item.
  virtual std::variant<std::optional<SecretText>, StoreFailure> get(const std::string& account) = 0;
  virtual std::optional<StoreFailure> remove(const std::string& account) = 0;
};

// The process's store: installed on first use, the outcome kept. `error` is
// the installation's failure text when no store could be installed.
struct CredentialStoreInstall {
  std::shared_ptr<CredentialBackend> backend;
  std::string error;
};
const CredentialStoreInstall& credential_store();
// The name used in messages, also when no store could be installed.
std::string credential_store_name();

std::string credential_store_error_text(const StoreFailure& f);
std::string credential_account(ProviderType t, CredentialField f);

// Each returns the mapped error text on failure.
std::optional<std::string> store_credential(ProviderType t, CredentialField f, std::string_view secret);
std::optional<std::string> delete_credential(ProviderType t, CredentialField f);
std::variant<std::optional<SecretText>, std::string> read_credential(ProviderType t, CredentialField f);

// Every one of the twenty accounts, types then fields in order; never stops
// early. The texts of the failures, in order.
std::vector<std::string> delete_all_stored_credentials();
// Makes the store mirror the list: a field with a value is stored, an empty
// one deleted. Stops at the first failure and returns its text.
std::optional<std::string> store_provider_credentials(const std::vector<ProviderConfig>& providers);

namespace detail {
// The Secret Service backend, or nothing when none answers on the session bus.
std::shared_ptr<CredentialBackend> open_secret_service(std::string& why_not);
// The owner-only file backend at that path.
std::shared_ptr<CredentialBackend> open_credentials_file(const std::filesystem::path& path);
// Puts another store in place of the installed one (tests only).
void replace_credential_store(CredentialStoreInstall install);
}  // namespace detail

}  // namespace qv::ai
