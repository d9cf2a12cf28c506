#include "core/error.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace qv {
namespace {

// What a catch (...) lets go of still reaches standard error, whatever was thrown.
TEST(ReportIgnoredException, NamesWhatFailedAndWhy) {
  struct Case {
    const char* name;
    void (*raise)();
    std::string want;
  };
  const Case cases[] = {
      {"a standard exception", [] { throw std::runtime_error("disk full"); },
       "[quarivent] the sweep failed; ignored: disk full\n"},
      {"a core error", [] { throw CoreError::io("no such file"); },
       "[quarivent] the sweep failed; ignored: I/O error: no such file\n"},
      {"something else", [] { throw 42; }, "[quarivent] the sweep failed; ignored: an exception of unknown type\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    try {
      c.raise();
    } catch (...) {
      report_ignored_exception("the sweep");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.want);
  }
}

}  // namespace
}  // namespace qv
