/*
 * Runs one libcurl transfer per call. send, send_streamed and download_to_fd fill a Transfer and
 * pass it to perform, which sets up the handle; libcurl then calls on_header, on_body and
 * on_progress with that Transfer as their shared state. Flags left there tell perform why a
 * transfer stopped, so that one curl code can become different HttpFailures. The abort check
 * travels through a thread-local pointer, so a TransferAbortScope must be opened on the thread
 * that makes the call.
 */
#include "app/net/http_client.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <chrono>
#include <mutex>

#include <unistd.h>

#include <cerrno>

namespace qv::net {

namespace {

// Several threads may start their first transfer at once; call_once makes the later ones wait
// until libcurl is set up, which has to come before perform creates a handle.
void global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Unset, empty, negative or partly numeric text gives nullopt, so the caller keeps its default:
// "1500" gives 1500, "15s" gives nullopt. "0" counts as set and gives 0.
std::optional<long> env_ms(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  char* end = nullptr;
  long n = std::strtol(v, &end, 10);
  if (*end != '\0' || n < 0) return std::nullopt;
  return n;
}

// Loopback never goes through a proxy; the environment's own exceptions stay.
std::string no_proxy_list() {
  // CURLOPT_NOPROXY replaces the list libcurl would read from the environment, so that list has to
  // be carried over here. The first name that is set and not empty wins; the two are not merged.
  std::string list;
  for (const char* name : {"no_proxy", "NO_PROXY"}) {
    if (const char* v = std::getenv(name); v && *v) {
      list = v;
      break;
    }
  }
  // libcurl treats "*" as a wildcard only when it is the whole list, so nothing may be appended to
  // it.
  if (list == "*") return list;
  if (!list.empty()) list += ",";
  return list + "localhost,127.0.0.0/8,::1";
}

// Points at the check of the innermost living TransferAbortScope on this thread, null when there
// is none. perform copies it into the Transfer.
thread_local const std::function<bool()>* t_should_abort = nullptr;

// State of one transfer, used for a single perform call. The pointers are borrowed, so what they
// point at must outlive that call. A null on_piece means the body is gathered in response.body.
struct Transfer {
  HttpResponse response;
  const std::function<void(const HttpResponse&)>* on_head = nullptr;
  const std::function<bool(std::string_view)>* on_piece = nullptr;
  bool head_sent = false;
  // The abort check of the thread and the stall limit, asked by on_progress.
  const std::function<bool()>* should_abort = nullptr;
  std::chrono::milliseconds stall{0};
  std::chrono::steady_clock::time_point last_byte = std::chrono::steady_clock::now();
  bool stalled = false;
  std::uint64_t max_body = 0;
  bool too_large = false;
};

// A nonzero return makes libcurl end with CURLE_ABORTED_BY_CALLBACK. The stall limit and the abort
// check share that code, so `stalled` is what lets perform tell them apart. A gap exactly as long
// as the limit still passes.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  if (t->stall.count() > 0 && std::chrono::steady_clock::now() - t->last_byte > t->stall) {
    t->stalled = true;
    return 1;
  }
  return t->should_abort && (*t->should_abort)() ? 1 : 0;
}

// libcurl hands over one header line per call and fails the transfer unless the full size * n
// comes back, so ignored lines return it too, counted before trimming.
std::size_t on_header(char* data, std::size_t size, std::size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  t->last_byte = std::chrono::steady_clock::now();
  std::string_view line(data, size * n);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new status line: a later block (after 100 Continue) replaces the first.
    t->response.headers.clear();
    // In "HTTP/1.1 200 OK" the three characters after the first space give 200. A followed
    // redirect also brings a new status line, so only the last reply's headers remain.
    auto sp = line.find(' ');
    if (sp != std::string_view::npos)
      t->response.status = std::strtol(std::string(line.substr(sp + 1, 3)).c_str(), nullptr, 10);
    return size * n;
  }
  // The blank line that ends a header block has no colon and is passed over here.
  auto colon = line.find(':');
  if (colon == std::string_view::npos) return size * n;
  // "Content-Type: text/html" is stored as "content-type" and "text/html". A repeated header gets
  // an entry of its own each time, so no value is lost.
  std::string name(line.substr(0, colon));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string_view value = line.substr(colon + 1);
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
  t->response.headers.emplace_back(std::move(name), std::string(value));
  return size * n;
}

// Returning less than the piece's length makes libcurl end with CURLE_WRITE_ERROR; perform then
// looks at too_large and on_piece to see which stop it was.
std::size_t on_body(char* data, std::size_t size, std::size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  t->last_byte = std::chrono::steady_clock::now();
  std::size_t len = size * n;
  if (!t->on_piece) {
    // Counted after decoding, so a small compressed body cannot grow
    // without bound in memory.
    if (len > t->max_body - std::min<std::uint64_t>(t->max_body, t->response.body.size())) {
      // With a limit of 10 and 8 bytes held, a piece of 3 stops here because 3 > 2, and none of it
      // is stored. The std::min keeps the unsigned subtraction from wrapping.
      t->too_large = true;
      return 0;
    }
    t->response.body.append(data, len);
    return len;
  }
  // By the first body piece the status and headers are complete, so on_head runs here, once. A
  // reply without a body never gets here; perform calls on_head for it.
  if (!t->head_sent) {
    t->head_sent = true;
    if (t->on_head && *t->on_head) (*t->on_head)(t->response);
  }
  return (*t->on_piece)(std::string_view(data, len)) ? len : 0;
}

// An HTTP error status such as 404 still comes back as an HttpResponse; HttpFailure is for a
// transfer that could not be started or completed. The header check runs before anything is
// allocated, so its early return has nothing to free.
HttpResult perform(const HttpRequest& req, Transfer& t) {
  // A CR or LF in a value would end the header and start another one; the
  // description names the header only, never its value (it may be a secret).
  for (const auto& [k, v] : req.headers) {
    if (!header_value_safe(v)) {
      return HttpFailure{"the value of header `" + k + "` holds a character that a header value cannot carry", false};
    }
  }
  global_init();
  CURL* h = curl_easy_init();
  if (!h) return HttpFailure{"could not start an HTTP transfer", false};
  // libcurl writes into this buffer during the transfer, so it must live as long as the handle. It
  // stays empty when libcurl has no detail to add.
  char error[CURL_ERROR_SIZE] = {0};
  curl_slist* headers = nullptr;
  for (const auto& [k, v] : req.headers) headers = curl_slist_append(headers, (k + ": " + v).c_str());
  // libcurl would otherwise add "Expect: 100-continue" to large bodies.
  headers = curl_slist_append(headers, "Expect:");
  std::string noproxy = no_proxy_list();

  curl_easy_setopt(h, CURLOPT_URL, req.url.c_str());
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
  // Keeps libcurl from using signals for its time-outs, which would disturb a program with several
  // threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(h, CURLOPT_NOPROXY, noproxy.c_str());
  if (req.decode_content) curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
  if (req.receive_buffer > 0) curl_easy_setopt(h, CURLOPT_BUFFERSIZE, req.receive_buffer);
  // Without this a 3xx reply is not followed but returned to the caller as it is.
  if (req.max_redirects > 0) {
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, req.max_redirects);
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  }
  if (req.method == "GET") {
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  } else {
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, req.method.c_str());
    // libcurl keeps this pointer and does not copy the body, so req.body must stay unchanged until
    // the transfer ends. The explicit size lets the body hold zero bytes.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, req.body.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
  }
  if (const char* ca = std::getenv("QUARIVENT_CA_BUNDLE"); ca && *ca) curl_easy_setopt(h, CURLOPT_CAINFO, ca);
  // Zero leaves the option alone, so libcurl's own connect limit applies rather than none.
  if (req.timeouts.connect.count() > 0) {
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(req.timeouts.connect.count()));
  }
  if (req.timeouts.whole.count() > 0) {
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(req.timeouts.whole.count()));
  }
  if (req.timeouts.idle.count() > 0) {
    // Below one byte a second for the idle span counts as stalled.
    long secs = std::max<long>(1, static_cast<long>((req.timeouts.idle.count() + 999) / 1000));
    // libcurl counts this span in whole seconds, so it was rounded up: 1500 ms becomes 2 s and
    // 300000 ms becomes 300 s.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, secs);
  }
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
  t.max_body = req.max_reply_bytes;
  t.should_abort = t_should_abort;
  t.stall = req.timeouts.stall;
  // Restarted just before the transfer, so that setup time does not count towards the stall limit.
  t.last_byte = std::chrono::steady_clock::now();
  if (t.should_abort || t.stall.count() > 0) {
    // The progress callback is off by default and is turned on only when there is something for it
    // to check.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
  }

  CURLcode rc = curl_easy_perform(h);
  // The status and connect time must be read before the cleanup, which frees the handle. The
  // header list may be freed only now, since the transfer used it.
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &t.response.status);
  curl_off_t connect_us = 0;
  curl_easy_getinfo(h, CURLINFO_CONNECT_TIME_T, &connect_us);
  curl_slist_free_all(headers);
  curl_easy_cleanup(h);
  // Tested first because it shares its curl code with a receiver's stop. Body bytes had arrived,
  // so the connection surely stood.
  if (rc == CURLE_WRITE_ERROR && t.too_large) {
    HttpFailure f{"the reply is larger than the limit of " + byte_limit_text(t.max_body) +
                      ", set by QUARIVENT_HTTP_MAX_REPLY_BYTES",
                  false};
    f.connected = true;
    return f;
  }
  // The caller gets an ordinary response for a body cut short, so it must learn of the stop from
  // its own callback or from FileSink's write_errno.
  if (rc == CURLE_WRITE_ERROR && t.on_piece) {
    // The receiver stopped the transfer on purpose.
    return std::move(t.response);
  }
  if (rc == CURLE_ABORTED_BY_CALLBACK && t.stalled) {
    HttpFailure f{"no data arrived for " + std::to_string(t.stall.count()) + " ms", true};
    f.connected = connect_us > 0;
    f.stalled = true;
    return f;
  }
  if (rc == CURLE_ABORTED_BY_CALLBACK) return HttpFailure{"the transfer was stopped", false, true};
  if (rc != CURLE_OK) {
    std::string text = error[0] ? error : curl_easy_strerror(rc);
    // The connect, whole-call and low-speed limits all end with CURLE_OPERATION_TIMEDOUT.
    // `connected` tells a failure to connect from one that came later.
    HttpFailure f{std::move(text), rc == CURLE_OPERATION_TIMEDOUT};
    f.connected = connect_us > 0;
    return f;
  }
  // Covers a reply with an empty body, such as a 204, so that on_head still sees its status and
  // headers.
  if (t.on_piece && !t.head_sent && t.on_head && *t.on_head) (*t.on_head)(t.response);
  return std::move(t.response);
}

}  // namespace

// 67108864 gives "64 MiB (67108864 bytes)", while 1500000 is no whole number of MiB and gives
// "1500000 bytes".
std::string byte_limit_text(std::uint64_t n) {
  std::string bytes = std::to_string(n) + " bytes";
  if (n < (1u << 20) || n % (1u << 20) != 0) return bytes;
  return std::to_string(n >> 20) + " MiB (" + bytes + ")";
}

// previous_ is taken before the pointer changes, which makes the chain of scopes. The pointer
// refers to the member check_, so the object must stay where it is. Scopes must end on their own
// thread in reverse order, and should_abort must be callable.
TransferAbortScope::TransferAbortScope(std::function<bool()> should_abort) : previous_(t_should_abort) {
  // An inner scope never hides an outer one's reason to stop.
  check_ = [own = std::move(should_abort), outer = previous_] { return own() || (outer && (*outer)()); };
  t_should_abort = &check_;
}

TransferAbortScope::~TransferAbortScope() { t_should_abort = previous_; }

// Zero and text that is not a number fall back to 64 MiB, so "0" does not lift the limit.
std::uint64_t default_max_reply_bytes() {
  if (const char* v = std::getenv("QUARIVENT_HTTP_MAX_REPLY_BYTES"); v && *v) {
    char* end = nullptr;
    unsigned long long n = std::strtoull(v, &end, 10);
    if (*end == '\0' && n > 0) return n;
  }
  return 64ull << 20;
}

// The two settings treat zero differently: a time of 0 is taken over and means no limit, a size of
// 0 is ignored and keeps the default.
StreamLimits stream_limits() {
  StreamLimits l;
  if (auto v = env_ms("QUARIVENT_STREAM_TIMEOUT_MS")) l.whole = std::chrono::milliseconds(*v);
  if (const char* v = std::getenv("QUARIVENT_STREAM_MAX_REPLY_BYTES"); v && *v) {
    char* end = nullptr;
    unsigned long long n = std::strtoull(v, &end, 10);
    if (*end == '\0' && n > 0) l.max_bytes = n;
  }
  return l;
}

// A long stream may be healthy, so it has no whole-call limit, only an idle one. Each mode reads
// only its own variable: QUARIVENT_HTTP_TIMEOUT_MS does not touch streamed calls. `stall` stays
// off in both.
HttpTimeouts default_timeouts(bool streamed) {
  HttpTimeouts t;
  if (streamed) {
    t.whole = std::chrono::milliseconds(0);
    t.idle = std::chrono::milliseconds(300'000);
  }
  if (auto v = env_ms("QUARIVENT_HTTP_CONNECT_TIMEOUT_MS")) t.connect = std::chrono::milliseconds(*v);
  if (!streamed) {
    if (auto v = env_ms("QUARIVENT_HTTP_TIMEOUT_MS")) t.whole = std::chrono::milliseconds(*v);
  } else if (auto v = env_ms("QUARIVENT_HTTP_IDLE_TIMEOUT_MS")) {
    t.idle = std::chrono::milliseconds(*v);
  }
  return t;
}

// Returns a copy of the first match in arrival order, whatever the case of either name. The sizes
// are compared first because std::equal would otherwise read past a shorter `name`.
std::optional<std::string> HttpResponse::header(std::string_view name) const {
  for (const auto& [k, v] : headers) {
    if (k.size() == name.size() && std::equal(k.begin(), k.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      return v;
    }
  }
  return std::nullopt;
}

HttpResult send(const HttpRequest& req) {
  Transfer t;
  return perform(req, t);
}

// on_head may be empty, but on_piece must be callable. Borrowing their addresses works because the
// transfer is over before this returns.
HttpResult send_streamed(const HttpRequest& req, const std::function<void(const HttpResponse&)>& on_head,
                         const std::function<bool(std::string_view)>& on_piece) {
  Transfer t;
  t.on_head = &on_head;
  t.on_piece = &on_piece;
  return perform(req, t);
}

// Writing starts at the descriptor's current offset, and the descriptor stays open for the caller.
// After a stop, the bytes already written remain in the file.
HttpResult download_to_fd(const HttpRequest& req, FileSink& sink,
                          const std::function<void(const HttpResponse&)>& on_head,
                          const std::function<bool(std::string_view)>& on_piece) {
  std::function<bool(std::string_view)> write_piece = [&](std::string_view piece) {
    if (!on_piece(piece)) return false;
    const char* p = piece.data();
    std::size_t left = piece.size();
    while (left > 0) {
      ssize_t n = ::write(sink.fd, p, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        sink.write_errno = errno;
        return false;
      }
      // After a short write of 4096 from a piece of 16384, the next round goes on with the
      // remaining 12288.
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    return true;
  };
  return send_streamed(req, on_head, write_piece);
}

std::string_view reason_phrase(long status) {
  switch (status) {
    case 100: return "Continue";
    case 101: return "Switching Protocols";
    case 102: return "Processing";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 203: return "Non Authoritative Information";
    case 204: return "No Content";
    case 205: return "Reset Content";
    case 206: return "Partial Content";
    case 207: return "Multi-Status";
    case 208: return "Already Reported";
    case 226: return "IM Used";
    case 300: return "Multiple Choices";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 305: return "Use Proxy";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 407: return "Proxy Authentication Required";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 412: return "Precondition Failed";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 416: return "Range Not Satisfiable";
    case 417: return "Expectation Failed";
    case 418: return "I'm a teapot";
    case 421: return "Misdirected Request";
    case 422: return "Unprocessable Entity";
    case 423: return "Locked";
    case 424: return "Failed Dependency";
    case 426: return "Upgrade Required";
    case 428: return "Precondition Required";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 451: return "Unavailable For Legal Reasons";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 505: return "HTTP Version Not Supported";
    case 506: return "Variant Also Negotiates";
    case 507: return "Insufficient Storage";
    case 508: return "Loop Detected";
    case 510: return "Not Extended";
    case 511: return "Network Authentication Required";
    default: return "<unknown status code>";
  }
}

// The unsigned char matters: bytes from 0x80 up, as in UTF-8 text, pass instead of comparing as
// negative. An empty value passes too.
bool header_value_safe(std::string_view value) {
  for (unsigned char c : value) {
    if ((c < 0x20 && c != '\t') || c == 0x7f) return false;
  }
  return true;
}

std::string provider_url(std::string_view public_url) {
  const char* o = std::getenv("QUARIVENT_AI_ORIGIN_OVERRIDE");
  if (!o || !*o) return std::string(public_url);
  auto scheme = public_url.find("://");
  if (scheme == std::string_view::npos) return std::string(public_url);
  auto path = public_url.find('/', scheme + 3);
  std::string out = o;
  while (!out.empty() && out.back() == '/') out.pop_back();
  // The override's trailing slashes are gone by now, so the path's own slash is not doubled.
  if (path != std::string_view::npos) out += public_url.substr(path);
  return out;
}

}  // namespace qv::net
