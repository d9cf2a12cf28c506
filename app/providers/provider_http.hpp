// What the provider clients share around one HTTP exchange: the error they
// fail with, the "{code} {reason}" text of a refused status, and sending with
// the transport failure turned into the client's own "... failed: {}" text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "app/providers/secret_text.hpp"
#include "app/net/http_client.hpp"

namespace qv::ai {

// One text meant for the analyst; never carries a secret.
struct ProviderError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "401 Unauthorized", "529 <unknown status code>".
std::string status_text(long status);

bool is_success(long status);

// Overwrites the request's header values when it goes out of scope: they may
// hold a key or a session token.
class HeaderWipe {
 public:
  explicit HeaderWipe(net::HttpRequest& req) : req_(req) {}
  ~HeaderWipe();
  HeaderWipe(const HeaderWipe&) = delete;
  HeaderWipe& operator=(const HeaderWipe&) = delete;

 private:
  net::HttpRequest& req_;
};

// Sends the request whole; a transport failure (time-out included) throws
// ProviderError("{failure_prefix}{description}").
net::HttpResponse send_or_fail(const net::HttpRequest& req, std::string_view failure_prefix);

}  // namespace qv::ai
