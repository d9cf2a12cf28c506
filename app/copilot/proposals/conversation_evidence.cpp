/*
 * Turns printed tool answers, gate proposals and the built-in model's report into numbers filed
 * per channel. record_tool_values picks a reader by tool name; the line readers work out which
 * channel a line belongs to and file its numbers there. Model and proposal values come from
 * records rather than text, but they too end in ConversationEvidence::file, so its finite check
 * covers every value. The line readers match the exact wording the tools print, so a tool that
 * changes its line prefixes files less without any error. Values are only appended: reading one
 * answer twice files its values twice.
 */
#include "app/copilot/proposals/conversation_evidence.hpp"

#include <cmath>
#include <optional>

#include "app/model/prediction_memory.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "core/ai/guard/number_scan.hpp"

namespace qv::ai {

namespace {

// Lines at line feeds, a carriage return before one dropped.
template <class Visit>
void for_each_line(std::string_view text, Visit&& visit) {
  std::size_t pos = 0;
  // The test is <= so that a position just past a final line feed still yields one empty line;
  // "a\n" visits "a" and "", and an empty text visits one empty line.
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    visit(line);
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The result is a view into the caller's text, so it lives no longer than that text.
std::string_view trim(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

void file_all(ConversationEvidence& e, std::uint64_t channel, std::string_view text) {
  for (double v : numbers_in_text(text)) e.file(channel, v, CutSource::analysis);
}

// Prepares ranges for the number scan: "100..250" becomes "100 250", so neither dot can be taken
// for part of a number. A single dot is kept, so "1.5..2.5" becomes "1.5 2.5".
std::string dots_as_space(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '.' && i + 1 < s.size() && s[i + 1] == '.') {
      out.push_back(' ');
      ++i;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

// "[[x,y],[x,y]]": each inner pair split at its comma.
void read_band_vertices(ConversationEvidence& e, std::uint64_t x, std::uint64_t y, std::string_view list) {
  // Steps over the outer bracket first, or the search for inner pairs would start on it.
  // "[[1,2],[3,4]]" files 1 and 3 under x, 2 and 4 under y.
  std::size_t open = list.find('[');
  if (open == std::string_view::npos) return;
  std::size_t pos = open + 1;
  while (true) {
    std::size_t a = list.find('[', pos);
    if (a == std::string_view::npos) return;
    std::size_t b = list.find(']', a + 1);
    // An unclosed pair, as in a cut-off answer, ends the reading; the vertices already filed stay.
    if (b == std::string_view::npos) return;
    std::string_view pair = list.substr(a + 1, b - a - 1);
    std::size_t comma = pair.find(',');
    if (comma != std::string_view::npos) {
      std::vector<double> xs = numbers_in_text(pair.substr(0, comma));
      std::vector<double> ys = numbers_in_text(pair.substr(comma + 1));
      // A vertex is filed whole or not at all, so a pair with one unreadable side leaves no value
      // on either channel.
      if (!xs.empty() && !ys.empty()) {
        e.file(x, xs.front(), CutSource::analysis);
        e.file(y, ys.front(), CutSource::analysis);
      }
    }
    pos = b + 1;
  }
}

// The "[n]" header's channel: an unsigned decimal with an optional "+",
// trimmed; none otherwise.
std::optional<std::uint64_t> header_channel(std::string_view line) {
  std::size_t close = line.find(']', 1);
  // Without a closing bracket the rest of the line is taken as the number, which then passes only
  // if it is all digits.
  std::string_view inner = trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
  if (!inner.empty() && inner.front() == '+') inner.remove_prefix(1);
  // Nineteen digits at most stay below the 64-bit limit, so the sum below cannot overflow. Leading
  // zeros count towards the nineteen.
  if (inner.empty() || inner.size() > 19) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : inner) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return v;
}

// Works as a small state machine over the lines: a header opens a channel's block, a blank line
// closes it, and the lines between are filed under that channel. Numbers before the first header
// or after a blank line belong to no channel and are dropped.
void record_distributions(ConversationEvidence& e, std::string_view answer) {
  std::uint64_t current = 0;
  bool has_current = false;
  for_each_line(answer, [&](std::string_view line) {
    std::string_view lead = line;
    while (!lead.empty() && (lead.front() == ' ' || lead.front() == '\t')) lead.remove_prefix(1);
    if (!lead.empty() && lead.front() == '[') {
      std::optional<std::uint64_t> header = header_channel(lead);
      // A bracketed line that holds no channel number also closes the block, so the lines after it
      // are not filed under the previous channel. The header's own number is not filed as a value.
      has_current = header.has_value();
      current = header.value_or(0);
    } else if (trim(line).empty()) {
      has_current = false;
    } else if (has_current) {
      file_all(e, current, line);
    }
  });
}

void record_auto_gate(ConversationEvidence& e, const Json& arguments, std::string_view answer) {
  std::vector<std::uint64_t> axes;
  if (arguments.is_object()) {
    auto it = arguments.find("parameter_indices");
    if (it != arguments.end() && it->is_array()) {
      for (const Json& v : *it) {
        if (auto i = non_negative_integer(v)) axes.push_back(*i);
      }
    }
  }
  // Counted after entries that are not non-negative integers were dropped. With any other count
  // the printed pairs could not be assigned to axes.
  if (axes.size() != 2) return;
  std::optional<std::pair<double, double>> centre;
  for_each_line(answer, [&](std::string_view raw) {
    std::string_view line = trim(raw);
    if (line.starts_with("Center:")) {
      std::vector<double> v = numbers_in_text(line.substr(7));
      // Returning here leaves only this line; the walk goes on with the next one.
      if (v.size() < 2) return;
      e.file(axes[0], v[0], CutSource::analysis);
      e.file(axes[1], v[1], CutSource::analysis);
      centre = {v[0], v[1]};
    } else if (line.starts_with("Radius:") && centre) {
      std::vector<double> v = numbers_in_text(line.substr(7));
      if (v.size() < 2) return;
      // The extent on each axis is filed as two cuts, since a gate edge lies there rather than at
      // the centre: centre 100 and radius 20 give 80 and 120.
      e.file(axes[0], centre->first - v[0], CutSource::analysis);
      e.file(axes[0], centre->first + v[0], CutSource::analysis);
      e.file(axes[1], centre->second - v[1], CutSource::analysis);
      e.file(axes[1], centre->second + v[1], CutSource::analysis);
    }
  });
}

}  // namespace

std::string_view cut_source_label(CutSource source) {
  switch (source) {
    case CutSource::proposal: return "proposal";
    case CutSource::px9: return "px9";
    case CutSource::analysis: return "analysis";
  }
  // Reached only by a value outside the enumerators, which a cast could produce.
  return "analysis";
}

void ConversationEvidence::file(std::uint64_t channel, double value, CutSource source) {
  // Tested before the map is indexed, because operator[] would otherwise create an empty list for
  // a channel with no usable value.
  if (!std::isfinite(value)) return;
  measured_cuts[channel].push_back({value, source});
}

void read_measured_cuts(ConversationEvidence& e, std::uint64_t x, std::uint64_t y, std::string_view answer) {
  for_each_line(answer, [&](std::string_view raw) {
    std::string_view line = trim(raw);
    if (line.starts_with("X:")) {
      file_all(e, x, line.substr(2));
    } else if (line.starts_with("Y:")) {
      file_all(e, y, line.substr(2));
    } else if (line.starts_with("Diagonal band vertices")) {
      std::size_t colon = line.find(':');
      // Only the text after the colon is passed on, so nothing in the line's label can be read as
      // a vertex.
      if (colon != std::string_view::npos) read_band_vertices(e, x, y, line.substr(colon + 1));
    } else if (std::size_t xp = line.find(". X "); xp != std::string_view::npos) {
      std::size_t yp = line.find(" Y ", xp + 4);
      if (yp == std::string_view::npos) return;
      std::string_view xs = line.substr(xp + 4, yp - (xp + 4));
      std::string_view rest = line.substr(yp + 3);
      // Cut at the colon so that the cell's percentage is not filed as a y value; 300 and 400 are
      // filed, 12 is not.
      std::string_view ys = rest.substr(0, rest.find(':'));
      file_all(e, x, dots_as_space(xs));
      file_all(e, y, dots_as_space(ys));
    }
  });
}

void record_tool_values(ConversationEvidence& e, std::string_view tool, const Json& arguments, std::string_view answer,
                        bool is_error, const std::string& active_file_path) {
  if (is_error) return;
  if (tool == "analyze_distributions") {
    record_distributions(e, answer);
  } else if (tool == "get_statistics") {
    // Every number in the answer goes to the one channel asked about; without a readable index
    // nothing can be assigned, so nothing is filed.
    if (auto c = index_argument(arguments, "parameter_index")) file_all(e, *c, answer);
  } else if (tool == "run_auto_gate") {
    record_auto_gate(e, arguments, answer);
  } else if (tool == "analyze_bivariate_distribution") {
    auto x = index_argument(arguments, "x_parameter_index");
    auto y = index_argument(arguments, "y_parameter_index");
    if (!x || !y) return;
    // Stored in both orders so that a lookup need not know which channel was x. The pair is
    // recorded even when the answer yields no values.
    e.analysed_pairs.insert({*x, *y});
    e.analysed_pairs.insert({*y, *x});
    read_measured_cuts(e, *x, *y, answer);
  } else if (tool == "predict_populations") {
    // The answer text is not read here; the values come from the cached report for the file, so
    // that report must already be in the cache when this runs.
    record_model_values(e, active_file_path);
  }
}

void record_model_values(ConversationEvidence& e, const Px9Report& report) {
  if (report.verdict == "abstain") return;
  for (const ChainProposal& p : report.chain_proposals) {
    for (const ChainStep& s : p.steps) {
      // A step needs both a threshold and a channel; a threshold alone could not be filed under
      // anything.
      if (s.threshold && s.x_param_index) e.file(*s.x_param_index, *s.threshold, CutSource::px9);
    }
  }
  for (const Px9SuggestedGate& g : report.suggested_gates) {
    // Vertices of a gate marked unusable are left out, so they cannot account for a boundary.
    if (!g.usable) continue;
    for (const auto& [vx, vy] : g.vertices) {
      e.file(g.x_param_index, vx, CutSource::px9);
      e.file(g.y_param_index, vy, CutSource::px9);
    }
  }
}

void record_model_values(ConversationEvidence& e, const std::string& path) {
  if (path.empty()) return;
  if (std::optional<Px9Report> report = lookup_px9_prediction_cache(path)) record_model_values(e, *report);
}

void record_proposal_cuts(ConversationEvidence& e, const GateProposal& proposal) {
  for (const ProposalCut& c : proposal.cuts) e.file(c.parameter, c.value, CutSource::proposal);
}

}  // namespace qv::ai
