// The committed record of what the application reads for each channel of the
// real files (tests/data/px9/reference/real_channels.json): evaluate.py takes
// its identities from it, so a matcher change that moves them must show here
// rather than leave the Python figures reading other identities.
#include "tools/px9_eval/channel_identities.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/fcs/reader.hpp"
#include "tests/support/test_env.hpp"
#include "tools/px9_eval/truth_labels.hpp"

namespace qv::px9eval {
namespace {

// A missing channel prints as "(no channel)", while a channel without a token prints as, say,
// "FL9-A -> null (unresolved)", so the two stay apart in the failure text.
std::string describe(const std::optional<ChannelIdentity>& c) {
  if (!c) return "(no channel)";
  return c->channel + " -> " + c->token.value_or("null") + " (" + c->kind + ")";
}

TEST(Px9EvalChannelIdentities, RealFilesReadAsTheCommittedRecordSays) {
  QV_REQUIRE_SHARED_DATA(data);
  const ChannelIdentityRecord record =
      parse_channel_identities(test::read_file(test::fixture("px9/reference/real_channels.json")));

  // evaluate.py scores each recorded file against its reference gates.
  const ReferenceGates gates =
      parse_reference_gates(test::read_file(test::fixture("px9/reference/reference_gates.json")));
  // Comparing the two key sets catches a file missing from either document; the loop below walks
  // the record alone and would pass over a file that has only gates.
  std::set<std::string> recorded, gated;
  for (const FileIdentities& f : record.files) recorded.insert(f.key);
  for (const auto& [key, pops] : gates) gated.insert(key);
  EXPECT_EQ(recorded, gated) << "real_channels.json and reference_gates.json name different files";

  for (const FileIdentities& want : record.files) {
    SCOPED_TRACE(want.key);
    const std::vector<ChannelIdentity> now = channel_identities(read_fcs_file((data / want.key).string()));
    std::ostringstream diff;
    // Runs to the longer of the two lists, so added or dropped channels show as well. With three
    // channels read now and two recorded, the third pass leaves b empty and reports "parameter 3:
    // recorded (no channel)".
    for (std::size_t i = 0; i < std::max(now.size(), want.channels.size()); ++i) {
      std::optional<ChannelIdentity> a, b;
      if (i < now.size()) a = now[i];
      if (i < want.channels.size()) b = want.channels[i];
      if (a != b) diff << "\n  parameter " << i + 1 << ": recorded " << describe(b) << ", read now " << describe(a);
    }
    // The differences of a file are gathered into one message, and EXPECT lets the remaining files
    // be compared after a failure.
    EXPECT_TRUE(diff.str().empty())
        << "the application now reads this file's channels differently from "
           "tests/data/px9/reference/real_channels.json:"
        << diff.str() << "\nIf the change is meant, rerun from the project folder and commit the record:\n  "
        << record.command;
  }
}

TEST(Px9EvalChannelIdentities, RecordRoundTripsAndRefusesMalformedDocuments) {
  // Covers a null token and a file without channels. The keys are not in alphabetical order, so
  // the comparison by index below also requires that the order of files survives the text.
  const std::vector<FileIdentities> files = {
      {"fcs/a.fcs", {{"FSC-A", "FSC-A", "scatter"}, {"FL9-A", std::nullopt, "unresolved"}}},
      {"b/c d.fcs", {}},
  };
  const ChannelIdentityRecord back = parse_channel_identities(channel_identities_text("remake it", files));
  EXPECT_EQ(back.command, "remake it");
  ASSERT_EQ(back.files.size(), files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(back.files[i].key, files[i].key);
    EXPECT_EQ(back.files[i].channels, files[i].channels);
  }
  EXPECT_EQ(parse_channel_identities(channel_identities_text("x", {})).files.size(), 0u);

  // The fifth entry leaves "token" out and must be refused, although an explicit null is accepted
  // above: absence is an error, not another way to say unresolved.
  const char* bad[] = {
      R"({"files": {}})",
      R"({"command": "x"})",
      R"({"command": "x", "files": []})",
      R"({"command": "x", "files": {"a.fcs": {}}})",
      R"({"command": "x", "files": {"a.fcs": [{"channel": "A", "kind": "marker"}]}})",
      R"({"command": "x", "files": {"a.fcs": [{"channel": "A", "token": 3, "kind": "marker"}]}})",
      R"({"command": "x", "files": {"a.fcs": [{"token": null, "kind": "marker"}]}})",
      R"({"command": "x", "files": {"a.fcs": ["A"]}})",
  };
  for (const char* text : bad) EXPECT_THROW(parse_channel_identities(text), JsonError) << text;
}

TEST(Px9EvalChannelIdentities, KeysAreRelativeToTheDataFolder) {
  test::TempDir dir;
  const auto data = dir / "data";
  EXPECT_EQ(data_relative_key(data / "fcs" / "mass" / "x.fcs", data), "fcs/mass/x.fcs");
  EXPECT_EQ(data_relative_key(data / "fcs" / ".." / "y.fcs", data), "y.fcs");
  // "data2" begins with the same characters as "data" but is a sibling, so a plain string prefix
  // test would wrongly accept it. The data folder itself is refused too, as it names no file
  // inside.
  for (const auto& outside : {dir / "data2" / "x.fcs", dir / "x.fcs", data})
    EXPECT_THROW(data_relative_key(outside, data), std::runtime_error) << outside;
}

}  // namespace
}  // namespace qv::px9eval
