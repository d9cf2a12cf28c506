/*
 * Compares channels by the detector base and letter that split_pulse_suffix reads from their
 * names. A name that does not split fails the pair and width tests, yet still ranks last in the
 * scatter search.
 */
#include "app/copilot/channels/pulse_channels.hpp"

#include "app/copilot/channels/marker_channel.hpp"
#include "app/copilot/channels/singlet_names.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {
std::optional<PulseSuffix> split_at(const std::vector<ChannelLabel>& channels, std::size_t i) {
  if (i >= channels.size()) return std::nullopt;
  return split_pulse_suffix(channels[i].name);
}
}  // namespace

bool is_pulse_pair(const std::vector<ChannelLabel>& channels, std::size_t i, std::size_t j) {
  const auto a = split_at(channels, i);
  const auto b = split_at(channels, j);
  // Bases arrive in lower case, so "FSC-A" pairs with "fsc-H"; "FSC-A" and "FSC-Area" do not pair,
  // as both have the letter A.
  return a && b && a->base == b->base && a->letter != b->letter;
}

bool is_width_channel(const std::vector<ChannelLabel>& channels, std::size_t i) {
  const auto s = split_at(channels, i);
  return s && s->letter == 'W';
}

std::optional<std::size_t> find_scatter_pulse_channel(const std::vector<std::string>& names, std::string_view prefix) {
  std::optional<std::size_t> best;
  // One worse than the lowest rank, 4, so the first ranked name is taken.
  int best_rank = 5;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string u = ascii_upper(trim_unicode(names[i]));
    // The prefix itself is not upper-cased: "fsc" would match nothing.
    if (u.size() < 3 || std::string_view(u).substr(0, 3) != prefix) continue;
    int rank;
    const auto s = split_pulse_suffix(names[i]);
    if (!s)
      rank = 4;
    else if (s->letter == 'A')
      rank = s->base.size() == 3 ? 0 : 1;
    else if (s->letter == 'H')
      rank = s->base.size() == 3 ? 2 : 3;
    else
      continue;
    // The strict comparison keeps the earlier name on a tie. "FSC1-A" has a four-byte base and
    // rank 1, so it beats "FSC-H" at 2 but loses to "FSC-A" at 0.
    if (rank < best_rank) {
      best_rank = rank;
      best = i;
    }
  }
  return best;
}

}  // namespace qv::ai
