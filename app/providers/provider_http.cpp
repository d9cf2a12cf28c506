/*
 * Implements the status checks, header wiping and sending that the provider clients share.
 */
#include "app/providers/provider_http.hpp"

namespace qv::ai {

std::string status_text(long status) { return std::to_string(status) + " " + std::string(net::reason_phrase(status)); }

bool is_success(long status) { return status >= 200 && status <= 299; }

HeaderWipe::~HeaderWipe() {
  // Overwrites values only; header names stay. The request must outlive this object, which keeps
  // just a reference.
  for (auto& h : req_.headers) cleanse_string(h.second);
}

net::HttpResponse send_or_fail(const net::HttpRequest& req, std::string_view failure_prefix) {
  auto r = net::send(req);
  if (auto* f = std::get_if<net::HttpFailure>(&r)) throw ProviderError(std::string(failure_prefix) + f->text);
  return std::get<net::HttpResponse>(std::move(r));
}

}  // namespace qv::ai
