// The one table of the model's tools, in catalogue order:
// X(name, read_only, refusable). Each layer expands the columns it holds:
// the catalogue takes the definition `name("name")` of tools.cpp (its
// description and schema), the executor the body `body::name` of
// tool_executor.cpp, so a tool without either does not build. read_only: offered to questions and read-only turns; refusable: a
// failed call counts as a refusal.
#pragma once

#define QV_COPILOT_TOOL_TABLE(X)             \
  X(list_parameters, true, false)            \
  X(get_sample_metadata, true, false)        \
  X(get_statistics, true, false)             \
  X(create_gate, false, true)                \
  X(create_quadrant_gates, false, true)      \
  X(create_boolean_gate, false, true)        \
  X(evaluate_gate, true, false)              \
  X(list_gates, true, false)                 \
  X(set_plot_parameters, false, true)        \
  X(set_transform, false, true)              \
  X(suggest_gating_strategy, true, false)    \
  X(analyze_distributions, true, false)      \
  X(analyze_bivariate_distribution, true, false) \
  X(name_populations, false, false)          \
  X(toggle_compensation, false, true)        \
  X(delete_gate, false, true)                \
  X(rename_gate, false, true)                \
  X(run_auto_gate, false, true)              \
  X(run_statistical_test, true, false)       \
  X(get_compensation_matrix, true, false)    \
  X(predict_populations, false, false)       \
  X(apply_model_gates, false, true)          \
  X(propose_singlet_gate, false, false)      \
  X(propose_scatter_gate, false, false)      \
  X(find_threshold, false, false)            \
  X(build_figure, false, false)              \
  X(export_figure, false, false)
