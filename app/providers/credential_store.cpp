/*
 * Keeps provider secrets under account names through one of two backends, libsecret or a JSON
 * file. The free functions near the end build the account name, fetch the process-wide backend and
 * turn its StoreFailure into message text. The backend is picked on the first use of
 * credential_store() and then stays, so the environment variables read by install_store() count
 * only at that moment. The file backend keeps no secrets between calls: it loads the file again
 * for each operation and rewrites it whole for a change, under its own mutex.
 */
#include "app/providers/credential_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include <libsecret/secret.h>

#include "app/session/paths.hpp"
#include "core/log_line.hpp"

namespace qv::ai {

namespace fs = std::filesystem;

namespace {

// ---- Secret Service -------------------------------------------------------

const SecretSchema* credential_schema() {
  // Attributes only, no schema name match, so `secret-tool lookup service ...
  // account ...` finds our items.
  static const SecretSchema schema = {"com.quarivent.fcs.Credential",
                                      SECRET_SCHEMA_DONT_MATCH_NAME,
                                      {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                      0,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr};
  // A static object, so the pointer stays valid after the return and each libsecret call gets the
  // same schema.
  return &schema;
}

// Takes ownership of the error: the message is copied first, then the GError is freed, so a caller
// must not touch it afterwards. A null error gives "unknown error" with the default kind Other.
StoreFailure failure_from(GError* error) {
  StoreFailure f;
  f.reason = error && error->message ? error->message : "unknown error";
  // GError codes are only unique within their domain, so both are compared. A locked collection, a
  // cancelled call and a D-Bus denial become AccessRefused, which gets its own wording in
  // credential_store_error_text().
  if (error && ((error->domain == SECRET_ERROR && error->code == SECRET_ERROR_IS_LOCKED) ||
                (error->domain == G_IO_ERROR && error->code == G_IO_ERROR_CANCELLED) ||
                (error->domain == G_DBUS_ERROR && error->code == G_DBUS_ERROR_ACCESS_DENIED))) {
    f.kind = StoreFailure::Kind::AccessRefused;
  }
  if (error) g_error_free(error);
  return f;
}

// Holds no state; its calls are the blocking libsecret ones, so a caller may wait while the user
// answers a keyring prompt.
class SecretServiceBackend final : public CredentialBackend {
 public:
  std::string name() const override { return "Secret Service"; }

  std::optional<StoreFailure> set(const std::string& account, std::string_view secret) override {
    std::string label = std::string(kProductName) + ": " + account;
    // libsecret takes a NUL-terminated text; copy into a buffer we wipe.
    SecretText text(secret);
    std::string buf(text.reveal());
    GError* error = nullptr;
    // The attribute pairs are variadic and must end in nullptr. get() and remove() pass the same
    // service and account pairs; if one of them differed, it would no longer find what is stored
    // here. Storing under attributes already in use updates that item.
    gboolean ok =
        secret_password_store_sync(credential_schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), buf.c_str(), nullptr,
                                   &error, "service", kBundleIdentifier, "account", account.c_str(), nullptr);
    cleanse_string(buf);
    if (!ok) {
      // FALSE with no error set is reported as a dismissed prompt, so that the text says more than
      // "unknown error".
      if (!error) return StoreFailure{StoreFailure::Kind::AccessRefused, "the request was dismissed"};
      return failure_from(error);
    }
    return std::nullopt;
  }

  std::variant<std::optional<SecretText>, StoreFailure> get(const std::string& account) override {
    GError* error = nullptr;
    gchar* pw = secret_password_lookup_sync(credential_schema(), nullptr, &error, "service", kBundleIdentifier,
                                            "account", account.c_str(), nullptr);
    // A null password has two meanings, so the error is looked at first: with an error it is a
    // failure, without one the item does not exist.
    if (error) return failure_from(error);
    if (!pw) return std::optional<SecretText>{};
    SecretText out(pw);
    secret_password_free(pw);  // wipes the buffer before freeing it
    return std::optional<SecretText>(std::move(out));
  }

  std::optional<StoreFailure> remove(const std::string& account) override {
    GError* error = nullptr;
    secret_password_clear_sync(credential_schema(), nullptr, &error, "service", kBundleIdentifier, "account",
                               account.c_str(), nullptr);
    if (error) return failure_from(error);
    return std::nullopt;  // FALSE without an error: there was no such item
  }
};

// Looks for signs of a bus without connecting to it. An empty variable counts as unset. With no
// address but XDG_RUNTIME_DIR=/run/user/1000, the answer depends on /run/user/1000/bus being a
// socket.
bool session_bus_configured() {
  if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return true;
  if (const char* rt = std::getenv("XDG_RUNTIME_DIR"); rt && *rt) {
    struct stat st {};
    return ::stat((std::string(rt) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
  }
  return false;
}

// ---- Owner-only file --------------------------------------------------------

// JSON text of the items, built by hand so no copy of a secret lands in a
// buffer we cannot wipe.
void append_json_string(std::string& out, std::string_view s) {
  out += '"';
  // The unsigned type matters: where char is signed, UTF-8 bytes from 0x80 up would be negative,
  // fall below 0x20 and be escaped. Here they pass through unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char b[8];
          std::snprintf(b, sizeof b, "\\u%04x", c);
          out += b;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

// The parsed tree has its own copies of the values, apart from the file's text. Arrays and objects
// are walked recursively and strings are overwritten in place through the reference; numbers,
// booleans and null are left alone.
void cleanse_json(Json& j) {
  if (j.is_string()) {
    cleanse_string(j.get_ref<std::string&>());
  } else if (j.is_structured()) {
    for (auto& e : j) cleanse_json(e);
  }
}

// The public operations take mutex_ before they call the private helpers, which rely on that and
// do not lock. The mutex is not recursive, so a helper must not call back into set(), get() or
// remove().
class FileBackend final : public CredentialBackend {
 public:
  explicit FileBackend(fs::path path) : path_(std::move(path)) {}

  std::string name() const override { return "an unencrypted file readable only by this user"; }
  std::optional<std::string> detail() const override {
    return "No Secret Service is running, so provider keys are kept in " + path_.string() +
           ", which only this user can read but which is not encrypted. Start a keyring (for example GNOME "
           "Keyring or KeePassXC) to keep them encrypted, or turn on session-only keys to keep them in memory "
           "for this run only.";
  }

  std::optional<StoreFailure> set(const std::string& account, std::string_view secret) override {
    std::lock_guard<std::mutex> g(mutex_);
    warn_once();
    std::map<std::string, SecretText> items;
    // Returning here keeps a file that could not be read or parsed from being replaced by a map
    // that holds just the new item.
    if (auto f = load(items)) return f;
    items[account] = SecretText(secret);
    return save(items);
  }

  std::variant<std::optional<SecretText>, StoreFailure> get(const std::string& account) override {
    std::lock_guard<std::mutex> g(mutex_);
    std::map<std::string, SecretText> items;
    // Dereferenced because the result's alternative is StoreFailure itself, not an optional of it.
    if (auto f = load(items)) return *f;
    auto it = items.find(account);
    if (it == items.end()) return std::optional<SecretText>{};
    return std::optional<SecretText>(it->second);
  }

  std::optional<StoreFailure> remove(const std::string& account) override {
    std::lock_guard<std::mutex> g(mutex_);
    std::map<std::string, SecretText> items;
    if (auto f = load(items)) return f;
    // An unknown account ends without a write, so removing from a store that has no file yet does
    // not create one.
    if (items.erase(account) == 0) return std::nullopt;
    return save(items);
  }

 private:
  // Called from set() only, so a run that merely reads or deletes keys logs no warning.
  void warn_once() {
    if (warned_) return;
    warned_ = true;
    log_line("WARNING: no Secret Service answers on the session bus; AI provider keys are kept unencrypted in " +
             path_.string() + " (readable only by this user)");
  }

  // Fills items from the file. A missing file is an empty store, not a failure. After a failure
  // items may hold the entries read before the bad one, so callers must drop it.
  std::optional<StoreFailure> load(std::map<std::string, SecretText>& items) {
    // O_NOFOLLOW makes the open fail when the last path component is a symbolic link. O_NONBLOCK
    // keeps it from hanging on a FIFO that has no writer; the file type check below then turns the
    // FIFO away.
    int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
      if (errno == ENOENT) return std::nullopt;
      return StoreFailure{StoreFailure::Kind::Other,
                          "cannot open " + path_.string() + ": " + os_error_text({errno, std::generic_category()})};
    }
    struct stat st {};
    // Checked on the open descriptor rather than the path, so the answer is about the very file
    // that is read, even if the path is switched meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
      ::close(fd);
      return StoreFailure{StoreFailure::Kind::Other,
                          path_.string() + " is not a regular file of this user; remove it or move it away"};
    }
    // Someone widened the mode: take it back before reading.
    if ((st.st_mode & 077) != 0) ::fchmod(fd, 0600);
    std::string text;
    text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    // One read may return less than asked, so the loop goes on at the offset reached, and an
    // interrupted call is repeated. If the file has shrunk since fstat, read gives 0 and the
    // resize below cuts off the unused zero bytes.
    while (got < text.size()) {
      ssize_t r = ::read(fd, text.data() + got, text.size() - got);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      got += static_cast<std::size_t>(r);
    }
    ::close(fd);
    text.resize(got);
    std::optional<StoreFailure> failure;
    try {
      Json j = parse_json(text);
      if (!j.is_object()) throw JsonError("expected an object of accounts");
      for (auto it = j.begin(); it != j.end(); ++it) {
        // Checked before get_ref, which needs a string. The message names the key, an account
        // name, and leaves the value out.
        if (!it.value().is_string()) throw JsonError("the item " + it.key() + " is not a text");
        items.emplace(it.key(), SecretText(it.value().get_ref<const std::string&>()));
      }
      cleanse_json(j);
    } catch (const JsonError& e) {
      // Never echo the file's text: it holds secrets.
      failure = StoreFailure{StoreFailure::Kind::Other, path_.string() + " is damaged (" + e.message() + ")"};
    }
    // Reached after a good parse and after a caught JsonError, so the raw text is overwritten in
    // both cases.
    cleanse_string(text);
    return failure;
  }

  // Writes the complete map, so whatever is not in items is gone from the file afterwards. The
  // folder's mode is set to 0700 on each save, also when the folder already existed. The result of
  // create_directories is not looked at; only the file write decides what is returned.
  std::optional<StoreFailure> save(const std::map<std::string, SecretText>& items) {
    std::error_code ec;
    fs::create_directories(path_.parent_path(), ec);
    ::chmod(path_.parent_path().c_str(), 0700);
    std::string text = "{";
    bool first = true;
    for (const auto& [account, secret] : items) {
      if (!first) text += ',';
      first = false;
      text += "\n  ";
      append_json_string(text, account);
      text += ": ";
      append_json_string(text, secret.reveal());
    }
    // An empty map gives "{}", so removing the last item leaves a file with an empty object, which
    // load() accepts.
    text += items.empty() ? "}" : "\n}";
    auto err = write_file_atomic(path_, text, AtomicWriteMode::OwnerOnly);
    // Comes before the check of err so that the text is wiped whether or not the write worked.
    cleanse_string(text);
    if (err) {
      return StoreFailure{StoreFailure::Kind::Other,
                          "cannot write " + err->path.string() + ": " + os_error_text(err->error)};
    }
    return std::nullopt;
  }

  fs::path path_;
  std::mutex mutex_;
  bool warned_ = false;
};

// Unset, empty or unknown values of the variable try the Secret Service and fall back to the file.
// "file" skips the first step; "secret-service" forbids the fallback and leaves backend null with
// the reason in error.
CredentialStoreInstall install_store() {
  CredentialStoreInstall out;
  const char* forced = std::getenv("QUARIVENT_CREDENTIAL_STORE");
  std::string choice = forced ? forced : "";
  if (choice != "file") {
    std::string why;
    if (auto ss = detail::open_secret_service(why)) {
      out.backend = std::move(ss);
      return out;
    }
    if (choice == "secret-service") {
      out.error = why;
      return out;
    }
  }
  auto dir = app_data_dir();
  if (!dir) {
    out.error = "no Secret Service answers and no data folder is known for a credentials file";
    return out;
  }
  out.backend = detail::open_credentials_file(*dir / "credentials.json");
  return out;
}

}  // namespace

namespace detail {

// Returns null with why_not filled in, or a backend with why_not untouched.
std::shared_ptr<CredentialBackend> open_secret_service(std::string& why_not) {
  if (!session_bus_configured()) {
    why_not = "no session bus";
    return nullptr;
  }
  GError* error = nullptr;
  // Serves as a probe: opening a session needs an answer from the service. The reference is
  // dropped again below because the backend's password calls take no service object.
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
  if (!service) {
    why_not = error && error->message ? error->message : "no Secret Service answers on the session bus";
    if (error) g_error_free(error);
    return nullptr;
  }
  g_object_unref(service);
  return std::make_shared<SecretServiceBackend>();
}

std::shared_ptr<CredentialBackend> open_credentials_file(const fs::path& path) {
  return std::make_shared<FileBackend>(path);
}

}  // namespace detail

namespace {
// C++ runs the initializer of a local static once, even when several threads arrive together. A
// failed install is kept as well, so a keyring started later is not noticed in this process.
CredentialStoreInstall& installed_store() {
  static CredentialStoreInstall install = install_store();
  return install;
}
}  // namespace

const CredentialStoreInstall& credential_store() { return installed_store(); }

// If nothing was installed yet, install_store() runs first and its result is then overwritten. The
// assignment takes no lock, so it must not overlap with other uses of the store.
void detail::replace_credential_store(CredentialStoreInstall install) { installed_store() = std::move(install); }

std::string credential_store_name() {
  const auto& s = credential_store();
  return s.backend ? s.backend->name() : "Secret Service";
}

std::string credential_store_error_text(const StoreFailure& f) {
  switch (f.kind) {
    case StoreFailure::Kind::AccessRefused: return "The OS credential store refused access: " + f.reason;
    case StoreFailure::Kind::NoDefaultStore:
      return "No OS credential store is available on this system (" + credential_store_name() +
             "). Turn on session-only keys to enter credentials for this run.";
    case StoreFailure::Kind::Other: break;
  }
  return "Credential store error: " + f.reason;
}

// This text is the lookup key in both backends; changing how it is built would leave items stored
// earlier out of reach.
std::string credential_account(ProviderType t, CredentialField f) {
  return std::string(provider_type_text(t)) + "." + credential_field_name(f);
}

namespace {
// Returns a pointer still owned by the installed store, or null with text set to the message for
// the caller to return.
CredentialBackend* backend_or_failure(std::string& text) {
  const auto& s = credential_store();
  if (!s.backend) text = credential_store_error_text({StoreFailure::Kind::NoDefaultStore, s.error});
  return s.backend.get();
}
}  // namespace

std::optional<std::string> store_credential(ProviderType t, CredentialField f, std::string_view secret) {
  std::string text;
  CredentialBackend* b = backend_or_failure(text);
  if (!b) return text;
  if (auto fail = b->set(credential_account(t, f), secret)) return credential_store_error_text(*fail);
  return std::nullopt;
}

std::optional<std::string> delete_credential(ProviderType t, CredentialField f) {
  std::string text;
  CredentialBackend* b = backend_or_failure(text);
  if (!b) return text;
  if (auto fail = b->remove(credential_account(t, f))) return credential_store_error_text(*fail);
  return std::nullopt;
}

std::variant<std::optional<SecretText>, std::string> read_credential(ProviderType t, CredentialField f) {
  std::string text;
  CredentialBackend* b = backend_or_failure(text);
  if (!b) return text;
  auto r = b->get(credential_account(t, f));
  if (auto* fail = std::get_if<StoreFailure>(&r)) return credential_store_error_text(*fail);
  // An item that does not exist travels as an empty optional in the first alternative; the string
  // alternative is for failures.
  return std::move(std::get<std::optional<SecretText>>(r));
}

std::vector<std::string> delete_all_stored_credentials() {
  std::vector<std::string> errors;
  for (ProviderType t : kProviderTypes) {
    for (CredentialField f : kCredentialFields) {
      if (auto e = delete_credential(t, f)) errors.push_back(std::move(*e));
    }
  }
  return errors;
}

// Accounts carry no trace of the list entry. With two entries of one type the later one wins, and
// its empty field deletes what the earlier one stored. Types absent from the list are not visited,
// and changes made before a failure stay in place.
std::optional<std::string> store_provider_credentials(const std::vector<ProviderConfig>& providers) {
  for (const auto& p : providers) {
    for (CredentialField f : kCredentialFields) {
      const auto& s = p.secret(f);
      auto e =
          s && !s->empty() ? store_credential(p.provider_type, f, s->reveal()) : delete_credential(p.provider_type, f);
      if (e) return e;
    }
  }
  return std::nullopt;
}

}  // namespace qv::ai
