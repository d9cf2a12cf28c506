#include "core/log_line.hpp"

#include <atomic>
#include <cstdio>

namespace qv {

namespace {
std::atomic<LogFilter> g_filter{nullptr};
}

void set_log_filter(LogFilter filter) noexcept { g_filter.store(filter); }

void log_line(std::string text) noexcept {
  try {
    if (LogFilter f = g_filter.load()) f(text);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  } catch (...) {
    // Out of memory while logging: the line is dropped rather than written unfiltered.
  }
}

}  // namespace qv
