/*
 * Loads the PX-9 model bundle and relates a file's channels to what that model can read. The JSON
 * readers turn the manifest into structs, and load_checked then tests the weights and the marker
 * vocabulary against it before it hands out a bundle. Failures travel as exceptions inside and
 * become error text in load_px9_bundle_from; px9_bundle keeps the one outcome for the process. The
 * second half needs no loaded weights: build_panel_channels gives every parameter an identity,
 * lookup_model_tokens maps the kept channels to token ids, and match_panel_coverage compares
 * requested populations with the markers that were read.
 */
#include "core/model/bundle.hpp"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <limits>
#include <mutex>

#include "core/embedded.hpp"
#include "core/error.hpp"
#include "core/markers/text.hpp"
#include "core/markers/vocabulary.hpp"
#include "core/model/preprocess.hpp"

extern const qv::EmbeddedFile qv_px9_bundle_files[];
extern const std::size_t qv_px9_bundle_files_count;

namespace qv {

namespace json {

// Each field has an empty fallback, because provenance only describes the bundle and nothing in
// the load checks depends on it.
template <>
struct Reader<Provenance> {
  static Provenance read(const Json& v) {
    ObjectReader r(v, "struct Provenance",
                   {"encoder_checkpoint", "head_checkpoints", "training_studies", "species_trained"});
    Provenance p;
    p.encoder_checkpoint = r.get_or<std::string>("encoder_checkpoint", {});
    p.head_checkpoints = r.get_or<std::map<std::string, std::string>>("head_checkpoints", {});
    p.training_studies = r.get_or<std::vector<std::string>>("training_studies", {});
    p.species_trained = r.get_or<std::string>("species_trained", {});
    return p;
  }
};

// Every field goes through req and none has a fallback, so no architecture value is filled in by
// default.
template <>
struct Reader<Architecture> {
  static Architecture read(const Json& v) {
    ObjectReader r(v, "struct Architecture",
                   {"d_model", "n_layers", "n_heads", "ff", "activation", "norm_first", "final_encoder_norm",
                    "layer_norm_eps", "pooling", "pad_idx"});
    Architecture a;
    a.d_model = r.req<std::uint64_t>("d_model");
    a.n_layers = r.req<std::uint64_t>("n_layers");
    a.n_heads = r.req<std::uint64_t>("n_heads");
    a.ff = r.req<std::uint64_t>("ff");
    a.activation = r.req<std::string>("activation");
    a.norm_first = r.req<bool>("norm_first");
    a.final_encoder_norm = r.req<bool>("final_encoder_norm");
    a.layer_norm_eps = r.req<float>("layer_norm_eps");
    a.pooling = r.req<std::string>("pooling");
    a.pad_idx = r.req<std::uint64_t>("pad_idx");
    return a;
  }
};

template <>
struct Reader<TensorSpec> {
  static TensorSpec read(const Json& v) {
    ObjectReader r(v, "struct TensorSpec", {"name", "shape", "dtype", "offset", "nbytes"});
    TensorSpec t;
    t.name = r.req<std::string>("name");
    t.shape = r.req<std::vector<std::uint64_t>>("shape");
    t.dtype = r.req<std::string>("dtype");
    t.offset = r.req<std::uint64_t>("offset");
    t.nbytes = r.req<std::uint64_t>("nbytes");
    return t;
  }
};

// Accepts the plain string "softmax_class" and also the one-key object {"softmax_class": null};
// both go through by_name, so they share one list of valid names. An object with more keys, or
// with a value other than null, is an invalid type.
template <>
struct Reader<HeadKind> {
  static HeadKind read(const Json& v) {
    static const std::vector<std::string_view> names{"binary", "softmax_class"};
    auto by_name = [&](const std::string& s) {
      if (s == "binary") return HeadKind::Binary;
      if (s == "softmax_class") return HeadKind::SoftmaxClass;
      unknown_variant(s, names);
    };
    if (v.is_string()) return by_name(v.get<std::string>());
    if (v.is_object() && v.size() == 1 && v.begin().value().is_null()) return by_name(v.begin().key());
    invalid_type(v, "enum HeadKind");
  }
};

template <>
struct Reader<ModelGateSpec> {
  static ModelGateSpec read(const Json& v) {
    ObjectReader r(v, "struct GateSpec",
                   {"tensors", "hidden", "threshold", "required_markers", "parent", "head", "classes", "class_index",
                    "class_indices"});
    ModelGateSpec g;
    g.tensors = r.req<std::vector<std::string>>("tensors");
    g.hidden = r.req<std::uint64_t>("hidden");
    g.threshold = r.req<float>("threshold");
    g.required_markers = r.req<std::vector<std::string>>("required_markers");
    g.parent = r.opt<std::string>("parent");
    // The four class fields have fallbacks, so a gate that leaves them out reads as a binary head
    // with class index 0.
    g.head = r.get_or<HeadKind>("head", HeadKind::Binary);
    g.classes = r.get_or<std::vector<std::string>>("classes", {});
    g.class_index = r.get_or<std::uint64_t>("class_index", 0);
    g.class_indices = r.get_or<std::vector<std::uint64_t>>("class_indices", {});
    return g;
  }
};

template <>
struct Reader<CascadeSpec> {
  static CascadeSpec read(const Json& v) {
    ObjectReader r(v, "struct CascadeSpec", {"chain", "label"});
    CascadeSpec c;
    c.chain = r.req<std::vector<std::string>>("chain");
    c.label = r.req<std::string>("label");
    return c;
  }
};

template <>
struct Reader<Calibration> {
  static Calibration read(const Json& v) {
    ObjectReader r(v, "struct Calibration",
                   {"thresholds_fit_on", "known_failure", "species_shift_cd3_auroc", "species_shift_cd3_f1"});
    Calibration c;
    c.thresholds_fit_on = r.get_or<std::string>("thresholds_fit_on", {});
    c.known_failure = r.get_or<std::string>("known_failure", {});
    c.species_shift_cd3_auroc = r.opt<double>("species_shift_cd3_auroc");
    c.species_shift_cd3_f1 = r.opt<double>("species_shift_cd3_f1");
    return c;
  }
};

template <>
struct Reader<OodFileSteps> {
  static OodFileSteps read(const Json& v) {
    ObjectReader r(v, "struct OodFileSteps", {"shifted", "far_outside", "fit_on"});
    OodFileSteps s;
    s.shifted = r.opt<float>("shifted");
    s.far_outside = r.opt<float>("far_outside");
    s.fit_on = r.get_or<std::string>("fit_on", {});
    return s;
  }
};

// Everything here has a fallback or is optional, so a manifest without these statistics still
// parses, with zero centroids and a threshold of 0.
template <>
struct Reader<OodStats> {
  static OodStats read(const Json& v) {
    ObjectReader r(v, "struct OodStats",
                   {"status", "method", "n_centroids", "d_model", "centroids", "reference_percentiles",
                    "novel_cell_threshold", "calibrated_steps"});
    OodStats o;
    o.status = r.get_or<std::string>("status", {});
    o.method = r.get_or<std::string>("method", {});
    o.n_centroids = r.get_or<std::uint64_t>("n_centroids", 0);
    o.d_model = r.get_or<std::uint64_t>("d_model", 0);
    o.centroids = r.get_or<std::vector<float>>("centroids", {});
    o.reference_percentiles = r.get_or<std::map<std::string, float>>("reference_percentiles", {});
    o.novel_cell_threshold = r.get_or<float>("novel_cell_threshold", 0.0f);
    o.calibrated_steps = r.opt<OodFileSteps>("calibrated_steps");
    return o;
  }
};

}  // namespace json

// The list takes precedence over the single index: class_index 2 with class_indices [0, 3] gives
// {0, 3}, and with an empty list gives {2}. The result is never empty, so callers can loop over it
// without a special case.
std::vector<std::uint64_t> selected_classes(const ModelGateSpec& g) {
  if (!g.class_indices.empty()) return g.class_indices;
  return {g.class_index};
}

// Checks only that the fields are present and of the right type. Whether sizes, checksums and
// tensor extents agree with the actual bytes is decided in load_checked, so a manifest parsed here
// alone is not yet verified.
Manifest parse_px9_manifest(std::string_view text) {
  Json v = parse_json(text);
  json::ObjectReader r(
      v, "struct Manifest",
      {"format", "format_version", "weights_file", "weights_crc32", "weights_bytes", "vocab_file", "vocab_crc32",
       "vocab_bytes", "provenance", "architecture", "vocab", "gates", "cascade", "calibration", "tensors", "ood"});
  Manifest m;
  m.format = r.req<std::string>("format");
  m.format_version = r.req<std::uint32_t>("format_version");
  m.weights_file = r.req<std::string>("weights_file");
  m.weights_crc32 = r.req<std::string>("weights_crc32");
  m.weights_bytes = r.req<std::uint64_t>("weights_bytes");
  m.vocab_file = r.req<std::string>("vocab_file");
  m.vocab_crc32 = r.req<std::string>("vocab_crc32");
  m.vocab_bytes = r.req<std::uint64_t>("vocab_bytes");
  m.provenance = r.get_or<Provenance>("provenance", {});
  m.architecture = r.req<Architecture>("architecture");
  m.vocab = r.req<std::vector<std::string>>("vocab");
  m.gates = r.req<std::map<std::string, ModelGateSpec>>("gates");
  m.cascade = r.req<std::map<std::string, CascadeSpec>>("cascade");
  m.calibration = r.get_or<Calibration>("calibration", {});
  m.tensors = r.req<std::vector<TensorSpec>>("tensors");
  m.ood = r.get_or<OodStats>("ood", {});
  return m;
}

// The span points into `weights`, so it is valid only while the bundle lives and that vector is
// not resized. An unknown name throws, whereas tensor_count answers 0 for it.
std::span<const float> Px9Bundle::tensor(std::string_view name) const {
  auto it = tensor_index.find(std::string(name));
  if (it == tensor_index.end()) throw CoreError::model("PX-9 bundle is missing tensor " + std::string(name));
  return {weights.data() + it->second.first, it->second.count};
}

// Returning 0 instead of throwing lets check_gate_heads report an absent head tensor in its own
// message, together with the count it wanted.
std::size_t Px9Bundle::tensor_count(std::string_view name) const {
  auto it = tensor_index.find(std::string(name));
  return it == tensor_index.end() ? 0 : it->second.count;
}

std::optional<std::uint64_t> Px9Bundle::token_id(std::string_view token) const {
  auto it = token_index.find(std::string(token));
  if (it == token_index.end()) return std::nullopt;
  return it->second;
}

// zlib takes the length as a uInt, so longer input is fed in steps with the running value carried
// over. A 5 GiB blob takes two: 4294967295 bytes, then 1073741825. Empty input skips the loop and
// gives zlib's starting value, 0.
std::uint32_t crc32(std::string_view bytes) {
  uLong c = ::crc32(0L, Z_NULL, 0);
  const auto* p = reinterpret_cast<const Bytef*>(bytes.data());
  std::size_t left = bytes.size();
  while (left > 0) {
    uInt step = static_cast<uInt>(std::min<std::size_t>(left, UINT_MAX));
    c = ::crc32(c, p, step);
    p += step;
    left -= step;
  }
  return static_cast<std::uint32_t>(c);
}

// Reads hexadecimal in either case, with one optional leading plus; "1f" becomes 1 * 16 + 15 = 31.
// Empty text, a lone "+", and a "0x" prefix give nullopt, since x is not a hex digit.
std::optional<std::uint32_t> parse_crc32_text(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : text) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return std::nullopt;
    v = v * 16 + static_cast<std::uint64_t>(d);
    // Tested after each digit, so `v` is at most 32 bits wide before the next multiplication and
    // the 64-bit sum cannot overflow. Leading zeros are harmless, because the value is limited and
    // not the digit count.
    if (v > 0xFFFFFFFFull) return std::nullopt;
  }
  return static_cast<std::uint32_t>(v);
}

// Fills from the last digit backwards, taking the low four bits each time, so the text is always
// eight digits: 31 becomes "0000001f".
std::string crc32_hex(std::uint32_t v) {
  static const char* digits = "0123456789abcdef";
  std::string s(8, '0');
  for (int i = 7; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = digits[v & 0xF];
  return s;
}

namespace {

// True when the product fits. On overflow `out` holds the wrapped value, so callers must look at
// the result before they use it.
bool checked_mul(std::uint64_t a, std::uint64_t b, std::uint64_t& out) { return !__builtin_mul_overflow(a, b, &out); }

// Confirms that each softmax head can produce the classes its gate selects. It asks the bundle for
// element counts, so the tensor index must be complete before it runs. Binary heads are passed
// over.
void check_gate_heads(const Manifest& m, const Px9Bundle& b) {
  for (const auto& [name, g] : m.gates) {
    if (g.head != HeadKind::SoftmaxClass) continue;
    const std::uint64_t n = g.classes.size();
    if (n < 2) {
      throw CoreError::model("PX-9 gate " + name + " declares a softmax-class head with " + std::to_string(n) +
                             " class(es); a softmax over fewer than two is not a softmax");
    }
    std::vector<std::uint64_t> seen;
    for (std::uint64_t c : selected_classes(g)) {
      if (c >= n) {
        throw CoreError::model("PX-9 gate " + name + " selects softmax class " + std::to_string(c) +
                               " but declares only " + std::to_string(n) + " classes");
      }
      for (std::uint64_t s : seen) {
        if (s == c) {
          throw CoreError::model("PX-9 gate " + name + " lists softmax class " + std::to_string(c) +
                                 " more than once; its mass would be counted twice");
        }
      }
      seen.push_back(c);
    }
    // This must come before the lookups below, which index tensors 4 and 5 directly.
    if (g.tensors.size() < 6) {
      throw CoreError::model("PX-9 gate " + name + " declares " + std::to_string(g.tensors.size()) +
                             " tensors; a head needs 6");
    }
    // With hidden 64 and 5 classes, tensor 4 must hold 320 elements and tensor 5 must hold 5. An
    // overflowing product becomes the largest 64-bit value, which no indexed tensor can match
    // because its byte size must also fit the blob, so the gate is refused.
    std::uint64_t want_w = 0;
    if (!checked_mul(g.hidden, n, want_w)) want_w = std::numeric_limits<std::uint64_t>::max();
    const std::pair<const std::string*, std::uint64_t> checks[] = {{&g.tensors[4], want_w}, {&g.tensors[5], n}};
    for (const auto& [tname, want] : checks) {
      const std::uint64_t have = b.tensor_count(*tname);
      if (have != want) {
        throw CoreError::model("PX-9 gate " + name + " declares " + std::to_string(n) + " softmax classes but tensor " +
                               *tname + " has " + std::to_string(have) + " element(s) where " + std::to_string(want) +
                               " are required — the head does not have one output per class");
      }
    }
  }
}

// Drops a carriage return only when a line feed follows at once: "a\r\nb" becomes "a\nb", while a
// lone carriage return stays and still counts towards size and checksum.
std::string lf_only(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(text[i]);
  }
  return out;
}

// The numbered steps depend on their order. Format and version come before any field is relied on,
// size and checksum before decoding, and the tensor index before the head check. A malformed
// manifest is thrown as a std::string, the other refusals as CoreError, and the caller handles
// both.
std::shared_ptr<Px9Bundle> load_checked(std::string_view manifest_text, std::string_view blob,
                                        std::string_view vocab_text) {
  auto b = std::make_shared<Px9Bundle>();
  Manifest& m = b->manifest;
  // 1. The manifest.
  try {
    m = parse_px9_manifest(manifest_text);
  } catch (const JsonError& e) {
    throw std::string("embedded PX-9 manifest is malformed: ") + e.what();
  }
  // 2-3. Kind and layout revision.
  if (m.format != kPx9Format) {
    throw CoreError::model("not a Quarivent PX-9 bundle (format " + m.format + ", expected " + kPx9Format + ")");
  }
  // Only a newer layout is refused; an equal or lower version number goes on to the remaining
  // checks.
  if (m.format_version > kPx9MaxFormatVersion) {
    throw CoreError::model("PX-9 bundle format version " + std::to_string(m.format_version) +
                           " is newer than this build supports (" + std::to_string(kPx9MaxFormatVersion) +
                           "). Refusing to guess at its layout — update the application.");
  }
  // 4-5. Weights size and checksum.
  if (m.weights_bytes != blob.size()) {
    throw CoreError::model("PX-9 bundle weights are " + std::to_string(blob.size()) +
                           " bytes but the manifest declares " + std::to_string(m.weights_bytes) +
                           " — the bundle is truncated or mismatched");
  }
  // The cheap size comparison has already passed, so a mismatch here means the bytes differ in
  // content and not in length.
  const std::uint32_t got = crc32(blob);
  const auto declared = parse_crc32_text(m.weights_crc32);
  if (!declared) throw CoreError::model("PX-9 bundle manifest has a malformed crc32 " + m.weights_crc32);
  if (*declared != got) {
    throw CoreError::model("PX-9 bundle weight checksum mismatch (got " + crc32_hex(got) + ", expected " +
                           crc32_hex(*declared) + ") — the weights are corrupt");
  }
  // 6. Decode; the blob need not be aligned.
  const std::size_t n_floats = blob.size() / 4;
  b->weights.resize(n_floats);
  const auto* bytes = reinterpret_cast<const unsigned char*>(blob.data());
  for (std::size_t i = 0; i < n_floats; ++i) {
    const unsigned char* q = bytes + 4 * i;
    // Assembling the value byte by byte fixes the order as little-endian on any host and needs no
    // alignment. The bytes 00 00 80 3F give 0x3F800000, which is 1.0f.
    const std::uint32_t u = static_cast<std::uint32_t>(q[0]) | (static_cast<std::uint32_t>(q[1]) << 8) |
                            (static_cast<std::uint32_t>(q[2]) << 16) | (static_cast<std::uint32_t>(q[3]) << 24);
    float f;
    // memcpy copies the bit pattern without breaking the aliasing rules, as a pointer cast would.
    std::memcpy(&f, &u, 4);
    b->weights[i] = f;
  }
  // 7. Tensor index.
  b->tensor_index.reserve(m.tensors.size());
  for (const TensorSpec& t : m.tensors) {
    if (t.dtype != "f32") throw CoreError::model("PX-9 bundle tensor " + t.name + " has unsupported dtype " + t.dtype);
    if (t.offset % 4 != 0) throw CoreError::model("PX-9 bundle tensor " + t.name + " is not 4-byte aligned");
    // `ok` short-circuits, so after the first overflow no later step uses the wrapped number. A
    // shape of [128, 64] gives a count of 8192 and needs nbytes to be exactly 32768. An empty
    // shape leaves the count at 1, a scalar.
    std::uint64_t count = 1, want = 0, end = 0;
    bool ok = true;
    for (std::uint64_t s : t.shape) ok = ok && checked_mul(count, s, count);
    // The addition is checked too; otherwise a huge offset could wrap to a small `end` and pass
    // the bounds test.
    ok = ok && checked_mul(count, 4, want) && want == t.nbytes && !__builtin_add_overflow(t.offset, t.nbytes, &end) &&
         end <= blob.size();
    if (!ok) throw CoreError::model("PX-9 bundle tensor " + t.name + " has inconsistent shape/extent");
    // Offsets are kept in floats, not bytes, because tensor() adds them to a float pointer. A
    // repeated name keeps the later extent.
    b->tensor_index.insert_or_assign(
        t.name, TensorRange{static_cast<std::size_t>(t.offset / 4), static_cast<std::size_t>(count)});
  }
  // 8. Softmax-class heads against the tensor table.
  check_gate_heads(m, *b);
  // 9. Token index.
  b->token_index.reserve(m.vocab.size());
  for (std::size_t i = 0; i < m.vocab.size(); ++i) b->token_index.insert_or_assign(m.vocab[i], i);
  // 10. The marker vocabulary, in its line-feed-only form.
  {
    // Size and checksum are both taken from the normalised text, so a copy with CRLF line ends
    // matches the same manifest values as one with plain line feeds.
    const std::string lf = lf_only(vocab_text);
    if (lf.size() != m.vocab_bytes) {
      throw CoreError::model("PX-9 marker vocabulary is " + std::to_string(lf.size()) +
                             " bytes but the bundle declares " + std::to_string(m.vocab_bytes) +
                             " — this is not the vocabulary the model was trained with");
    }
    const auto vdeclared = parse_crc32_text(m.vocab_crc32);
    if (!vdeclared) throw CoreError::model("PX-9 bundle manifest has a malformed vocab crc32 " + m.vocab_crc32);
    const std::uint32_t vgot = crc32(lf);
    if (vgot != *vdeclared) {
      throw CoreError::model(
          "PX-9 marker vocabulary checksum mismatch (got " + crc32_hex(vgot) + ", expected " + crc32_hex(*vdeclared) +
          ") — the vocabulary has been edited since the model was trained. Channel-to-token assignment would "
          "silently differ from training; re-export the bundle rather than shipping this.");
    }
  }
  return b;
}

std::string_view embedded_member(std::string_view name) {
  for (std::size_t i = 0; i < qv_px9_bundle_files_count; ++i) {
    if (std::string_view(qv_px9_bundle_files[i].path) == name) return qv_px9_bundle_files[i].bytes();
  }
  // A name that is not in the table yields an empty view, which the loading checks then see as
  // empty text or a blob of zero bytes.
  return {};
}

}  // namespace

std::string_view embedded_px9_manifest_text() { return embedded_member("manifest.json"); }
std::string_view embedded_px9_weights() { return embedded_member("weights.bin"); }

// Turns the exceptions load_checked throws on purpose, and running out of memory, into error text.
// `bundle` is assigned only after every check has passed, so on these paths it stays null; a
// caller never sees a half-built bundle.
Px9BundleLoad load_px9_bundle_from(std::string_view manifest_text, std::string_view weights_blob,
                                   std::string_view vocab_text) {
  Px9BundleLoad out;
  try {
    out.bundle = load_checked(manifest_text, weights_blob, vocab_text);
  } catch (const std::string& text) {
    out.error = text;
  } catch (const CoreError& e) {
    out.error = e.display();
  } catch (const std::bad_alloc&) {
    out.error = CoreError::model("out of memory while loading the PX-9 bundle").display();
  }
  return out;
}

Px9BundleLoad load_px9_bundle() {
  return load_px9_bundle_from(embedded_px9_manifest_text(), embedded_px9_weights(), embedded_marker_vocabulary_text());
}

namespace {
// Lets px9_bundle_loaded answer without starting the load itself, which calling px9_bundle would
// do.
std::atomic<bool> g_bundle_loaded{false};
}  // namespace

const Px9BundleLoad& px9_bundle() {
  // The static is initialised once even when several threads arrive together; the others wait for
  // it. A failed load is kept as well and is not tried again.
  static const Px9BundleLoad outcome = load_px9_bundle();
  // Stored after the static is complete, so the flag turns true once an outcome exists, be it a
  // bundle or an error. The release here pairs with the acquire in px9_bundle_loaded.
  g_bundle_loaded.store(true, std::memory_order_release);
  return outcome;
}

bool px9_bundle_loaded() { return g_bundle_loaded.load(std::memory_order_acquire); }

}  // namespace qv

// ---- Channels as the model sees them ----

namespace qv {

// A prefix test, so "FSC-A" and "SSC-H" both count. The time test below compares the whole name
// instead, so a longer name that merely starts with TIME does not match.
bool is_scatter_channel_name(std::string_view pnn) {
  const std::string up = fcs_upper(pnn);
  return up.size() >= 3 && (up.starts_with("FSC") || up.starts_with("SSC"));
}

bool is_time_channel_name(std::string_view pnn) { return fcs_upper(pnn) == "TIME"; }

// The switch has no default, which lets the compiler warn when a new kind is added but not placed
// here. The final return covers values outside the enumerators.
bool is_tokenizable_kind(IdentityKind kind) {
  switch (kind) {
    case IdentityKind::Marker:
    case IdentityKind::Scatter:
    case IdentityKind::Viability:
    case IdentityKind::Dump: return true;
    case IdentityKind::Technical:
    case IdentityKind::Unresolved: return false;
  }
  return false;
}

// Produces one channel per parameter in the same order, unresolved ones included, so `index` is
// both the parameter's position and the channel's place in the result. The id follows from it: the
// third parameter is "c2".
std::vector<PanelChannel> build_panel_channels(const std::vector<FcsParameter>& params, const MarkerVocabulary& vocab) {
  std::vector<PanelChannel> out;
  out.reserve(params.size());
  for (std::size_t i = 0; i < params.size(); ++i) {
    const FcsParameter& p = params[i];
    PanelChannel ch;
    ch.name = p.short_name;
    ch.label = p.long_name.value_or(std::string());
    // Name and label must be filled in first, as both feed the match. The match is then emptied
    // field by field with moves, so each of its strings and lists may be taken only once.
    MarkerMatch m = canonical_marker_for_channel(vocab, ch.name, ch.label);
    // The transform depends on the short name as well as on the matched category, so a renamed
    // channel can change its transform even when its marker stays the same.
    ch.transform = px9_transform_for(is_scatter_channel_name(ch.name), is_time_channel_name(ch.name), m.category);
    ch.log_amplification = p.amplification;
    ch.amplification = p.amplification ? "log" : "linear";
    ch.id = "c" + std::to_string(i);
    ch.index = i;
    ch.source = std::move(m.source);
    ch.match_kind = std::move(m.match_kind);
    ch.stripped_fluorophores = std::move(m.stripped_fluorophores);
    ch.dump_components = std::move(m.dump_components);
    ch.token = std::move(m.canonical);
    ch.kind = m.category;
    ch.tokenizable = is_tokenizable_kind(m.category);
    ch.derived = p.derived;
    out.push_back(std::move(ch));
  }
  return out;
}

std::vector<PanelChannel> build_panel_channels(const FcsFile& file, const MarkerVocabulary& vocab) {
  return build_panel_channels(file.parameters, vocab);
}

namespace {

std::string join(const std::vector<std::string>& items, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += sep;
    out += items[i];
  }
  return out;
}

}  // namespace

// `found`, `token_ids` and `read` grow together: entry k of each describes the same channel.
// `found` holds positions in `kept`, `token_ids` positions in manifest.vocab. If the second of
// three channels is unknown to the model, `found` is {0, 2} and its token goes to `no_embedding`.
// The pointers in `kept` are dereferenced unchecked and must not be null.
ModelTokens lookup_model_tokens(const std::vector<const PanelChannel*>& kept, const Manifest& manifest) {
  ModelTokens out;
  for (std::size_t pos = 0; pos < kept.size(); ++pos) {
    const std::string token = kept[pos]->token.value_or(std::string());
    const auto it = std::find(manifest.vocab.begin(), manifest.vocab.end(), token);
    if (it == manifest.vocab.end()) {
      out.no_embedding.push_back(token);
      continue;
    }
    out.found.push_back(pos);
    out.token_ids.push_back(static_cast<std::uint64_t>(it - manifest.vocab.begin()));
    out.read.push_back(token);
  }
  // A single known marker is enough to avoid the refusal. With an empty `kept` the text is still
  // set and speaks of 0 channels.
  if (out.found.empty()) {
    out.refusal = "None of this panel's " + std::to_string(kept.size()) +
                  " resolved channels correspond to markers the model knows, so it cannot read this file at "
                  "all. Unreadable: " +
                  join(out.no_embedding, ", ") + ".";
  }
  return out;
}

// Lists channels whose label says something but led to no identity. Resolved, technical and
// derived channels are left out, and so is a label of nothing but white space. The label " Foo "
// on FL1-A is shown as "Foo (FL1-A)".
std::vector<std::string> unreadable_channel_labels(const std::vector<PanelChannel>& channels) {
  std::vector<std::string> out;
  for (const PanelChannel& ch : channels) {
    if (ch.token || ch.kind != IdentityKind::Unresolved || ch.derived) continue;
    const std::string_view label = trim_unicode(ch.label);
    if (label.empty()) continue;
    out.push_back(std::string(label) + " (" + ch.name + ")");
  }
  return out;
}

// The views point at the strings inside the vocabulary's tables, so the set must not outlive
// `vocab`. The many aliases of one identity collapse into a single element.
std::unordered_set<std::string_view> known_identity_set(const MarkerVocabulary& vocab) {
  std::unordered_set<std::string_view> out;
  for (const AliasTable* t :
       {&vocab.marker_aliases, &vocab.scatter_aliases, &vocab.technical_aliases, &vocab.viability_aliases}) {
    for (const auto& [key, canonical] : *t) out.insert(canonical);
  }
  return out;
}

// Sorts each requested name into trained or not trained and, for the trained ones, collects the
// markers their gates need but the panel lacks. `read` and the two lists after it are only passed
// through to the result.
PanelCoverage match_panel_coverage(const Manifest& manifest, const std::vector<std::string>& requested,
                                   std::vector<std::string> read, std::vector<std::string> no_embedding,
                                   std::vector<std::string> unreadable) {
  PanelCoverage c;
  // Holds its own copies of the strings, so moving `read` into the result at the end does not
  // disturb it.
  const std::unordered_set<std::string> read_set(read.begin(), read.end());
  for (const std::string& name : requested) {
    std::vector<std::string> chain;
    // A cascade must match by its exact spelling and is tried first. Only then is the lower-cased
    // name tried as a single gate: "CD3" with no such cascade but a gate "cd3" gives the chain
    // {"cd3"}.
    if (auto it = manifest.cascade.find(name); it != manifest.cascade.end()) {
      chain = it->second.chain;
    } else if (std::string lower = full_lower(name); manifest.gates.count(lower) != 0) {
      chain.push_back(std::move(lower));
    } else {
      c.not_trained.push_back(name);
      continue;
    }
    c.in_repertoire.push_back(name);
    std::vector<std::string> missing;
    for (const std::string& gate : chain) {
      const auto g = manifest.gates.find(gate);
      // A chain step without a gate entry adds no required markers and does not stop the rest of
      // the chain from being checked.
      if (g == manifest.gates.end()) continue;
      for (const std::string& marker : g->second.required_markers) {
        if (read_set.count(marker) != 0) continue;
        // Gates along a chain often need the same marker, so it is recorded once, at its first
        // appearance, and the list keeps chain order.
        if (std::find(missing.begin(), missing.end(), marker) != missing.end()) continue;
        missing.push_back(marker);
      }
    }
    // Names with nothing missing get no entry, so presence in this map means that the request is
    // known to the model but its markers are incomplete.
    if (!missing.empty()) c.missing.insert_or_assign(name, std::move(missing));
  }
  c.requested = requested;
  c.read = std::move(read);
  c.no_embedding = std::move(no_embedding);
  c.unreadable = std::move(unreadable);
  return c;
}

}  // namespace qv
