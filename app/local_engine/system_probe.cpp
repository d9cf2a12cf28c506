/*
 * Builds a picture of the machine from sysconf, /proc/meminfo and the output of two probe
 * programs, and derives a model tier and a GPU layer count. The parsing and choosing functions in
 * detail work on text or parsed records and start no program. probe_system runs nvidia-smi first
 * and turns to Vulkan when that yields no GPU. The Vulkan answer is kept in a process-wide cell
 * under a mutex, whereas memory and nvidia-smi are read anew on each call.
 */
#include "app/local_engine/system_probe.hpp"

#include <unistd.h>

#include <fstream>
#include <mutex>
#include <sstream>

#include "app/local_engine/engine_folder.hpp"
#include "app/local_engine/timed_command.hpp"
#include "app/local_engine/local_engine.hpp"
#include "core/fcs/text_util.hpp"

namespace qv {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// Blank lines are kept and a final newline adds no extra line: "a\r\n\nb\n" gives "a", "" and "b".
// The views point into text, which must outlive them.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (line.ends_with('\r')) line.remove_suffix(1);
    out.push_back(line);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return out;
}

// Strict: one character that is not a digit of the base rejects the text, so "12 MB", "-1" and ""
// give nothing. A "0x" prefix must be removed by the caller.
std::optional<std::uint64_t> parse_u64(std::string_view s, int base = 10) {
  if (base == 10 && s.starts_with('+')) s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : s) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return std::nullopt;
    // Tested before multiplying, so v cannot wrap. With v = 1844674407370955161 in base 10, the
    // digit 5 still fits and gives UINT64_MAX, while 6 lowers the bound to 1844674407370955160 and
    // is refused.
    if (v > (UINT64_MAX - static_cast<unsigned>(d)) / static_cast<unsigned>(base)) return std::nullopt;
    v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
  }
  return v;
}

std::string_view first_word(std::string_view s) {
  s = trim(s);
  std::size_t i = 0;
  while (i < s.size() && !is_space(s[i])) ++i;
  return s.substr(0, i);
}

// A file that cannot be opened gives an empty string, which parse_meminfo turns into 0 and 0.
std::string read_file_text(const char* path) {
  std::ifstream in(path);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

std::string_view tier_name(ModelTier t) {
  switch (t) {
    case ModelTier::Tiny: return "tiny";
    case ModelTier::Small: return "small";
    case ModelTier::Medium: return "medium";
    case ModelTier::Large: return "large";
  }
  return "tiny";
}

namespace {
std::string_view vendor_name(GpuVendor v) {
  switch (v) {
    case GpuVendor::Nvidia: return "nvidia";
    case GpuVendor::Amd: return "amd";
    case GpuVendor::Intel: return "intel";
    case GpuVendor::Apple: return "apple";
    case GpuVendor::Unknown: return "unknown";
  }
  return "unknown";
}
}  // namespace

Json to_json(const GpuInfo& g) {
  Json j = Json::object();
  j["name"] = g.name;
  j["vendor"] = vendor_name(g.vendor);
  j["vram_mb"] = g.vram_mb;
  Json apis = Json::array();
  for (const auto& a : g.compute_api) apis.push_back(a);
  j["compute_api"] = apis;
  j["vram_known"] = g.vram_known;
  return j;
}

Json to_json(const SystemInfo& s) {
  Json j = Json::object();
  j["cpu_cores"] = s.cpu_cores;
  j["total_ram_mb"] = s.total_ram_mb;
  j["available_ram_mb"] = s.available_ram_mb;
  Json gpus = Json::array();
  for (const auto& g : s.gpus) gpus.push_back(to_json(g));
  j["gpus"] = gpus;
  j["recommended_tier"] = tier_name(s.recommended_tier);
  j["os"] = s.os;
  j["arch"] = s.arch;
  return j;
}

// One mutable set for the whole process, read without a lock; change it while no probe is running.
ProbeLimits& probe_limits() {
  static ProbeLimits limits;
  return limits;
}

namespace detail {

std::pair<std::uint64_t, std::uint64_t> parse_meminfo(std::string_view text) {
  std::uint64_t total_kb = 0, avail_kb = 0;
  for (auto line : lines_of(text)) {
    auto value = [&](std::string_view key) -> std::optional<std::uint64_t> {
      if (!line.starts_with(key)) return std::nullopt;
      return parse_u64(first_word(line.substr(key.size())));
    };
    if (auto v = value("MemTotal:")) total_kb = *v;
    if (auto v = value("MemAvailable:")) avail_kb = *v;
  }
  // The file counts in kB: "MemTotal: 16384000 kB" becomes 16384000 / 1024 = 16000.
  return {total_kb / 1024, avail_kb / 1024};
}

// Reads the first line, so it describes the first GPU listed: "Card A, 12288" gives that name and
// 12288 MB. A memory field that is not a plain number keeps the GPU, with vram_mb 0 and vram_known
// false.
std::optional<GpuInfo> parse_nvidia_smi(std::string_view text) {
  auto lines = lines_of(text);
  if (lines.empty()) return std::nullopt;
  std::vector<std::string_view> fields;
  std::string_view line = lines.front();
  while (true) {
    std::size_t comma = line.find(',');
    fields.push_back(trim(line.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  if (fields.size() < 2) return std::nullopt;
  GpuInfo g;
  g.name = fcs_text::lossy_utf8(fields[0]);
  g.vendor = GpuVendor::Nvidia;
  g.vram_mb = parse_u64(fields[1]).value_or(0);
  g.compute_api = {"cuda", "vulkan"};
  g.vram_known = g.vram_mb > 0;
  return g;
}

// The largest single GPU counts, not the sum, and from 4'000 MB up it decides without a look at
// the RAM. A 6'000 MB GPU gives Small even beside 64'000 MB of RAM; a 2'000 MB GPU beside the same
// RAM gives Medium.
ModelTier tier_for(const std::vector<GpuInfo>& gpus, std::uint64_t total_ram_mb) {
  std::uint64_t best = 0;
  for (const auto& g : gpus) best = std::max(best, g.vram_mb);
  if (best >= 48'000) return ModelTier::Large;
  if (best >= 8'000) return ModelTier::Medium;
  if (best >= 4'000) return ModelTier::Small;
  if (total_ram_mb >= 64'000) return ModelTier::Medium;
  if (total_ram_mb >= 16'000) return ModelTier::Small;
  return ModelTier::Tiny;
}

// Reads line by line with three pieces of state: the device of the last header, whether a heap
// entry is open, and that heap's size until its flags are seen. Lines before the first header are
// skipped.
std::vector<VulkanDevice> parse_vulkaninfo_devices(std::string_view text) {
  struct Parsed {
    std::string label;
    VulkanDevice d;
  };
  std::vector<Parsed> devices;
  // Points into devices, whose elements may move on push_back; it is therefore set again right
  // after a push.
  Parsed* cur = nullptr;
  bool in_heap = false;
  std::uint64_t pending = 0;  // bytes of the heap being read; 0 = none
  for (auto raw : lines_of(text)) {
    std::string_view line = trim(raw);
    // Header: "GPU" digits and at most one ':'.
    if (line.starts_with("GPU") && line.size() > 3) {
      std::string_view rest = line.substr(3);
      std::size_t digits = 0;
      while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
      std::string_view tail = rest.substr(digits);
      // "GPU0" and "GPU0:" are headers, while "GPU0 = x" is not and is read as an ordinary line.
      if (digits > 0 && (tail.empty() || tail == ":")) {
        std::string label(line);
        while (!label.empty() && label.back() == ':') label.pop_back();
        cur = nullptr;
        // A label can head several sections of the output; they fill one record instead of adding
        // the device again.
        for (auto& p : devices) {
          if (p.label == label) cur = &p;
        }
        if (!cur) {
          devices.push_back({label, {}});
          cur = &devices.back();
        }
        in_heap = false;
        pending = 0;
        continue;
      }
    }
    if (!cur) continue;
    if (line.starts_with("memoryHeaps[")) {
      in_heap = true;
      pending = 0;
      continue;
    }
    // These lines close the heap but are not skipped, so one that holds an '=' still goes through
    // the key check below.
    if (line.starts_with("memoryTypes") || line.starts_with("memoryTypeCount") || line.starts_with("Vk")) {
      in_heap = false;
      pending = 0;
    }
    std::size_t eq = line.find('=');
    if (eq != std::string_view::npos) {
      std::string_view key = trim(line.substr(0, eq));
      std::string_view value = trim(line.substr(eq + 1));
      if (key == "deviceName") {
        cur->d.name = fcs_text::lossy_utf8(value);
      } else if (key == "deviceType") {
        cur->d.device_type = std::string(value);
      } else if (key == "vendorID") {
        cur->d.vendor_id = std::string(value);
      } else if (key == "size" && in_heap) {
        // The size may be followed by other renderings of itself, so the first word is taken, in
        // decimal or with "0x" in hexadecimal. An unreadable size becomes 0 and the heap is not
        // counted.
        std::string_view w = first_word(value);
        pending = (w.starts_with("0x") ? parse_u64(w.substr(2), 16) : parse_u64(w)).value_or(0);
      }
      continue;
    }
    // The flag comes after the size, which is why the size waits in pending. A heap of 8589934592
    // bytes adds 8192; clearing pending counts it once even if the flag is repeated.
    if (in_heap && line.find("MEMORY_HEAP_DEVICE_LOCAL_BIT") != std::string_view::npos && pending > 0) {
      cur->d.device_local_mb += pending / 1'048'576;
      pending = 0;
    }
  }
  std::vector<VulkanDevice> out;
  for (auto& p : devices) out.push_back(std::move(p.d));
  return out;
}

std::optional<GpuInfo> pick_vulkan_gpu(const std::vector<VulkanDevice>& devices) {
  const VulkanDevice* best = nullptr;
  std::pair<std::uint64_t, bool> best_key{0, false};
  for (const auto& d : devices) {
    if (d.device_type.ends_with("TYPE_CPU")) continue;
    bool discrete = d.device_type.find("DISCRETE_GPU") != std::string::npos;
    // Pairs compare by memory first, then by being discrete. An integrated GPU gets {0, false}
    // whatever its heaps hold, so a discrete one wins even with unknown memory, as {0, true}. With
    // >=, the later of two equal devices is picked.
    std::pair<std::uint64_t, bool> key{discrete ? d.device_local_mb : 0, discrete};
    if (!best || key >= best_key) {
      best = &d;
      best_key = key;
    }
  }
  if (!best) return std::nullopt;
  GpuInfo g;
  g.name = best->name.empty() ? "Unknown GPU" : best->name;
  std::string vid = best->vendor_id;
  // The identifiers below are in lower case, so "0x10DE" has to be lowered to match.
  for (char& c : vid) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  g.vendor = vid.find("0x10de") != std::string::npos   ? GpuVendor::Nvidia
             : vid.find("0x1002") != std::string::npos ? GpuVendor::Amd
             : vid.find("0x8086") != std::string::npos ? GpuVendor::Intel
                                                       : GpuVendor::Unknown;
  g.compute_api = {"vulkan"};
  // Other GPUs keep vram_mb 0 and vram_known false, so tier_for falls back to RAM for them.
  if (best_key.second && best->device_local_mb > 0) {
    g.vram_mb = best->device_local_mb;
    g.vram_known = true;
  }
  return g;
}

}  // namespace detail

namespace {

struct VulkanCell {
  std::mutex m;
  // Kept apart from value so that a probe which found no GPU is remembered too and not run again.
  bool filled = false;
  std::optional<GpuInfo> value;
};

VulkanCell& vulkan_cell() {
  static VulkanCell c;
  return c;
}

std::optional<GpuInfo> vulkan_from(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
  auto out = run_command_with_timeout(argv, limit);
  if (!out || !out->exited_zero()) return std::nullopt;
  return detail::pick_vulkan_gpu(detail::parse_vulkaninfo_devices(fcs_text::lossy_utf8(out->stdout_bytes)));
}

}  // namespace

void detail::reset_vulkan_cell() {
  auto& c = vulkan_cell();
  // The same lock is held during a probe, so a reset waits for it to finish instead of being
  // overwritten by its result.
  std::lock_guard<std::mutex> g(c.m);
  c.filled = false;
  c.value.reset();
}

std::optional<GpuInfo> detect_vulkan_gpu() {
  auto& c = vulkan_cell();
  // Concurrent first callers wait here for the one probe.
  std::lock_guard<std::mutex> g(c.m);
  if (!c.filled) {
    c.value = vulkan_from({"vulkaninfo"}, probe_limits().vulkaninfo);
    // The summary form is a second try, run when the full output timed out, failed or held no
    // usable device. With the default limits a first call can take about 6 + 3 seconds.
    if (!c.value) c.value = vulkan_from({"vulkaninfo", "--summary"}, probe_limits().vulkaninfo_summary);
    c.filled = true;
  }
  return c.value;
}

SystemInfo probe_system() {
  SystemInfo s;
  long n = ::sysconf(_SC_NPROCESSORS_ONLN);
  // sysconf gives -1 when the count is unavailable; 1 keeps the field a usable number.
  s.cpu_cores = n > 0 ? static_cast<unsigned>(n) : 1;
  auto [total, avail] = detail::parse_meminfo(read_file_text("/proc/meminfo"));
  s.total_ram_mb = total;
  s.available_ram_mb = avail;
  auto smi = run_command_with_timeout({"nvidia-smi", "--query-gpu=name,memory.total", "--format=csv,noheader,nounits"},
                                      probe_limits().nvidia_smi);
  if (smi && smi->exited_zero()) {
    if (auto g = detail::parse_nvidia_smi(fcs_text::lossy_utf8(smi->stdout_bytes))) s.gpus.push_back(*g);
  }
  // Vulkan is asked only when nvidia-smi gave nothing, which also keeps one card from being listed
  // twice.
  if (s.gpus.empty()) {
    if (auto g = detect_vulkan_gpu()) s.gpus.push_back(*g);
  }
  // Must come last, as it needs both the GPUs and the RAM filled in above.
  s.recommended_tier = detail::tier_for(s.gpus, s.total_ram_mb);
  return s;
}

std::uint64_t largest_vram_mb(const SystemInfo& s) {
  std::uint64_t best = 0;
  for (const auto& g : s.gpus) best = std::max(best, g.vram_mb);
  return best;
}

std::uint32_t suggest_gpu_layers(std::uint64_t vram_mb, std::uint64_t model_bytes) {
  if (run_on_cpu() && cuda_runtime_state() == CudaRuntimeState::Missing) return 0;
  auto variant = read_variant_marker(engine_bin_dir());
  if (!variant) return 0;
  // Any other variant gets no GPU layers, however much memory the GPU has.
  if (*variant != "win-cuda" && *variant != "win-vulkan" && *variant != "macos-arm64" && *variant != "linux-vulkan") {
    return 0;
  }
  if (vram_mb == 0) return 0;
  std::uint64_t model_mb = model_bytes / 1'048'576;
  // A model below 1 MiB rounds down to 0, which would otherwise be the divisor further down.
  if (model_mb == 0) return 0;
  // 1'536 MB are held back from the VRAM. A 4'096 MB model needs 5'632 MB to go on the GPU whole.
  if (vram_mb >= model_mb + 1'536) return 999;
  std::uint64_t spare = vram_mb >= 1'536 ? vram_mb - 1'536 : 0;
  // The share of the model that fits, scaled to 35: 4'096 MB of VRAM and a 7'000 MB model leave
  // 2'560 spare, and 2'560 / 7'000 * 35 = 12.8 gives 12. Past the check above spare is less than
  // model_mb, so the result stays below 35.
  double layers = static_cast<double>(spare) / static_cast<double>(model_mb) * 35.0;
  std::int64_t l = layers >= 2147483647.0 ? 2147483647 : static_cast<std::int64_t>(layers);
  // With 2'048 MB for the same model, 512 / 7'000 * 35 = 2.56 gives 2, which becomes 0.
  if (l < 4) return 0;
  return static_cast<std::uint32_t>(l);
}

}  // namespace qv
