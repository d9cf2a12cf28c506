/*
 * Pins the exact wording of error messages: the line written to standard error when an exception
 * is swallowed, and the texts for a parameter index out of range.
 */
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
    // Lambdas without captures convert to a plain function pointer.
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
    // Capturing starts before the throw and ends with GetCapturedStderr, so each case sees its own
    // output alone.
    testing::internal::CaptureStderr();
    try {
      c.raise();
    } catch (...) {
      // Called inside the handler, where the exception is still current; it is not passed as an
      // argument.
      report_ignored_exception("the sweep");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.want);
  }
}

TEST(ParameterIndexOutOfRange, TheCommandsTexts) {
  EXPECT_EQ(parameter_index_out_of_range(12), "Parameter index 12 out of range");
  EXPECT_EQ(parameter_index_out_of_range(12, 10), "Parameter index 12 out of range (this file has 10 parameters, 0-9)");
  // The last index is the count less one, but a count of 0 shows 0.
  EXPECT_EQ(parameter_index_out_of_range(0, 0), "Parameter index 0 out of range (this file has 0 parameters, 0-0)");
  EXPECT_EQ(axis_parameter_index_out_of_range("Y", 7), "Y parameter index 7 out of range");
  EXPECT_EQ(CoreError::invalid_parameter_index(7).display(), "Invalid parameter index: 7");
}

}  // namespace
}  // namespace qv
