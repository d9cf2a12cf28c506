/*
 * Turns the engine's record and its log into the two JSON replies for the panel. Both log parsers
 * take plain text, walk it line by line and leave a value empty when no line gives it, which the
 * reply shows as null. The runtime reply starts as "not_running" with its fields filled in, then
 * checks the record, the child process and finally the log, returning at the first state that
 * settles the verdict. The child is looked at under the record's process lock, which is released
 * again before the log is read.
 */
#include "app/local_engine/engine_status.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "app/local_engine/engine_folder.hpp"
#include "app/local_engine/timed_command.hpp"
#include "app/local_engine/local_engine.hpp"
#include "core/fcs/text_util.hpp"

namespace qv {

namespace fs = std::filesystem;

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

template <class F>
void for_each_line(std::string_view text, F f) {
  // Text that ends in a newline gives no extra empty line, and a last line without one is still
  // passed on. "a\r\nb" gives "a", then "b".
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (line.ends_with('\r')) line.remove_suffix(1);
    f(line);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
}

// One leading '+' is allowed; an empty string, a sign alone or any other character gives nothing.
// The range test runs after each digit, so v stays small enough that the next multiplication
// cannot overflow 64 bits. "4294967296" is one too large and gives nothing.
std::optional<std::uint32_t> parse_u32(std::string_view s) {
  if (s.starts_with('+')) s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<unsigned>(c - '0');
    if (v > UINT32_MAX) return std::nullopt;
  }
  return static_cast<std::uint32_t>(v);
}

std::string_view first_word(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && is_space(s[i])) ++i;
  s.remove_prefix(i);
  std::size_t j = 0;
  while (j < s.size() && !is_space(s[j])) ++j;
  return s.substr(0, j);
}

// "rest of the line, leading white space then '=' removed, trimmed".
std::string_view value_after(std::string_view line, std::size_t prefix) {
  // For "llama_context: n_ctx   = 4096" with the prefix up to "n_ctx " this leaves "  = 4096",
  // then "= 4096", then " 4096", and the trim returns "4096".
  std::string_view rest = line.substr(prefix);
  while (!rest.empty() && is_space(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && rest.front() == '=') rest.remove_prefix(1);
  return trim(rest);
}

}  // namespace

namespace detail {

// The word must be followed by a space and must not be the tail of a longer word. Only the first
// match is tested. The result is a view into the caller's text, so that text has to outlive it.
std::optional<std::string_view> text_after_word(std::string_view text, std::string_view word) {
  std::string needle = std::string(word) + " ";
  std::size_t at = text.find(needle);
  if (at == std::string_view::npos) return std::nullopt;
  if (at > 0) {
    char b = text[at - 1];
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')) return std::nullopt;
  }
  return text.substr(at + needle.size());
}

// The marker carries its own opening parenthesis: with "K (" the text "K (f16): 64 MiB" gives
// "f16". Without a closing parenthesis there is no result.
std::optional<std::string_view> text_in_parens_after(std::string_view text, std::string_view marker) {
  std::size_t at = text.find(marker);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(at + marker.size());
  std::size_t close = rest.find(')');
  if (close == std::string_view::npos) return std::nullopt;
  return rest.substr(0, close);
}

}  // namespace detail

Json to_json(const EngineLogSummary& s) {
  Json j = Json::object();
  j["n_ctx"] = s.n_ctx ? Json(*s.n_ctx) : Json(nullptr);
  j["cache_type_k"] = s.cache_type_k ? Json(*s.cache_type_k) : Json(nullptr);
  j["cache_type_v"] = s.cache_type_v ? Json(*s.cache_type_v) : Json(nullptr);
  j["flash_attention"] = s.flash_attention ? Json(*s.flash_attention) : Json(nullptr);
  return j;
}

std::string read_engine_log(const fs::path& path) {
  // O_NONBLOCK keeps the open from hanging if the path is a pipe with no writer; it changes
  // nothing for a regular file.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  std::string out;
  char buf[65536];
  while (out.size() < kEngineLogReadBytes) {
    // Capping each read at what is left of the limit keeps the result from growing past
    // kEngineLogReadBytes.
    std::size_t want = std::min(sizeof buf, kEngineLogReadBytes - out.size());
    ssize_t n = ::read(fd, buf, want);
    if (n < 0 && errno == EINTR) continue;
    // A read error drops what was already collected, so callers get the whole allowed part or an
    // empty string.
    if (n < 0) {
      ::close(fd);
      return {};
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // The size limit can cut a multi-byte character in two; such a tail makes the text invalid and
  // sends it through the replacement.
  return fcs_text::valid_utf8(out) ? out : fcs_text::lossy_utf8(out);
}

EngineLogSummary parse_engine_log(std::string_view text) {
  EngineLogSummary s;
  for_each_line(text, [&](std::string_view raw) {
    std::string_view line = trim(raw);
    // The trailing space matters: it keeps longer names that begin with n_ctx from matching.
    static constexpr std::string_view kCtx = "llama_context: n_ctx ";
    static constexpr std::string_view kFa = "llama_context: flash_attn";
    static constexpr std::string_view kAuto = "Flash Attention was auto, set to ";
    if (line.starts_with(kCtx)) {
      // The last such line wins, and one whose value is not a number clears an earlier value.
      s.n_ctx = parse_u32(value_after(line, kCtx.size()));
    } else if (!s.cache_type_k && line.starts_with("llama_kv_cache: size")) {
      // Cache types come from the first size line that names a K type; later ones are skipped, so
      // another cache cannot overwrite them.
      if (auto k = detail::text_in_parens_after(line, "K (")) s.cache_type_k = std::string(*k);
      if (auto v = detail::text_in_parens_after(line, "V (")) s.cache_type_v = std::string(*v);
    } else if (std::size_t at = line.find(kAuto); at != std::string_view::npos) {
      // The automatic choice is searched for anywhere in the line. If the message occurs twice on
      // one line, the text is cut before the second, so the first answer decides.
      std::string_view rest = line.substr(at + kAuto.size());
      rest = trim(rest.substr(0, rest.find(kAuto)));
      s.flash_attention = rest.starts_with("enabled");
    } else if (line.starts_with(kFa)) {
      std::string_view v = value_after(line, kFa.size());
      // Other values, such as "auto", leave the field as it was, so the outcome reported by the
      // automatic choice is kept.
      if (v == "1" || v == "on" || v == "true" || v == "enabled")
        s.flash_attention = true;
      else if (v == "0" || v == "off" || v == "false" || v == "disabled")
        s.flash_attention = false;
    }
  });
  return s;
}

GpuOffload parse_gpu_offload(std::string_view text) {
  std::optional<std::pair<std::uint32_t, std::uint32_t>> pair;
  std::optional<std::uint32_t> offloading;
  bool ignored = false;
  for_each_line(text, [&](std::string_view raw) {
    // The line is copied and lowercased (ASCII only) because all the phrases below are compared in
    // lower case.
    std::string line(raw);
    for (char& c : line) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (line.find("no usable gpu") != std::string::npos ||
        line.find("not compiled with gpu offload") != std::string::npos) {
      ignored = true;
    }
    if (line.find("layers to gpu") == std::string::npos) return;
    // "offloaded 33/33 layers to GPU" gives the pair 33 and 33, while "offloading 32 repeating
    // layers to GPU" gives just the number 32. For each form the last readable line wins.
    if (auto after = detail::text_after_word(line, "offloaded")) {
      std::string_view w = first_word(*after);
      std::size_t slash = w.find('/');
      if (slash != std::string_view::npos) {
        auto n = parse_u32(w.substr(0, slash));
        auto m = parse_u32(w.substr(slash + 1));
        if (n && m) pair = std::make_pair(*n, *m);
      }
    } else if (auto after2 = detail::text_after_word(line, "offloading")) {
      if (auto n = parse_u32(first_word(*after2))) offloading = *n;
    }
  });
  GpuOffload g;
  // The finished count outranks the announced one, and only it brings a total.
  if (pair) {
    g.offloaded_layers = pair->first;
    g.total_layers = pair->second;
  } else {
    g.offloaded_layers = offloading;
  }
  // A message that no GPU can be used overrides any count with 0, which keeps the runtime verdict
  // from becoming "verified_gpu".
  if (ignored) {
    g.offloaded_layers = 0;
    g.gpu_ignored = true;
  }
  return g;
}

std::optional<fs::path> find_llama_server() {
  fs::path own = engine_bin_dir() / "llama-server";
  std::error_code ec;
  // symlink_status does not follow the link, so even a link with a missing target counts as the
  // folder's engine and stops the search.
  if (fs::exists(fs::symlink_status(own, ec))) return own;
  auto out = run_command({"which", "llama-server"});
  if (!out || !out->exited_zero()) return std::nullopt;
  std::string text = fcs_text::lossy_utf8(out->stdout_bytes);
  std::string_view first = std::string_view(text).substr(0, text.find('\n'));
  first = trim(first);
  if (first.empty()) return std::nullopt;
  return fs::path(std::string(first));
}

Json llama_server_status() {
  fs::path bin = engine_bin_dir();
  auto path = find_llama_server();
  auto variant = read_variant_marker(bin);
  std::error_code ec;
  Json j = Json::object();
  j["available"] = path.has_value();
  j["path"] = path ? Json(fcs_text::lossy_utf8(path->native())) : Json(nullptr);
  j["variant"] = variant ? Json(*variant) : Json(nullptr);
  // True only for a program in the engine folder; "available" with "managed" false means it was
  // found through the search path.
  j["managed"] = fs::exists(fs::symlink_status(bin / "llama-server", ec));
  j["runtime_incomplete"] = cuda_runtime_missing(bin);
  j["runtime_from_path"] = cuda_runtime_state() == CudaRuntimeState::OnSearchPath;
  j["cpu_fallback"] = run_on_cpu();
  j["runtime_repair_mb"] = kCudaRuntimeRepairMb;
  return j;
}

namespace {

constexpr std::chrono::milliseconds kStatusLockWait{250};

// Builds for which a missing offload count is reported as "gpu_not_verified" rather than "cpu",
// even when no GPU layers were planned.
bool gpu_variant(const std::optional<std::string>& v) {
  return v && (*v == "win-cuda" || *v == "win-vulkan" || *v == "macos-arm64" || *v == "linux-vulkan");
}

}  // namespace

Json llama_server_runtime_status() {
  EngineHandle e = current_engine();
  fs::path bin = engine_bin_dir();
  std::string log_path = fcs_text::lossy_utf8((bin / kEngineLogName).native());
  // Every key gets a default here, so each early return below has the same shape.
  Json j = Json::object();
  j["running"] = false;
  j["verdict"] = "not_running";
  j["variant"] = nullptr;
  j["model_path"] = nullptr;
  j["gpu_layers"] = nullptr;
  j["offloaded_layers"] = nullptr;
  j["total_layers"] = nullptr;
  j["gpu_ignored"] = false;
  j["log_path"] = log_path;
  j["last_error"] = nullptr;
  j["runtime_incomplete"] = cuda_runtime_missing(bin);
  j["runtime_from_path"] = cuda_runtime_state() == CudaRuntimeState::OnSearchPath;
  j["cpu_fallback"] = run_on_cpu();
  j["engine"] = nullptr;
  j["planned_ctx_size"] = nullptr;
  j["starting_secs"] = nullptr;
  if (!e) return j;
  j["variant"] = e->variant ? Json(*e->variant) : Json(nullptr);
  j["model_path"] = e->model_path;
  j["gpu_layers"] = e->initial_gpu_layers;
  if (e->stopping.load()) return j;
  try {
    if (auto err = *e->last_error.lock()) j["last_error"] = *err;
  } catch (const PoisonError&) {
  }
  // Elapsed time is in whole seconds, rounded down: 2.9 s shows 2. A start time not yet passed
  // gives 0, since the unsigned conversion must not see a negative number. Without a start time
  // the field stays null.
  auto starting = [&] {
    j["verdict"] = "starting";
    if (auto since = engine_starting_since(*e)) {
      auto now = std::chrono::steady_clock::now();
      j["starting_secs"] =
          now > *since
              ? static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(now - *since).count())
              : 0u;
    }
    return j;
  };
  {
    std::unique_lock<std::timed_mutex> lock(e->process_lock, std::defer_lock);
    // A lock still held after 250 ms is reported as starting, so a status request does not wait
    // for whoever holds it.
    if (!lock.try_lock_for(kStatusLockWait)) return starting();
    if (!e->child) return j;
    std::optional<int> exited;
    try {
      exited = e->child->try_wait();
    } catch (const std::exception&) {
      return j;
    }
    if (exited) {
      // Replaces any last_error taken from the record, as the exit status is known now.
      j["last_error"] =
          "The engine stopped unexpectedly (" + exit_status_text(*exited) + "). Its log may say why: " + log_path;
      return j;
    }
  }
  // A live child is not enough for "running": it may still be within its start phase.
  if (engine_starting_since(*e)) return starting();
  j["running"] = true;
  std::string log = read_engine_log(bin / kEngineLogName);
  j["engine"] = to_json(parse_engine_log(log));
  j["planned_ctx_size"] = e->initial_ctx_size;
  GpuOffload g = parse_gpu_offload(log);
  j["offloaded_layers"] = g.offloaded_layers ? Json(*g.offloaded_layers) : Json(nullptr);
  j["total_layers"] = g.total_layers ? Json(*g.total_layers) : Json(nullptr);
  j["gpu_ignored"] = g.gpu_ignored;
  // Only the log can confirm the GPU. With 33 layers planned and a log saying "no usable GPU", the
  // count is 0 and the verdict is "gpu_not_verified".
  if (g.offloaded_layers && *g.offloaded_layers > 0) {
    j["verdict"] = "verified_gpu";
  } else if (e->initial_gpu_layers > 0 || gpu_variant(e->variant)) {
    j["verdict"] = "gpu_not_verified";
  } else {
    j["verdict"] = "cpu";
  }
  return j;
}

}  // namespace qv
