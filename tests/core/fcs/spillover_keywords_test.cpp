/*
 * Checks how a compensation matrix is found among a file's keywords and what is reported when one
 * cannot be used. Each case passes a keyword map and the same three parameters to
 * read_spillover_keywords, which gives back an optional matrix and a list of warnings. $SPILLOVER
 * is preferred to $SPILL, a keyword that cannot be read gives way to the next, and $COMP is at
 * most reported. The warnings are then turned into text or JSON and compared whole.
 */
#include <gtest/gtest.h>

#include "core/fcs/reader.hpp"

namespace qv {
namespace {

// Only the first parameter has a second name, so "FL1-A" and "CD3" mean the same channel. That is
// why a matrix listing both is refused as naming a channel twice.
std::vector<FcsParameter> params() {
  return build_parameters({{"$P1N", "FL1-A"}, {"$P1S", "CD3"}, {"$P2N", "FL2-A"}, {"$P3N", "FSC-A"}}, 3);
}

TEST(FileSpillover, KeywordsProblemsAndTheirMessages) {
  struct Case {
    KeywordMap kw;
    std::vector<std::string> channels;  // empty: no matrix
    std::vector<std::string> messages;
  } cases[] = {
      {{{"$SPILLOVER", "2,FL1-A, FL2-A,1, 0.1,0.05,1"}}, {"FL1-A", "FL2-A"}, {}},
      {{{"$SPILLOVER", "2,fl2-a,cd3,1,0,0,1"}}, {"fl2-a", "cd3"}, {}},
      {{{"$SPILLOVER", "0"}}, {}, {}},
      {{{"$SPILLOVER", "3,FL1-A,FL2-A,FSC-A,1,0,0,0,1,0,0,0"}},
       {},
       {"Spillover matrix in this file ($SPILLOVER) could not be read: it declares 3 channels, which needs 13 "
        "entries, but has 12; compensation not applied"}},
      {{{"$SPILLOVER", "x,FL1-A"}, {"$SPILL", "1,FL2-A,1"}},
       {"FL2-A"},
       {"Spillover matrix in this file ($SPILLOVER) could not be read: the channel count \"x\" is not a whole "
        "number; using $SPILL instead"}},
      {{{"$SPILL", "1,FL1-A,NaN"}, {"SPILL", "1,FL1-A,inf"}},
       {},
       {"Spillover matrix in this file ($SPILL) could not be read: the coefficient \"NaN\" is not a number; "
        "compensation not applied",
        "Spillover matrix in this file (SPILL) could not be read: the coefficient \"inf\" is not a number; "
        "compensation not applied"}},
      {{{"$SPILLOVER", "1,FL9-A,1"}},
       {},
       {"Spillover matrix in this file ($SPILLOVER) could not be read: channel \"FL9-A\" is not a parameter of "
        "this file; compensation not applied"}},
      {{{"$SPILLOVER", "2,FL1-A,CD3,1,0,0,1"}},
       {},
       {"Spillover matrix in this file ($SPILLOVER) could not be read: channel \"CD3\" is listed twice; "
        "compensation not applied"}},
      {{{"$COMP", "2,1,0.2,0,1"}},
       {},
       {"This file stores its compensation only in the legacy $COMP keyword, which is not supported; "
        "compensation not applied"}},
      {{{"$COMP", "2,FL1-A,FL2-A,5,0,0,7"}}, {}, {}},  // identity-like: nothing changes
      {{{"$COMP", "0"}}, {}, {}},
      {{{"$COMP", "2,1,0.2,0,1"}, {"$SPILLOVER", "1,FL1-A,1"}}, {"FL1-A"}, {}},
  };
  // A matrix of n channels needs 1 + n + n*n entries, so 3 channels need 13. Names match
  // regardless of case and by either name of a parameter, yet the result keeps the keyword's
  // spelling, as in "fl2-a" and "cd3". A count of 0 means no matrix and gives no warning.
  for (const auto& c : cases) {
    auto r = read_spillover_keywords(c.kw, params());
    SCOPED_TRACE(c.kw.begin()->second);
    if (c.channels.empty()) {
      EXPECT_FALSE(r.spillover);
    } else {
      // An assertion that stops the test, because the lines below dereference the optional matrix.
      ASSERT_TRUE(r.spillover);
      EXPECT_EQ(r.spillover->channels, c.channels);
      EXPECT_EQ(r.spillover->values.size(), c.channels.size() * c.channels.size());
    }
    std::vector<std::string> got;
    for (const auto& w : r.warnings) got.push_back(fcs_warning_message(w));
    // The order matters as well as the text: when both $SPILL and SPILL fail, their messages come
    // in the order in which they were tried.
    EXPECT_EQ(got, c.messages);
  }
  auto r = read_spillover_keywords({{"$SPILLOVER", "2,FL1-A,FL2-A,1,0.1,0.05,1"}}, params());
  // The coefficients stay in the order of the keyword, row after row, with 0.1 before 0.05; a
  // transposed matrix would fail.
  EXPECT_EQ(r.spillover->values, (std::vector<double>{1, 0.1, 0.05, 1}));
}

TEST(FileSpillover, WarningJsonCarriesTheProblemFieldsInOrder) {
  auto r = read_spillover_keywords({{"$SPILLOVER", "3,a"}, {"$SPILL", "1,FL1-A,1"}}, params());
  // "3,a" has 2 entries where 13 are needed, and $SPILL is good, so there is one warning and it
  // names the replacement.
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_EQ(dump_json(fcs_warning_json(r.warnings[0])),
            R"({"kind":"spillover_unreadable","keyword":"$SPILLOVER","problem":{"kind":"wrong_entry_count","n":3,)"
            R"("expected":13,"actual":2},"used_instead":"$SPILL","message":"Spillover matrix in this file )"
            R"(($SPILLOVER) could not be read: it declares 3 channels, which needs 13 entries, but has 2; using )"
            R"($SPILL instead"})");
  // A channel count whose table would not fit 64 bits saturates.
  auto big = read_spillover_keywords({{"$SPILLOVER", "18446744073709551615,a"}}, params());
  // For this count 1 + n + n*n would wrap round to 1 in 64 bits, which could pass for a plausible
  // size; the largest value is reported instead.
  EXPECT_EQ(big.warnings[0].problem.expected, UINT64_MAX);
}

}  // namespace
}  // namespace qv
