// One line of the process's log (standard error). Every line passes the
// filter the application installs, which keeps secrets the process holds out
// of the log, whatever a peer echoed into the text.
#pragma once

#include <string>

namespace qv {

using LogFilter = void (*)(std::string& text);

// Replaces the filter (null: none); lines already written are not revisited.
void set_log_filter(LogFilter filter) noexcept;

// Writes `text` and a newline as one write, after the filter. Never throws.
void log_line(std::string text) noexcept;

}  // namespace qv
