// The gate suggestions a model returns for the AI gating panel: the fenced
// JSON block found in its final reply, read all or nothing, then each
// suggestion checked in the model's order against the file, the gate tree
// and the suggestions listed before it. A suggestion passes unchanged or is
// withheld with only its name and a reason category.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/tools/gate_validation.hpp"
#include "app/copilot/channels/singlet_corridor.hpp"
#include "core/json.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

struct RawGateSuggestion {
  std::string name;
  std::string gate_type;
  std::uint64_t x_parameter_index = 0;
  std::optional<std::uint64_t> y_parameter_index;
  Json coordinates;
  std::optional<std::string> parent_gate_name;  // "" and "null" read as none
  std::string rationale;                        // absent or null read as ""
  bool operator==(const RawGateSuggestion&) const = default;
};

enum class WithheldReason : std::uint8_t { Parent = 0, Marker = 1, Singlet = 2, Geometry = 3, Unverifiable = 4 };

// "parent", "marker", "singlet", "geometry", "unverifiable".
const char* withheld_reason_name(WithheldReason r);

struct WithheldSuggestion {
  std::string name;
  WithheldReason reason = WithheldReason::Geometry;
  bool operator==(const WithheldSuggestion&) const = default;
};

struct GateSuggestionOutcome {
  std::vector<RawGateSuggestion> accepted;
  std::vector<WithheldSuggestion> withheld;
};

// The text between the first "```json" and the last "```", or the whole
// reply when it has no opening marker; none when the last fence does not lie
// beyond the opening marker. Not trimmed.
std::optional<std::string_view> find_suggestion_block(std::string_view reply);

// A list of suggestions or an object whose "gates" holds one; any error, an
// empty block or text after the value gives none. A key written twice in one
// object keeps its last value, as any JSON reader would take it.
std::optional<std::vector<RawGateSuggestion>> read_suggestion_block(std::string_view block);

// Both steps: the suggestions of the reply, empty when it holds none readable.
std::vector<RawGateSuggestion> read_gate_suggestions(std::string_view reply);

// The category of a withheld suggestion's reason codes: "parent_" before
// "marker_" before "singlet_", anything else geometry.
WithheldReason category_for_codes(const std::vector<std::string>& codes);

// The name, type, axes and coordinates as a create_gate call carries them.
Json suggestion_arguments(const RawGateSuggestion& s);

// name, gate_type, x_parameter_index, y_parameter_index, coordinates (keys in
// byte order), parent_gate_name, rationale.
Json raw_gate_suggestion_json(const RawGateSuggestion& s);
Json withheld_suggestion_json(const WithheldSuggestion& w);

// The file as the checks see it.
struct SuggestionFile {
  std::uint64_t parameter_count = 0;
  std::uint64_t event_count = 0;
  std::vector<ChannelLabel> labels;  // channel names, the analyst's aliases, marker tokens
};

// What the checks reach outside themselves. One object serves one run.
class SuggestionCheckServices {
 public:
  virtual ~SuggestionCheckServices() = default;
  // None when the file cannot be read.
  virtual std::optional<SuggestionFile> describe_file(const std::string& path) = 0;
  // The create_gate checks; `parent_markers` is null when the parent did not resolve.
  virtual ValidationOutcome validate(const Json& arguments, const GateFileView& file,
                                     const SelectedMarkers* parent_markers) = 0;
  // The singlet trend of the two channels inside the population (none: the whole file).
  virtual SingletTrendOutcome singlet_trend(const std::string& path, std::uint64_t x, std::uint64_t y,
                                            const std::optional<GateSpec>& population) = 0;
};

// The real services over the file cache, the page's compensation and the
// shared checks of create_gate; the range cache and the trend cache live as
// long as the object.
std::unique_ptr<SuggestionCheckServices> make_file_check_services(const WorkspaceContext& context);

// Never throws for the model's or the file's sake.
GateSuggestionOutcome check_gate_suggestions(std::string_view reply, const std::string& file_path,
                                             const WorkspaceContext& context, SuggestionCheckServices& services);
// With make_file_check_services.
GateSuggestionOutcome check_gate_suggestions(std::string_view reply, const std::string& file_path,
                                             const WorkspaceContext& context);

}  // namespace qv::ai
