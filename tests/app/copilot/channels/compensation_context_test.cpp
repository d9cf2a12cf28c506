/*
 * Checks how the channel list and the matrix values of a workspace context are judged together.
 * check_compensation_context either finds no compensation, hands back the matrix unchanged, or
 * gives an error text, and each case fixes which of the three applies.
 */
#include "app/copilot/channels/compensation_context.hpp"

#include <gtest/gtest.h>

namespace qv::ai {
namespace {

TEST(CompensationContextCheck, NoneMatrixOrTheWordsOfTheFault) {
  using Names = std::optional<std::vector<std::string>>;
  using Values = std::optional<std::vector<double>>;
  const std::string incomplete =
      "the compensation context is incomplete (channels without values or values without channels), so it is "
      "unclear whether compensation is applied";
  auto malformed = [](const char* counts) {
    return std::string("the applied compensation matrix is malformed (") + counts +
           "), so no compensated values can be computed";
  };
  struct Case {
    Names channels;
    Values values;
    bool compensated;
    std::optional<std::string> error;
  };
  // Two absent or two empty lists mean no compensation. One list without the other is incomplete,
  // even if the one present is empty. Otherwise n channels need n * n values: 2 channels take 4,
  // so 3 or 0 values are malformed, as is 1 value for 0 channels.
  for (const Case& k : {
           Case{std::nullopt, std::nullopt, false, std::nullopt},
           Case{Names{std::vector<std::string>{}}, Values{std::vector<double>{}}, false, std::nullopt},
           Case{Names{{"FITC-A", "PE-A"}}, std::nullopt, false, incomplete},
           Case{std::nullopt, Values{{1.0}}, false, incomplete},
           Case{Names{std::vector<std::string>{}}, std::nullopt, false, incomplete},
           Case{Names{{"FITC-A", "PE-A"}}, Values{{1, 0.1, 0.2}}, false, malformed("3 values for 2 channels")},
           Case{Names{{"FITC-A", "PE-A"}}, Values{std::vector<double>{}}, false, malformed("0 values for 2 channels")},
           Case{Names{std::vector<std::string>{}}, Values{{1.0}}, false, malformed("1 values for 0 channels")},
           Case{Names{{"FITC-A", "PE-A"}}, Values{{1, 0.1, 0.2, 1}}, true, std::nullopt},
       }) {
    WorkspaceContext c;
    c.spillover_channels = k.channels;
    c.spillover_values = k.values;
    CompensationCheck r = check_compensation_context(c);
    EXPECT_EQ(r.error, k.error);
    EXPECT_EQ(r.compensation.has_value(), k.compensated);
    // The optionals of the case are dereferenced only here, where a matrix came back and both
    // lists must have been present.
    if (r.compensation) {
      EXPECT_EQ(r.compensation->channels, *k.channels);
      EXPECT_EQ(r.compensation->values, *k.values);
    }
  }
}

}  // namespace
}  // namespace qv::ai
