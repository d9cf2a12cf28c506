/*
 * Turns a Json value into the workspace records through one generic walker. Each record has a
 * RecordShape naming its fields; walk_record hands the fields that are present to the reader by
 * position, and require then throws for a needed one that never came. The readers nest, so
 * read_workspace_context reaches gates, plot, aliases, files and groups through the same public
 * functions that read those parts alone. No state is kept between calls, and a fault leaves as an
 * exception, so a half-filled record is not returned.
 */
#include "app/copilot/groundwork/workspace_context.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace qv::ai {
namespace {

// Lists announce any length; storage reserved up front stays within this.
constexpr std::size_t kReserveBytes = std::size_t{1} << 20;

template <class T>
void reserve_bounded(std::vector<T>& v, std::size_t n) {
  // Dividing by sizeof(T) turns the byte limit into a count: at most 131072 doubles of 8 bytes are
  // reserved at once. A longer list is still read in full, because push_back grows the vector.
  v.reserve(std::min(n, kReserveBytes / sizeof(T)));
}

// The order of `fields` is a contract: an index is the array position, the number the reader
// switches on and the number in its require list. Moving or inserting a name means changing all of
// them together.
template <std::size_t N>
struct RecordShape {
  std::string_view name;  // "struct PlotContext"
  std::array<std::string_view, N> fields;
  std::size_t required_positions;  // leading positions an array must hold
};

// Visits the record's fields present in `v` (object keys in ascending byte
// order, or array positions in order) and returns which ones were there.
// `read(i, value)` reads field i.
template <std::size_t N, class F>
std::array<bool, N> walk_record(const Json& v, const RecordShape<N>& shape, F&& read) {
  std::array<bool, N> seen{};
  if (v.is_object()) {
    // Holds pointers to the values inside `v`, not copies, so `v` must stay unchanged until the
    // walk ends.
    std::vector<std::pair<std::string_view, std::pair<std::size_t, const Json*>>> present;
    present.reserve(N);
    for (auto it = v.begin(); it != v.end(); ++it) {
      const std::string& key = it.key();
      for (std::size_t i = 0; i < N; ++i) {
        if (shape.fields[i] == key) {
          present.push_back({shape.fields[i], {i, &it.value()}});
          break;
        }
      }
    }
    // The sort decides which fault is reported when there are several: with a bad `id` and a bad
    // `axes`, `axes` is read first and its error is the one thrown.
    std::sort(present.begin(), present.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, field] : present) {
      read(field.first, *field.second);
      seen[field.first] = true;
    }
    return seen;
  }
  if (v.is_array()) {
    const std::size_t len = v.size();
    for (std::size_t i = 0; i < N && i < len; ++i) {
      read(i, v[i]);
      seen[i] = true;
    }
    // Checked after the reads, so a bad element in a short array is reported before the length. An
    // alias sent as [3] reads its index and then fails with length 1. Lengths from
    // required_positions up to N pass, and the missing tail stays false in `seen`.
    if (len < shape.required_positions) {
      throw JsonError("invalid length " + std::to_string(len) + ", expected " + std::string(shape.name) + " with " +
                      std::to_string(N) + " elements");
    }
    if (len > N) throw JsonError("invalid length " + std::to_string(len) + ", expected fewer elements in array");
    return seen;
  }
  // Reached when the value is neither an object nor an array. invalid_type has to throw here, as
  // no return follows.
  json::invalid_type(v, shape.name);
}

std::string read_text(const Json& v) { return json::read<std::string>(v); }

std::optional<std::string> read_opt_text(const Json& v) {
  if (v.is_null()) return std::nullopt;
  return read_text(v);
}

// The limit is the 64-bit maximum, so no narrower bound is set here; whether an index exists in
// the open file is not checked by this reader.
std::uint64_t read_usize(const Json& v) {
  return json::read_unsigned(v, std::numeric_limits<std::uint64_t>::max(), "usize");
}

// The first element that read_one rejects ends the whole list by exception. An empty array gives
// an empty vector, while null is a type error, so callers that accept null test for it first.
template <class T, class F>
std::vector<T> read_list(const Json& v, F&& read_one) {
  if (!v.is_array()) json::invalid_type(v, "a sequence");
  std::vector<T> out;
  reserve_bounded(out, v.size());
  for (const auto& e : v) out.push_back(read_one(e));
  return out;
}

std::vector<std::string> read_text_list(const Json& v) { return read_list<std::string>(v, read_text); }

// Over spans, not a template of the record's size: g++ 12 folds the identical
// instances into one and then warns of reads past the smaller records' arrays.
void require(std::span<const bool> seen, std::span<const std::string_view> fields,
             std::initializer_list<std::size_t> req) {
  // Tested in the order given, so a gate lacking both `id` and `name` is reported for `id`. A
  // field sent as null counts as seen; whether null is allowed is settled earlier, by the field's
  // own reader.
  for (std::size_t i : req) {
    if (!seen[i]) json::missing_field(fields[i]);
  }
}

template <std::size_t N>
void require(const std::array<bool, N>& seen, const RecordShape<N>& shape, std::initializer_list<std::size_t> req) {
  require(std::span<const bool>(seen), std::span<const std::string_view>(shape.fields), req);
}

// Sent as an array, a gate must reach percent_of_parent, the sixth position, though parent_id and
// the two numbers may be null there. Sent as an object it needs just id, name and gate_type.
const RecordShape<11> kGateShape{"struct GateContextEntry",
                                 {"id", "name", "gate_type", "parent_id", "event_count", "percent_of_parent", "axes",
                                  "population_gate", "axis_indices", "origin", "this_conversation"},
                                 6};

// A null event_count, percent_of_parent, population_gate or axis_indices leaves the record's
// default in place. this_conversation has no such test, so a null there goes to the boolean
// reader.
GateContextEntry read_gate_entry(const Json& v) {
  GateContextEntry g;
  auto seen = walk_record(v, kGateShape, [&](std::size_t i, const Json& f) {
    switch (i) {
      case 0: g.id = read_text(f); break;
      case 1: g.name = read_text(f); break;
      case 2: g.gate_type = read_text(f); break;
      case 3: g.parent_id = read_opt_text(f); break;
      case 4:
        if (!f.is_null()) g.event_count = read_usize(f);
        break;
      case 5:
        if (!f.is_null()) g.percent_of_parent = json::read<double>(f);
        break;
      case 6: g.axes = read_opt_text(f); break;
      case 7:
        if (!f.is_null()) g.population_gate = read_gate_spec(f);
        break;
      case 8:
        if (!f.is_null()) g.axis_indices = read_list<std::uint64_t>(f, read_usize);
        break;
      case 9: g.origin = read_opt_text(f); break;
      case 10: g.this_conversation = json::read<bool>(f); break;
    }
  });
  require(seen, kGateShape, {0, 1, 2});
  return g;
}

const RecordShape<4> kPlotShape{"struct PlotContext", {"x_parameter", "y_parameter", "x_transform", "y_transform"}, 4};

PlotContext read_plot(const Json& v) {
  PlotContext p;
  auto seen = walk_record(v, kPlotShape, [&](std::size_t i, const Json& f) {
    switch (i) {
      case 0: p.x_parameter = read_usize(f); break;
      case 1: p.y_parameter = read_usize(f); break;
      case 2: p.x_transform = read_text(f); break;
      case 3: p.y_transform = read_text(f); break;
    }
  });
  require(seen, kPlotShape, {0, 1, 2, 3});
  return p;
}

const RecordShape<2> kAliasShape{"struct ParameterAlias", {"index", "alias"}, 2};

ParameterAlias read_alias(const Json& v) {
  ParameterAlias a;
  auto seen = walk_record(v, kAliasShape, [&](std::size_t i, const Json& f) {
    if (i == 0)
      a.index = read_usize(f);
    else
      a.alias = read_text(f);
  });
  require(seen, kAliasShape, {0, 1});
  return a;
}

const RecordShape<2> kOpenFileShape{"struct OpenFileEntry", {"name", "path"}, 2};

OpenFileEntry read_open_file(const Json& v) {
  OpenFileEntry o;
  auto seen = walk_record(v, kOpenFileShape, [&](std::size_t i, const Json& f) {
    if (i == 0)
      o.name = read_text(f);
    else
      o.path = read_text(f);
  });
  require(seen, kOpenFileShape, {0, 1});
  return o;
}

const RecordShape<3> kGroupShape{"struct SampleGroupEntry", {"id", "name", "file_paths"}, 3};

SampleGroupEntry read_group(const Json& v) {
  SampleGroupEntry s;
  auto seen = walk_record(v, kGroupShape, [&](std::size_t i, const Json& f) {
    switch (i) {
      case 0: s.id = read_text(f); break;
      case 1: s.name = read_text(f); break;
      case 2: s.file_paths = read_text_list(f); break;
    }
  });
  require(seen, kGroupShape, {0, 1, 2});
  return s;
}

// An array must hold the first three positions, yet require asks for `gates` alone:
// active_file_path and current_plot may be null in an array or left out of an object.
const RecordShape<8> kContextShape{"struct WorkspaceContext",
                                   {"active_file_path", "gates", "current_plot", "spillover_channels",
                                    "spillover_values", "parameter_aliases", "open_files", "sample_groups"},
                                   3};

}  // namespace

std::vector<double> read_f64_array(const Json& v) {
  return read_list<double>(v, [](const Json& e) { return json::read<double>(e); });
}

std::vector<GateContextEntry> read_gate_context_entries(const Json& v) {
  return read_list<GateContextEntry>(v, read_gate_entry);
}

std::optional<PlotContext> read_plot_context(const Json& v) {
  if (v.is_null()) return std::nullopt;
  return read_plot(v);
}

// null and [] stay distinct: null gives nullopt, [] gives an optional holding an empty vector. The
// same goes for open files and sample groups below.
std::optional<std::vector<ParameterAlias>> read_parameter_aliases(const Json& v) {
  if (v.is_null()) return std::nullopt;
  return read_list<ParameterAlias>(v, read_alias);
}

std::optional<std::vector<OpenFileEntry>> read_open_files(const Json& v) {
  if (v.is_null()) return std::nullopt;
  return read_list<OpenFileEntry>(v, read_open_file);
}

std::optional<std::vector<SampleGroupEntry>> read_sample_groups(const Json& v) {
  if (v.is_null()) return std::nullopt;
  return read_list<SampleGroupEntry>(v, read_group);
}

WorkspaceContext read_workspace_context(const Json& v) {
  WorkspaceContext c;
  auto seen = walk_record(v, kContextShape, [&](std::size_t i, const Json& f) {
    switch (i) {
      case 0: c.active_file_path = read_opt_text(f); break;
      // No null test here: a workspace without gates has to send an empty array.
      case 1: c.gates = read_gate_context_entries(f); break;
      case 2: c.current_plot = read_plot_context(f); break;
      case 3:
        // Spillover names and values are read independently, so one can be present without the
        // other.
        if (!f.is_null()) c.spillover_channels = read_text_list(f);
        break;
      case 4:
        if (!f.is_null()) c.spillover_values = read_f64_array(f);
        break;
      case 5: c.parameter_aliases = read_parameter_aliases(f); break;
      case 6: c.open_files = read_open_files(f); break;
      case 7: c.sample_groups = read_sample_groups(f); break;
    }
  });
  require(seen, kContextShape, {1});
  return c;
}

}  // namespace qv::ai
