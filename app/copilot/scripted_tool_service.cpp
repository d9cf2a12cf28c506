/*
 * Replays tool outcomes from a JSON script in place of running tools. The read functions turn the
 * script into records, and install_scripted_tool_service puts them behind a factory whose services
 * all share one guarded Script. Outcomes are used up across those services, while the moved gates
 * are handed out again on each request. The whole script is parsed before the factory is replaced,
 * so a malformed one leaves the current binding in place.
 */
#include "app/copilot/scripted_tool_service.hpp"

#include <deque>

#include "app/dispatch/dispatcher.hpp"
#include "core/sync.hpp"

namespace qv::ai {

namespace {

// outcomes is consumed from the front; moved is only read and stays the same until another script
// is installed.
struct Script {
  std::deque<TurnToolOutcome> outcomes;
  std::vector<MovedGate> moved;
};

// One script shared by the turns that run while it is installed.
class ScriptedToolService final : public TurnToolService {
 public:
  explicit ScriptedToolService(std::shared_ptr<Guarded<Script>> script) : script_(std::move(script)) {}
  // Outcomes are handed out by order alone: the call's name and arguments are not compared with
  // the script, and the name is used only in the answer given once the queue is empty.
  TurnToolOutcome execute(TurnGateContext&, const ToolCall& call) override {
    return script_->with([&](Script& s) {
      if (s.outcomes.empty()) return TurnToolOutcome{"Unknown tool: " + call.name, true, {}, false};
      // Taking and removing the outcome happen within one with call, so turns sharing the script
      // do not receive the same outcome twice.
      TurnToolOutcome o = std::move(s.outcomes.front());
      s.outcomes.pop_front();
      return o;
    });
  }
  // Returns a copy of the scripted list and leaves the caller's actions untouched.
  std::vector<MovedGate> collect_pending_gate_calls(TurnGateContext&, std::vector<CopilotAction>&) override {
    return script_->with([](Script& s) { return s.moved; });
  }

 private:
  std::shared_ptr<Guarded<Script>> script_;
};

}  // namespace

// Selects the action by its "type", matched exactly. A create_gate without a definition carries
// null, and a delete_gate without "destructive" counts as not destructive.
CopilotAction read_copilot_action(const Json& v) {
  json::ObjectReader r(v, "enum CopilotAction");
  const std::string type = r.req<std::string>("type");
  if (type == "create_gate") return CreateGateAction{r.get_or<Json>("definition", Json(nullptr))};
  if (type == "set_plot_parameters") {
    return SetPlotParametersAction{r.req<std::uint64_t>("x_parameter"), r.req<std::uint64_t>("y_parameter")};
  }
  if (type == "set_transform")
    return SetTransformAction{r.req<std::string>("axis"), r.req<std::string>("transform_type")};
  // An absent "enable" stays empty and is not read as false, since a toggle without a value is a
  // third case.
  if (type == "toggle_compensation") return ToggleCompensationAction{r.opt<bool>("enable")};
  if (type == "delete_gate") {
    return DeleteGateAction{r.req<std::string>("gate_id"), r.opt<bool>("destructive").value_or(false)};
  }
  if (type == "rename_gate") return RenameGateAction{r.req<std::string>("gate_id"), r.req<std::string>("new_name")};
  // The message lists the types accepted above and has to be extended with them.
  throw JsonError("unknown variant `" + type +
                  "`, expected one of `create_gate`, `set_plot_parameters`, `set_transform`, "
                  "`toggle_compensation`, `delete_gate`, `rename_gate`");
}

TurnToolOutcome read_turn_tool_outcome(const Json& v) {
  json::ObjectReader r(v, "struct TurnToolOutcome");
  TurnToolOutcome o;
  o.result = r.req<std::string>("result");
  o.is_error = r.opt<bool>("is_error").value_or(false);
  // Missing or null actions mean none; any other value that is not an array is an error.
  if (const Json* a = r.find("actions"); a && !a->is_null()) {
    if (!a->is_array()) throw JsonError("invalid type: expected a sequence for `actions`");
    for (const Json& e : *a) o.actions.push_back(read_copilot_action(e));
  }
  o.only_pending = r.opt<bool>("only_pending").value_or(false);
  return o;
}

void install_scripted_tool_service(const Json& script) {
  if (script.is_null()) {
    set_turn_tool_service_factory(nullptr);
    return;
  }
  json::ObjectReader r(script, "struct ToolScript");
  auto held = std::make_shared<Guarded<Script>>();
  // Filled locally, so that an exception from a later entry discards the partial script.
  Script s;
  // Without an array here the queue stays empty, and the first call already gets the unknown-tool
  // answer.
  if (const Json* list = r.find("outcomes"); list && list->is_array()) {
    for (const Json& e : *list) s.outcomes.push_back(read_turn_tool_outcome(e));
  }
  if (const Json* list = r.find("moved_gates"); list && list->is_array()) {
    for (const Json& e : *list) {
      json::ObjectReader m(e, "struct MovedGate");
      s.moved.push_back(MovedGate{m.req<std::string>("gate"), m.req<std::string>("parent")});
    }
  }
  held->with([&](Script& h) { h = std::move(s); });
  // The factory holds the script by shared pointer, as does each service it makes. A new turn
  // therefore continues where the previous one stopped, and a running turn keeps its script after
  // the factory is replaced.
  set_turn_tool_service_factory([held](const WorkspaceContext&) -> std::unique_ptr<TurnToolService> {
    return std::make_unique<ScriptedToolService>(held);
  });
}

void register_copilot_test_commands() {
  // Makes a repeated registration a no-op.
  if (CommandTable::instance().find("copilot_test_tool_script")) return;
  // An absent script is treated like null and so removes the scripted binding.
  CommandTable::instance().add(CommandDef{"copilot_test_tool_script", Completion::Task, [](Args& a) -> Json {
                                            Json script = a.opt<Json>("script").value_or(Json(nullptr));
                                            try {
                                              install_scripted_tool_service(script);
                                            } catch (const JsonError& e) {
                                              // Parsing errors are rethrown as the command layer's
                                              // own error type, with the parser's text kept.
                                              throw CommandError(std::string("invalid tool script: ") + e.what());
                                            }
                                            return nullptr;
                                          }});
}

}  // namespace qv::ai
