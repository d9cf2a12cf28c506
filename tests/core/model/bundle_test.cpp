/*
 * Runs the PX-9 bundle loader on the embedded manifest, weights and vocabulary, first as stored
 * and then with a chosen change. Most tests take a fresh Json copy of the manifest, edit it and
 * send it back through load_with beside the unchanged weights and vocabulary, so a refusal can be
 * traced to the edit. Tests for duplicate keys, broken JSON, line endings and damaged weights
 * bypass that helper and hand the loader raw text or bytes. A load reports either an error text or
 * a bundle, and px9_bundle() supplies the shared loaded bundle that results are compared with.
 */
#include "core/model/bundle.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/error.hpp"
#include "core/markers/vocabulary.hpp"

namespace qv {
namespace {

// Parsed anew on each call and returned by value, so an edit made by one case cannot leak into the
// next.
Json stored_manifest() { return parse_json(embedded_px9_manifest_text()); }

// Takes the manifest as a Json value, so it can express wrong types and missing keys but not a key
// given twice or broken syntax; those tests call load_px9_bundle_from with their own text.
Px9BundleLoad load_with(const Json& manifest) {
  return load_px9_bundle_from(manifest.dump(), embedded_px9_weights(), embedded_marker_vocabulary_text());
}

TEST(Px9Crc32, CheckValueAndEmpty) {
  // 0xcbf43926 is the published check value of the common CRC-32 for the digits 1 to 9, so this
  // pins polynomial, bit order, start value and final inversion together.
  EXPECT_EQ(crc32("123456789"), 0xcbf43926u);
  EXPECT_EQ(crc32(""), 0u);
  // The text form is padded to eight digits; without the padding this would read "ab0001" and the
  // string comparisons with the manifest's checksums below would fail for values with leading
  // zeros.
  EXPECT_EQ(crc32_hex(0x00ab0001u), "00ab0001");
}

TEST(Px9Crc32, ChecksumTexts) {
  struct Case {
    const char* text;
    // Optional so that a parsed zero ("0") stays distinct from a refused text ("").
    std::optional<std::uint32_t> value;
  };
  // The accepted form is one optional plus sign followed by at least one hex digit in either case.
  // What is limited is the value, not the length: "0000cbf43926" has twelve digits and still fits
  // 32 bits, while "1cbf43926" has nine significant ones and does not. A minus sign, a 0x prefix
  // and a leading space are refused.
  const Case cases[] = {
      {"cbf43926", 0xcbf43926u},
      {"CBF43926", 0xcbf43926u},
      {"+cbf43926", 0xcbf43926u},
      {"0000cbf43926", 0xcbf43926u},
      {"0", 0u},
      {"ffffffff", 0xffffffffu},
      {"0xcbf43926", std::nullopt},
      {"-cbf43926", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"1cbf43926", std::nullopt},
      {"cbf4392g", std::nullopt},
      {" cbf43926", std::nullopt},
      {"++1", std::nullopt},
  };
  // The quotes make the empty text and the leading space visible in a failure message.
  for (const Case& c : cases) EXPECT_EQ(parse_crc32_text(c.text), c.value) << '"' << c.text << '"';
}

TEST(Px9Bundle, StoredBundleLoadsOnceAndAnswers) {
  const Px9BundleLoad& a = px9_bundle();
  // Has to stop the test on failure, because the bundle pointer is dereferenced from here on.
  ASSERT_TRUE(a.ok()) << a.error;
  const Px9BundleLoad& b = px9_bundle();
  // Equal addresses, not just equal contents, show that the second call returned the bundle
  // already loaded rather than decoding the weights again.
  EXPECT_EQ(a.bundle.get(), b.bundle.get());
  EXPECT_EQ(a.bundle->weights.data(), b.bundle->weights.data());

  const Px9Bundle& px = *a.bundle;
  const Manifest& m = px.manifest;
  // Our committed bundle, checked against its own manifest.
  EXPECT_EQ(m.weights_bytes, 2291788u);
  // One float per four bytes: 2291788 / 4 = 572947.
  EXPECT_EQ(px.weights.size(), 572947u);
  EXPECT_EQ(m.weights_bytes, embedded_px9_weights().size());
  EXPECT_EQ(m.vocab_bytes, embedded_marker_vocabulary_text().size());
  EXPECT_EQ(crc32_hex(crc32(embedded_px9_weights())), m.weights_crc32);
  EXPECT_EQ(crc32_hex(crc32(embedded_marker_vocabulary_text())), m.vocab_crc32);
  // Walks the tensors in manifest order and expects each to start where the one before it ended,
  // the first at 0. Together with the sum matching the blob's size, this shows there is no gap,
  // overlap or unused tail in the stored weights.
  std::uint64_t sum = 0, next = 0;
  for (const TensorSpec& t : m.tensors) {
    EXPECT_EQ(t.offset, next) << t.name;
    next = t.offset + t.nbytes;
    sum += t.nbytes;
  }
  EXPECT_EQ(sum, m.weights_bytes);
  // Fatal on mismatch, since the checks below index up to tensor 86.
  ASSERT_EQ(m.tensors.size(), 87u);
  EXPECT_EQ(m.tensors[0].name, "marker_emb.weight");
  EXPECT_EQ(m.tensors[3].name, "encoder.layers.0.self_attn.in_proj_weight");
  EXPECT_EQ(m.tensors[86].name, "head.tbranch.net.6.bias");
  EXPECT_EQ(m.architecture.d_model, 128u);
  EXPECT_EQ(m.architecture.n_heads, 4u);
  EXPECT_FLOAT_EQ(m.architecture.layer_norm_eps, 1e-5f);
  EXPECT_EQ(m.vocab.size(), 57u);
  EXPECT_EQ(m.gates.size(), 10u);
  EXPECT_EQ(m.cascade.size(), 8u);
  EXPECT_EQ(m.cascade.at("CD4-T").chain, (std::vector<std::string>{"cd3", "cd4"}));
  EXPECT_EQ(m.gates.at("cd3").head, HeadKind::SoftmaxClass);
  EXPECT_EQ(m.gates.at("cd3").class_indices, (std::vector<std::uint64_t>{0, 1, 2}));
  EXPECT_FLOAT_EQ(m.gates.at("cd3").threshold, 0.7f);

  std::span<const float> emb = px.tensor("marker_emb.weight");
  // 57 vocabulary tokens times a width of 128 gives 7296 values, one row per token.
  EXPECT_EQ(emb.size(), 7296u);
  EXPECT_EQ(emb.data(), px.weights.data());                       // a view, not a copy
  for (std::size_t k = 0; k < 128; ++k) EXPECT_EQ(emb[k], 0.0f);  // "<pad>" row
  // Caught by hand rather than with EXPECT_THROW because both the kind and the display text of the
  // error are checked. FAIL() is reached only when nothing was thrown.
  try {
    (void)px.tensor("no.such.tensor");
    FAIL();
  } catch (const CoreError& e) {
    EXPECT_EQ(e.kind(), CoreError::Kind::Model);
    EXPECT_EQ(e.display(), "Model error: PX-9 bundle is missing tensor no.such.tensor");
  }
  EXPECT_EQ(px.token_id("<pad>"), 0u);
  EXPECT_EQ(px.token_id("CD3"), 18u);
  // Ids are places in the manifest's vocabulary, so the last of 57 tokens has id 56. The lookup is
  // case-sensitive, as the "cd3" check after it shows.
  EXPECT_EQ(px.token_id("VIABILITY"), 56u);
  EXPECT_EQ(px.token_id("cd3"), std::nullopt);
}

// Each case edits the stored manifest; the load must fail with exactly this text.
struct Refusal {
  const char* what;
  // Applied to a fresh copy of the stored manifest before the load.
  std::function<void(Json&)> edit;
  // Receives the manifest after the edit, so the expected message can quote values from it, such
  // as the name of tensor 5. An empty result means that just the "malformed" prefix is compared.
  std::function<std::string(const Json&)> text;
};

std::string crc_of_stored() { return crc32_hex(crc32(embedded_px9_weights())); }

// Some cases plant two faults at once and expect the message of the one checked first; reordering
// the loader's checks would change those texts even though the load still fails.
TEST(Px9Bundle, LoadFailuresInStepOrder) {
  const std::string model = "Model error: ";
  // Manifests that cannot be read into the expected structure are reported with this prefix,
  // without the "Model error: " that the later consistency checks carry.
  const std::string malformed = "embedded PX-9 manifest is malformed: ";
  // The lambdas capture the two prefixes by reference, so this table must not outlive the test
  // body.
  const Refusal cases[] = {
      {"format", [](Json& m) { m["format"] = "other"; },
       [&](const Json&) {
         return model + "not a Quarivent PX-9 bundle (format other, expected quarivent-px9-bundle)";
       }},
      {"version 4", [](Json& m) { m["format_version"] = 4; },
       [&](const Json&) {
         return model +
                "PX-9 bundle format version 4 is newer than this build supports (3). Refusing to guess at its "
                "layout — update the application.";
       }},
      {"weights bytes", [](Json& m) { m["weights_bytes"] = 2291792; },
       [&](const Json&) {
         // The declared size is one float larger than the blob: 2291788 + 4 = 2291792.
         return model +
                "PX-9 bundle weights are 2291788 bytes but the manifest declares 2291792 — the bundle is truncated "
                "or mismatched";
       }},
      {"crc 0x", [](Json& m) { m["weights_crc32"] = "0x" + m["weights_crc32"].get<std::string>(); },
       [&](const Json& m) {
         return model + "PX-9 bundle manifest has a malformed crc32 " + m["weights_crc32"].get<std::string>();
       }},
      {"crc empty", [](Json& m) { m["weights_crc32"] = ""; },
       [&](const Json&) { return model + "PX-9 bundle manifest has a malformed crc32 "; }},
      {"crc mismatch", [](Json& m) { m["weights_crc32"] = "+00000001"; },
       [&](const Json&) {
         // The expected checksum is printed from its parsed value, not echoed: the manifest says
         // "+00000001" and the message says 00000001.
         return model + "PX-9 bundle weight checksum mismatch (got " + crc_of_stored() +
                ", expected 00000001) — the weights are corrupt";
       }},
      {"dtype", [](Json& m) { m["tensors"][5]["dtype"] = "f16"; },
       [&](const Json& m) {
         return model + "PX-9 bundle tensor " + m["tensors"][5]["name"].get<std::string>() +
                " has unsupported dtype f16";
       }},
      {"alignment before extent",
       [](Json& m) {
         // Offset 2 breaks the alignment rule, and the huge byte count also runs past the
         // 2291788-byte blob. The alignment message has to win.
         m["tensors"][2]["offset"] = 2;
         m["tensors"][2]["nbytes"] = 99999999;
       },
       [&](const Json&) { return model + "PX-9 bundle tensor val_proj.bias is not 4-byte aligned"; }},
      {"past the blob",
       [](Json& m) {
         // Starts exactly at the blob's end, so its four bytes would reach 2291792. The "tail"
         // tensor in AcceptedVariations is the neighbouring case that still fits.
         m["tensors"].push_back(
             {{"name", "extra"}, {"shape", {1}}, {"dtype", "f32"}, {"offset", 2291788}, {"nbytes", 4}});
       },
       [&](const Json&) { return model + "PX-9 bundle tensor extra has inconsistent shape/extent"; }},
      {"nbytes vs shape", [](Json& m) { m["tensors"][1]["nbytes"] = 4; },
       [&](const Json&) { return model + "PX-9 bundle tensor val_proj.weight has inconsistent shape/extent"; }},
      {"overflowing shape",
       [](Json& m) {
         // 2^32 times 2^32 is 2^64, which wraps to 0 in 64-bit arithmetic, so an unchecked product
         // would describe an empty tensor. It is expected to be reported like an ordinary extent
         // mismatch.
         m["tensors"][1]["shape"] = {4294967296ull, 4294967296ull};
       },
       [&](const Json&) { return model + "PX-9 bundle tensor val_proj.weight has inconsistent shape/extent"; }},
      {"one class", [](Json& m) { m["gates"]["cd3"]["classes"] = {"cd4t"}; },
       [&](const Json&) {
         // The gate's stored class indices 0, 1 and 2 no longer fit a single class either, yet the
         // message about the class count comes first.
         return model +
                "PX-9 gate cd3 declares a softmax-class head with 1 class(es); a softmax over fewer than two is not a "
                "softmax";
       }},
      {"class out of range", [](Json& m) { m["gates"]["cd8"]["class_indices"] = {5}; },
       [&](const Json&) { return model + "PX-9 gate cd8 selects softmax class 5 but declares only 5 classes"; }},
      {"class twice",
       [](Json& m) {
         m["gates"]["cd4"]["class_indices"] = {0, 0};
       },
       [&](const Json&) {
         return model + "PX-9 gate cd4 lists softmax class 0 more than once; its mass would be counted twice";
       }},
      {"five tensors", [](Json& m) { m["gates"]["monocyte"]["tensors"].erase(5); },
       [&](const Json&) { return model + "PX-9 gate monocyte declares 5 tensors; a head needs 6"; }},
      {"bias absent", [](Json& m) { m["gates"]["monocyte"]["tensors"][5] = "head.flatmc.net.6.gone"; },
       [&](const Json&) {
         // A tensor name that is not in the manifest is reported here as having 0 elements, not
         // through the "missing tensor" text that Px9Bundle::tensor throws. The 8 required are one
         // bias per class.
         return model +
                "PX-9 gate monocyte declares 8 softmax classes but tensor head.flatmc.net.6.gone has 0 element(s) "
                "where "
                "8 are required — the head does not have one output per class";
       }},
      {"weight of another head", [](Json& m) { m["gates"]["monocyte"]["tensors"][4] = "head.tbranch.net.6.weight"; },
       [&](const Json&) {
         // The last layer's weight needs one row of 128 inputs per class: 8 x 128 = 1024, whereas
         // this tensor holds 5 x 128 = 640.
         return model +
                "PX-9 gate monocyte declares 8 softmax classes but tensor head.tbranch.net.6.weight has 640 element(s) "
                "where 1024 are required — the head does not have one output per class";
       }},
      {"vocab bytes", [](Json& m) { m["vocab_bytes"] = 1; },
       [&](const Json&) {
         return model + "PX-9 marker vocabulary is " + std::to_string(embedded_marker_vocabulary_text().size()) +
                " bytes but the bundle declares 1 — this is not the vocabulary the model was trained with";
       }},
      {"vocab crc malformed", [](Json& m) { m["vocab_crc32"] = "-1"; },
       [&](const Json&) { return model + "PX-9 bundle manifest has a malformed vocab crc32 -1"; }},
      {"vocab crc mismatch", [](Json& m) { m["vocab_crc32"] = "0000abcd"; },
       [&](const Json& m) {
         // The byte count still matches in this case, so the size check passes and the checksum
         // check is reached.
         return model + "PX-9 marker vocabulary checksum mismatch (got " +
                crc32_hex(crc32(embedded_marker_vocabulary_text())) +
                ", expected 0000abcd) — the vocabulary has been edited since the model was trained. Channel-to-token "
                "assignment would silently differ from training; re-export the bundle rather than shipping this.";
       }},
      {"missing required", [](Json& m) { m.erase("architecture"); },
       [&](const Json&) { return malformed + "missing field `architecture`"; }},
      {"missing in a gate, in order",
       [](Json& m) {
         // With both fields gone, `threshold` is the one named. That is the reader's own field
         // order, not the alphabetical one, which would name `required_markers`.
         m["gates"]["nk"].erase("threshold");
         m["gates"]["nk"].erase("required_markers");
       },
       [&](const Json&) { return malformed + "missing field `threshold`"; }},
      {"cascade chain before label", [](Json& m) { m["cascade"]["NK"] = Json::object(); },
       [&](const Json&) { return malformed + "missing field `chain`"; }},
      {"bad head kind", [](Json& m) { m["gates"]["nk"]["head"] = "softmax"; },
       [&](const Json&) { return malformed + "unknown variant `softmax`, expected `binary` or `softmax_class`"; }},
      {"architecture not an object", [](Json& m) { m["architecture"] = 3; },
       [&](const Json&) { return malformed + "invalid type: integer `3`, expected struct Architecture"; }},
      {"version out of range", [](Json& m) { m["format_version"] = 4294967296ull; },
       [&](const Json& m) { return std::string(); }},
  };
  for (const Refusal& c : cases) {
    Json m = stored_manifest();
    c.edit(m);
    const Px9BundleLoad r = load_with(m);
    EXPECT_FALSE(r.ok()) << c.what;
    // Computed after the edit, because several expected texts quote the edited values.
    const std::string want = c.text(m);
    // Used by the out-of-range format version (2^32, one past the largest 32-bit value), whose
    // full wording is left open. rfind with position 0 tests for a prefix.
    if (want.empty()) {
      EXPECT_EQ(r.error.rfind(malformed, 0), 0u) << c.what << ": " << r.error;
    } else {
      EXPECT_EQ(r.error, want) << c.what;
    }
    // A failed load must not hand out a partly built bundle along with its error.
    EXPECT_EQ(r.bundle, nullptr);
  }
}

// Counterparts of the refusals above: edits that look similar but must still load. For instance,
// the nk gate may list five tensors, while the softmax gate monocyte is refused with five.
TEST(Px9Bundle, AcceptedVariations) {
  const std::string crc = stored_manifest()["weights_crc32"];
  std::string upper = crc;
  // The cast to unsigned char is needed because toupper has undefined behaviour for negative char
  // values other than EOF.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  const std::vector<std::pair<const char*, std::function<void(Json&)>>> cases = {
      {"as stored", [](Json&) {}},
      {"version 0", [](Json& m) { m["format_version"] = 0; }},
      {"crc upper case", [&](Json& m) { m["weights_crc32"] = upper; }},
      {"crc plus and zeros", [&](Json& m) { m["weights_crc32"] = "+000" + crc; }},
      {"no optional records",
       [](Json& m) {
         m.erase("provenance");
         m.erase("calibration");
         m.erase("ood");
       }},
      {"unread keys of any value",
       [](Json& m) {
         // Keys the loader does not read may hold a value of whatever type, at the top level as
         // well as inside nested records.
         m["created"] = Json::array({1, 2});
         m["metrics"] = nullptr;
         m["architecture"]["note"] = 7;
         m["provenance"]["code"] = {{"commit", 1}};
         m["tensors"][0]["comment"] = true;
         // Replaces the whole record, leaving a centroid count of 2 with no centroids beside it.
         // Loading accepts that; whether the statistics are usable is decided later, by
         // check_out_of_distribution.
         m["ood"] = {{"rationale", 1}, {"fit", {}}, {"n_centroids", 2}};
       }},
      {"head as an object",
       [](Json& m) {
         // A head kind may be written as an object with one key, {"binary": null}, in place of the
         // plain string.
         m["gates"]["nk"]["head"] = {{"binary", nullptr}};
       }},
      {"binary gate with five tensors", [](Json& m) { m["gates"]["nk"]["tensors"].erase(5); }},
      {"class_index alone",
       [](Json& m) {
         // The single class_index is enough when the class_indices list is absent.
         m["gates"]["cd8"].erase("class_indices");
         m["gates"]["cd8"]["class_index"] = 1;
       }},
      {"tensor at the blob's end",
       [](Json& m) {
         // 2291784 + 4 = 2291788, so this tensor ends exactly at the blob's end. It also shares
         // bytes with a stored tensor, which the loader permits.
         m["tensors"].push_back(
             {{"name", "tail"}, {"shape", {1}}, {"dtype", "f32"}, {"offset", 2291784}, {"nbytes", 4}});
         // An empty shape is a scalar: the product over no dimensions is 1, hence one float and
         // four bytes.
         m["tensors"].push_back(
             {{"name", "scalar"}, {"shape", Json::array()}, {"dtype", "f32"}, {"offset", 0}, {"nbytes", 4}});
       }},
  };
  for (const auto& [what, edit] : cases) {
    Json m = stored_manifest();
    edit(m);
    const Px9BundleLoad r = load_with(m);
    ASSERT_TRUE(r.ok()) << what << ": " << r.error;
  }
  Json m = stored_manifest();
  m["tensors"].push_back(
      {{"name", "scalar"}, {"shape", Json::array()}, {"dtype", "f32"}, {"offset", 8}, {"nbytes", 4}});
  // Appended after the 57 stored tokens, so this second CD3 has place 57. The vocabulary text is a
  // separate input and is untouched, so its size and checksum still match.
  m["vocab"].push_back("CD3");
  const Px9BundleLoad r = load_with(m);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.bundle->tensor("scalar").size(), 1u);
  // Byte offset 8 is the third float, hence data() + 2.
  EXPECT_EQ(r.bundle->tensor("scalar").data(), r.bundle->weights.data() + 2);
  EXPECT_EQ(r.bundle->token_id("CD3"), 57u);  // a repeated token maps to its later place
  EXPECT_EQ(r.bundle->manifest.gates.at("cd3").required_markers, (std::vector<std::string>{"CD3"}));
}

TEST(Px9Bundle, MalformedJsonAndTrailingText) {
  const std::string text(embedded_px9_manifest_text());
  // Three ways to fail: text after the closing brace, a manifest cut in half, and valid JSON whose
  // top level is not an object.
  for (const std::string& bad : {text + " x", text.substr(0, text.size() / 2), std::string("[]")}) {
    const Px9BundleLoad r = load_px9_bundle_from(bad, embedded_px9_weights(), embedded_marker_vocabulary_text());
    EXPECT_EQ(r.error.rfind("embedded PX-9 manifest is malformed: ", 0), 0u) << r.error;
  }
  // A read key given twice.
  const std::string twice = "{\"format\":\"a\"," + text.substr(text.find('{') + 1);
  // Passed as raw text, since a Json object keeps one value per key and a parse and dump would
  // lose the duplicate.
  const Px9BundleLoad r = load_px9_bundle_from(twice, embedded_px9_weights(), embedded_marker_vocabulary_text());
  EXPECT_EQ(r.error.rfind("embedded PX-9 manifest is malformed: duplicate field `format`", 0), 0u) << r.error;
}

// The OOD record's calibrated steps: optional as a whole and field by field,
// unread keys skipped, read keys once, numbers only.
TEST(Px9Bundle, CalibratedStepsRecord) {
  Json m = stored_manifest();
  // Overwrites the stored steps. "percentiles" is a key the loader does not read and must not
  // object to.
  m["ood"]["calibrated_steps"] = {
      {"shifted", 0.0148}, {"far_outside", 0.0383}, {"fit_on", "80 files"}, {"percentiles", {{"shifted", 90}}}};
  Px9BundleLoad r = load_with(m);
  ASSERT_TRUE(r.ok()) << r.error;
  // Refers into the bundle owned by r, so it must not be used once r is assigned again below.
  const std::optional<OodFileSteps>& steps = r.bundle->manifest.ood.calibrated_steps;
  ASSERT_TRUE(steps);
  // The manifest's decimal ends up as a float, so it is compared with the float literal; the
  // double 0.0148 would not be equal.
  EXPECT_EQ(steps->shifted, 0.0148f);
  EXPECT_EQ(steps->far_outside, 0.0383f);
  EXPECT_EQ(steps->fit_on, "80 files");
  // The rest of the record reads as before.
  EXPECT_EQ(r.bundle->manifest.ood.centroids, px9_bundle().bundle->manifest.ood.centroids);
  EXPECT_EQ(r.bundle->manifest.ood.novel_cell_threshold, px9_bundle().bundle->manifest.ood.novel_cell_threshold);

  // A null step counts as absent, and a missing fit_on reads as the empty string, while the record
  // itself is still present.
  m["ood"]["calibrated_steps"] = {{"far_outside", 0.0383}, {"shifted", nullptr}};
  r = load_with(m);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_FALSE(r.bundle->manifest.ood.calibrated_steps->shifted);
  EXPECT_EQ(r.bundle->manifest.ood.calibrated_steps->far_outside, 0.0383f);
  EXPECT_EQ(r.bundle->manifest.ood.calibrated_steps->fit_on, "");

  m["ood"].erase("calibrated_steps");
  r = load_with(m);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_FALSE(r.bundle->manifest.ood.calibrated_steps);

  // A number given as a string, a record that is not an object, and a boolean in place of a
  // number.
  for (const Json& bad : {Json{{"shifted", "0.01"}}, Json("0.01"), Json{{"far_outside", true}}}) {
    m["ood"]["calibrated_steps"] = bad;
    r = load_with(m);
    EXPECT_EQ(r.error.rfind("embedded PX-9 manifest is malformed: ", 0), 0u) << bad.dump() << ": " << r.error;
  }
  m["ood"]["calibrated_steps"] = {{"shifted", 0.0148}};
  std::string twice = m.dump();
  const std::string key = "\"calibrated_steps\":{";
  // Puts a second "shifted" right after the record's opening brace, giving
  // {"shifted":0.5,"shifted":0.0148}. The search relies on dump() writing no spaces between key,
  // colon and brace.
  twice.insert(twice.find(key) + key.size(), "\"shifted\":0.5,");
  r = load_px9_bundle_from(twice, embedded_px9_weights(), embedded_marker_vocabulary_text());
  EXPECT_EQ(r.error.rfind("embedded PX-9 manifest is malformed: duplicate field `shifted`", 0), 0u) << r.error;
}

TEST(Px9Bundle, VocabularyWithCrLfChecksAsLineFeeds) {
  std::string crlf;
  for (char c : embedded_marker_vocabulary_text()) {
    // Turns each line feed into a CR LF pair. The load can succeed only if the pairs are folded
    // back before the byte count and checksum are taken.
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  const Px9BundleLoad ok = load_px9_bundle_from(embedded_px9_manifest_text(), embedded_px9_weights(), crlf);
  EXPECT_TRUE(ok.ok()) << ok.error;
  // A lone carriage return is kept, so the size no longer matches.
  const Px9BundleLoad bad = load_px9_bundle_from(embedded_px9_manifest_text(), embedded_px9_weights(),
                                                 std::string(embedded_marker_vocabulary_text()) + "\r");
  EXPECT_NE(bad.error.find("PX-9 marker vocabulary is "), std::string::npos) << bad.error;
}

TEST(Px9Bundle, DamagedWeights) {
  std::string blob(embedded_px9_weights());
  // Flips one bit and leaves the size unchanged, so the checksum is what has to notice.
  blob[1000] = static_cast<char>(blob[1000] ^ 1);
  const Px9BundleLoad r = load_px9_bundle_from(embedded_px9_manifest_text(), blob, embedded_marker_vocabulary_text());
  EXPECT_EQ(r.error, "Model error: PX-9 bundle weight checksum mismatch (got " + crc32_hex(crc32(blob)) +
                         ", expected " + stored_manifest()["weights_crc32"].get<std::string>() +
                         ") — the weights are corrupt");
  // Unaligned in memory: decoded all the same.
  std::string shifted = " " + std::string(embedded_px9_weights());
  // The view skips the leading space, so the same bytes begin one past the string's start and
  // floats cannot simply be read in place. The view borrows from `shifted`, which must live
  // through the call.
  const Px9BundleLoad u = load_px9_bundle_from(embedded_px9_manifest_text(), std::string_view(shifted).substr(1),
                                               embedded_marker_vocabulary_text());
  ASSERT_TRUE(u.ok()) << u.error;
  EXPECT_EQ(u.bundle->weights, px9_bundle().bundle->weights);
}

}  // namespace
}  // namespace qv
