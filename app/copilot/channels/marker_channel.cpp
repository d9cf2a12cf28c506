/*
 * Finds the channel that carries a marker and classifies channels by their names. Marker lookup
 * rests on single_marker_of_channel, so a channel with several marker tokens matches no marker at
 * all; resolve_marker_channel walks the list one hit at a time and weighs the hits against the
 * index argument. The classification tests compare trimmed, ASCII upper-cased text, and
 * is_marker_channel combines two of them.
 */
#include "app/copilot/channels/marker_channel.hpp"

#include "core/ai/request/request_text.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

std::string ascii_upper(std::string_view text) {
  // Only bytes a to z change, so multi-byte UTF-8 characters stay intact and the locale plays no
  // part.
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::optional<std::string> single_marker_of_channel(const ChannelLabel& channel) {
  MarkerTokenSet tokens = channel_marker_tokens(channel);
  if (tokens.size() != 1) return std::nullopt;
  return *tokens.begin();
}

std::string marker_or_channel_name(const std::vector<ChannelLabel>& channels, std::size_t i) {
  if (i >= channels.size()) return {};
  if (auto m = single_marker_of_channel(channels[i])) return *m;
  return channels[i].name;
}

std::optional<std::size_t> next_channel_carrying_marker(const std::vector<ChannelLabel>& channels,
                                                        const MarkerTokenSet& tokens, std::string_view marker,
                                                        std::size_t from, std::size_t to) {
  const std::string upper = ascii_upper(marker);
  // Clamping lets callers pass any end; a start at or past it simply finds nothing.
  to = std::min(to, channels.size());
  for (std::size_t i = from; i < to; ++i) {
    std::optional<std::string> t = single_marker_of_channel(channels[i]);
    // The direct comparison can still find a channel when the caller's token set is empty.
    if (t && (tokens.contains(*t) || *t == upper)) return i;
  }
  return std::nullopt;
}

// A marker found on exactly one channel wins, even over a valid parameter_index that names
// another. The index decides when the marker is absent, found nowhere or found several times: with
// hits on 2 and 5 and a valid index 7, the answer is 7.
std::variant<std::size_t, std::string> resolve_marker_channel(const Json& arguments,
                                                              const std::vector<ChannelLabel>& channels) {
  const std::size_t n = channels.size();
  std::optional<std::uint64_t> p;
  std::optional<std::string> m;
  if (arguments.is_object()) {
    auto pi = arguments.find("parameter_index");
    // A negative, fractional or textual index counts as absent rather than as an error.
    if (pi != arguments.end() && pi->is_number_unsigned()) p = pi->get<std::uint64_t>();
    auto mi = arguments.find("marker");
    if (mi != arguments.end() && mi->is_string()) {
      std::string_view t = trim_unicode(mi->get_ref<const std::string&>());
      if (!t.empty()) m = std::string(t);
    }
  }
  const bool p_in = p && *p < n;
  if (!m) {
    if (p_in) return static_cast<std::size_t>(*p);
    // The test for n == 0 keeps n - 1 from wrapping around to a huge number; an empty file reads
    // "(0-0)".
    if (p)
      return "parameter_index " + std::to_string(*p) + " is not a channel of this file (0-" +
             std::to_string(n == 0 ? 0 : n - 1) + "). Call list_parameters.";
    return std::string("parameter_index is required (or name the marker, e.g. \"marker\": \"CD4\")");
  }
  MarkerTokenSet tokens;
  for (const MarkerMention& t : name_token_set(*m)) tokens.insert(t.marker);
  std::vector<std::size_t> matches;
  for (std::size_t from = 0; from < n;) {
    std::optional<std::size_t> hit = next_channel_carrying_marker(channels, tokens, *m, from, n);
    if (!hit) break;
    matches.push_back(*hit);
    // Resuming one past the hit is what ends the loop; otherwise the same channel would be found
    // again and again.
    from = *hit + 1;
  }
  if (matches.size() == 1) return matches.front();
  if (p_in) return static_cast<std::size_t>(*p);
  if (matches.empty())
    return "No channel in this file carries " + *m +
           " on its own, so no threshold can be found for it. Tell the user it is not measured here.";
  std::string list = "[";
  // Hits on channels 2 and 5 are written as [2, 5].
  for (std::size_t i = 0; i < matches.size(); ++i) list += (i ? ", " : "") + std::to_string(matches[i]);
  list += "]";
  return "Several channels carry " + *m + "; pass parameter_index (one of " + list + ").";
}

bool is_scatter_channel(std::string_view name) {
  const std::string u = ascii_upper(trim_unicode(name));
  if (u.size() < 3) return false;
  const std::string_view head = std::string_view(u).substr(0, 3);
  return head == "FSC" || head == "SSC" || head == "BSC";
}

bool is_fluorescence_channel(std::string_view name) {
  if (is_scatter_channel(name)) return false;
  const std::string_view trimmed = trim_unicode(name);
  // Empty names and names under four bytes count as fluorescence, because the exclusions below
  // need at least four.
  if (trimmed.empty()) return true;
  const std::string u = ascii_upper(trimmed);
  if (u.size() < 4) return true;
  if (u.starts_with("TIME")) return false;
  if (u.size() == 4) return true;
  // HDR-T must match in full, so "HDR-TM" passes as fluorescence here; is_time_channel can still
  // exclude it through a label such as "Time".
  if (u.starts_with("EVENT") || u == "HDR-T" || u.starts_with("WIDTH")) return false;
  return true;
}

bool is_time_channel(const ChannelLabel& channel) {
  for (std::string_view text : {std::string_view(channel.name), std::string_view(channel.label)}) {
    const std::string u = ascii_upper(trim_unicode(text));
    if (u.starts_with("TIME") || u == "HDR-T") return true;
  }
  return false;
}

bool is_marker_channel(const ChannelLabel& channel) {
  return is_fluorescence_channel(channel.name) && !is_time_channel(channel);
}

}  // namespace qv::ai
