/*
 * Resolves the names a caller gives for gates, files and channels against lists of what exists,
 * and phrases a refusal listing the valid names when a lookup fails. Names are first read from the
 * JSON arguments, then optionally split at commas, then looked up one by one. Lookups go from the
 * strictest match to the loosest and stop at the first level that matches. Nothing is kept between
 * calls, but a gate lookup returns a pointer into the caller's list, so that list must outlive the
 * result.
 */
#include "app/copilot/figures/figure_groups.hpp"

#include <charconv>

#include "core/ascii.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

// Only quoted_name_list applies this cap; channel lists and the list of gates sharing a name are
// written out whole.
constexpr std::size_t kListedNames = 30;

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

// Ids are printed beside the names because the names alone cannot tell these gates apart.
// find_figure_gate tries ids first, so an id copied from this text resolves to one gate.
std::string several_gates_text(std::string_view name, const std::vector<const GateContextEntry*>& found) {
  std::vector<std::string> listed;
  listed.reserve(found.size());
  for (const GateContextEntry* g : found) listed.push_back(g->name + " [" + g->id + "]");
  return std::to_string(found.size()) + " gates are named \"" + std::string(name) +
         "\"; name one by id: " + join(listed, ", ");
}

// A name shared by several gates also yields a refusal, so it counts as not found here.
bool gate_found(std::string_view name, std::span<const GateContextEntry> gates) {
  return std::holds_alternative<const GateContextEntry*>(find_figure_gate(name, gates));
}

bool file_found(std::string_view name, std::span<const OpenFileEntry> files) {
  return std::holds_alternative<OpenFileEntry>(find_open_file(name, files));
}

// The whole name is tried before splitting, so a gate really named "CD4+, CD8-" stays one entry;
// without such a gate the text becomes "CD4+" and "CD8-". An unknown name without a comma passes
// through unchanged, which leaves the refusal to the later lookup. A text of commas alone adds
// nothing.
template <class Found>
std::vector<std::string> expand_names(const std::vector<std::string>& names, Found found) {
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const std::string& name : names) {
    if (!found(name) && name.find(',') != std::string::npos) {
      for (std::string& piece : split_name_list(name)) out.push_back(std::move(piece));
    } else {
      out.push_back(name);
    }
  }
  return out;
}

// ASCII digits, optionally after one "+", that fit 64 bits.
std::optional<std::uint64_t> channel_index(std::string_view t) {
  // std::from_chars does not accept a leading plus, so it is removed by hand; a lone "+" is then
  // empty and is no index.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::uint64_t v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  // The digits may still overflow: 18446744073709551616 is one past the largest 64-bit value, so
  // it gives no index and the caller goes on to treat it as a name.
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

}  // namespace

// An open-file list that is present but empty is treated like an absent one, so the active file
// can still supply the single entry.
std::vector<OpenFileEntry> figure_file_list(const WorkspaceContext& context) {
  if (context.open_files && !context.open_files->empty()) return *context.open_files;
  if (context.active_file_path)
    return {OpenFileEntry{file_name_of_path(*context.active_file_path), *context.active_file_path}};
  return {};
}

// A missing key, null, a blank string and arguments that are not an object all give an empty list,
// not a refusal, so the caller cannot tell them apart. A single string stays one name even if it
// holds commas; expand_gate_names and expand_file_names do the splitting, since they know which
// names exist.
FigureLookup<std::vector<std::string>> read_name_list(const Json& arguments, std::string_view key) {
  std::vector<std::string> names;
  if (!arguments.is_object()) return names;
  auto it = arguments.find(key);
  if (it == arguments.end() || it->is_null()) return names;
  if (it->is_string()) {
    std::string_view t = trim_unicode(it->get_ref<const std::string&>());
    if (!t.empty()) names.emplace_back(t);
    return names;
  }
  if (!it->is_array()) {
    return FigureRefusal{std::string(key) + " must be a list of names, got " + dump_json(*it)};
  }
  for (const Json& e : *it) {
    if (e.is_string()) {
      std::string_view t = trim_unicode(e.get_ref<const std::string&>());
      if (!t.empty()) names.emplace_back(t);
    } else if (e.is_number()) {
      names.push_back(dump_json(e));
    } else {
      // One unusable element refuses the whole list; the names gathered before it are dropped.
      return FigureRefusal{std::string(key) + " must list names, got " + dump_json(e)};
    }
  }
  return names;
}

std::vector<std::string> split_name_list(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // The bound includes text.size() so that text ending in a comma gets one last, empty piece,
  // which is then dropped. For "a," the second pass starts at 2, finds no comma, and sets start to
  // 3, which ends the loop.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    std::string_view piece = trim_unicode(text.substr(start, comma - start));
    if (!piece.empty()) out.emplace_back(piece);
    start = comma + 1;
  }
  return out;
}

std::vector<std::string> expand_gate_names(const std::vector<std::string>& names,
                                           std::span<const GateContextEntry> gates) {
  return expand_names(names, [&](const std::string& n) { return gate_found(n, gates); });
}

std::vector<std::string> expand_file_names(const std::vector<std::string>& names,
                                           std::span<const OpenFileEntry> files) {
  return expand_names(names, [&](const std::string& n) { return file_found(n, files); });
}

// The name is compared as given, without trimming, unlike in find_open_file. An id match wins at
// once, even if another gate bears the same text as its name.
FigureLookup<const GateContextEntry*> find_figure_gate(std::string_view name, std::span<const GateContextEntry> gates) {
  for (const GateContextEntry& g : gates) {
    if (g.id == name) return &g;
  }
  std::vector<const GateContextEntry*> found;
  for (const GateContextEntry& g : gates) {
    if (g.name == name) found.push_back(&g);
  }
  // Case is ignored only when no exact name matched. With gates "CD4" and "cd4", the name "CD4"
  // finds the first, while "Cd4" matches both and is refused as ambiguous.
  if (found.empty()) {
    for (const GateContextEntry& g : gates) {
      if (ascii_iequals(g.name, name)) found.push_back(&g);
    }
  }
  if (found.size() == 1) return found.front();
  if (found.size() > 1) return FigureRefusal{several_gates_text(name, found)};
  return FigureRefusal{"no gate named \"" + std::string(name) + "\". Gates: " + quoted_name_list(gate_names(gates))};
}

// The first match in list order wins within each pass, so files sharing a name are not reported as
// ambiguous. Trying stems last lets "sample1" find "Sample1.fcs" without hiding a file named
// exactly "sample1".
FigureLookup<OpenFileEntry> find_open_file(std::string_view raw, std::span<const OpenFileEntry> files) {
  const std::string_view name = trim_unicode(raw);
  for (const OpenFileEntry& f : files) {
    if (f.name == name) return f;
  }
  for (const OpenFileEntry& f : files) {
    if (ascii_iequals(f.name, name)) return f;
  }
  for (const OpenFileEntry& f : files) {
    if (ascii_iequals(file_stem(f.name), name)) return f;
  }
  std::vector<std::string> listed;
  listed.reserve(files.size());
  for (const OpenFileEntry& f : files) listed.push_back(f.name);
  return FigureRefusal{"no open file named \"" + std::string(name) + "\". Open files: " + quoted_name_list(listed)};
}

// Stops at the first name that fails and returns its refusal alone. On success the result keeps
// the order of the names and any repeats.
FigureLookup<std::vector<OpenFileEntry>> resolve_open_files(const std::vector<std::string>& names,
                                                            std::span<const OpenFileEntry> files) {
  std::vector<OpenFileEntry> out;
  out.reserve(names.size());
  for (const std::string& n : names) {
    auto found = find_open_file(n, files);
    if (auto* r = std::get_if<FigureRefusal>(&found)) return *r;
    out.push_back(std::get<OpenFileEntry>(std::move(found)));
  }
  return out;
}

// One such word anywhere in the list is enough, whatever else is named. Normalizing first makes
// "All files" and "all-files" both read as "all_files".
bool names_all_files(const std::vector<std::string>& names) {
  for (const std::string& n : names) {
    const std::string w = normalize_option_word(n);
    if (w == "*" || w == "all" || w == "all_files") return true;
  }
  return false;
}

// Only the last extension goes: "a.b.fcs" gives "a.b". A name whose only dot comes first, such as
// ".fcs", is kept whole so the stem is never empty for it.
std::string file_stem(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::string(name);
  return std::string(name.substr(0, dot));
}

// Trailing slashes and "/." parts are peeled off in turn, so "/data/run1/./" gives "run1". A path
// with no usable last part, such as "/", "." or "a/..", is returned unchanged.
std::string file_name_of_path(std::string_view path) {
  std::string_view s = path;
  for (;;) {
    while (s.size() > 1 && s.back() == '/') s.remove_suffix(1);
    // The trimming above leaves at least one character, so a path of slashes alone arrives here as
    // "/".
    if (s == "." || s == "/") {
      s = {};
      break;
    }
    if (s.ends_with("/.")) {
      s.remove_suffix(2);
      if (s.empty()) break;  // "/." is the root
      continue;
    }
    break;
  }
  const std::size_t slash = s.rfind('/');
  std::string_view last = slash == std::string_view::npos ? s : s.substr(slash + 1);
  if (last.empty() || last == "..") return std::string(path);
  return std::string(last);
}

// An index is tried before any name, so a channel whose name is just digits can be reached only by
// its index.
FigureLookup<std::size_t> resolve_figure_channel(std::string_view text, std::span<const ChannelLabel> channels) {
  std::string_view t = trim_unicode(text);
  while (!t.empty() && t.front() == '[') t.remove_prefix(1);
  while (!t.empty() && t.back() == ']') t.remove_suffix(1);
  if (auto index = channel_index(t)) {
    // Comparing at 64 bits before the cast keeps a huge index from being narrowed into range. An
    // index out of range is refused outright and not retried as a name.
    if (*index < channels.size()) return static_cast<std::size_t>(*index);
    return FigureRefusal{"there is no parameter [" + std::to_string(*index) +
                         "]. Parameters: " + channel_list_text(channels)};
  }
  using Match = bool (*)(const ChannelLabel&, std::string_view);
  // The order is the priority: exact name, name ignoring case, label, then name with label.
  // Lambdas without captures convert to plain function pointers, which lets them sit in one
  // constexpr array.
  constexpr Match passes[] = {
      [](const ChannelLabel& c, std::string_view w) { return c.name == w; },
      [](const ChannelLabel& c, std::string_view w) { return ascii_iequals(c.name, w); },
      [](const ChannelLabel& c, std::string_view w) { return !c.label.empty() && ascii_iequals(c.label, w); },
      [](const ChannelLabel& c, std::string_view w) {
        // Accepts the form channel_display_text writes, such as "FL1-A (CD4)", so a displayed name
        // can be given back.
        return !c.label.empty() && ascii_iequals(c.name + " (" + c.label + ")", w);
      },
  };
  for (Match match : passes) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < channels.size(); ++i) {
      if (match(channels[i], t)) found.push_back(i);
    }
    if (found.size() == 1) return found.front();
    // Several matches in one pass end the search; a looser pass could not settle which was meant.
    // The bracketed index in the list can be sent back as it stands.
    if (found.size() > 1) {
      std::vector<std::string> listed;
      for (std::size_t i : found) listed.push_back("[" + std::to_string(i) + "] " + channels[i].name);
      return FigureRefusal{"\"" + std::string(text) + "\" names " + std::to_string(found.size()) + " channels (" +
                           join(listed, ", ") + "); give its index"};
    }
  }
  return FigureRefusal{"no channel named \"" + std::string(text) + "\". Parameters: " + channel_list_text(channels)};
}

// A label equal to the name is left out, to avoid "CD4 (CD4)"; channel_list_text prints it
// regardless.
std::string channel_display_text(const ChannelLabel& c) {
  if (!c.label.empty() && c.label != c.name) return c.name + " (" + c.label + ")";
  return c.name;
}

// The bracketed number is the zero-based position in the span, the same value
// resolve_figure_channel accepts, so callers must pass both the same channel table.
std::string channel_list_text(std::span<const ChannelLabel> channels) {
  std::string out;
  for (std::size_t i = 0; i < channels.size(); ++i) {
    if (i) out += ", ";
    out += "[" + std::to_string(i) + "] " + channels[i].name;
    if (!channels[i].label.empty()) out += " (" + channels[i].label + ")";
  }
  return out;
}

std::string channel_required_text(std::span<const ChannelLabel> channels) {
  return "parameter is required with measure expression: the channel or marker to plot. Parameters: " +
         channel_list_text(channels);
}

std::string quoted_name_list(const std::vector<std::string>& names) {
  if (names.empty()) return "none";
  std::string out;
  // With 32 names, 30 are quoted and the text ends in " and 2 more".
  const std::size_t shown = std::min(names.size(), kListedNames);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i) out += ", ";
    out += "\"" + names[i] + "\"";
  }
  if (names.size() > shown) out += " and " + std::to_string(names.size() - shown) + " more";
  return out;
}

std::vector<std::string> gate_names(std::span<const GateContextEntry> gates) {
  std::vector<std::string> out;
  out.reserve(gates.size());
  for (const GateContextEntry& g : gates) out.push_back(g.name);
  return out;
}

// The example is the last gate in the list, so it names one that exists; the fixed "CD4+" appears
// only when there are no gates, and the list then reads "none".
std::string gate_example_hint(std::span<const GateContextEntry> gates) {
  const std::string example = gates.empty() ? std::string("CD4+") : gates.back().name;
  return "e.g. \"gates\": [\"" + example + "\"]. Gates: " + quoted_name_list(gate_names(gates));
}

// Absent sample groups and groups without any files both give an empty result.
std::vector<std::string> sample_group_labels(const WorkspaceContext& context) {
  std::vector<std::string> out;
  if (!context.sample_groups) return out;
  for (const SampleGroupEntry& g : *context.sample_groups) {
    if (!g.file_paths.empty()) out.push_back(g.name);
  }
  return out;
}

}  // namespace qv::ai
