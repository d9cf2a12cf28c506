/*
 * Checks how channel names and a gate's name decide whether the gate is a singlet gate.
 * split_pulse_suffix takes a name apart into detector and pulse letter; check_singlet_name and
 * pulse_pair_axis then judge the gate arguments against the same channel list. One gives the index
 * pair, the other which axis holds area and which height.
 */
#include "app/copilot/channels/singlet_names.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qv::ai {
namespace {

using proposer::PulsePairOrientation;

TEST(SingletNames, PulseSuffixReadsOnlyTheLastSeparator) {
  struct Case {
    const char* name;
    std::optional<PulseSuffix> split;
  };
  // The detector comes back in lower case and trimmed, Unicode spaces included, and the suffix as
  // one capital letter. Only a single letter or the full word counts, so "Ar" fails. A dot does
  // not separate, and a name with nothing before or after the separator has no suffix.
  for (const Case& k : {
           Case{"FSC-A", PulseSuffix{"fsc", 'A'}},
           Case{"  SSC_Height \t", PulseSuffix{"ssc", 'H'}},
           Case{"FL1 W", PulseSuffix{"fl1", 'W'}},
           Case{"CD4-PE-A", PulseSuffix{"cd4-pe", 'A'}},
           Case{"FSC  AREA", PulseSuffix{"fsc", 'A'}},
           Case{"FSC - AREA", PulseSuffix{"fsc -", 'A'}},  // the "-" is not the last separator
           Case{"\u00a0FSC-width\u2003", PulseSuffix{"fsc", 'W'}},
           Case{"FSC-A-2", std::nullopt},
           Case{"FSC-", std::nullopt},
           Case{"-A", std::nullopt},
           Case{" -A", std::nullopt},
           Case{"FSC", std::nullopt},
           Case{"Time", std::nullopt},
           Case{"FSC.A", std::nullopt},
           Case{"FSC-Ar", std::nullopt},
           Case{"", std::nullopt},
       }) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(split_pulse_suffix(k.name), k.split);
  }
}

std::vector<ChannelLabel> channels() {
  return {{"FSC-A", ""}, {"FSC-H", ""}, {"SSC-H", ""}, {"FSC-W", ""}, {"Time", ""}};
}

// The indices are taken as Json so that cases can pass strings, fractions and negative numbers.
Json gate(const char* name, Json x, Json y) {
  return Json{{"name", name}, {"x_parameter_index", std::move(x)}, {"y_parameter_index", std::move(y)}};
}

TEST(SingletNames, SingletNameNeedsOneDetectorWithTwoPulseMeasures) {
  const auto ch = channels();
  using Pair = std::optional<std::pair<std::size_t, std::size_t>>;
  struct Case {
    Json args;
    Pair pair;
    PulsePairOrientation axis;
  };
  const Pair none;
  // The pair keeps the order of the axes, so 1, 0 stays {1, 0}. Height with width is a valid pair
  // but has no area axis, so only the orientation is refused. 1.0 is rejected although it is a
  // whole number, and an array instead of an object gives no pair.
  for (const Case& k : {
           Case{gate("Singlets", 0, 1), Pair{{0, 1}}, PulsePairOrientation::XAreaYHeight},
           Case{gate("FSC singlets", 1, 0), Pair{{1, 0}}, PulsePairOrientation::XHeightYArea},
           Case{gate("SINGLET cells", 0, 1), Pair{{0, 1}}, PulsePairOrientation::XAreaYHeight},
           Case{gate("Lymphocytes", 0, 1), none, PulsePairOrientation::NotAPulsePair},
           Case{gate("Singlets", 0, 2), none, PulsePairOrientation::NotAPulsePair},          // different detectors
           Case{gate("Singlets", 0, 0), none, PulsePairOrientation::NotAPulsePair},          // same letter
           Case{gate("Singlets", 1, 3), Pair{{1, 3}}, PulsePairOrientation::NotAPulsePair},  // height/width
           Case{gate("Singlets", 0, 4), none, PulsePairOrientation::NotAPulsePair},
           Case{gate("Singlets", 0, 5), none, PulsePairOrientation::NotAPulsePair},  // out of range
           Case{gate("Singlets", parse_json("1.0"), 0), none, PulsePairOrientation::NotAPulsePair},
           Case{gate("Singlets", "0", 1), none, PulsePairOrientation::NotAPulsePair},
           Case{gate("Singlets", std::int64_t{-1}, 1), none, PulsePairOrientation::NotAPulsePair},
           Case{Json{{"x_parameter_index", 0}, {"y_parameter_index", 1}}, none, PulsePairOrientation::NotAPulsePair},
           Case{Json{{"name", 7}, {"x_parameter_index", 0}, {"y_parameter_index", 1}}, none,
                PulsePairOrientation::NotAPulsePair},
           Case{parse_json("[\"Singlets\"]"), none, PulsePairOrientation::NotAPulsePair},
       }) {
    SCOPED_TRACE(k.args.dump());
    EXPECT_EQ(check_singlet_name(k.args, ch), k.pair);
    EXPECT_EQ(pulse_pair_axis(k.args, ch), k.axis);
  }
}

}  // namespace
}  // namespace qv::ai
