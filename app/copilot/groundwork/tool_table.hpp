// The one table of the model's tools, in catalogue order:
// X(name, read_only, refusable, gate_making). Each layer expands the columns
// it holds: the catalogue takes the definition `name("name")` of tool_catalogue.cpp
// (its description and schema), the executor the body `body::name` of
// tool_executor.cpp, and the conversation's executor `in_conversation::name`
// for the gate-making tools, so a tool without any of them does not build.
// read_only: offered to questions and read-only turns; refusable: a failed
// call counts as a refusal; gate_making: the parent reference is settled
// against the turn's pending gates and the call runs in the conversation.
#pragma once

#define QV_COPILOT_TOOL_TABLE(X)                        \
  X(list_parameters, true, false, false)                \
  X(get_sample_metadata, true, false, false)            \
  X(get_statistics, true, false, false)                 \
  X(create_gate, false, true, true)                     \
  X(create_quadrant_gates, false, true, true)           \
  X(create_boolean_gate, false, true, true)             \
  X(evaluate_gate, true, false, false)                  \
  X(list_gates, true, false, false)                     \
  X(set_plot_parameters, false, true, false)            \
  X(set_transform, false, true, false)                  \
  X(suggest_gating_strategy, true, false, false)        \
  X(analyze_distributions, true, false, false)          \
  X(analyze_bivariate_distribution, true, false, false) \
  X(name_populations, false, false, false)              \
  X(toggle_compensation, false, true, false)            \
  X(delete_gate, false, true, false)                    \
  X(rename_gate, false, true, false)                    \
  X(run_auto_gate, false, true, false)                  \
  X(run_statistical_test, true, false, false)           \
  X(get_compensation_matrix, true, false, false)        \
  X(predict_populations, false, false, false)           \
  X(apply_model_gates, false, true, true)               \
  X(propose_singlet_gate, false, false, true)           \
  X(propose_scatter_gate, false, false, true)           \
  X(find_threshold, false, false, true)                 \
  X(build_figure, false, false, false)                  \
  X(export_figure, false, false, false)
