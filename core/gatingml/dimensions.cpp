// Binding dimensions to parameters and compensations; the spectrum matrices.
#include <cmath>

#include "core/gatingml/names.hpp"
#include "core/gatingml/reader_state.hpp"
#include "core/gatingml/xml.hpp"
#include "core/markers/text.hpp"

namespace qv::gatingml::detail {
namespace {

using K = ImportSkipReason::Kind;

ImportSkipReason with_matrix(K k, const std::string& id, std::string channel = {}) {
  ImportSkipReason r = ImportSkipReason::of(k);
  r.matrix = id;
  r.channel = std::move(channel);
  return r;
}

// The tolerance is relative above 1 and absolute below it: 2000000 allows a gap of 0.000002, while
// 0 and 0.0000000000001 count as equal because the scale never drops under 1.
bool values_close(double a, double b) {
  double d = std::fabs(a - b);
  double scale = std::max({std::fabs(a), std::fabs(b), 1.0});
  return d <= scale * 1e-12;  // false when d is NaN
}

// The `name` attributes of the `fcs-dimension` children of the first child
// called `list`; empty when any of them has no name.
std::vector<std::string> dimension_names(pugi::xml_node el, std::string_view list) {
  std::vector<std::string> out;
  pugi::xml_node holder = first_child_named(el, list);
  if (!holder) return out;
  for (auto d : children_named(holder, "fcs-dimension")) {
    auto n = find_attribute(d, "name");
    // One nameless entry empties the whole list rather than shortening it, as a gap would shift
    // the remaining names against the coefficients; the empty list then fails the square check.
    if (!n) return {};
    out.push_back(*n);
  }
  return out;
}

}  // namespace

// The name index and labels must be complete before a matrix is handled, since its channels are
// resolved through them. The file's matrix is registered before the current one, so when both are
// equal they share one space, which keeps the acquisition key.
ReaderState::ReaderState(const std::vector<ReaderParameter>& parameters, const std::optional<MatrixValues>& file_matrix,
                         const std::optional<MatrixValues>& current_matrix)
    : params(parameters) {
  std::unordered_set<std::string> raw_names;
  for (std::size_t i = 0; i < params.size(); ++i) {
    std::string n = normalise_name(params[i].name);
    // Look-alikes (case, spaces) keep the lowest index; a name written twice
    // exactly cannot tell its channels apart.
    if (!raw_names.insert(params[i].name).second) repeated_names.insert(n);
    name_index.emplace(std::move(n), i);  // the lowest index stays
    normalised_labels.push_back(params[i].label ? std::optional<std::string>(normalise_name(*params[i].label))
                                                : std::nullopt);
  }
  acquisition_covered.assign(params.size(), false);
  if (file_matrix) {
    // Coverage is kept even when the matrix proves unusable, so that resolve_dimension refuses
    // only dimensions on the channels it covers.
    acquisition_covered = covered_parameters(file_matrix->channels);
    // The quotient test guards against n * n wrapping round to a matching count, and the product
    // test catches what integer division hides: 10 values for 3 channels give 10 / 3 = 3, but 10
    // is not 9.
    const std::size_t n = file_matrix->channels.size();
    // A value count that does not fit the channels cannot be built at all.
    bool ok = file_matrix->values.size() / (n == 0 ? 1 : n) == n && file_matrix->values.size() == n * n &&
              spillover_invertible(file_matrix->channels, file_matrix->values);
    if (!ok) {
      acquisition = Acquisition::Unusable;
    } else {
      MatrixValues c = canonical_matrix(*file_matrix);
      acquisition_space = register_space(std::move(c.channels), std::move(c.values), CompensationRef::acquisition());
      acquisition = Acquisition::Usable;
    }
  }
  if (current_matrix) {
    MatrixValues c = canonical_matrix(*current_matrix);
    current_space = register_space(std::move(c.channels), std::move(c.values), CompensationRef::matrix(""));
  }
}

std::optional<std::size_t> ReaderState::find_channel_by_name(std::string_view name) const {
  auto it = name_index.find(normalise_name(name));
  if (it == name_index.end()) return std::nullopt;
  return it->second;
}

std::vector<std::size_t> ReaderState::find_channels_by_marker(std::string_view name) const {
  std::vector<std::size_t> out;
  std::string n = normalise_name(name);
  for (std::size_t i = 0; i < normalised_labels.size(); ++i)
    if (normalised_labels[i] && *normalised_labels[i] == n) out.push_back(i);
  return out;
}

// A channel name beats a marker, and of several equal markers the lowest index is taken; gate
// dimensions are stricter and refuse that case.
std::optional<std::size_t> ReaderState::resolve_matrix_channel(std::string_view name) const {
  if (auto p = find_channel_by_name(name)) return p;
  auto m = find_channels_by_marker(name);
  if (!m.empty()) return m.front();
  return std::nullopt;
}

// Rewrites channel names to the parameters' own, so that a matrix written with markers and one
// written with channel names can compare equal in register_space. An unresolved name stays as it
// is, which keeps the channels in step with the values.
MatrixValues ReaderState::canonical_matrix(const MatrixValues& m) const {
  MatrixValues out;
  out.values = m.values;
  for (const auto& c : m.channels) {
    auto p = resolve_matrix_channel(c);
    out.channels.push_back(p ? params[*p].name : c);
  }
  return out;
}

std::vector<bool> ReaderState::covered_parameters(const std::vector<std::string>& channels) const {
  std::vector<bool> out(params.size(), false);
  for (const auto& c : channels)
    if (auto p = resolve_matrix_channel(c)) out[*p] = true;
  return out;
}

// Gives the index of an equal space or appends a new one; nothing is removed here, so indices
// handed out earlier stay valid. Channels are compared position by position, so the same matrix in
// another channel order becomes a separate space.
std::size_t ReaderState::register_space(std::vector<std::string> channels, std::vector<double> values,
                                        CompensationRef key) {
  const bool declaring = key.kind == CompensationRef::Kind::Matrix && !key.id.empty();
  for (std::size_t s = 0; s < spaces.size(); ++s) {
    CompensationSpace& sp = spaces[s];
    if (sp.channels.size() != channels.size() || sp.values.size() != values.size()) continue;
    bool same = true;
    for (std::size_t i = 0; same && i < channels.size(); ++i)
      same = normalise_name(sp.channels[i]) == normalise_name(channels[i]);
    for (std::size_t i = 0; same && i < values.size(); ++i) same = values_close(sp.values[i], values[i]);
    if (!same) continue;
    if (declaring) {
      // A document matrix equal to the page's own lends it its identifier: after M1 the key is M1,
      // and an equal M2 then changes nothing, just as a match with the acquisition space leaves
      // that key alone.
      if (sp.key.kind == CompensationRef::Kind::Matrix && sp.key.id.empty()) sp.key = key;
      if (std::find(declared.begin(), declared.end(), s) == declared.end()) declared.push_back(s);
    }
    return s;
  }
  CompensationSpace sp;
  sp.covered = covered_parameters(channels);
  sp.channels = std::move(channels);
  sp.values = std::move(values);
  sp.key = std::move(key);
  spaces.push_back(std::move(sp));
  if (declaring) declared.push_back(spaces.size() - 1);
  return spaces.size() - 1;
}

void ReaderState::read_spectrum_matrix(pugi::xml_node el) {
  auto id_attr = find_attribute(el, "id");
  // An empty identifier would stand for the page's own matrix: treat it as none.
  if (!id_attr || id_attr->empty()) return;
  const std::string& id = *id_attr;
  if (matrices.count(id)) return;  // the first definition of an identifier wins

  SpectrumMatrixEntry e;
  e.id = id;
  e.fluorochromes = dimension_names(el, "fluorochromes");
  e.detectors = dimension_names(el, "detectors");
  // Bound before any check can fail: resolve_dimension needs the bindings of a refused matrix too,
  // to tell which dimensions it affects.
  for (const auto& d : e.detectors) e.detector_bindings.push_back(resolve_matrix_channel(d));

  // Files the refused matrix with its reason, so a gate using it can report that reason and not
  // UnknownMatrix. It moves e away, so the caller must return at once.
  auto fail = [&](ImportSkipReason r) {
    e.reason = std::move(r);
    matrices.emplace(id, std::move(e));
  };

  std::vector<std::vector<double>> rows;
  for (auto spectrum : children_named(el, "spectrum")) {
    std::vector<double> row;
    for (auto c : children_named(spectrum, "coefficient")) {
      auto v = attribute_number(c, "value");
      if (!v) return fail(with_matrix(K::MatrixNotApplicable, id));
      row.push_back(*v);
    }
    rows.push_back(std::move(row));
  }
  const std::size_t n = e.fluorochromes.size();
  bool square = n >= 1 && e.detectors.size() == n && rows.size() == n;
  for (const auto& r : rows) square = square && r.size() == n;
  // Passing this check also guarantees that detector_bindings has n entries for the loop below.
  if (!square) return fail(with_matrix(K::MatrixNotApplicable, id));
  for (std::size_t i = 0; i < n; ++i)
    if (!e.detector_bindings[i]) return fail(with_matrix(K::MatrixChannelMissing, id, e.detectors[i]));

  std::vector<double> values;
  values.reserve(n * n);
  for (const auto& r : rows) values.insert(values.end(), r.begin(), r.end());
  std::vector<std::string> channels;
  for (std::size_t i = 0; i < n; ++i) channels.push_back(params[*e.detector_bindings[i]].name);

  // A value of 1 or true says the coefficients are the inverse already. They are turned back into
  // spillover values, the form that register_space compares, and must then pass the same check as
  // the others.
  auto inverted = find_attribute(el, "matrix-inverted-already");
  if (inverted) {
    std::string_view t = trim_unicode(*inverted);
    if (t == "1" || t == "true") {
      auto inv = spillover_inverse(channels, values);
      if (!inv) return fail(with_matrix(K::MatrixNotApplicable, id));
      values = std::move(*inv);
    }
  }
  if (!spillover_invertible(channels, values)) return fail(with_matrix(K::MatrixNotApplicable, id));
  e.space = register_space(std::move(channels), std::move(values), CompensationRef::matrix(id));
  matrices.emplace(id, std::move(e));
}

// Resolves one gate dimension and appends its binding to rec. On failure it fills why and returns
// nullopt; a marker may already have been recorded by then, so the caller has to discard what rec
// collected.
std::optional<std::size_t> ReaderState::resolve_dimension(pugi::xml_node dim, GateRecord& rec, ImportSkipReason& why) {
  CompensationRef ref = CompensationRef::uncompensated();
  if (auto c = find_attribute(dim, "compensation-ref")) {
    std::string_view t = trim_unicode(*c);
    auto is_fcs =
        t.size() == 3 && (t[0] == 'F' || t[0] == 'f') && (t[1] == 'C' || t[1] == 'c') && (t[2] == 'S' || t[2] == 's');
    if (is_fcs)
      ref = CompensationRef::acquisition();
    else if (t == "uncompensated")
      ref = CompensationRef::uncompensated();
    else
      ref = CompensationRef::matrix(std::string(t));
  }
  if (find_attribute(dim, "transformation-ref")) {
    why = ImportSkipReason::of(K::Transformed);
    return std::nullopt;
  }
  pugi::xml_node ch = first_child_named(dim, "fcs-dimension");
  auto name = ch ? find_attribute(ch, "name") : std::nullopt;
  if (!name) {
    why = ImportSkipReason::of(K::NotAChannel);
    return std::nullopt;
  }
  // Bound to the first of several channels with this name, the gate would
  // silently be drawn on other values than it was.
  if (repeated_names.count(normalise_name(*name))) {
    why = ImportSkipReason::of(K::AmbiguousChannel);
    why.channel = *name;
    return std::nullopt;
  }
  const SpectrumMatrixEntry* entry = nullptr;
  if (ref.kind == CompensationRef::Kind::Matrix) {
    auto it = matrices.find(ref.id);
    if (it == matrices.end()) {
      why = with_matrix(K::UnknownMatrix, ref.id);
      return std::nullopt;
    }
    entry = &it->second;
  }

  // Lookup goes from channel name to the matrix's fluorochromes to marker labels, and the first
  // kind that matches decides.
  std::optional<std::size_t> p = find_channel_by_name(*name);
  bool through_fluorochrome = false;
  if (!p && entry) {
    std::string n = normalise_name(*name);
    for (std::size_t i = 0; i < entry->fluorochromes.size(); ++i) {
      if (normalise_name(entry->fluorochromes[i]) != n) continue;
      through_fluorochrome = true;
      // The i-th fluorochrome belongs to the i-th detector: with fluorochromes FITC, PE and
      // detectors FL1, FL2, the name PE gives FL2. The bounds test is needed because a refused
      // matrix may list fewer detectors than fluorochromes.
      if (i < entry->detectors.size() && entry->detector_bindings[i]) {
        p = entry->detector_bindings[i];
      } else {
        why = with_matrix(K::MatrixChannelMissing, entry->id,
                          i < entry->detectors.size() ? entry->detectors[i] : std::string());
        return std::nullopt;
      }
      break;
    }
  }
  if (!p && !through_fluorochrome) {
    auto found = find_channels_by_marker(*name);
    if (found.size() == 1) {
      p = found.front();
      rec.markers.push_back(MarkerBinding{{}, *name, params[*p].name});
    } else if (found.size() > 1) {
      why = ImportSkipReason::of(K::AmbiguousMarker);
      why.channel = *name;
      for (auto i : found) why.channels.push_back(params[i].name);
      return std::nullopt;
    } else {
      why = ImportSkipReason::of(K::UnknownChannel);
      why.channel = *name;
      return std::nullopt;
    }
  }

  DimensionBinding b;
  b.param = *p;
  switch (ref.kind) {
    case CompensationRef::Kind::Uncompensated: break;
    case CompensationRef::Kind::Acquisition:
      // A reference to FCS compensates only covered channels. With a matrix over FL1-A and FL2-A,
      // a dimension on FSC-A stays raw and ties the gate to no space.
      if (acquisition != Acquisition::Absent && acquisition_covered[*p]) {
        if (acquisition == Acquisition::Unusable) {
          why = ImportSkipReason::of(K::AcquisitionUnusable);
          return std::nullopt;
        }
        b.compensated = true;
        b.space = acquisition_space;
      }
      break;
    case CompensationRef::Kind::Matrix: {
      bool bound = false;
      // As with FCS, just the matrix's detectors count as compensated; on another channel even a
      // refused matrix does not stop the gate.
      for (const auto& d : entry->detector_bindings) bound = bound || (d && *d == *p);
      if (bound) {
        if (!entry->space) {
          // A stored entry has either a space or a reason, so the reason is set here.
          why = *entry->reason;
          return std::nullopt;
        }
        b.compensated = true;
        b.space = *entry->space;
      }
      break;
    }
  }
  rec.bindings.push_back(b);
  return p;
}

}  // namespace qv::gatingml::detail
