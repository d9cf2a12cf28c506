/*
 * Supplies the wording and the widened bounds that proposers share; each function depends on its
 * arguments alone.
 */
#include "app/copilot/proposers/proposer_population.hpp"

#include <cmath>

#include "core/markers/text.hpp"

namespace qv::ai {

std::string channel_label_text(const std::vector<ChannelLabel>& channels, std::size_t index) {
  std::string head = "[" + std::to_string(index) + "] ";
  // An index past the channel list still gives "[9] " rather than an out-of-range read.
  if (index >= channels.size()) return head;
  const ChannelLabel& c = channels[index];
  const std::string_view label = trim_unicode(c.label);
  if (label.empty()) return head + c.name;
  return head + c.name + " (" + std::string(label) + ")";
}

std::string compensation_phrase(const ProposerPopulation& population) {
  return population.spillover ? "compensated" : "raw, no compensation applied";
}

std::string fill_template(std::string_view text, std::initializer_list<std::string> values) {
  std::string out;
  auto next = values.begin();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{' && i + 1 < text.size() && text[i + 1] == '}' && next != values.end()) {
      // Inserted values are not scanned again, so a gate name containing "{}" is printed as it is
      // and takes no later value.
      out += *next++;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The absolute value makes the margin point outward for negative data too, and the 1.0 keeps it
// above zero at 0: a maximum of 1000 gives 1002, a minimum of -200 gives -201.2.
double widened_max(double max) { return max + std::abs(max) * 0.001 + 1.0; }
double widened_min(double min) { return min - (std::abs(min) * 0.001 + 1.0); }

}  // namespace qv::ai
