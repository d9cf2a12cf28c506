/*
 * Cuts network bytes into lines, gathers the lines into events and hands each event to a handler
 * as a list of views. Control runs from feed, which finds line ends and joins lines split between
 * pieces, to end_line, which collects lines until a blank one, and on to dispatch, which repairs
 * the encoding and calls the handler. The views point into the input or into buffers that are
 * cleared or reused afterwards, so a handler must copy what it keeps.
 */
#include "core/ai/stream/event_stream.hpp"

#include <cstring>

#include "core/fcs/text_util.hpp"

namespace qv::ai {

namespace {

std::size_t find_line_end(std::string_view s, std::size_t from) {
  const char* b = s.data() + from;
  const std::size_t len = s.size() - from;
  const char* lf = static_cast<const char*>(std::memchr(b, '\n', len));
  const std::size_t lim = lf ? static_cast<std::size_t>(lf - b) : len;
  // Searching only up to the '\n' keeps the nearer line end: "ab\ncd\r" gives 2, not 5.
  if (const char* cr = static_cast<const char*>(std::memchr(b, '\r', lim))) return from + (cr - b);
  return lf ? from + lim : std::string_view::npos;
}

}  // namespace

void EventStreamReader::check_limit(std::size_t extra) const {
  if (partial_.size() + event_.size() + extra > max_) {
    throw EventTooLong("an event of the stream is longer than " + std::to_string(max_ >> 20) + " MiB");
  }
}

bool EventStreamReader::feed(std::string_view bytes, const Handler& on_event) {
  if (stopped_) return false;
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  // A '\n' here is the second half of a "\r\n" split between pieces; left in, it would read as a
  // blank line and end the event early. An empty piece leaves the flag set.
  if (skip_lf_ && n > 0) {
    if (bytes[0] == '\n') i = 1;
    skip_lf_ = false;
  }
  while (i < n) {
    std::size_t j = find_line_end(bytes, i);
    if (j == std::string_view::npos) {
      check_limit(n - i);
      partial_.append(bytes.substr(i));
      return true;
    }
    std::string_view piece = bytes.substr(i, j - i);
    bool go_on;
    if (partial_.empty()) {
      go_on = end_line(piece, on_event);
    } else {
      check_limit(piece.size());
      partial_.append(piece);
      go_on = end_line(partial_, on_event);
    }
    partial_.clear();
    i = j + 1;
    if (bytes[j] == '\r') {
      if (i < n) {
        if (bytes[i] == '\n') ++i;
      } else {
        skip_lf_ = true;
      }
    }
    if (!go_on) {
      stopped_ = true;
      return false;
    }
  }
  return true;
}

bool EventStreamReader::end_line(std::string_view line, const Handler& on_event) {
  if (mode_ == Mode::Lines) return dispatch(line, on_event);
  if (!line.empty()) {
    if (event_.size() + line.size() + 1 > max_) check_limit(max_);
    event_.append(line);
    event_.push_back('\n');
    return true;
  }
  if (event_.empty()) return true;
  // Without the last '\n', "a\nb\n" splits into two lines instead of two and an empty third.
  event_.pop_back();
  bool go_on = dispatch(event_, on_event);
  event_.clear();
  return go_on;
}

bool EventStreamReader::dispatch(std::string_view text, const Handler& on_event) {
  if (!fcs_text::valid_utf8(text)) {
    // The repaired text lives in a member because lines_ holds views into it during the handler
    // call.
    decoded_ = fcs_text::lossy_utf8(text);
    text = decoded_;
  }
  lines_.clear();
  if (mode_ == Mode::Lines) {
    lines_.push_back(text);
  } else {
    std::size_t start = 0;
    for (;;) {
      std::size_t nl = text.find('\n', start);
      lines_.push_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
      if (nl == std::string_view::npos) break;
      start = nl + 1;
    }
  }
  return on_event(std::span<const std::string_view>(lines_));
}

}  // namespace qv::ai
