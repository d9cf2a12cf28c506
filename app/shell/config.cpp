/*
 * Builds the application's settings from constants in the code and turns a policy's directive list
 * into text. generate_context fills one record and passes the version and the development address
 * through strict parsers, so a malformed constant ends in an exception. app_config keeps the
 * finished record for the whole process. The policy functions read the list they are given and
 * leave it unchanged.
 */
#include "app/shell/config.hpp"

#include <charconv>
#include <stdexcept>

#include "app/session/paths.hpp"

namespace qv::shell {

namespace {

// The whole text is passed only for the message, so a bad part is reported in its context. "0"
// passes, while "" and "05" are refused.
unsigned parse_number(std::string_view s, const std::string& whole) {
  unsigned v = 0;
  // No leading zeros, no sign, digits only.
  if (s.empty() || (s.size() > 1 && s[0] == '0')) throw std::runtime_error("invalid version: " + whole);
  // Overflow is reported through ec. Parsing stops at the first character that is not a digit, so
  // "12x" is caught by the pointer test.
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) throw std::runtime_error("invalid version: " + whole);
  return v;
}

void check_dev_url(const std::string& url) {
  // Plain HTTP on the loopback interface with an explicit port.
  const std::string prefix = "http://127.0.0.1:";
  if (url.rfind(prefix, 0) != 0) throw std::runtime_error("invalid development server address: " + url);
  std::string rest = url.substr(prefix.size());
  std::size_t slash = rest.find('/');
  if (slash == std::string::npos) throw std::runtime_error("invalid development server address: " + url);
  // With "5190/" left after the prefix, the slash is at 4 and the port reads as 5190.
  unsigned port = parse_number(rest.substr(0, slash), url);
  if (port == 0 || port > 65535) throw std::runtime_error("invalid development server address: " + url);
}

}  // namespace

SemVer parse_semver(const std::string& text) {
  std::size_t a = text.find('.');
  std::size_t b = a == std::string::npos ? a : text.find('.', a + 1);
  if (a == std::string::npos || b == std::string::npos) throw std::runtime_error("invalid version: " + text);
  SemVer v;
  v.major = parse_number(std::string_view(text).substr(0, a), text);
  v.minor = parse_number(std::string_view(text).substr(a + 1, b - a - 1), text);
  v.patch = parse_number(std::string_view(text).substr(b + 1), text);
  return v;
}

AppConfig generate_context() {
  AppConfig c;
  c.product_name = kProductName;
  c.version_text = "0.5.0";
  c.version = parse_semver(c.version_text);
  c.identifier = kBundleIdentifier;
  c.description = "Quarivent FCS - Professional Flow Cytometry Analysis";

  c.window.label = "main";
  c.window.page = "index.html";
  c.window.title = c.product_name;
  c.window.width = 1400;
  c.window.height = 900;
  c.window.min_width = 1024;
  c.window.min_height = 768;

  c.csp = {
      {"default-src", {"'self'"}},
      {"connect-src", {"'self'", "ipc:", "http://ipc.localhost"}},
      {"img-src", {"'self'", "data:", "asset:", "https://asset.localhost"}},
      {"style-src", {"'self'", "'unsafe-inline'"}},
  };

  c.dev_url = "http://127.0.0.1:5190/";
  check_dev_url(c.dev_url);
  c.frontend_dist = "../build";

  // Kept as settings; no release is published for this platform's feed yet.
  c.updater.endpoints = {"https://releases.quarivent.com/fcs/latest.json"};
  c.updater.pubkey =
      "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgNTFGNEQ0QTdCNDNBQjk3MQpSV1J4dVRxMHA5VDBVWEpSSzdzYWYzTXZGZHk0"
      "S1F6T2FhcTFxYzNxR1ZOUjBSZ3hpZ0E1dE5OMwo=";
  return c;
}

// A local static is initialised once even when threads race for it; if the build throws, the next
// call tries again.
const AppConfig& app_config() {
  static const AppConfig c = generate_context();
  return c;
}

std::string csp_text(const std::vector<CspDirective>& csp) {
  std::string out;
  for (const auto& d : csp) {
    if (!out.empty()) out += "; ";
    out += d.name;
    for (const auto& s : d.sources) out += " " + s;
  }
  return out;
}

std::string csp_with_script_hashes(const std::vector<CspDirective>& csp, const std::vector<std::string>& hashes) {
  std::vector<CspDirective> out = csp;
  CspDirective* script = nullptr;
  for (auto& d : out) {
    if (d.name == "script-src") script = &d;
  }
  if (!script) {
    out.push_back({"script-src", {"'self'"}});
    // The pointer is taken after push_back, which can move the elements.
    script = &out.back();
  }
  for (const auto& h : hashes) script->sources.push_back(h);
  return csp_text(out);
}

}  // namespace qv::shell
