// The PX-9 bundle: its manifest records, the loaded and verified bundle
// (weights as floats, tensor and token indexes), the process-wide load and
// the CRC-32 it is checked with; and how a file's channels meet the model:
// one PanelChannel per parameter, the model-token lookup of the kept
// channels, and the coverage of the requested populations.
//
// The three members (manifest, weights blob, marker vocabulary) are stored
// inside the program; px9_bundle() loads them once per process and keeps the
// outcome, bundle or failure text, for good.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/fcs/fcs_file.hpp"
#include "core/json.hpp"
#include "core/markers/matcher.hpp"
#include "core/markers/vocabulary.hpp"

namespace qv {

struct Provenance {
  std::string encoder_checkpoint;
  std::map<std::string, std::string> head_checkpoints;
  std::vector<std::string> training_studies;
  std::string species_trained;
};

struct Architecture {
  std::uint64_t d_model = 0;
  std::uint64_t n_layers = 0;
  std::uint64_t n_heads = 0;
  std::uint64_t ff = 0;
  std::string activation;
  bool norm_first = false;
  bool final_encoder_norm = false;
  float layer_norm_eps = 0.0f;
  std::string pooling;
  std::uint64_t pad_idx = 0;
};

struct TensorSpec {
  std::string name;
  std::vector<std::uint64_t> shape;  // empty: one element
  std::string dtype;
  std::uint64_t offset = 0;
  std::uint64_t nbytes = 0;
};

enum class HeadKind : std::uint8_t { Binary, SoftmaxClass };

struct ModelGateSpec {
  std::vector<std::string> tensors;  // net.0 w/b, net.3 w/b, net.6 w/b, by position
  std::uint64_t hidden = 0;
  float threshold = 0.0f;
  std::vector<std::string> required_markers;
  std::optional<std::string> parent;
  HeadKind head = HeadKind::Binary;
  std::vector<std::string> classes;
  std::uint64_t class_index = 0;
  std::vector<std::uint64_t> class_indices;
};

// class_indices, or class_index alone when that list is empty.
std::vector<std::uint64_t> selected_classes(const ModelGateSpec& g);

struct CascadeSpec {
  std::vector<std::string> chain;  // gate names, parent first
  std::string label;
};

struct Calibration {
  std::string thresholds_fit_on;
  std::string known_failure;
  // Measured by the trainer on its species-shift set; absent in a bundle
  // that was not evaluated, and then no figure is quoted.
  std::optional<double> species_shift_cd3_auroc;
  std::optional<double> species_shift_cd3_f1;
};

// The bundle's own file-level steps on the novel fraction, fitted on files
// it never saw; fit_on says which (documentation).
struct OodFileSteps {
  std::optional<float> shifted;
  std::optional<float> far_outside;
  std::string fit_on;
};

struct OodStats {
  std::string status;
  std::string method;
  std::uint64_t n_centroids = 0;
  std::uint64_t d_model = 0;
  std::vector<float> centroids;
  std::map<std::string, float> reference_percentiles;
  float novel_cell_threshold = 0.0f;
  std::optional<OodFileSteps> calibrated_steps;
};

struct Manifest {
  std::string format;
  std::uint32_t format_version = 0;
  std::string weights_file;
  std::string weights_crc32;
  std::uint64_t weights_bytes = 0;
  std::string vocab_file;
  std::string vocab_crc32;
  std::uint64_t vocab_bytes = 0;
  Provenance provenance;
  Architecture architecture;
  std::vector<std::string> vocab;
  std::map<std::string, ModelGateSpec> gates;
  std::map<std::string, CascadeSpec> cascade;
  Calibration calibration;
  std::vector<TensorSpec> tensors;
  OodStats ood;
};

inline constexpr const char* kPx9Format = "quarivent-px9-bundle";
inline constexpr std::uint32_t kPx9MaxFormatVersion = 3;

// Reads the manifest text under the bundle's rules: exact keys, unread keys
// skipped, read keys once, required keys present, only white space after the
// object. Throws JsonError.
Manifest parse_px9_manifest(std::string_view text);

struct TensorRange {
  std::size_t first = 0;  // index into the weights
  std::size_t count = 0;
};

class Px9Bundle {
 public:
  Manifest manifest;
  std::vector<float> weights;
  std::unordered_map<std::string, TensorRange> tensor_index;
  std::unordered_map<std::string, std::uint64_t> token_index;

  // A view of the tensor's floats inside `weights`; a Model error
  // "PX-9 bundle is missing tensor {}" for an unknown name.
  std::span<const float> tensor(std::string_view name) const;
  // Element count of a tensor, 0 when absent.
  std::size_t tensor_count(std::string_view name) const;
  // Position of the token in the manifest's vocab; exact, case-sensitive.
  std::optional<std::uint64_t> token_id(std::string_view token) const;
};

// The outcome of one load: the bundle, or the display text of the first failure.
struct Px9BundleLoad {
  std::shared_ptr<const Px9Bundle> bundle;
  std::string error;
  bool ok() const { return bundle != nullptr; }
};

// The process's bundle, loaded on the first call; later calls return the same
// outcome (no retry). Concurrent first calls load once.
const Px9BundleLoad& px9_bundle();
// True once px9_bundle's first load has finished (for tests).
bool px9_bundle_loaded();

// Loads the stored members (what px9_bundle runs once).
Px9BundleLoad load_px9_bundle();

// Loads and checks three given members; the stored bundle goes through this.
Px9BundleLoad load_px9_bundle_from(std::string_view manifest_text, std::string_view weights_blob,
                                   std::string_view vocab_text);

// The stored members, as compiled into the program.
std::string_view embedded_px9_manifest_text();
std::string_view embedded_px9_weights();

// CRC-32 (ISO-HDLC, as zlib and PNG): "123456789" -> 0xcbf43926.
std::uint32_t crc32(std::string_view bytes);

// A checksum text: optional "+", then one or more hex digits of either case,
// value at most FFFFFFFF. Anything else is malformed (nullopt).
std::optional<std::uint32_t> parse_crc32_text(std::string_view text);

// 8 lower-case hex digits.
std::string crc32_hex(std::uint32_t v);

// ---- Channels as the model sees them ----

// The identity kinds of the marker matcher; the numbers are part of the record.
using IdentityKind = MarkerCategory;

struct AsinhScale {
  double cofactor = 1000.0;
  double top = 262144.0;
  bool operator==(const AsinhScale&) const = default;
};

struct PanelChannel {
  std::optional<Amplification> log_amplification;  // present for $PnE log amplification
  std::optional<double> percentile_scale;          // "linear-pctl" channels, after scaling
  std::optional<AsinhScale> asinh_scale;           // "asinh-data" channels, after scaling
  std::string id;                                  // "c{index}"
  std::string name;                                // $PnN
  std::string label;                               // $PnS, empty when absent
  std::string source;                              // from the match: "PnS" or "PnN"
  std::string match_kind;                          // from the match
  std::vector<std::string> stripped_fluorophores;
  std::vector<std::string> dump_components;
  std::optional<std::string> token;  // canonical identity; absent when unresolved
  std::string_view transform;        // "asinh-data", "raw" or "linear-pctl"
  std::string_view amplification;    // "log" or "linear"
  std::uint64_t index = 0;           // parameter index = event-matrix column
  bool tokenizable = false;
  bool derived = false;  // computed after loading (embedding axes): no stained channel
  IdentityKind kind = IdentityKind::Unresolved;
};

// Upper-cased, at least 3 characters, beginning FSC or SSC (fsc-a, SSC Height, FSC1; not FS).
bool is_scatter_channel_name(std::string_view pnn);
// Upper-cased, exactly TIME (not TIME-MSW).
bool is_time_channel_name(std::string_view pnn);
// Kinds the model reads: marker, scatter, viability and dump.
bool is_tokenizable_kind(IdentityKind kind);

// One record per parameter, in parameter order, scales absent.
std::vector<PanelChannel> build_panel_channels(const std::vector<FcsParameter>& params, const MarkerVocabulary& vocab);
std::vector<PanelChannel> build_panel_channels(const FcsFile& file, const MarkerVocabulary& vocab);

// The kept channels against the model's vocabulary (exact text, first position).
struct ModelTokens {
  std::vector<std::uint64_t> token_ids;   // vocabulary positions, in kept order
  std::vector<std::size_t> found;         // positions among the kept channels
  std::vector<std::string> read;          // tokens found, in kept order
  std::vector<std::string> no_embedding;  // tokens not found, in kept order
  std::optional<std::string> refusal;     // set when no token was found; the run ends with it
};
ModelTokens lookup_model_tokens(const std::vector<const PanelChannel*>& kept, const Manifest& manifest);

// "{trimmed label} ({name})" of every unresolved channel with a non-blank
// label, derived columns left out.
std::vector<std::string> unreadable_channel_labels(const std::vector<PanelChannel>& channels);

// Every canonical name of the vocabulary's markers, scatter, technical and
// viability tables, borrowed from the vocabulary.
std::unordered_set<std::string_view> known_identity_set(const MarkerVocabulary& vocab);

struct PanelCoverage {
  std::vector<std::string> requested;
  std::vector<std::string> in_repertoire;
  std::vector<std::string> not_trained;
  std::vector<std::string> read;
  std::vector<std::string> no_embedding;
  std::vector<std::string> unreadable;
  std::map<std::string, std::vector<std::string>> missing;  // population -> markers, first-met order
};

PanelCoverage match_panel_coverage(const Manifest& manifest, const std::vector<std::string>& requested,
                                   std::vector<std::string> read, std::vector<std::string> no_embedding,
                                   std::vector<std::string> unreadable);

}  // namespace qv
