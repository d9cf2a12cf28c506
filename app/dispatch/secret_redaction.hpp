// Secrets the process has held (API keys, tokens, AWS credentials) kept out
// of every text that leaves it: command answers and errors, channel items,
// task-failure lines, conversation exports. A secret is remembered for the
// rest of the process, so a key replaced earlier in the session is still
// found. Each is found in every form a peer or a writer may give it: as
// written, JSON-escaped (`\uXXXX`, `\/`, also with doubled backslashes) and
// percent-encoded (also twice), mixed within one occurrence.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"

namespace qv {

inline constexpr std::string_view kRedactedSecret = "<redacted-key>";
// Shorter texts are too likely to occur by chance.
inline constexpr std::size_t kMinRedactedSecretBytes = 8;

// Remembers `secret` (ignored when shorter than the minimum).
void remember_secret(std::string_view secret);
bool any_secret_remembered();

// Replaces every occurrence of each secret (of the minimum length or more)
// in any of its forms with kRedactedSecret; gives the number replaced.
std::size_t redact_secret_forms(std::string& text, const std::vector<std::string_view>& secrets);

// The same with every remembered secret.
std::size_t redact_remembered_secrets(std::string& text);
// Every text value and object key of `value`, at any depth.
void redact_remembered_secrets(Json& value);

}  // namespace qv
