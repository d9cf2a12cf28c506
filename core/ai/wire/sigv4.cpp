/*
 * Signs HTTP requests with AWS Signature Version 4, using OpenSSL digests and plain string
 * assembly. sigv4_sign fixes the request shape and hands it to sigv4_sign_canonical, which renders
 * the canonical text, hashes it into a string to sign, derives a key through chained HMACs and
 * formats the authorization value. The functions share no state. A single timestamp text feeds the
 * signed header, the credential scope and the result, so the three agree. Digests pass between
 * steps as raw bytes and become hex only where they enter text.
 */
#include "core/ai/wire/sigv4.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <cstdio>

namespace qv::ai {

std::string to_lower_hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.resize(bytes.size() * 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Where char is signed, a byte such as 0xF3 would be negative and index before the table;
    // unsigned, it splits into 15 and 3 and gives "f3".
    auto b = static_cast<unsigned char>(bytes[i]);
    out[2 * i] = kDigits[b >> 4];
    out[2 * i + 1] = kDigits[b & 0xF];
  }
  return out;
}

std::string sha256_bytes(std::string_view data) {
  std::string out(SHA256_DIGEST_LENGTH, '\0');
  SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(),
         reinterpret_cast<unsigned char*>(out.data()));
  return out;
}

std::string hmac_sha256_bytes(std::string_view key, std::string_view message) {
  // Room for the largest digest OpenSSL writes; the resize below cuts it to the length HMAC
  // reports, 32 bytes for SHA-256.
  std::string out(EVP_MAX_MD_SIZE, '\0');
  unsigned int len = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
       message.size(), reinterpret_cast<unsigned char*>(out.data()), &len);
  out.resize(len);
  return out;
}

// A slash is encoded too, as %2F, so a path has to be encoded segment by segment. Encoding twice
// changes the text, because '%' itself becomes %25.
std::string aws_uri_encode(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                c == '_' || c == '~';
    if (keep) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kDigits[c >> 4]);
      out.push_back(kDigits[c & 0xF]);
    }
  }
  return out;
}

namespace {
bool leap(std::uint64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
}  // namespace

// Day 0 is 1 January 1970; whole years are peeled off first, then whole months. Day 59 leaves 28
// after January and 0 after February, which gives 1 March 1970.
CivilDate civil_date_from_days(std::uint64_t days) {
  std::uint64_t year = 1970, d = days;
  for (;;) {
    std::uint64_t len = leap(year) ? 366 : 365;
    if (d < len) break;
    d -= len;
    ++year;
  }
  const unsigned lengths[12] = {31, leap(year) ? 29u : 28u, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  unsigned month = 0;
  while (month < 11 && d >= lengths[month]) d -= lengths[month++];
  return {year, month + 1, static_cast<unsigned>(d + 1)};
}

std::string amz_date_text(std::uint64_t now) {
  // `now` counts seconds since 1970 in UTC: 86400 gives "19700102T000000Z".
  CivilDate c = civil_date_from_days(now / 86400);
  std::uint64_t s = now % 86400;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04llu%02u%02uT%02llu%02llu%02lluZ", static_cast<unsigned long long>(c.year), c.month,
                c.day, static_cast<unsigned long long>(s / 3600), static_cast<unsigned long long>((s % 3600) / 60),
                static_cast<unsigned long long>(s % 60));
  return buf;
}

std::string canonical_request_text(const CanonicalRequest& r) {
  std::string out;
  out.reserve(256 + r.canonical_uri.size());
  out += r.method;
  out += '\n';
  out += r.canonical_uri;
  out += '\n';
  out += r.canonical_query;
  out += '\n';
  // Collected in the same pass as the header lines, so the signed names follow their order.
  // Headers are taken as they stand, without sorting or trimming.
  std::string names;
  for (const auto& [k, v] : r.headers) {
    out += k;
    out += ':';
    out += v;
    out += '\n';
    if (!names.empty()) names += ';';
    names += k;
  }
  // Each header line has already ended in a newline, so this one forms the empty line that
  // separates the headers from the signed names.
  out += '\n';
  out += names;
  out += '\n';
  out += r.payload_hash;
  return out;
}

std::string sigv4_signing_key(std::string_view secret_access_key, std::string_view date, std::string_view region,
                              std::string_view service) {
  std::string k = "AWS4";
  k += secret_access_key;
  // Each HMAC result is the key of the next, which ties the final key to one date, region and
  // service.
  std::string k_date = hmac_sha256_bytes(k, date);
  std::fill(k.begin(), k.end(), '\0');
  std::string k_region = hmac_sha256_bytes(k_date, region);
  std::string k_service = hmac_sha256_bytes(k_region, service);
  return hmac_sha256_bytes(k_service, "aws4_request");
}

SigV4Parts sigv4_sign_canonical(const CanonicalRequest& r, const SigningScope& scope, std::string_view access_key_id,
                                std::string_view secret_access_key) {
  SigV4Parts p;
  std::string date = scope.amz_date.substr(0, 8);
  p.canonical_request = canonical_request_text(r);
  // Has to give the same list, in the same order, as canonical_request_text, since the receiver
  // rebuilds the canonical text from the names announced here.
  for (const auto& h : r.headers) {
    if (!p.signed_headers.empty()) p.signed_headers += ';';
    p.signed_headers += h.first;
  }
  p.credential_scope = date + "/" + scope.region + "/" + scope.service + "/aws4_request";
  p.string_to_sign = "AWS4-HMAC-SHA256\n" + scope.amz_date + "\n" + p.credential_scope + "\n" +
                     to_lower_hex(sha256_bytes(p.canonical_request));
  std::string key = sigv4_signing_key(secret_access_key, date, scope.region, scope.service);
  p.signature = to_lower_hex(hmac_sha256_bytes(key, p.string_to_sign));
  std::fill(key.begin(), key.end(), '\0');
  p.authorization = "AWS4-HMAC-SHA256 Credential=" + std::string(access_key_id) + "/" + p.credential_scope +
                    ", SignedHeaders=" + p.signed_headers + ", Signature=" + p.signature;
  return p;
}

SigV4Signature sigv4_sign(std::string_view access_key_id, std::string_view secret_access_key,
                          const std::optional<std::string>& session_token, std::string_view region,
                          std::string_view service, std::string_view method, std::string_view canonical_uri,
                          std::string_view host, std::string_view body, std::uint64_t now) {
  CanonicalRequest r;
  r.method = method;
  r.canonical_uri = canonical_uri;
  std::string amz_date = amz_date_text(now);
  // Ascending by name, and the token name sorts after "x-amz-date", so appending it last keeps the
  // order. The request has to be sent with these same values, or the signature will not match.
  r.headers = {{"content-type", "application/json"}, {"host", std::string(host)}, {"x-amz-date", amz_date}};
  if (session_token) r.headers.emplace_back("x-amz-security-token", *session_token);
  r.payload_hash = to_lower_hex(sha256_bytes(body));
  SigV4Parts p =
      sigv4_sign_canonical(r, {amz_date, std::string(region), std::string(service)}, access_key_id, secret_access_key);
  return {std::move(amz_date), std::move(p.authorization)};
}

}  // namespace qv::ai
