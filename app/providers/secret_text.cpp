#include "app/providers/secret_text.hpp"

#include <openssl/crypto.h>

#include "app/dispatch/secret_redaction.hpp"

namespace qv::ai {

void cleanse_string(std::string& s) noexcept {
  // The whole buffer: a shorter text may have left an older secret behind it.
  if (s.capacity() > 0) OPENSSL_cleanse(s.data(), s.capacity());
  s.clear();
}

SecretText::SecretText(std::string_view text) : text_(text) { remember_secret(text_); }

bool SecretText::blank() const noexcept {
  for (char c : text_) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') return false;
  }
  return true;
}

}  // namespace qv::ai
