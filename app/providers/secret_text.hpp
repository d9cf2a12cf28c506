// A text that holds a secret (an API key, an AWS credential). Its bytes are
// overwritten before the memory is released or the value replaced, in copies
// and moved-from objects too. It has no JSON writer and no stream output, so a
// secret cannot end up in a reply, a file or a log line by accident.
#pragma once

#include <string>
#include <string_view>

namespace qv::ai {

// Overwrites every byte of the string's buffer, then empties it.
void cleanse_string(std::string& s) noexcept;

class SecretText {
 public:
  SecretText() = default;
  // Remembered process-wide, so no text that leaves the process carries it
  // (app/dispatch/secret_redaction.hpp).
  explicit SecretText(std::string_view text);
  SecretText(const SecretText& o) : text_(o.text_) {}
  SecretText(SecretText&& o) noexcept : text_(o.text_) { cleanse_string(o.text_); }
  SecretText& operator=(const SecretText& o) {
    if (this != &o) {
      cleanse_string(text_);
      text_ = o.text_;
    }
    return *this;
  }
  SecretText& operator=(SecretText&& o) noexcept {
    if (this != &o) {
      cleanse_string(text_);
      text_ = o.text_;
      cleanse_string(o.text_);
    }
    return *this;
  }
  ~SecretText() { cleanse_string(text_); }

  // The secret itself, for the one place that must send or store it.
  std::string_view reveal() const noexcept { return text_; }
  bool empty() const noexcept { return text_.empty(); }
  // Empty, or only white space.
  bool blank() const noexcept;

 private:
  std::string text_;
};

}  // namespace qv::ai
