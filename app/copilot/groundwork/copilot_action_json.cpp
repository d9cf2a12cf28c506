/*
 * Turns a proposed change into the page's JSON by visiting the variant: the type name comes from
 * the alternative's position, the remaining keys from its fields.
 */
#include "app/copilot/groundwork/copilot_action_json.hpp"

#include <type_traits>

namespace qv::ai {

const char* copilot_action_type(const CopilotAction& action) {
  // Indexed by the variant's position, so the names must stay in the order of CopilotAction's
  // alternatives: a ToggleCompensationAction has index 3 and gives "toggle_compensation".
  constexpr const char* kTypes[] = {"create_gate",         "set_plot_parameters", "set_transform",
                                    "toggle_compensation", "delete_gate",         "rename_gate"};
  return kTypes[action.index()];
}

Json copilot_action_json(const CopilotAction& action) {
  Json out = Json::object();
  out["type"] = copilot_action_type(action);
  std::visit(
      [&out](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, CreateGateAction>) {
          out["definition"] = a.definition;
        } else if constexpr (std::is_same_v<A, SetPlotParametersAction>) {
          out["x_parameter"] = a.x_parameter;
          out["y_parameter"] = a.y_parameter;
        } else if constexpr (std::is_same_v<A, SetTransformAction>) {
          out["axis"] = a.axis;
          out["transform_type"] = a.transform_type;
        } else if constexpr (std::is_same_v<A, ToggleCompensationAction>) {
          out["enable"] = a.enable ? Json(*a.enable) : Json(nullptr);
        } else if constexpr (std::is_same_v<A, DeleteGateAction>) {
          out["gate_id"] = a.gate_id;
          if (a.destructive) out["destructive"] = true;
        } else {
          // Only RenameGateAction is left here; a new alternative without its own branch would
          // land here too and fail to compile unless it has both fields.
          out["gate_id"] = a.gate_id;
          out["new_name"] = a.new_name;
        }
      },
      action);
  return out;
}

}  // namespace qv::ai
