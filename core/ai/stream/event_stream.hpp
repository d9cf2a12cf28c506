// The one reader of the providers' event streams. Lines end at "\r\n", "\n"
// or "\r", wherever the network cut the bytes; an event is the lines up to a
// blank line (or, for line-wise streams, every line alone). Each line is
// decoded as UTF-8 whole, so a character split between network pieces stays
// one character and only invalid bytes become U+FFFD. Only the unfinished
// tail is kept, so memory is bounded by the longest event.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv::ai {

// An unfinished event grew past the reader's limit.
struct EventTooLong : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class EventStreamReader {
 public:
  enum class Mode { Events, Lines };
  static constexpr std::size_t kMaxEventBytes = std::size_t{16} << 20;
  // Gets the lines of one event (valid UTF-8, line ends removed); false stops reading.
  using Handler = std::function<bool(std::span<const std::string_view> lines)>;

  explicit EventStreamReader(Mode mode, std::size_t max_event_bytes = kMaxEventBytes)
      : mode_(mode), max_(max_event_bytes) {}

  // Reads one network piece. False once a handler stopped the reading (later
  // pieces are ignored). Throws EventTooLong.
  bool feed(std::string_view bytes, const Handler& on_event);
  bool stopped() const { return stopped_; }
  // Bytes held for the unfinished event.
  std::size_t buffered() const { return partial_.size() + event_.size(); }

 private:
  bool end_line(std::string_view line, const Handler& on_event);
  bool dispatch(std::string_view text, const Handler& on_event);
  void check_limit(std::size_t extra) const;

  Mode mode_;
  std::size_t max_;
  std::string partial_;  // the unfinished line
  std::string event_;    // finished lines of the unfinished event, each ended by '\n'
  std::string decoded_;
  std::vector<std::string_view> lines_;
  bool skip_lf_ = false;  // the last byte was '\r'
  bool stopped_ = false;
};

}  // namespace qv::ai
