#include "app/dispatch/secret_redaction.hpp"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "core/log_line.hpp"

namespace qv {

namespace {

std::shared_mutex g_lock;
// Longest first. Replaced whole when a secret is added, so a redaction copies
// the pointer and scans without holding the lock.
std::shared_ptr<const std::vector<std::string>> g_secrets = std::make_shared<std::vector<std::string>>();
std::atomic<bool> g_any{false};

std::shared_ptr<const std::vector<std::string>> secrets_snapshot() {
  std::shared_lock<std::shared_mutex> l(g_lock);
  return g_secrets;
}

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

// Runs that a unit's form may repeat without bound (a backslash escaped again
// and again, "%25" encoding a "%" again and again) are measured once per
// text: short ones are read where they stand, long ones are found in the
// lists built by one pass over the text, so no byte is scanned once per
// place a match is tried.
class Runs {
 public:
  explicit Runs(std::string_view t) : t_(t) {
    for (std::size_t i = 0; i < t.size();) {
      if (t[i] == '\\') {
        std::size_t j = i;
        while (j < t.size() && t[j] == '\\') ++j;
        if (j - i > kShortRun) backslashes_.push_back({i, j});
        i = j;
      } else if (t[i] == '%') {
        std::size_t j = scan_percent(i + 1, std::string_view::npos);
        if (j - (i + 1) > 2 * kShortRun) percents_.push_back({i, j});
        i = std::max(j, i + 1);
      } else {
        ++i;
      }
    }
  }

  // The end of the run of backslashes that holds `i`.
  std::size_t backslash_end(std::size_t i) const {
    std::size_t stop = std::min(t_.size(), i + kShortRun + 1);
    for (std::size_t j = i; j < stop; ++j)
      if (t_[j] != '\\') return j;
    if (stop == t_.size()) return stop;
    auto it = std::upper_bound(backslashes_.begin(), backslashes_.end(), i,
                               [](std::size_t v, const Span& s) { return v < s.end; });
    return it != backslashes_.end() && it->start <= i ? it->end : scan_backslashes(i);
  }

  // Where the digits of the byte encoded after the "%" at `at` start: past
  // every "%25" of a byte encoded twice or more.
  std::size_t percent_digits(std::size_t at) const {
    std::size_t j = scan_percent(at + 1, 2 * kShortRun);
    if (j - (at + 1) < 2 * kShortRun) return j;
    auto it = std::lower_bound(percents_.begin(), percents_.end(), at,
                               [](const Span& s, std::size_t v) { return s.start < v; });
    return it != percents_.end() && it->start == at ? it->end : scan_percent(at + 1, std::string_view::npos);
  }

 private:
  static constexpr std::size_t kShortRun = 16;
  struct Span {
    std::size_t start, end;
  };

  std::size_t scan_backslashes(std::size_t i) const {
    while (i < t_.size() && t_[i] == '\\') ++i;
    return i;
  }
  // "%25" is an encoded "%": the same byte encoded twice or more.
  std::size_t scan_percent(std::size_t j, std::size_t max_len) const {
    const std::size_t from = j;
    while (j - from < max_len && hex_at(t_, j, 2) == 0x25 && hex_at(t_, j + 2, 2) >= 0) j += 2;
    return j;
  }

  std::string_view t_;
  std::vector<Span> backslashes_, percents_;
};

// Where one byte `c` of a secret, in any of its forms, ends when it starts
// at `i`; npos when it does not stand there.
std::size_t unit_end(std::string_view t, const Runs& runs, std::size_t i, unsigned char c) {
  if (i >= t.size()) return std::string_view::npos;
  if (static_cast<unsigned char>(t[i]) == c) return i + 1;
  if (t[i] == '\\') {
    std::size_t j = runs.backslash_end(i);  // escapes of escapes
    if (j >= t.size()) return std::string_view::npos;
    if (t[j] == 'u' && hex_at(t, j + 1, 4) == c) return j + 5;
    static constexpr std::string_view kShort = "b\bf\fn\nr\rt\t";
    for (std::size_t k = 0; k + 1 < kShort.size(); k += 2)
      if (t[j] == kShort[k] && c == static_cast<unsigned char>(kShort[k + 1])) return j + 1;
    if (static_cast<unsigned char>(t[j]) == c && (c == '/' || c == '"' || c == '\'')) return j + 1;
    return std::string_view::npos;
  }
  if (t[i] == '%') {
    std::size_t j = runs.percent_digits(i);
    if (hex_at(t, j, 2) == c) return j + 2;
  }
  return std::string_view::npos;
}

std::size_t match_end(std::string_view t, const Runs& runs, std::size_t at, std::string_view secret) {
  std::size_t i = at;
  for (std::size_t k = 0; k < secret.size(); ++k) {
    if (secret[k] == '\\' && i < t.size() && t[i] == '\\') {
      // A backslash stands as itself or escaped once or more ("\\",
      // "\\\\"): the first reading that lets the rest match wins.
      auto all_backslashes = [&](std::size_t w) {
        return i + w <= t.size() && t.substr(i, w).find_first_not_of('\\') == std::string_view::npos;
      };
      for (std::size_t width = 1; width <= 8 && all_backslashes(width); width *= 2) {
        std::size_t end = match_end(t, runs, i + width, secret.substr(k + 1));
        if (end != std::string_view::npos) return end;
      }
      return std::string_view::npos;
    }
    i = unit_end(t, runs, i, static_cast<unsigned char>(secret[k]));
    if (i == std::string_view::npos) return i;
  }
  return i;
}

}  // namespace

void remember_secret(std::string_view secret) {
  if (secret.size() < kMinRedactedSecretBytes) return;
  std::unique_lock<std::shared_mutex> l(g_lock);
  if (std::find(g_secrets->begin(), g_secrets->end(), secret) != g_secrets->end()) return;
  auto next = std::make_shared<std::vector<std::string>>(*g_secrets);
  next->emplace_back(secret);
  std::stable_sort(next->begin(), next->end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  g_secrets = std::move(next);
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
  const Runs runs(t);
  std::string out;
  std::size_t count = 0, copied = 0;
  // End of the run of backslashes where a match was last tried at every
  // secret. Further in, a secret that does not begin with a backslash reads
  // the same escape (up to the run's end) as it did there, so only those
  // that do are tried again.
  std::size_t tried_run_end = 0;
  const bool any_leading_backslash = std::any_of(usable.begin(), usable.end(), [](auto s) { return s[0] == '\\'; });
  for (std::size_t i = 0; i < t.size();) {
    std::size_t end = std::string_view::npos;
    if (t[i] == '\\' && i < tried_run_end && !any_leading_backslash) {
      i = tried_run_end;
      continue;
    }
    if (t[i] == '\\' && i < tried_run_end) {
      for (auto s : usable) {
        if (s[0] != '\\') continue;
        end = match_end(t, runs, i, s);
        if (end != std::string_view::npos) break;
      }
    } else if (t[i] == '\\' || t[i] == '%' ||
               std::any_of(usable.begin(), usable.end(), [&](auto s) { return s[0] == t[i]; })) {
      if (t[i] == '\\') tried_run_end = runs.backslash_end(i);
      for (auto s : usable) {
        end = match_end(t, runs, i, s);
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
  auto secrets = secrets_snapshot();
  std::vector<std::string_view> views(secrets->begin(), secrets->end());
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
  auto secrets = secrets_snapshot();
  std::vector<std::string_view> views(secrets->begin(), secrets->end());
  redact_value(value, views);
}

}  // namespace qv
