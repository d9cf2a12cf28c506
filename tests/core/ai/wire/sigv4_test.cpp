/*
 * Checks AWS Signature Version 4 signing at several levels: the derived key, the general
 * canonical-request core, and sigv4_sign with Bedrock-shaped requests. The date, hex and
 * URI-encoding helpers are tested separately, so a failure there can explain a wrong signature.
 * Time is passed in as seconds since 1970, which keeps the results repeatable.
 */
#include "core/ai/wire/sigv4.hpp"

#include <gtest/gtest.h>

#include "core/json.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// Both published-vector tests use this text, and their expected values hold for it alone.
constexpr const char* kExampleSecret = "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY";

// The published AWS SigV4 test-suite cases (example.amazonaws.com, service
// "service", 2015-08-30 12:36:00).
TEST(SigV4, PublishedTestSuiteVectorsThroughTheGeneralCore) {
  struct Case {
    const char* method;
    const char* signature;
  };
  for (const Case& c : {Case{"GET", "5fa00fa31553b73ebf1942676e86291e8372ff2a2260956d9b8aae1d763fbf31"},
                        Case{"POST", "5da7c1a2acd57cee7505fc6676e4e544621c30862966e37dddb68e92efbe5d6b"}}) {
    CanonicalRequest r;
    r.method = c.method;
    r.canonical_uri = "/";
    // Names are already lower case and sorted, the form SigV4 signs, and they reappear in that
    // order as host;x-amz-date.
    r.headers = {{"host", "example.amazonaws.com"}, {"x-amz-date", "20150830T123600Z"}};
    r.payload_hash = to_lower_hex(sha256_bytes(""));
    // The credential scope takes its date from the first eight characters of the timestamp,
    // 20150830.
    SigV4Parts p = sigv4_sign_canonical(r, {"20150830T123600Z", "us-east-1", "service"}, "AKIDEXAMPLE", kExampleSecret);
    EXPECT_EQ(p.canonical_request, std::string(c.method) +
                                       "\n/\n\nhost:example.amazonaws.com\nx-amz-date:20150830T123600Z\n\nhost;x-amz-"
                                       "date\ne3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(p.signature, c.signature) << c.method;
    EXPECT_EQ(p.authorization,
              std::string("AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20150830/us-east-1/service/aws4_request, "
                          "SignedHeaders=host;x-amz-date, Signature=") +
                  c.signature);
  }
}

// Pins the key derivation by itself, apart from any canonical request. The key is raw bytes, hence
// the hex conversion before comparing.
TEST(SigV4, PublishedSigningKeyExample) {
  EXPECT_EQ(to_lower_hex(sigv4_signing_key(kExampleSecret, "20120215", "us-east-1", "iam")),
            "f4780e2d9f65fa895f9c67b32ce1baf0b0d8a43505a000a1a9e090d414db404d");
}

// Bedrock-shaped requests signed by an independent implementation with a fixed
// clock (tools/reference/sigv4_botocore.py).
TEST(SigV4, BedrockRequestsMatchTheReferenceSignerByteForByte) {
  Json cases = parse_json(test::read_file(std::string(QV_TEST_DATA_DIR) + "/ai/sigv4_botocore.json"));
  // Without this an empty array would let the loop pass with nothing checked.
  ASSERT_GE(cases.size(), 3u);
  for (const Json& c : cases) {
    std::string model = c["model"];
    // The path sent is encoded once, but the path signed is encoded twice, as SigV4 expects for
    // services other than S3. A colon in the model is %3A in the request path and %253A in the
    // signed one.
    std::string encoded = aws_uri_encode(model);
    EXPECT_EQ("/model/" + encoded + "/converse", c["path"].get<std::string>());
    std::optional<std::string> token;
    // A null token stays unset instead of becoming an empty string, so no token header is signed.
    if (!c["session_token"].is_null()) token = c["session_token"].get<std::string>();
    SigV4Signature s =
        sigv4_sign(c["access_key_id"].get<std::string>(), c["secret_access_key"].get<std::string>(), token,
                   c["region"].get<std::string>(), "bedrock", "POST", "/model/" + aws_uri_encode(encoded) + "/converse",
                   c["host"].get<std::string>(), c["body"].get<std::string>(), c["now"].get<std::uint64_t>());
    EXPECT_EQ(s.amz_date, c["amz_date"].get<std::string>()) << c["name"];
    EXPECT_EQ(s.authorization, c["authorization"].get<std::string>()) << c["name"];
  }
}

TEST(SigV4, CalendarTimeStampsAndHex) {
  struct D {
    std::uint64_t days;
    CivilDate date;
  };
  // 1970 and 1971 have 365 days and 1972 has 366, so day 1096 is the first of 1973. 2000 is a leap
  // year but 2100 is not, so day 47541 is already 1 March.
  for (const D& d : {D{0, {1970, 1, 1}}, D{1095, {1972, 12, 31}}, D{1096, {1973, 1, 1}}, D{11016, {2000, 2, 29}},
                     D{19782, {2024, 2, 29}}, D{47540, {2100, 2, 28}}, D{47541, {2100, 3, 1}}}) {
    EXPECT_EQ(civil_date_from_days(d.days), d.date) << d.days;
  }
  EXPECT_EQ(amz_date_text(0), "19700101T000000Z");
  EXPECT_EQ(amz_date_text(86399), "19700101T235959Z");
  EXPECT_EQ(amz_date_text(86400), "19700102T000000Z");
  // The explicit length is needed because the literal starts with a zero byte, which would
  // otherwise end the string at once.
  EXPECT_EQ(to_lower_hex(std::string("\x00\xab\xff", 3)), "00abff");
  EXPECT_EQ(to_lower_hex(""), "");
}

TEST(SigV4, UriEncodingKeepsOnlyTheUnreservedBytes) {
  EXPECT_EQ(aws_uri_encode("AZaz09-._~"), "AZaz09-._~");
  // The slash is escaped too, so callers must encode each path segment separately and add the
  // separators themselves.
  EXPECT_EQ(aws_uri_encode(":/ %"), "%3A%2F%20%25");
  EXPECT_EQ(aws_uri_encode("\xc3\xa9"), "%C3%A9");
  EXPECT_EQ(aws_uri_encode(aws_uri_encode(":")), "%253A");
}

TEST(SigV4, SessionTokenAddsTheFourthSignedHeaderAndEveryInputCounts) {
  auto sign = [](std::optional<std::string> token, std::string region, std::string uri, std::string body,
                 std::uint64_t now) {
    return sigv4_sign("AKID", "secret", token, region, "bedrock", "POST", uri, "h.example", body, now).authorization;
  };
  std::string base = sign(std::nullopt, "us-east-1", "/m", "{}", 1000);
  EXPECT_NE(base.find("Credential=AKID/19700101/us-east-1/bedrock/aws4_request, "
                      "SignedHeaders=content-type;host;x-amz-date, Signature="),
            std::string::npos);
  std::string with_token = sign("tok", "us-east-1", "/m", "{}", 1000);
  EXPECT_NE(with_token.find("SignedHeaders=content-type;host;x-amz-date;x-amz-security-token,"), std::string::npos);
  EXPECT_EQ(base, sign(std::nullopt, "us-east-1", "/m", "{}", 1000));
  // Each entry changes one input of base. Second 1001 is on the same day as 1000, so the
  // credential scope stays equal and only the timestamp differs.
  for (const std::string& other :
       {with_token, sign(std::nullopt, "us-east-2", "/m", "{}", 1000),
        sign(std::nullopt, "us-east-1", "/n", "{}", 1000), sign(std::nullopt, "us-east-1", "/m", "{ ", 1000),
        sign(std::nullopt, "us-east-1", "/m", "{}", 1001)}) {
    // The last 64 characters are the hex signature. Whole headers would differ anyway through the
    // region or the signed header list, which would prove nothing about the signature.
    EXPECT_NE(base.substr(base.size() - 64), other.substr(other.size() - 64));
  }
}

}  // namespace
}  // namespace qv::ai
