// import_gating_ml and export_gating_ml: the file system and the file cache
// around the Gating-ML reader and writer of the core.
#include <cmath>
#include <unordered_map>

#include "app/dispatch/dispatcher.hpp"
#include "app/export/export_files.hpp"
#include "app/session/file_cache.hpp"
#include "core/error.hpp"
#include "core/gating/gate_description.hpp"
#include "core/gatingml/ids.hpp"
#include "core/gatingml/names.hpp"
#include "core/gatingml/reader.hpp"
#include "core/gatingml/scale_units.hpp"
#include "core/gatingml/writer.hpp"
#include "core/markers/text.hpp"

namespace qv {
namespace gatingml {

struct GateForExport {
  std::string id;
  std::string name;
  GateSpec gate;
  std::optional<std::string> parent_id;
};

struct ExportSpace {
  enum class Kind { Uncompensated, Acquisition, Matrix } kind = Kind::Uncompensated;
  MatrixValues matrix;
};

}  // namespace gatingml

namespace json {

template <>
struct Reader<gatingml::MatrixValues> {
  static gatingml::MatrixValues read(const Json& v) {
    ObjectReader r(v, "struct MatrixJson", {"channels", "values"});
    gatingml::MatrixValues m;
    m.channels = r.req<std::vector<std::string>>("channels");
    m.values = r.req<std::vector<double>>("values");
    return m;
  }
};

template <>
struct Reader<gatingml::GateForExport> {
  static gatingml::GateForExport read(const Json& v) {
    ObjectReader r(v, "struct GateForExport", {"id", "name", "gate", "parentId"});
    auto id = r.req<std::string>("id");
    auto name = r.req<std::string>("name");
    auto gate = r.req<GateSpec>("gate");
    auto parent = r.opt<std::string>("parentId");
    return gatingml::GateForExport{std::move(id), std::move(name), std::move(gate), std::move(parent)};
  }
};

template <>
struct Reader<gatingml::ExportSpace> {
  static gatingml::ExportSpace read(const Json& v) {
    if (!v.is_object()) invalid_type(v, "internally tagged enum ExportSpace");
    // The tag is a field like any other: given twice, it is refused.
    const ObjectReader r(v, "internally tagged enum ExportSpace");
    const std::string kind = r.req<std::string>("kind");
    gatingml::ExportSpace s;
    if (kind == "uncompensated") {
      s.kind = gatingml::ExportSpace::Kind::Uncompensated;
    } else if (kind == "acquisition") {
      s.kind = gatingml::ExportSpace::Kind::Acquisition;
    } else if (kind == "matrix") {
      s.kind = gatingml::ExportSpace::Kind::Matrix;
      s.matrix = Reader<gatingml::MatrixValues>::read(v);
    } else {
      unknown_variant(kind, {"uncompensated", "acquisition", "matrix"});
    }
    return s;
  }
};

}  // namespace json

namespace {

using gatingml::ExportSpace;
using gatingml::GateForExport;
using gatingml::MatrixValues;

Json import_gating_ml(Args& a) {
  const auto fcs_path = a.req<std::string>("fcsPath");
  const auto xml_path = a.req<std::string>("xmlPath");
  const auto current = a.opt<MatrixValues>("currentMatrix");

  auto file = get_or_load_fcs_file(fcs_path);
  std::string text;
  try {
    text = read_regular_text_file(xml_path);
  } catch (const FileReadError& e) {
    throw CommandError("Could not read " + xml_path + ": " + e.what());
  }

  std::vector<gatingml::ReaderParameter> params;
  params.reserve(file->parameters.size());
  for (const auto& p : file->parameters) {
    gatingml::ReaderParameter rp{p.short_name, std::nullopt, gatingml::coordinate_gain(p)};
    if (p.long_name && !trim_unicode(*p.long_name).empty()) rp.label = *p.long_name;
    params.push_back(std::move(rp));
  }
  std::optional<MatrixValues> file_matrix;
  if (file->spillover) file_matrix = MatrixValues{file->spillover->channels, file->spillover->values};

  try {
    return gatingml::to_json(gatingml::read_gating_ml(text, params, file_matrix, current));
  } catch (const CoreError& e) {
    throw CommandError(e.display());
  }
}

// The file's short name for each matrix channel, in matrix order.
std::vector<std::string> export_matrix_channels(const std::vector<std::string>& channels, const FcsFile& file) {
  std::vector<std::string> out;
  for (const auto& c : channels) {
    const FcsParameter* p = find_parameter(file, c);
    if (!p) throw CommandError("Channel '" + c + "' not found in FCS file");
    out.push_back(file.parameters[p->index].short_name);
  }
  return out;
}

// The first gate carrying each identifier: a parent reference names it.
std::unordered_map<std::string, std::size_t> first_gate_of(const std::vector<GateForExport>& gates) {
  std::unordered_map<std::string, std::size_t> first;
  for (std::size_t i = 0; i < gates.size(); ++i) first.emplace(gates[i].id, i);
  return first;
}

std::vector<std::string> document_ids(const std::vector<GateForExport>& gates, gatingml::DocumentIds& ids) {
  std::vector<std::string> page_ids;
  page_ids.reserve(gates.size());
  for (const auto& g : gates) page_ids.push_back(g.id);
  return gatingml::assign_gate_ids(page_ids, ids);
}

// Why each gate stays out of the document, none for the gates written: its
// own kind's reason, or a parent that is not written, since a reference to
// an element the document lacks makes the whole document invalid. A trial
// run of the writer gives the kinds' reasons (and any CoreError) in order.
std::vector<std::optional<std::string>> omission_reasons(
    const std::vector<GateForExport>& gates, const std::vector<std::string>& doc_ids, const gatingml::DocumentIds& ids,
    const std::vector<std::string>& channels, const std::string& reference, const std::vector<double>& gains) {
  const std::size_t n = gates.size();
  std::vector<std::optional<std::string>> why(n);
  {
    gatingml::DocumentIds trial_ids = ids;
    std::uint64_t counter = 0;
    std::string scratch;
    for (std::size_t i = 0; i < n; ++i) {
      scratch.clear();
      auto r = gatingml::write_gating_ml_gate(scratch, doc_ids[i], std::nullopt, std::nullopt, gates[i].gate, channels,
                                              reference, counter, gains, &trial_ids);
      if (!r.written) why[i] = r.omitted_reason;
    }
  }
  const auto first = first_gate_of(gates);
  // Each chain is walked upwards once, without recursion (chains may be long);
  // a loop of parents refers only to gates that are written, and stays.
  enum class State : std::uint8_t { Open, OnPath, Settled };
  std::vector<State> state(n, State::Open);
  std::vector<std::size_t> path;
  for (std::size_t start = 0; start < n; ++start) {
    path.clear();
    std::size_t i = start;
    std::optional<std::string> inherited;
    while (state[i] == State::Open) {
      state[i] = State::OnPath;
      path.push_back(i);
      if (why[i] || !gates[i].parent_id) break;
      auto p = first.find(*gates[i].parent_id);
      if (p == first.end()) {
        why[i] = "its parent gate (" + *gates[i].parent_id + ") is not among the gates exported";
        break;
      }
      i = p->second;
    }
    if (state[i] == State::Settled && why[i]) inherited = "its parent gate " + gates[i].name + " is not written";
    // From the top of the path down: a gate below an unwritten one is not written.
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
      const std::size_t k = *it;
      if (!why[k] && inherited) why[k] = inherited;
      if (why[k]) inherited = "its parent gate " + gates[k].name + " is not written";
      state[k] = State::Settled;
    }
  }
  return why;
}

Json export_gating_ml(Args& a) {
  const auto fcs_path = a.req<std::string>("fcsPath");
  const auto out_path = a.req<std::string>("outPath");
  const auto gates = a.req<std::vector<GateForExport>>("gates");
  const auto space = a.req<ExportSpace>("compensation");

  check_parent_directory(out_path);
  check_not_source_file(out_path, fcs_path);
  auto file = get_or_load_fcs_file(fcs_path);
  std::vector<std::string> channels;
  channels.reserve(file->parameters.size());
  for (const auto& p : file->parameters) channels.push_back(p.short_name);
  const std::vector<double> gains = gatingml::coordinate_gains(file->parameters);

  // Identifiers are xs:ID values, unique across the document: the matrix's is
  // taken first, so no gate can take it.
  gatingml::DocumentIds ids;
  std::string body, reference;
  try {
    switch (space.kind) {
      case ExportSpace::Kind::Uncompensated: reference = "uncompensated"; break;
      case ExportSpace::Kind::Acquisition: reference = "FCS"; break;
      case ExportSpace::Kind::Matrix: {
        reference = ids.take(gatingml::kExportMatrixId);
        auto resolved = export_matrix_channels(space.matrix.channels, *file);
        const std::size_t n = resolved.size();
        if (n == 0 || space.matrix.values.size() != n * n)
          throw CoreError::invalid_gate("the compensation matrix has " + std::to_string(n) + " channels and " +
                                        std::to_string(space.matrix.values.size()) + " coefficients");
        gatingml::write_spectrum_matrix(body, resolved, space.matrix.values);
        break;
      }
    }
    const std::vector<std::string> doc_ids = document_ids(gates, ids);
    const std::vector<std::optional<std::string>> why_not =
        omission_reasons(gates, doc_ids, ids, channels, reference, gains);
    const auto first = first_gate_of(gates);
    std::uint64_t counter = 0, written = 0;
    Json omitted = Json::array();
    for (std::size_t i = 0; i < gates.size(); ++i) {
      const auto& g = gates[i];
      if (why_not[i]) {
        omitted.push_back(g.name + ": " + *why_not[i]);
        continue;
      }
      std::optional<std::string> parent;
      if (g.parent_id) parent = doc_ids[first.at(*g.parent_id)];
      auto r = gatingml::write_gating_ml_gate(body, doc_ids[i], g.name, parent, g.gate, channels, reference, counter,
                                              gains, &ids);
      if (r.written)
        ++written;
      else
        omitted.push_back(g.name + ": " + r.omitted_reason);
    }
    // Through a temporary file and a rename: a failed export leaves an earlier document intact.
    write_output_file(out_path, gatingml::gating_ml_document(body));
    Json reply = Json::object();
    reply["written"] = written;
    reply["omitted"] = std::move(omitted);
    return reply;
  } catch (const CoreError& e) {
    throw CommandError(e.display());
  }
}

const CommandRegistration import_reg{"import_gating_ml", Completion::Task, import_gating_ml};
const CommandRegistration export_reg{"export_gating_ml", Completion::Task, export_gating_ml};

}  // namespace
}  // namespace qv
