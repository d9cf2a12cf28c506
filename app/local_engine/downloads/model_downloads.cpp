/*
 * Downloads catalogue models into the models folder, lists what is there and deletes it. A
 * download is registered as running, streamed into a ".downloading" file while a second thread
 * hashes it, checked, and renamed to its final name only when whole, so a file under the final
 * name can be taken as complete. Failures travel as DownloadError values and become an event and a
 * CommandError at the end. One lock guards the list of running ids, and a shared counter cancels
 * every running download at once. Deleting refuses the selected model and stops an engine using
 * the file first.
 */
#include "app/local_engine/downloads/model_downloads.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "app/local_engine/gguf_metadata.hpp"
#include "app/providers/settings.hpp"
#include "app/local_engine/engine_process.hpp"
#include "app/local_engine/local_engine.hpp"
#include "app/net/http_client.hpp"
#include "app/session/paths.hpp"
#include "core/fcs/text_util.hpp"

namespace qv {

namespace fs = std::filesystem;

namespace {

// Guards downloads_in_progress. It is not recursive and is held only for the list operations,
// never during a transfer.
std::mutex g_models_lock;
std::vector<std::string> downloads_in_progress;
// Each download remembers the value it started with and counts as cancelled once the two differ.
// Raising it from 4 to 5 ends every download begun at 4, while one begun afterwards holds 5 and
// runs on, so no flag has to be reset.
std::atomic<std::uint64_t> g_cancel_generation{0};

std::string path_text(const fs::path& p) { return fcs_text::lossy_utf8(p.native()); }

// SHA-256 of the partial file, read back on a thread of its own a little
// behind the writer (from the page cache), so hashing overlaps the transfer
// and what is checked is what was written.
class TrailingDigest {
 public:
  // Early returns from a download rely on this: the thread must be joined before the members it
  // uses go away, and a std::thread destroyed while joinable ends the program.
  ~TrailingDigest() { stop(); }
  // `fd` is the partial file, open for reading too (never reopened by name,
  // so what is hashed is the file this download created); its bytes up to
  // `written_up_to` are hashed as they come.
  void start(int fd) {
    // A duplicate of the descriptor lets the downloader close its own one before the hashing has
    // finished.
    fd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0) {
      failed_ = true;
      return;
    }
    thread_ = std::thread([this] { run(); });
  }
  // Called by the downloading thread. `n` must count only bytes already in the file, because the
  // reader takes an early end of file as a failure.
  void written_up_to(std::uint64_t n) {
    {
      std::lock_guard<std::mutex> g(m_);
      written_ = n;
    }
    cv_.notify_one();
  }
  // The digest of every byte written; none when the file could not be read.
  std::optional<std::string> finish(std::uint64_t total) {
    // The total is published before stop() sets done_, so the thread hashes the last piece before
    // it ends. After the join, hashed_ and hex_ can be read here without the lock.
    written_up_to(total);
    stop();
    if (failed_ || hashed_ != total) return std::nullopt;
    return hex_;
  }

 private:
  // Can run twice, from finish() and again from the destructor: the thread is then no longer
  // joinable and fd_ is -1.
  void stop() {
    {
      std::lock_guard<std::mutex> g(m_);
      done_ = true;
    }
    cv_.notify_one();
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  void run() {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr);
    std::vector<char> buf(4 << 20);
    while (true) {
      std::uint64_t target;
      bool done;
      {
        std::unique_lock<std::mutex> l(m_);
        // Sleeps until there are bytes to hash or the end is signalled. Both values are copied
        // under the lock, so the slow reading below does not hold up the writer.
        cv_.wait(l, [&] { return done_ || written_ > hashed_; });
        target = written_;
        done = done_;
      }
      while (hashed_ < target) {
        std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buf.size(), target - hashed_));
        // A duplicated descriptor shares its file offset with the original, so a plain read would
        // move the position the writer is writing at. pread takes its own offset and leaves that
        // one alone.
        ssize_t n = ::pread(fd_, buf.data(), want, static_cast<off_t>(hashed_));
        if (n < 0 && errno == EINTR) continue;
        // Zero means the file is shorter than announced by the writer. Either way the thread ends
        // without a digest, and finish() gives none.
        if (n <= 0) {
          failed_ = true;
          return;
        }
        EVP_DigestUpdate(ctx.get(), buf.data(), static_cast<std::size_t>(n));
        hashed_ += static_cast<std::uint64_t>(n);
      }
      if (done) {
        // The target was copied earlier, so it is compared again under the lock before ending. If
        // more was written meanwhile, the loop goes round once more, and the wait returns at once
        // because done_ stays set.
        std::lock_guard<std::mutex> g(m_);
        if (written_ == hashed_) break;
      }
    }
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    EVP_DigestFinal_ex(ctx.get(), d, &n);
    static const char* digits = "0123456789abcdef";
    for (unsigned i = 0; i < n; ++i) {
      // High half first, in lower case: the byte 0xAF becomes "af". The result is compared as text
      // with the catalogue's lower-case digest.
      hex_ += digits[d[i] >> 4];
      hex_ += digits[d[i] & 15];
    }
  }

  int fd_ = -1;
  std::thread thread_;
  std::mutex m_;
  std::condition_variable cv_;
  std::uint64_t written_ = 0;
  bool done_ = false;
  std::uint64_t hashed_ = 0;  // the thread's own until it is joined
  std::atomic<bool> failed_{false};
  std::string hex_;
};

// The partial file, created by this download alone: whatever stands at its
// name (a leftover, or a link planted there) is removed, never followed, and
// the new file is made exclusively, so no byte lands in a file this download
// did not create. Open for reading too, for the digest. -1 with errno set.
int create_partial_file(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    // unlink does not remove a folder, so one standing at this name is reported as an error and
    // left alone.
    if (S_ISDIR(st.st_mode)) {
      errno = EISDIR;
      return -1;
    }
    // ENOENT means the leftover vanished after the lstat, which is the wanted state anyway.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
  }
  return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// Whether the finished file reads as a GGUF model (its header and metadata).
bool reads_as_gguf(const fs::path& path) {
  try {
    read_gguf_metadata(path);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Removes the partial file on every return while armed. It is armed just before the file is
// created and disarmed after the rename, when the partial name no longer exists.
struct PartialFileGuard {
  fs::path path;
  bool armed = false;
  ~PartialFileGuard() {
    if (armed) ::unlink(path.c_str());
  }
};

// Removes the id from the running list on every way out.
struct InProgressEntry {
  // Create this only after releasing g_models_lock, since the destructor takes the same lock.
  std::string id;
  ~InProgressEntry() {
    std::lock_guard<std::mutex> g(g_models_lock);
    std::erase(downloads_in_progress, id);
  }
};

// A null channel means that nobody listens. An exception from send passes through, and each caller
// decides whether it ends the download.
void send_download_event(const std::shared_ptr<Channel>& ch, const Json& event) {
  if (ch) ch->send(event);
}

Json event(const char* type) {
  Json j = Json::object();
  j["type"] = type;
  return j;
}

// One attempt; events "started", "progress", "verifying" and "completed".
std::optional<DownloadError> download_model_file(const ModelCatalogEntry& entry, const fs::path& final_path,
                                                 const fs::path& partial_path, const std::shared_ptr<Channel>& ch,
                                                 std::uint64_t generation) {
  using namespace download_error;
  const std::uint64_t stall = download_stall_seconds();
  net::HttpRequest req;
  req.method = "GET";
  req.url = entry.download_url;
  req.timeouts.connect = std::chrono::seconds(15);
  req.timeouts.whole = std::chrono::milliseconds(0);
  req.timeouts.idle = std::chrono::milliseconds(0);
  req.timeouts.stall = std::chrono::seconds(stall);
  req.max_redirects = 10;
  // The body is wanted as sent: its byte count is compared with Content-Length, and the digest
  // covers the bytes as stored.
  req.decode_content = false;
  req.receive_buffer = 1024 * 1024;

  PartialFileGuard guard{partial_path};
  net::FileSink sink;
  std::optional<DownloadError> failure;
  std::optional<std::uint64_t> announced;
  std::uint64_t total = 0, received = 0, last_reported = 0;
  bool head_seen = false;
  long status = 0;

  // Hashed while it downloads, so the check needs no second pass over a
  // file of many gigabytes at the end.
  TrailingDigest digest;
  auto cancelled = [&] { return g_cancel_generation.load() != generation; };
  auto on_head = [&](const net::HttpResponse& res) {
    head_seen = true;
    status = res.status;
    if (res.status < 200 || res.status > 299) return;
    if (auto len = res.header("content-length")) {
      char* end = nullptr;
      // Accepted only when the whole header value is a number; "123abc" leaves `announced` empty,
      // and the catalogue size then serves as total and limit.
      unsigned long long n = std::strtoull(len->c_str(), &end, 10);
      if (end && *end == '\0' && !len->empty()) announced = n;
    }
    total = announced.value_or(entry.size_bytes);
    Json started = event("started");
    started["total_bytes"] = total;
    try {
      send_download_event(ch, started);
    } catch (const std::exception& e) {
      failure = Progress{e.what()};
      return;
    }
    // Armed before the file exists, so there is no moment at which a created file lacks its
    // clean-up.
    guard.armed = true;
    sink.fd = create_partial_file(partial_path);
    if (sink.fd < 0) {
      failure = Disk{std::strerror(errno)};
      return;
    }
    // Without a pinned digest no hashing thread is started, and the written_up_to calls then only
    // store a number.
    if (!entry.sha256.empty()) digest.start(sink.fd);
  };
  auto on_piece = [&](std::string_view piece) {
    // Refusing the piece keeps the body of an error answer, such as an HTML page, off the disk.
    if (failure || status < 200 || status > 299 || sink.fd < 0) return false;
    // Every earlier piece has been written by now.
    digest.written_up_to(received);
    // Nothing beyond the model's size or the announced length is written.
    const std::uint64_t limit = announced ? std::min(*announced, entry.size_bytes) : entry.size_bytes;
    // With a limit of 1000 and 900 received, a piece of 100 passes and one of 101 is refused
    // before it is written. The inner min keeps the unsigned subtraction from wrapping.
    if (piece.size() > limit - std::min(limit, received)) {
      failure = Oversized{limit};
      return false;
    }
    // Counted before the sink writes the piece, so the digest hears of it only at the next call,
    // or through finish() for the last one.
    received += piece.size();
    // Events come only after more than 1,000,000 further bytes, so small pieces do not flood the
    // channel. The remainder at the end gets no progress event of its own.
    if (received - last_reported > 1'000'000) {
      last_reported = received;
      Json p = event("progress");
      p["downloaded_bytes"] = received;
      p["total_bytes"] = total;
      try {
        send_download_event(ch, p);
      } catch (const std::exception& e) {
        failure = Progress{e.what()};
        return false;
      }
    }
    return true;
  };

  net::HttpResult result;
  {
    // The scope covers the transfer alone; a cancel that arrives during the checks afterwards is
    // caught just before the rename.
    net::TransferAbortScope abort_on_cancel(cancelled);
    result = net::download_to_fd(req, sink, on_head, on_piece);
  }
  // fsync and close can both report write errors that were delayed, so both must succeed before
  // the file is given its final name.
  auto close_sink = [&]() -> bool {
    if (sink.fd < 0) return true;
    bool ok = ::fsync(sink.fd) == 0;
    int err = errno;
    ok = (::close(sink.fd) == 0) && ok;
    if (!ok && !failure) failure = Disk{std::strerror(err ? err : errno)};
    sink.fd = -1;
    return ok;
  };
  // Write errors and the failures recorded by the callbacks are looked at before the transfer's
  // own result, so the actual cause is reported and not the interrupted connection that follows
  // from it.
  if (sink.write_errno != 0) {
    ::close(sink.fd);
    sink.fd = -1;
    return Disk{std::strerror(sink.write_errno)};
  }
  if (failure) {
    if (sink.fd >= 0) ::close(sink.fd);
    return failure;
  }
  // Order decides the message: a cancel comes first, then a stall, which includes a timeout once
  // connected. A timeout while still connecting falls through to "could not reach the model
  // server".
  if (auto* f = std::get_if<net::HttpFailure>(&result)) {
    if (sink.fd >= 0) ::close(sink.fd);
    if (f->aborted || cancelled()) return Cancelled{};
    if (f->stalled || (f->timed_out && f->connected)) return Stalled{stall};
    if (!head_seen) return Network{"could not reach the model server (" + f->text + ")"};
    // The server closed the connection before the length it announced.
    if (announced && received < *announced && !f->timed_out) return Truncated{received, *announced};
    return Network{"the connection was interrupted (" + f->text + ")"};
  }
  if (status < 200 || status > 299) {
    return Network{"the model server answered HTTP " + std::to_string(status) + " " +
                   std::string(net::reason_phrase(status))};
  }
  if (sink.fd < 0 && !failure) {
    // A 2xx answer whose body was empty never wrote a piece: the file
    // still has to exist.
    if (!guard.armed) on_head(std::get<net::HttpResponse>(result));
    if (failure) return failure;
  }
  // From here the file is read under its name or through the digest's own descriptor, so the sink
  // can be closed.
  if (!close_sink()) return failure;
  if (announced && received != *announced) return Truncated{received, *announced};
  if (entry.sha256.empty()) {
    // No digest to vouch for the file: it lands only whole and a model.
    if (received != entry.size_bytes) return Truncated{received, entry.size_bytes};
    if (!reads_as_gguf(partial_path)) return NotGguf{};
  } else {
    // A failed send is ignored here, unlike the other events: all the data has arrived, and only
    // the check remains.
    try {
      send_download_event(ch, event("verifying"));
    } catch (const std::exception&) {
    }
    // Waits for the hashing thread to catch up, which is usually a short stretch, as it ran
    // alongside the transfer.
    auto got = digest.finish(received);
    if (!got) return Disk{"hash verification task error: the partial file could not be read back"};
    if (*got != entry.sha256) return Integrity{};
  }
  if (cancelled()) return Cancelled{};
  std::error_code ec;
  // Both paths lie in the same folder, so the rename is a single step that replaces any existing
  // file. The final name never shows a half-written model.
  fs::rename(partial_path, final_path, ec);
  if (ec) return Disk{"could not finalize the download: " + ec.message()};
  guard.armed = false;
  Json done = event("completed");
  done["path"] = path_text(final_path);
  // The model is already in place; if this send fails, the file stays and a later download call
  // finds it.
  try {
    send_download_event(ch, done);
  } catch (const std::exception& e) {
    return Progress{e.what()};
  }
  return std::nullopt;
}

}  // namespace

// Creates the folder when it is missing, so listing models on a new installation gives an empty
// list and not an error.
fs::path models_dir() {
  fs::path data;
  try {
    data = resolve_app_data_folder();
  } catch (const std::exception& e) {
    throw CommandError(std::string("Could not determine app data directory: ") + e.what());
  }
  fs::path dir = data / "models";
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) throw CommandError("Failed to create models directory: " + ec.message());
  return dir;
}

Json to_json(const InstalledModel& m) {
  Json j = Json::object();
  j["id"] = m.id;
  j["name"] = m.name;
  j["path"] = m.path;
  j["size_bytes"] = m.size_bytes;
  j["quantization"] = m.quantization;
  return j;
}

// Covers only the types named here; for others the caller falls back to the catalogue's
// quantization or "unknown".
std::optional<std::string> quantization_of_file_type(std::uint32_t t) {
  switch (t) {
    case 0: return "F32";
    case 1: return "F16";
    case 2: return "Q4_0";
    case 3: return "Q4_1";
    case 7: return "Q8_0";
    case 8: return "Q5_0";
    case 9: return "Q5_1";
    case 10: return "Q2_K";
    case 11: return "Q3_K_S";
    case 12: return "Q3_K_M";
    case 13: return "Q3_K_L";
    case 14: return "Q4_K_S";
    case 15: return "Q4_K_M";
    case 16: return "Q5_K_S";
    case 17: return "Q5_K_M";
    case 18: return "Q6_K";
    case 32: return "BF16";
    default: return std::nullopt;
  }
}

std::vector<InstalledModel> list_installed_models() {
  fs::path dir = models_dir();
  auto catalogue = model_catalogue();
  std::vector<InstalledModel> out;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) throw CommandError("Failed to read models directory: " + ec.message());
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) throw CommandError(ec.message());
    const fs::path& p = it->path();
    std::string file = p.filename().native();
    auto dot = file.rfind('.');
    if (dot == std::string::npos || dot == 0 || file == "..") continue;
    // Only the last extension counts, so "model.gguf.downloading" is passed over and a running
    // download is not listed as installed.
    if (file.substr(dot + 1) != "gguf") continue;
    std::string name = fcs_text::valid_utf8(file) ? file : std::string();
    std::error_code size_ec;
    std::uint64_t size = fs::file_size(p, size_ec);
    if (size_ec) size = 0;
    std::optional<std::string> quant;
    // A file whose metadata cannot be read is still listed, which lets it be seen and deleted.
    try {
      GgufMetadata meta = read_gguf_metadata(p);
      if (meta.file_type) quant = quantization_of_file_type(*meta.file_type);
    } catch (const std::exception&) {
    }
    InstalledModel m;
    m.path = path_text(p);
    m.size_bytes = size;
    const ModelCatalogEntry* match = nullptr;
    // Matching is by file name alone. A match takes the catalogue's id, so downloading and
    // deleting use the same id; other files use their file name as id.
    for (const auto& e : catalogue) {
      if (stored_file_name(e) == name) {
        match = &e;
        break;
      }
    }
    if (match) {
      m.id = match->id;
      m.name = match->name;
      // What the file itself states wins over the catalogue.
      m.quantization = quant.value_or(match->quantization);
    } else {
      m.id = name;
      m.name = name;
      m.quantization = quant.value_or("unknown");
    }
    out.push_back(std::move(m));
  }
  return out;
}

std::string download_error_message(const DownloadError& e, const fs::path& folder) {
  using namespace download_error;
  // std::visit needs an overload for each alternative, so a new error kind does not compile until
  // it has a message here.
  struct Visitor {
    const fs::path& folder;
    std::string operator()(const Cancelled&) const { return "Download cancelled"; }
    std::string operator()(const Stalled& s) const {
      return "The download stalled: no data arrived for " + std::to_string(s.seconds) +
             " seconds. Check your internet connection, proxy or firewall, then try again.";
    }
    std::string operator()(const Network& n) const {
      return "The download failed: " + n.text + ". Check your internet connection, proxy or firewall, then try again.";
    }
    std::string operator()(const Disk& d) const {
      return "Could not save the model in " + path_text(folder) + " (" + d.text +
             "). Check that the disk has enough free space, then try again.";
    }
    std::string operator()(const Integrity&) const {
      return "The downloaded file failed its integrity check (SHA-256) and was discarded. Try again; if it keeps "
             "failing, the download is being altered in transit, e.g. by a proxy.";
    }
    std::string operator()(const Oversized& o) const {
      return "The download ran past the model's expected size of " + std::to_string(o.limit) +
             " bytes and was discarded. The file on the server has probably changed since this version of the "
             "application listed it.";
    }
    std::string operator()(const NotGguf&) const {
      return "The downloaded file is not a GGUF model and was discarded. Try again; if it keeps failing, the server "
             "is sending something else in its place, e.g. a proxy's error page.";
    }
    std::string operator()(const Truncated& t) const {
      return "The download ended early (" + std::to_string(t.received) + " of " + std::to_string(t.expected) +
             " bytes). Try again.";
    }
    std::string operator()(const Progress& p) const {
      return "Download progress could not be reported (" + p.text + ").";
    }
  };
  return std::visit(Visitor{folder}, e);
}

// Read from the environment on each call. "90" gives 90 seconds; "0", "90s" or an unset variable
// gives 60.
std::uint64_t download_stall_seconds() {
  if (const char* v = std::getenv("QUARIVENT_DOWNLOAD_STALL_SECONDS"); v && *v) {
    char* end = nullptr;
    unsigned long long n = std::strtoull(v, &end, 10);
    if (*end == '\0' && n > 0) return n;
  }
  return 60;
}

void cancel_all_downloads() { g_cancel_generation.fetch_add(1); }
std::uint64_t download_cancel_generation() { return g_cancel_generation.load(); }

void download_model(const std::string& model_id, const std::shared_ptr<Channel>& ch) {
  auto catalogue = model_catalogue();
  auto it = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& e) { return e.id == model_id; });
  if (it == catalogue.end()) throw CommandError("Unknown model: " + model_id);
  const ModelCatalogEntry& entry = *it;
  fs::path folder = models_dir();
  std::string file = stored_file_name(entry);
  fs::path final_path = folder / file;
  std::error_code ec;
  // A non-empty file under the final name counts as downloaded, without a new size or digest
  // check. The caller then gets "completed" with no "started" before it.
  if (fs::exists(final_path, ec) && fs::file_size(final_path, ec) > 0 && !ec) {
    Json done = event("completed");
    done["path"] = path_text(final_path);
    try {
      send_download_event(ch, done);
    } catch (const std::exception& e) {
      throw CommandError(e.what());
    }
    return;
  }
  {
    // The search and the insertion share one lock, so of two simultaneous calls for the same model
    // only one goes on. Both would otherwise write to the same partial name.
    std::lock_guard<std::mutex> g(g_models_lock);
    if (std::find(downloads_in_progress.begin(), downloads_in_progress.end(), model_id) !=
        downloads_in_progress.end()) {
      throw CommandError(entry.name + " is already downloading.");
    }
    downloads_in_progress.push_back(model_id);
  }
  InProgressEntry running{model_id};
  // Taken before the transfer starts, so a cancel from here on reaches this download and an
  // earlier one does not.
  std::uint64_t generation = g_cancel_generation.load();
  auto error = download_model_file(entry, final_path, folder / (file + ".downloading"), ch, generation);
  if (!error) return;
  if (std::holds_alternative<download_error::Cancelled>(*error)) {
    try {
      send_download_event(ch, event("cancelled"));
    } catch (const std::exception&) {
    }
    throw CommandError("Download cancelled");
  }
  std::string message = download_error_message(*error, folder);
  Json e = event("error");
  e["message"] = message;
  // A failed send must not hide the download error, which is thrown next.
  try {
    send_download_event(ch, e);
  } catch (const std::exception&) {
  }
  throw CommandError(message);
}

void delete_model(const std::string& model_id) {
  auto find = [&]() {
    auto list = list_installed_models();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& m) { return m.id == model_id; });
    if (it == list.end()) throw CommandError("Model not found: " + model_id);
    return *it;
  };
  InstalledModel m = find();
  std::optional<std::string> selected;
  try {
    selected = ai::ai_settings_state().with([](ai::AiSettings& s) -> std::optional<std::string> {
      const ai::ProviderConfig* local = s.find(ai::ProviderType::Local);
      return local ? local->model : std::nullopt;
    });
  } catch (const PoisonError&) {
    throw CommandError("poisoned lock: another task failed inside");
  }
  // Compares resolved paths, so a link or a different spelling of the selected model is recognised
  // too. If either path cannot be resolved, they count as different.
  auto same_file = [](const fs::path& a, const fs::path& b) {
    if (a == b) return true;
    std::error_code e1, e2;
    fs::path ca = fs::canonical(a, e1), cb = fs::canonical(b, e2);
    return !e1 && !e2 && ca == cb;
  };
  if (selected && same_file(*selected, m.path)) {
    throw CommandError(m.name +
                       " is the model selected for Local AI, so it cannot be deleted. Select a different model "
                       "first, then delete this one.");
  }
  {
    // Stopped as stop_local_engine does, under the slot, so no request
    // reuses an engine whose file is going.
    auto& slot = local_engine_slot();
    std::lock_guard<std::mutex> g(slot.mutex);
    if (slot.current && fs::path(slot.current->model_path) == fs::path(m.path)) {
      // The slot is emptied and the engine stopped while the lock is still held, so nobody taking
      // the slot's lock finds the old engine in it.
      EngineHandle engine = std::move(slot.current);
      slot.current.reset();
      stop_engine_child(*engine);
    }
  }
  // Looked up again, as the folder may have changed while the engine was stopping; a model gone by
  // then gives "Model not found".
  m = find();
  std::error_code ec;
  // fs::remove returns false without an error when the file does not exist, so both outcomes are
  // tested.
  if (!fs::remove(m.path, ec) || ec) {
    throw CommandError("Failed to delete model: " + (ec ? ec.message() : std::string("no such file")));
  }
}

}  // namespace qv
