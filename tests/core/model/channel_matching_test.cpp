// A file's channels as PX-9 sees them: records, name tests, the model-token
// lookup and its refusal, unreadable labels and population coverage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fcs/reader.hpp"
#include "core/markers/vocabulary.hpp"
#include "core/model/bundle.hpp"
#include "core/model/preprocess.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

const MarkerVocabulary& vocab() {
  const VocabularyLoad& l = marker_vocabulary();
  // A non-fatal check, because the ASSERT macros return void and cannot be used in a function that
  // returns a value.
  EXPECT_TRUE(l.ok()) << l.error;
  return *l.vocabulary;
}

const Manifest& manifest() { return px9_bundle().bundle->manifest; }

// Leaving pns out means the file has no $PnS for the parameter, while an empty string means it is
// present but blank; the tests below use both. With log set, the amplification covers 4 decades.
FcsParameter param(std::string pnn, std::optional<std::string> pns = std::nullopt, bool log = false) {
  FcsParameter p;
  p.short_name = std::move(pnn);
  p.long_name = std::move(pns);
  if (log) p.amplification = Amplification{4.0, 1.0};
  return p;
}

TEST(Px9ChannelNames, ScatterAndTimeTests) {
  struct Case {
    const char* name;
    bool scatter;
    bool time;
  };
  // Scatter names match by their beginning, in either case: "FSC1" passes, but "xSSC" and the bare
  // "FS" do not. Time must be the whole name, so "TIME-MSW" and even "TIME " with a trailing space
  // are refused.
  const Case cases[] = {
      {"fsc-a", true, false},     {"SSC Height", true, false}, {"FSC1", true, false}, {"FS", false, false},
      {"SS", false, false},       {"xSSC", false, false},      {"time", false, true}, {"Time", false, true},
      {"TIME-MSW", false, false}, {"TIME ", false, false},     {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_scatter_channel_name(c.name), c.scatter) << c.name;
    EXPECT_EQ(is_time_channel_name(c.name), c.time) << c.name;
  }
  // Technical channels such as time, and unresolved ones, are kept from the model; viability and
  // dump channels are not.
  const std::pair<IdentityKind, bool> kinds[] = {{IdentityKind::Marker, true},     {IdentityKind::Scatter, true},
                                                 {IdentityKind::Technical, false}, {IdentityKind::Viability, true},
                                                 {IdentityKind::Dump, true},       {IdentityKind::Unresolved, false}};
  for (const auto& [k, yes] : kinds) EXPECT_EQ(is_tokenizable_kind(k), yes) << static_cast<int>(k);
}

TEST(Px9Channels, OneRecordPerParameter) {
  const std::vector<FcsParameter> params{
      param("FSC-A"),
      param("SSC-A", std::string("")),
      param("FL1-A", std::string("CD3 FITC")),
      param("CD4", std::string("")),
      param("Time"),
      param("FL7-A", std::string("  QX17 BV605 ")),
      param("FL8-LOG", std::string("CD8"), true),
      param("FSC-Width", std::string("")),
  };
  const std::vector<PanelChannel> ch = build_panel_channels(params, vocab());
  // Fatal on mismatch, as the checks below index the records. Channels that could not be
  // identified still get a record, which keeps positions equal to parameter positions.
  ASSERT_EQ(ch.size(), params.size());
  for (std::size_t i = 0; i < ch.size(); ++i) {
    EXPECT_EQ(ch[i].id, "c" + std::to_string(i));
    EXPECT_EQ(ch[i].index, i);
    // Building the records leaves both scales unset.
    EXPECT_FALSE(ch[i].percentile_scale || ch[i].asinh_scale) << i;
  }
  EXPECT_EQ(ch[0].token, "FSC-A");
  EXPECT_EQ(ch[0].transform, "linear-pctl");
  EXPECT_EQ(ch[0].kind, IdentityKind::Scatter);
  EXPECT_EQ(ch[1].label, "");
  EXPECT_EQ(ch[2].token, "CD3");
  EXPECT_EQ(ch[2].source, "PnS");
  EXPECT_EQ(ch[2].transform, "asinh-data");
  EXPECT_TRUE(ch[2].tokenizable);
  // An empty $PnS: resolved from the short name alone.
  EXPECT_EQ(ch[3].token, "CD4");
  EXPECT_EQ(ch[3].source, "PnN");
  EXPECT_EQ(ch[3].label, "");
  // Time has an identity but the model never reads it.
  EXPECT_EQ(ch[4].transform, "raw");
  EXPECT_EQ(ch[4].kind, IdentityKind::Technical);
  EXPECT_TRUE(ch[4].token.has_value());
  EXPECT_FALSE(ch[4].tokenizable);
  EXPECT_EQ(ch[5].kind, IdentityKind::Unresolved);
  EXPECT_FALSE(ch[5].token);
  // A channel without an identity still gets the transform of a stained channel.
  EXPECT_EQ(ch[5].transform, "asinh-data");
  EXPECT_EQ(ch[6].amplification, "log");
  ASSERT_TRUE(ch[6].log_amplification);
  EXPECT_EQ(ch[6].log_amplification->decades, 4.0);
  EXPECT_EQ(ch[0].amplification, "linear");
  // Scatter by name whatever the vocabulary made of it.
  EXPECT_EQ(ch[7].transform, "linear-pctl");
}

// Builds records directly, without the vocabulary, so a test can use tokens the model lacks. An
// empty string leaves the token unset, and "DUMP" gets its own kind while the rest count as
// markers, "FSC-A" included. Ids count from 0 and names from 1, as in "c0" and "P1".
std::vector<PanelChannel> with_tokens(const std::vector<std::string>& tokens) {
  std::vector<PanelChannel> out;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    PanelChannel ch;
    ch.id = "c" + std::to_string(i);
    ch.name = "P" + std::to_string(i + 1);
    ch.index = i;
    if (!tokens[i].empty()) ch.token = tokens[i];
    ch.kind = tokens[i] == "DUMP" ? IdentityKind::Dump : IdentityKind::Marker;
    ch.tokenizable = true;
    ch.amplification = "linear";
    out.push_back(std::move(ch));
  }
  return out;
}

// Returns pointers into `chans`, which must outlive the result and must not be resized meanwhile.
std::vector<const PanelChannel*> refs(const std::vector<PanelChannel>& chans) {
  std::vector<const PanelChannel*> out;
  for (const PanelChannel& c : chans) out.push_back(&c);
  return out;
}

TEST(Px9ModelTokens, FoundAndMissingInKeptOrder) {
  const auto chans = with_tokens({"GZMB", "CD3", "FSC-A", "IL4", "DUMP", "VIABILITY"});
  const ModelTokens t = lookup_model_tokens(refs(chans), manifest());
  EXPECT_FALSE(t.refusal);
  EXPECT_EQ(t.read, (std::vector<std::string>{"CD3", "FSC-A", "DUMP", "VIABILITY"}));
  EXPECT_EQ(t.no_embedding, (std::vector<std::string>{"GZMB", "IL4"}));
  // Positions in the list passed in, not in the shorter list of matches: GZMB at 0 and IL4 at 3
  // are left out. The token ids run parallel to these positions, so CD3 at position 1 pairs with
  // id 18.
  EXPECT_EQ(t.found, (std::vector<std::size_t>{1, 2, 4, 5}));
  EXPECT_EQ(t.token_ids, (std::vector<std::uint64_t>{18, 39, 36, 56}));
}

TEST(Px9ModelTokens, NothingKnownRefusesWithTheKeptCount) {
  const auto chans = with_tokens({"GZMB", "IL4", "IL17"});
  // One known token is enough to avoid a refusal, as the test above shows; here none of the three
  // is known. The 3 in the message counts the channels passed in.
  const ModelTokens t = lookup_model_tokens(refs(chans), manifest());
  ASSERT_TRUE(t.refusal);
  EXPECT_EQ(*t.refusal,
            "None of this panel's 3 resolved channels correspond to markers the model knows, so it cannot read this "
            "file at all. Unreadable: GZMB, IL4, IL17.");
  // Case matters.
  EXPECT_TRUE(lookup_model_tokens(refs(with_tokens({"cd3"})), manifest()).refusal);
}

TEST(Px9Channels, UnreadableLabels) {
  // Only the first parameter should be listed. A blank label and a missing one give the user
  // nothing to recognise, CD3 is resolved, and time is technical. The listed label is trimmed and
  // followed by the short name in parentheses.
  const std::vector<FcsParameter> params{
      param("FL7-A", std::string("  QX17 BV605 ")),
      param("FL8-A", std::string("   ")),
      param("FL9-A"),
      param("FL1-A", std::string("CD3")),
      param("Time"),
  };
  auto with_embedding = params;
  for (const char* axis : {"UMAP1", "UMAP2"}) {
    // axis[4] is the digit character of "UMAP1" or "UMAP2", so the labels become "UMAP 1" and
    // "UMAP 2".
    FcsParameter p = param(axis, std::string("UMAP ") + axis[4]);
    p.derived = true;  // the columns an embedding appends
    with_embedding.push_back(p);
  }
  // Both lists must give the same answer: derived columns carry a label too, but are not reported
  // as unreadable stains.
  for (const std::vector<FcsParameter>* list :
       std::vector<const std::vector<FcsParameter>*>{&params, &with_embedding}) {
    const auto ch = build_panel_channels(*list, vocab());
    EXPECT_EQ(unreadable_channel_labels(ch), (std::vector<std::string>{"QX17 BV605 (FL7-A)"}));
  }
}

TEST(Px9Channels, KnownIdentitiesOfAllFourTables) {
  const auto set = known_identity_set(vocab());
  for (const char* id : {"CD3", "GZMB", "FSC-A", "SSC-W", "TIME", "VIABILITY"}) EXPECT_TRUE(set.count(id)) << id;
  // DUMP is absent from this set even though the model has a token for it, and the identities are
  // case-sensitive.
  EXPECT_FALSE(set.count("DUMP"));
  EXPECT_FALSE(set.count("cd3"));
}

TEST(Px9Coverage, RequestsAgainstCascadesGatesAndPanel) {
  // Mixes cascade labels, a gate name, an unknown population, a label in the wrong case and a
  // repeat. "cd4-t" is turned down where "CD4-T" is accepted, and the repeated "CD4-T" stays
  // repeated in the results.
  const std::vector<std::string> requested{"CD4-T", "cd4-t", "nk", "Tregs", "CD3", "CD8-T", "CD4-T"};
  const PanelCoverage c =
      match_panel_coverage(manifest(), requested, {"CD3", "CD56", "FSC-A"}, {"GZMB"}, {"QX17 (FL7-A)"});
  EXPECT_EQ(c.requested, requested);
  EXPECT_EQ(c.in_repertoire, (std::vector<std::string>{"CD4-T", "nk", "CD3", "CD8-T", "CD4-T"}));
  EXPECT_EQ(c.not_trained, (std::vector<std::string>{"cd4-t", "Tregs"}));
  EXPECT_EQ(c.read, (std::vector<std::string>{"CD3", "CD56", "FSC-A"}));
  EXPECT_EQ(c.no_embedding, (std::vector<std::string>{"GZMB"}));
  EXPECT_EQ(c.unreadable, (std::vector<std::string>{"QX17 (FL7-A)"}));
  // The CD4-T chain is cd3 then cd4; CD3 was read, so just CD4 is missing. Requests with nothing
  // missing get no entry, and the repeated one shares a single key.
  const std::map<std::string, std::vector<std::string>> missing{{"CD4-T", {"CD4"}}, {"CD8-T", {"CD8"}}};
  EXPECT_EQ(c.missing, missing);
}

TEST(Px9Coverage, MarkersMissingOnceEachInFirstMetOrder) {
  Manifest m = manifest();
  // A chain whose gates overlap: the cd3 gate asks for CD3, which nkt already brought in. The
  // expected list therefore holds CD3 once, at the place where it was first met.
  m.cascade["Twice"] = CascadeSpec{{"nkt", "cd3", "monocyte"}, "Twice"};
  const PanelCoverage none = match_panel_coverage(m, {"Twice", "Monocyte"}, {}, {}, {});
  EXPECT_EQ(none.missing.at("Twice"), (std::vector<std::string>{"CD3", "CD56", "CD14", "CD16"}));
  EXPECT_EQ(none.missing.at("Monocyte"), (std::vector<std::string>{"FSC-A", "SSC-A", "CD14", "CD16"}));
  // Markers the panel has are dropped from the list, and the remaining ones keep their order.
  const PanelCoverage some = match_panel_coverage(m, {"Twice"}, {"CD56", "CD16"}, {}, {});
  EXPECT_EQ(some.missing.at("Twice"), (std::vector<std::string>{"CD3", "CD14"}));
  const PanelCoverage all = match_panel_coverage(m, {"Twice"}, {"CD3", "CD56", "CD14", "CD16"}, {}, {});
  EXPECT_TRUE(all.missing.empty());
}

struct FileReading {
  std::vector<PanelChannel> channels;
  std::vector<std::string> read, no_embedding, unreadable;
  std::string warnings;
};

// Takes a real file through the steps the tests above check singly: records, duplicate resolution,
// token lookup and unreadable labels.
FileReading read_file_channels(const std::filesystem::path& path) {
  FileReading r;
  const FcsFile f = read_fcs_file(path.string());
  r.channels = build_panel_channels(f, vocab());
  // resolve_duplicate_channels writes its warning to stderr, so the capture has to begin before
  // that call and end right after it.
  testing::internal::CaptureStderr();
  const auto kept = resolve_duplicate_channels(r.channels);
  r.warnings = testing::internal::GetCapturedStderr();
  const ModelTokens t = lookup_model_tokens(kept, manifest());
  r.read = t.read;
  r.no_embedding = t.no_embedding;
  // Looks at the full set of channels, not just those kept after duplicates were resolved.
  r.unreadable = unreadable_channel_labels(r.channels);
  return r;
}

TEST(Px9ChannelsRealFiles, AnalyserPanelReadsScatterViabilityAndFourMarkers) {
  // Introduces `data`, the shared data folder that the file path is built from.
  QV_REQUIRE_SHARED_DATA(data);
  const FileReading r = read_file_channels(data / "fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs");
  // CD45 on VioBlue and PI written "PI/PE-Cy5" are read too.
  EXPECT_EQ(r.read, (std::vector<std::string>{"FSC-A", "SSC-A", "CD45", "CD8", "CD3", "VIABILITY", "CD4"}));
  EXPECT_EQ(r.unreadable.size(), 2u) << testing::PrintToString(r.unreadable);
  EXPECT_TRUE(r.no_embedding.empty()) << testing::PrintToString(r.no_embedding);
}

TEST(Px9ChannelsRealFiles, MassPanelWithoutEmbeddingsAndTwoCd14Channels) {
  QV_REQUIRE_SHARED_DATA(data);
  const FileReading r = read_file_channels(data / "fcs/mass/130515_C2_stim_CD19-.fcs");
  for (const char* t : {"GZMB", "IL4"})
    EXPECT_NE(std::find(r.no_embedding.begin(), r.no_embedding.end(), t), r.no_embedding.end()) << t;
  // Two channels claim CD14 and both are linear, so amplification cannot tell them apart. The
  // warning is matched with its final newline.
  EXPECT_NE(r.warnings.find("[quarivent-core] WARNING: 2 channels map to identity CD14 with no log/lin distinction "
                            "(all amplification=linear); possible vocabulary mismapping\n"),
            std::string::npos)
      << r.warnings;
  // The clash is a warning, not a refusal: CD14 is still read.
  EXPECT_NE(std::find(r.read.begin(), r.read.end(), "CD14"), r.read.end());
}

}  // namespace
}  // namespace qv
