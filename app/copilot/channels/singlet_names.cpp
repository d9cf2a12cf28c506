/*
 * Reads detector base and pulse letter out of channel names, and uses them to decide whether a
 * gate request describes singlets on two measures of one detector. The decisions build on each
 * other: pulse_pair_axis calls check_singlet_name, which calls split_pulse_suffix.
 */
#include "app/copilot/channels/singlet_names.hpp"

#include "app/copilot/groundwork/tool_arguments.hpp"
#include "core/ascii.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {
namespace {

std::string lower_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = ascii_lower(c);
  return out;
}

}  // namespace

std::optional<PulseSuffix> split_pulse_suffix(std::string_view name) {
  const std::string_view trimmed = trim_unicode(name);
  // Splitting at the last separator keeps earlier ones in the base: "FSC-1-A" gives "fsc-1" and A.
  const std::size_t sep = trimmed.find_last_of(" -_");
  if (sep == std::string_view::npos) return std::nullopt;
  const std::string suffix = lower_ascii(trimmed.substr(sep + 1));
  char letter = 0;
  // The whole suffix has to match, so "FSC-Alpha" does not split.
  if (suffix == "a" || suffix == "area")
    letter = 'A';
  else if (suffix == "h" || suffix == "height")
    letter = 'H';
  else if (suffix == "w" || suffix == "width")
    letter = 'W';
  else
    return std::nullopt;
  // The second trim removes space left before the separator, so "FSC -A" and "FSC-H" share the
  // base "fsc". A name like "-A" has no base and is refused.
  std::string base = lower_ascii(trim_unicode(trimmed.substr(0, sep)));
  if (base.empty()) return std::nullopt;
  return PulseSuffix{std::move(base), letter};
}

std::optional<std::pair<std::size_t, std::size_t>> check_singlet_name(const Json& arguments,
                                                                      std::span<const ChannelLabel> channels) {
  const auto name = text_argument(arguments, "name");
  if (!name || lower_ascii(*name).find("singlet") == std::string::npos) return std::nullopt;
  const auto x = index_argument(arguments, "x_parameter_index");
  const auto y = index_argument(arguments, "y_parameter_index");
  // These bounds have to be checked before the lookups below, since indexing a span does not check
  // them.
  if (!x || !y || *x >= channels.size() || *y >= channels.size()) return std::nullopt;
  const auto xs = split_pulse_suffix(channels[*x].name);
  const auto ys = split_pulse_suffix(channels[*y].name);
  // Requiring different letters also rejects a request with the same channel on both axes.
  if (!xs || !ys || xs->base != ys->base || xs->letter == ys->letter) return std::nullopt;
  return std::pair{static_cast<std::size_t>(*x), static_cast<std::size_t>(*y)};
}

proposer::PulsePairOrientation pulse_pair_axis(const Json& arguments, std::span<const ChannelLabel> channels) {
  using proposer::PulsePairOrientation;
  const auto pair = check_singlet_name(arguments, channels);
  if (!pair) return PulsePairOrientation::NotAPulsePair;
  // Dereferencing is sound because check_singlet_name returns a pair only after both names have
  // split.
  const char x = split_pulse_suffix(channels[pair->first].name)->letter;
  const char y = split_pulse_suffix(channels[pair->second].name)->letter;
  if (x == 'H' && y == 'A') return PulsePairOrientation::XHeightYArea;
  if (x == 'A' && y == 'H') return PulsePairOrientation::XAreaYHeight;
  // A pair with a width measure ends here, although check_singlet_name accepts it.
  return PulsePairOrientation::NotAPulsePair;
}

}  // namespace qv::ai
