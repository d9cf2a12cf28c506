/*
 * Builds one ChannelLabel per parameter by weighing the alias in the workspace context against the
 * trimmed $PnS.
 */
#include "app/copilot/channels/channel_alias_table.hpp"

#include <optional>
#include <string>

#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

std::optional<std::string_view> first_alias(const WorkspaceContext& context, std::size_t index) {
  if (!context.parameter_aliases) return std::nullopt;
  // Matches on the stored index, not on the position in the list. The first match ends the search
  // even when its alias is blank, so a later duplicate is not consulted.
  for (const auto& a : *context.parameter_aliases)
    if (a.index == index) return trim_unicode(a.alias);
  return std::nullopt;
}

}  // namespace

std::vector<ChannelLabel> channel_alias_table(std::span<const FcsInfoParameter> parameters,
                                              const WorkspaceContext& context) {
  std::vector<ChannelLabel> out;
  out.reserve(parameters.size());
  for (const auto& p : parameters) {
    std::string pns = p.long_name ? std::string(trim_unicode(*p.long_name)) : std::string();
    auto alias = first_alias(context, p.index);
    std::string label;
    if (alias && !alias->empty()) {
      // With $PnS "CD4", an alias without marker tokens loses to "CD4"; with an empty $PnS the
      // same alias is kept.
      if (!text_marker_tokens(*alias).empty() || pns.empty())
        label = std::string(*alias);
      else
        label = std::move(pns);
    } else {
      label = std::move(pns);
    }
    out.push_back({p.short_name, std::move(label)});
  }
  return out;
}

}  // namespace qv::ai
