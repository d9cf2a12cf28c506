// AWS Signature Version 4 ("AWS4-HMAC-SHA256") header signing: a general
// canonical-request signer (any method, query, header set), and the one shape
// the Bedrock client sends (POST, no query, content-type/host/x-amz-date and
// an optional session token). Pure: the caller reads the clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace qv::ai {

std::string to_lower_hex(std::string_view bytes);
// Raw 32-byte digests.
std::string sha256_bytes(std::string_view data);
std::string hmac_sha256_bytes(std::string_view key, std::string_view message);

// Every byte but A-Z a-z 0-9 - . _ ~ becomes %XX (upper-case hex); nothing is
// decoded first.
std::string aws_uri_encode(std::string_view text);

struct CivilDate {
  std::uint64_t year;
  unsigned month;
  unsigned day;
  bool operator==(const CivilDate&) const = default;
};
CivilDate civil_date_from_days(std::uint64_t days);
// "YYYYMMDDTHHMMSSZ".
std::string amz_date_text(std::uint64_t now);

struct CanonicalRequest {
  std::string method;
  std::string canonical_uri;
  std::string canonical_query;  // already canonical ("" for none)
  // Lower-case names with trimmed values, already in ascending name order.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string payload_hash;  // lower-case hex of SHA-256 of the body
};

struct SigningScope {
  std::string amz_date;  // "YYYYMMDDTHHMMSSZ"
  std::string region;
  std::string service;
};

struct SigV4Parts {
  std::string canonical_request;
  std::string string_to_sign;
  std::string signed_headers;
  std::string credential_scope;
  std::string signature;
  std::string authorization;
};

std::string canonical_request_text(const CanonicalRequest& r);
// kDate/kRegion/kService/kSigning from "AWS4" + secret.
std::string sigv4_signing_key(std::string_view secret_access_key, std::string_view date, std::string_view region,
                              std::string_view service);
SigV4Parts sigv4_sign_canonical(const CanonicalRequest& r, const SigningScope& scope, std::string_view access_key_id,
                                std::string_view secret_access_key);

struct SigV4Signature {
  std::string amz_date;
  std::string authorization;
};

SigV4Signature sigv4_sign(std::string_view access_key_id, std::string_view secret_access_key,
                          const std::optional<std::string>& session_token, std::string_view region,
                          std::string_view service, std::string_view method, std::string_view canonical_uri,
                          std::string_view host, std::string_view body, std::uint64_t now);

}  // namespace qv::ai
