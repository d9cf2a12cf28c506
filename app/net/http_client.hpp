// HTTP for the provider clients: one fresh libcurl handle per call, TLS through
// OpenSSL, proxies from the environment (never for loopback), a CA-bundle
// setting, bounded connect, whole-call and idle times, and the body read whole
// or handed over in pieces as it arrives.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qv::net {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct HttpTimeouts {
  std::chrono::milliseconds connect{15'000};
  // Whole call, body included; 0 = none (streamed reads use `idle` instead).
  std::chrono::milliseconds whole{600'000};
  // Longest wait without a byte; 0 = none.
  std::chrono::milliseconds idle{0};
  // Longest gap before the reply's first byte or between two of its bytes,
  // timed exactly (the idle limit above is libcurl's average-speed check,
  // which a fast start keeps from firing for a while); 0 = none.
  std::chrono::milliseconds stall{0};
};

// The time-outs of the settings: QUARIVENT_HTTP_CONNECT_TIMEOUT_MS,
// QUARIVENT_HTTP_TIMEOUT_MS and QUARIVENT_HTTP_IDLE_TIMEOUT_MS override the
// defaults (connect 15 s, whole non-streamed call 10 min, 300 s idle when
// streaming).
HttpTimeouts default_timeouts(bool streamed);

// The most a non-streamed reply may decode to (compressed replies counted
// after decoding): QUARIVENT_HTTP_MAX_REPLY_BYTES, 64 MiB by default, far
// above any real reply.
std::uint64_t default_max_reply_bytes();

// Bounds of a streamed reply as a whole (its events are bounded by the
// stream readers): QUARIVENT_STREAM_TIMEOUT_MS (10 min, 0 = none) and
// QUARIVENT_STREAM_MAX_REPLY_BYTES (64 MiB), as for a reply read whole.
struct StreamLimits {
  std::chrono::milliseconds whole{600'000};
  std::uint64_t max_bytes = 64ull << 20;
};
StreamLimits stream_limits();

struct HttpRequest {
  std::string method = "POST";
  std::string url;
  Headers headers;
  std::string body;
  HttpTimeouts timeouts = default_timeouts(false);
  // Redirects followed (0: none). Downloads follow a few.
  long max_redirects = 0;
  // False keeps the body exactly as sent (no Accept-Encoding): a file
  // download's length and digest are those of the stored bytes.
  bool decode_content = true;
  // Bodies read whole stop with a failure naming the limit past this many
  // bytes; streamed bodies are bounded by their readers.
  std::uint64_t max_reply_bytes = default_max_reply_bytes();
  // libcurl's receive buffer (0: its default, 16 KiB); large downloads ask
  // for more so a gigabyte is not written 16 KiB at a time.
  long receive_buffer = 0;
};

struct HttpResponse {
  long status = 0;
  Headers headers;   // names lower-cased, in arrival order
  std::string body;  // empty when the body was streamed to a callback
  std::optional<std::string> header(std::string_view name) const;
};

struct HttpFailure {
  std::string text;  // libcurl's description, never a header value
  bool timed_out = false;
  bool aborted = false;    // stopped by the thread's TransferAbortScope
  bool connected = false;  // the connection stood when the call failed
  bool stalled = false;    // the `stall` limit ended it
};

// While one lives, every transfer started on this thread asks `should_abort`
// from libcurl's progress callback (many times a second while bytes flow, at
// least once a second while waiting) and stops when it answers true; the
// transfer then fails with `aborted` set. A caller that gives up on a call
// running on another thread stops its transfer this way. Scopes nest: an
// inner scope asks the outer ones too.
class TransferAbortScope {
 public:
  explicit TransferAbortScope(std::function<bool()> should_abort);
  ~TransferAbortScope();
  TransferAbortScope(const TransferAbortScope&) = delete;
  TransferAbortScope& operator=(const TransferAbortScope&) = delete;

 private:
  std::function<bool()> check_;
  const std::function<bool()>* previous_;
};

using HttpResult = std::variant<HttpResponse, HttpFailure>;

// Sends the request and reads the whole body.
HttpResult send(const HttpRequest& req);

// Sends the request and hands each body piece to `on_piece` as it arrives
// (returning false stops the transfer). `on_head` sees the status and headers
// before the first piece.
HttpResult send_streamed(const HttpRequest& req, const std::function<void(const HttpResponse&)>& on_head,
                         const std::function<bool(std::string_view)>& on_piece);

// send_streamed into a file: each piece is first handed to `on_piece` (for
// digests and progress; false stops the transfer), then written to `fd`
// (short writes resumed, EINTR retried). A write failure stops the transfer;
// its errno is in `write_errno`.
struct FileSink {
  int fd = -1;
  int write_errno = 0;
};
HttpResult download_to_fd(const HttpRequest& req, FileSink& sink,
                          const std::function<void(const HttpResponse&)>& on_head,
                          const std::function<bool(std::string_view)>& on_piece);

// A byte count for a limit's message: "N bytes", or "M MiB (N bytes)" for
// whole mebibytes.
std::string byte_limit_text(std::uint64_t n);

// The standard reason phrase, "<unknown status code>" for codes without one.
std::string_view reason_phrase(long status);

// A header value that would not split or end the header: no control
// characters but tab.
bool header_value_safe(std::string_view value);

// The origin that replaces a provider's public one when
// QUARIVENT_AI_ORIGIN_OVERRIDE is set (tests aim the real clients at loopback
// servers with it): "https://api.example.com/v1" becomes "{override}/v1".
std::string provider_url(std::string_view public_url);

}  // namespace qv::net
