// cpp-httplib's pkg-config file may define it already.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include "tests/support/loopback_server.hpp"

#include <httplib.h>

#include <strings.h>

#include <deque>
#include <mutex>
#include <thread>

namespace qv::test {

// Names compare without regard to case and the first match wins. An empty result may also mean a
// header that was sent empty.
std::string RecordedRequest::header(const std::string& name) const {
  for (const auto& [k, v] : headers) {
    if (::strcasecmp(k.c_str(), name.c_str()) == 0) return v;
  }
  return "";
}

// State shared by the test's thread and the server's threads. The mutex guards replies and
// recorded. The handler captures this, so an Impl must keep its address and outlive the running
// server.
struct LoopbackServer::Impl {
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  int port = 0;
  bool tls = false;
  mutable std::mutex mutex;
  std::deque<ScriptedReply> replies;
  std::vector<RecordedRequest> recorded;

  void start() {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      RecordedRequest r;
      r.method = req.method;
      r.target = req.target;
      for (const auto& [k, v] : req.headers) {
        // The library puts these four connection details among the headers itself; the client did
        // not send them.
        if (k == "REMOTE_ADDR" || k == "REMOTE_PORT" || k == "LOCAL_ADDR" || k == "LOCAL_PORT") continue;
        r.headers.emplace_back(k, v);
      }
      r.body = req.body;
      ScriptedReply reply;
      {
        // Recording and taking the reply happen under one lock, so the nth recorded request gets
        // the nth reply. The lock ends before any pause or write, leaving queue() and requests()
        // usable during a slow reply.
        std::lock_guard<std::mutex> g(mutex);
        recorded.push_back(std::move(r));
        if (replies.empty()) {
          reply.status = 500;
          reply.pieces = {"no scripted reply left"};
        } else {
          reply = std::move(replies.front());
          replies.pop_front();
        }
      }
      res.status = reply.status;
      std::string type = "application/json";
      for (const auto& [k, v] : reply.headers) {
        // The type is passed to the content provider below, which sets the header itself; adding
        // it here too would send it twice.
        if (::strcasecmp(k.c_str(), "content-type") == 0) {
          type = v;
        } else {
          res.set_header(k, v);
        }
      }
      // The body is written after this handler has returned, so the provider lambdas share
      // ownership of the reply.
      auto shared = std::make_shared<ScriptedReply>(std::move(reply));
      // Writes the pieces `repeat` times; false once the peer is gone.
      auto write_all = [shared](httplib::DataSink& sink) {
        if (shared->pause_before.count() > 0) std::this_thread::sleep_for(shared->pause_before);
        bool first = true;
        for (std::uint64_t r = 0; r < shared->repeat; ++r) {
          for (const auto& p : shared->pieces) {
            if (!first && shared->pause_between.count() > 0) std::this_thread::sleep_for(shared->pause_between);
            // Cleared once for the whole body, so the pause also falls between the last piece of
            // one repeat and the first of the next.
            first = false;
            // An empty piece still costs its pause but is not written, because a zero-length chunk
            // marks the end of a chunked body.
            if (!p.empty() && !sink.write(p.data(), p.size())) return false;
          }
        }
        return true;
      };
      if (shared->content_length) {
        std::uint64_t sent = 0;
        for (const auto& p : shared->pieces) sent += p.size() * shared->repeat;
        // Pieces of 2 and 3 bytes repeated twice make 10 bytes; a content_length of 20 is then cut
        // short, one of 10 is not.
        bool cut_short = sent < *shared->content_length;
        res.set_content_provider(static_cast<size_t>(*shared->content_length), type,
                                 [shared, write_all, cut_short](size_t offset, size_t, httplib::DataSink& sink) {
                                   // The whole body goes out in the call at offset 0, so there is
                                   // nothing to continue from later.
                                   if (offset != 0) return false;
                                   // Returning false closes the connection mid-body.
                                   return write_all(sink) && !cut_short;
                                 });
        return;
      }
      res.set_chunked_content_provider(type, [shared, write_all](size_t, httplib::DataSink& sink) {
        if (!write_all(sink)) return false;
        // Ends the chunked body; without it the library would call the provider again and the
        // pieces would be sent once more.
        sink.done();
        return true;
      });
    };
    for (const char* m : {"GET", "POST", "PUT", "DELETE"}) {
      if (std::string(m) == "GET") server->Get(".*", handler);
      if (std::string(m) == "POST") server->Post(".*", handler);
      if (std::string(m) == "PUT") server->Put(".*", handler);
      if (std::string(m) == "DELETE") server->Delete(".*", handler);
    }
    // Binding first makes the port known before the thread starts. listen_after_bind blocks until
    // stop(), hence the thread, and the wait below lets the constructor return only once the
    // server runs.
    port = server->bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
  impl_->server = std::make_unique<httplib::Server>();
  impl_->start();
}

LoopbackServer::LoopbackServer(const std::string& cert, const std::string& key) : impl_(std::make_unique<Impl>()) {
  // SSLServer derives from Server, so start() works unchanged; the tls flag only selects the
  // scheme in origin().
  impl_->server = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
  impl_->tls = true;
  impl_->start();
}

// stop() must come first, as it makes the listening thread return; join() alone would wait
// forever.
LoopbackServer::~LoopbackServer() {
  impl_->server->stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

int LoopbackServer::port() const { return impl_->port; }

std::string LoopbackServer::origin() const {
  return std::string(impl_->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(impl_->port);
}

void LoopbackServer::queue(ScriptedReply reply) {
  std::lock_guard<std::mutex> g(impl_->mutex);
  impl_->replies.push_back(std::move(reply));
}

// Returns a snapshot. A request is recorded before its reply is sent, so a client that has its
// reply finds its request here.
std::vector<RecordedRequest> LoopbackServer::requests() const {
  std::lock_guard<std::mutex> g(impl_->mutex);
  return impl_->recorded;
}

}  // namespace qv::test
