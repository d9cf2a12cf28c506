#include "app/dispatch/secret_redaction.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <shared_mutex>

#include "core/log_line.hpp"

namespace qv {

namespace {

std::shared_mutex g_lock;
std::vector<std::string> g_secrets;  // longest first
std::atomic<bool> g_any{false};

void redact_log_line(std::string& text) { redact_remembered_secrets(text); }

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The byte of `digits` hexadecimal digits at `at`, or -1.
int hex_at(std::string_view t, std::size_t at, int digits) {
  if (at + static_cast<std::size_t>(digits) > t.size()) return -1;
  int v = 0;
  for (int k = 0; k < digits; ++k) {
    int h = hex_value(t[at + static_cast<std::size_t>(k)]);
    if (h < 0) return -1;
    v = v * 16 + h;
  }
  return v;
}

// Where one byte `c` of a secret, in any of its forms, ends when it starts
// at `i`; npos when it does not stand there.
std::size_t unit_end(std::string_view t, std::size_t i, unsigned char c) {
  if (i >= t.size()) return std::string_view::npos;
  if (static_cast<unsigned char>(t[i]) == c) return i + 1;
  if (t[i] == '\\') {
    std::size_t j = i;
    while (j < t.size() && t[j] == '\\') ++j;  // escapes of escapes
    if (j >= t.size()) return std::string_view::npos;
    if (t[j] == 'u' && hex_at(t, j + 1, 4) == c) return j + 5;
    static constexpr std::string_view kShort = "b\bf\fn\nr\rt\t";
    for (std::size_t k = 0; k + 1 < kShort.size(); k += 2)
      if (t[j] == kShort[k] && c == static_cast<unsigned char>(kShort[k + 1])) return j + 1;
    if (static_cast<unsigned char>(t[j]) == c && (c == '/' || c == '"' || c == '\'')) return j + 1;
    return std::string_view::npos;
  }
  if (t[i] == '%') {
    std::size_t j = i + 1;
    // "%25" is an encoded "%": the same byte encoded twice or more.
    while (hex_at(t, j, 2) == 0x25 && hex_at(t, j + 2, 2) >= 0) j += 2;
    if (hex_at(t, j, 2) == c) return j + 2;
  }
  return std::string_view::npos;
}

std::size_t match_end(std::string_view t, std::size_t at, std::string_view secret) {
  std::size_t i = at;
  for (std::size_t k = 0; k < secret.size(); ++k) {
    if (secret[k] == '\\' && i < t.size() && t[i] == '\\') {
      // A backslash stands as itself or escaped once or more ("\\",
      // "\\\\"): the first reading that lets the rest match wins.
      auto all_backslashes = [&](std::size_t w) {
        return i + w <= t.size() && t.substr(i, w).find_first_not_of('\\') == std::string_view::npos;
      };
      for (std::size_t width = 1; width <= 8 && all_backslashes(width); width *= 2) {
        std::size_t end = match_end(t, i + width, secret.substr(k + 1));
        if (end != std::string_view::npos) return end;
      }
      return std::string_view::npos;
    }
    i = unit_end(t, i, static_cast<unsigned char>(secret[k]));
    if (i == std::string_view::npos) return i;
  }
  return i;
}

}  // namespace

void remember_secret(std::string_view secret) {
  if (secret.size() < kMinRedactedSecretBytes) return;
  std::unique_lock<std::shared_mutex> l(g_lock);
  if (std::find(g_secrets.begin(), g_secrets.end(), secret) != g_secrets.end()) return;
  g_secrets.emplace_back(secret);
  std::stable_sort(g_secrets.begin(), g_secrets.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  g_any.store(true);
  // From the first secret on, no log line carries one.
  set_log_filter(&redact_log_line);
}

bool any_secret_remembered() { return g_any.load(); }

std::size_t redact_secret_forms(std::string& text, const std::vector<std::string_view>& secrets) {
  std::vector<std::string_view> usable;
  for (auto s : secrets)
    if (s.size() >= kMinRedactedSecretBytes) usable.push_back(s);
  if (usable.empty() || text.empty()) return 0;
  // Longest first, so a secret holding another is replaced whole.
  std::stable_sort(usable.begin(), usable.end(), [](auto a, auto b) { return a.size() > b.size(); });
  std::string_view t(text);
  std::string out;
  std::size_t count = 0, copied = 0;
  for (std::size_t i = 0; i < t.size();) {
    std::size_t end = std::string_view::npos;
    if (t[i] == '\\' || t[i] == '%' ||
        std::any_of(usable.begin(), usable.end(), [&](auto s) { return s[0] == t[i]; })) {
      for (auto s : usable) {
        end = match_end(t, i, s);
        if (end != std::string_view::npos) break;
      }
    }
    if (end == std::string_view::npos) {
      ++i;
      continue;
    }
    if (count == 0) out.reserve(text.size());
    out.append(t.substr(copied, i - copied));
    out.append(kRedactedSecret);
    ++count;
    copied = i = end;
  }
  if (count == 0) return 0;
  out.append(t.substr(copied));
  text = std::move(out);
  return count;
}

std::size_t redact_remembered_secrets(std::string& text) {
  if (!g_any.load()) return 0;
  std::shared_lock<std::shared_mutex> l(g_lock);
  std::vector<std::string_view> views(g_secrets.begin(), g_secrets.end());
  return redact_secret_forms(text, views);
}

namespace {

void redact_value(Json& v, const std::vector<std::string_view>& secrets) {
  if (v.is_string()) {
    redact_secret_forms(v.get_ref<std::string&>(), secrets);
  } else if (v.is_array()) {
    for (auto& e : v) redact_value(e, secrets);
  } else if (v.is_object()) {
    // Keys too: an object is rebuilt only when one of its keys held a secret.
    bool key_changed = false;
    for (auto it = v.begin(); it != v.end(); ++it) {
      std::string k = it.key();
      if (redact_secret_forms(k, secrets) > 0) key_changed = true;
      redact_value(it.value(), secrets);
    }
    if (key_changed) {
      Json rebuilt = Json::object();
      for (auto it = v.begin(); it != v.end(); ++it) {
        std::string k = it.key();
        redact_secret_forms(k, secrets);
        rebuilt[k] = std::move(it.value());
      }
      v = std::move(rebuilt);
    }
  }
}

}  // namespace

void redact_remembered_secrets(Json& value) {
  if (!g_any.load()) return;
  std::shared_lock<std::shared_mutex> l(g_lock);
  std::vector<std::string_view> views(g_secrets.begin(), g_secrets.end());
  redact_value(value, views);
}

}  // namespace qv
