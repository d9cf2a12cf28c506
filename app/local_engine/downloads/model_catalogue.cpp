/*
 * Builds the fixed list of downloadable GGUF models and picks one of them for a machine by its GPU
 * memory. Each entry joins the facts written out in model_catalogue with a link, digest and
 * licence page looked up by id in a constant table; pinned values then replace link, digest or
 * size. The licence filter runs last, over the finished list. The pick works on whatever list it
 * is handed: GPU rules come first, and measured tool-use evidence ranks the CPU fallbacks only
 * when no GPU rule fits.
 */
#include "app/local_engine/downloads/model_catalogue.hpp"

#include <algorithm>
#include <array>

#include "app/local_engine/downloads/asset_pins.hpp"

namespace qv {

namespace {

// Where each catalogue model comes from. The revision in each link and the
// digest are pinned together when a release is cut; an entry without a
// digest is downloaded unverified (model files are data, never run), and
// lands only at the catalogue's size and reading as GGUF.
struct ModelSource {
  // Joins a row to its entry() call in model_catalogue, so both must spell the id the same, byte
  // for byte.
  const char* id;
  // The last segment of this link becomes the file name on disk. If it changes, a model already
  // downloaded under the old name is no longer matched to its catalogue entry.
  const char* download_url;
  const char* sha256;
  const char* license_source;
};

constexpr std::array<ModelSource, 4> kModelSources{{
    {"ministral-3-3b-q4",
     "https://huggingface.co/mistralai/Ministral-3-3B-Instruct-2512-GGUF/resolve/main/"
     "Ministral-3-3B-Instruct-2512-Q4_K_M.gguf",
     "", "https://huggingface.co/mistralai/Ministral-3-3B-Instruct-2512-GGUF/blob/main/README.md"},
    {"ministral-3-8b-q4",
     "https://huggingface.co/mistralai/Ministral-3-8B-Instruct-2512-GGUF/resolve/main/"
     "Ministral-3-8B-Instruct-2512-Q4_K_M.gguf",
     "", "https://huggingface.co/mistralai/Ministral-3-8B-Instruct-2512-GGUF/blob/main/README.md"},
    {"qwen2.5-7b-q4",
     "https://huggingface.co/bartowski/Qwen2.5-7B-Instruct-GGUF/resolve/main/Qwen2.5-7B-Instruct-Q4_K_M.gguf", "",
     "https://huggingface.co/Qwen/Qwen2.5-7B-Instruct/blob/main/LICENSE"},
    {"qwen2.5-14b-q4",
     "https://huggingface.co/bartowski/Qwen2.5-14B-Instruct-GGUF/resolve/main/Qwen2.5-14B-Instruct-Q4_K_M.gguf", "",
     "https://huggingface.co/Qwen/Qwen2.5-14B-Instruct/blob/main/LICENSE"},
}};

// Returns a reference into the constant table, so it stays valid after the call. A new catalogue
// id needs its own row, because an id without one takes the first row's link and licence page.
const ModelSource& source_of(std::string_view id) {
  for (const auto& s : kModelSources) {
    if (id == s.id) return s;
  }
  return kModelSources[0];  // every catalogue id is in the table
}

// Quantization, tool use and licence are set alike for every entry built here; a model that
// differs in one of them needs it passed in.
ModelCatalogEntry entry(const char* id, const char* name, const char* description, std::uint64_t size, ModelTier tier,
                        RecommendRule rule, ModelEvidence evidence) {
  const ModelSource& src = source_of(id);
  ModelCatalogEntry e;
  e.id = id;
  e.name = name;
  e.description = description;
  e.size_bytes = size;
  e.tier = tier;
  e.quantization = "Q4_K_M";
  e.download_url = src.download_url;
  e.sha256 = src.sha256;
  // Pins are applied after the table values so that they win, and each field stands alone: a pin
  // with only a digest keeps the table's link and the size passed in. The size matters beyond
  // display, as the downloader uses it as an upper limit and, without a digest, as the exact
  // length required.
  ModelPin pin = pinned_model(id);
  if (pin.download_url) e.download_url = *pin.download_url;
  if (pin.sha256) e.sha256 = *pin.sha256;
  if (pin.size_bytes) e.size_bytes = *pin.size_bytes;
  e.supports_tool_use = true;
  e.evidence = std::move(evidence);
  e.license = "Apache-2.0";
  e.license_source = src.license_source;
  e.recommend = rule;
  return e;
}

Json optional_number(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }

// Converts before dividing, so 1 malformed call in 52 gives about 0.019 and not 0. `whole` must
// not be zero; recommend_model drops such entries first.
double rate(std::uint32_t part, std::uint32_t whole) { return static_cast<double>(part) / static_cast<double>(whole); }

}  // namespace

Json to_json(const ModelCatalogEntry& e) {
  Json j = Json::object();
  j["id"] = e.id;
  j["name"] = e.name;
  j["description"] = e.description;
  j["size_bytes"] = e.size_bytes;
  j["tier"] = std::string(tier_name(e.tier));
  j["quantization"] = e.quantization;
  j["download_url"] = e.download_url;
  j["sha256"] = e.sha256;
  j["supports_tool_use"] = e.supports_tool_use;
  if (e.evidence) {
    Json ev = Json::object();
    ev["attempted"] = e.evidence->attempted;
    ev["runs"] = e.evidence->runs;
    ev["malformed"] = e.evidence->malformed;
    ev["calls"] = e.evidence->calls;
    ev["hit_turn_limit"] = e.evidence->hit_turn_limit;
    ev["measured"] = e.evidence->measured;
    ev["cd4_f1"] = optional_number(e.evidence->cd4_f1);
    ev["cd8_f1"] = optional_number(e.evidence->cd8_f1);
    j["evidence"] = std::move(ev);
  } else {
    // The key is present either way, so a reader tells "not measured" by null. The recommendation
    // rule is not part of this JSON.
    j["evidence"] = nullptr;
  }
  j["license"] = e.license;
  j["license_source"] = e.license_source;
  return j;
}

// A link ending in "/main/Qwen2.5-7B-Instruct-Q4_K_M.gguf" gives
// "Qwen2.5-7B-Instruct-Q4_K_M.gguf"; a link without a slash is returned whole.
std::string stored_file_name(const ModelCatalogEntry& e) {
  auto slash = e.download_url.rfind('/');
  return slash == std::string::npos ? e.download_url : e.download_url.substr(slash + 1);
}

std::vector<ModelCatalogEntry> filter_licences(std::vector<ModelCatalogEntry> entries) {
  std::erase_if(entries, [](const ModelCatalogEntry& e) {
    return e.license != "MIT" && e.license != "Apache-2.0" && e.license != "BSD-3-Clause";
  });
  return entries;
}

std::vector<ModelCatalogEntry> model_catalogue() {
  std::vector<ModelCatalogEntry> list;
  // The evidence braces fill ModelEvidence by position: attempted, runs, malformed, calls,
  // turn-limit hits, date, then the two scores. Reordering the struct's fields would silently
  // shift these numbers.
  list.push_back(entry("ministral-3-3b-q4", "Ministral 3 3B",
                       "The smallest model offered, for machines without a GPU or with a GPU under 8 GB. Runs "
                       "entirely on a GPU with about 4.5 GB of VRAM.",
                       2'147'023'008ULL, ModelTier::Tiny, CpuFallback{}, {9, 9, 0, 26, 0, "2026-10-09", 0.79, 0.88}));
  list.push_back(entry("ministral-3-8b-q4", "Ministral 3 8B",
                       "Runs entirely on an 8 GB GPU with the full context. Runs on a smaller GPU or without one, "
                       "but slowly.",
                       5'198'911'904ULL, ModelTier::Small, MinVramMb{7'783},
                       {9, 9, 0, 19, 0, "2026-10-09", 0.79, 0.91}));
  list.push_back(entry("qwen2.5-7b-q4", "Qwen 2.5 7B",
                       "Fast and capable on GPUs under 16 GB, and runs on a machine without a GPU, slowly. Needs "
                       "about 6 GB of VRAM to be quick.",
                       4'683'074'240ULL, ModelTier::Small, NeverRecommend{},
                       {9, 9, 0, 44, 0, "2026-10-07", 0.75, 0.76}));
  list.push_back(entry("qwen2.5-14b-q4", "Qwen 2.5 14B",
                       "Twice the size of the 7B. Runs entirely on a 16 GB GPU with the full context; runs on an "
                       "8 GB GPU, but slowly.",
                       8'988'110'976ULL, ModelTier::Medium, MinVramMb{15'000},
                       {9, 9, 1, 52, 0, "2026-10-07", 0.82, 0.88}));
  return filter_licences(std::move(list));
}

// With this catalogue, 16384 MB meets both GPU rules and gives the 14B (15000), 8192 MB gives the
// Ministral 8B (7783), and 4096 MB meets neither and falls through to the CPU fallback, the
// Ministral 3B.
std::optional<std::string> recommend_model(const std::vector<ModelCatalogEntry>& catalogue,
                                           std::uint64_t best_vram_mb) {
  const ModelCatalogEntry* gpu_pick = nullptr;
  std::uint64_t gpu_n = 0;
  for (const auto& e : catalogue) {
    const auto* rule = std::get_if<MinVramMb>(&e.recommend);
    if (!e.supports_tool_use || !rule || rule->mb > best_vram_mb) continue;
    // The largest requirement that still fits wins, and on equal requirements the later entry
    // does.
    if (!gpu_pick || rule->mb >= gpu_n) {
      gpu_pick = &e;
      gpu_n = rule->mb;
    }
  }
  if (gpu_pick) return gpu_pick->id;

  const ModelCatalogEntry* best = nullptr;
  for (const auto& e : catalogue) {
    if (!e.supports_tool_use || !std::holds_alternative<CpuFallback>(e.recommend)) continue;
    // Entries without runs or calls cannot be ranked, and skipping them keeps both rates below
    // from dividing by zero.
    if (!e.evidence || e.evidence->runs == 0 || e.evidence->calls == 0) continue;
    if (!best) {
      best = &e;
      continue;
    }
    const auto& a = *e.evidence;
    const auto& b = *best->evidence;
    double attempt_a = rate(a.attempted, a.runs), attempt_b = rate(b.attempted, b.runs);
    // The criteria are strict in order: a later one counts only when the earlier ones are exactly
    // equal. An entry that attempted 9 of 9 runs beats one with 8 of 9, however many malformed
    // calls it made.
    if (attempt_a != attempt_b) {
      if (attempt_a > attempt_b) best = &e;
      continue;
    }
    double bad_a = rate(a.malformed, a.calls), bad_b = rate(b.malformed, b.calls);
    if (bad_a != bad_b) {
      if (bad_a < bad_b) best = &e;
      continue;
    }
    if (e.size_bytes != best->size_bytes) {
      if (e.size_bytes < best->size_bytes) best = &e;
      continue;
    }
    best = &e;  // a full tie: the later entry
  }
  if (best) return best->id;
  return std::nullopt;
}

}  // namespace qv
