#include "core/gatingml/reader.hpp"

#include <cfloat>
#include <cmath>

#include "core/ascii.hpp"
#include "core/error.hpp"
#include "core/gatingml/names.hpp"
#include "core/gatingml/reader_state.hpp"
#include "core/gatingml/xml.hpp"
#include "core/markers/text.hpp"

namespace qv::gatingml {
namespace {

using detail::GateRecord;
using detail::ReaderState;
using K = ImportSkipReason::Kind;

struct Fail {
  ImportSkipReason reason;
};

[[noreturn]] void fail(K k) { throw Fail{ImportSkipReason::of(k)}; }

std::size_t resolve(ReaderState& st, pugi::xml_node dim, GateRecord& rec) {
  ImportSkipReason why;
  auto p = st.resolve_dimension(dim, rec, why);
  if (!p) throw Fail{std::move(why)};
  return *p;
}

// A bound of a rectangle dimension: absent is open; present, it must be a
// finite number (an unreadable or infinite bound would silently change the gate).
// A document's maximum is exclusive while ours is inclusive: the largest
// double below it counts exactly the same events.
// Coordinates are in scale units; `gain` turns them into file values first.
double bound(pugi::xml_node dim, std::string_view attr, double open, double gain) {
  if (!find_attribute(dim, attr)) return open;
  auto v = attribute_number(dim, attr);
  if (!v || !std::isfinite(*v)) fail(K::MalformedGeometry);
  double x = *v * gain;
  if (!std::isfinite(x)) x = std::copysign(DBL_MAX, x);
  return open > 0 ? std::nextafter(x, -INFINITY) : x;
}

double gain_of(const ReaderState& st, std::size_t p) { return p < st.params.size() ? st.params[p].gain : 1.0; }

GateSpec read_rectangle(ReaderState& st, pugi::xml_node el, GateRecord& rec) {
  auto dims = children_named(el, "dimension");
  if (dims.size() == 1) {
    std::size_t p = resolve(st, dims[0], rec);
    GateSpec::Range r;
    r.param_index = p;
    r.min = bound(dims[0], "min", -DBL_MAX, gain_of(st, p));
    r.max = bound(dims[0], "max", DBL_MAX, gain_of(st, p));
    return r;
  }
  if (dims.size() == 2) {
    std::size_t x = resolve(st, dims[0], rec);
    std::size_t y = resolve(st, dims[1], rec);
    GateSpec::Rectangle r;
    r.x_param_index = x;
    r.y_param_index = y;
    r.x_min = bound(dims[0], "min", -DBL_MAX, gain_of(st, x));
    r.x_max = bound(dims[0], "max", DBL_MAX, gain_of(st, x));
    r.y_min = bound(dims[1], "min", -DBL_MAX, gain_of(st, y));
    r.y_max = bound(dims[1], "max", DBL_MAX, gain_of(st, y));
    return r;
  }
  ImportSkipReason r = ImportSkipReason::of(K::DimensionCount);
  r.dimensions = dims.size();
  throw Fail{std::move(r)};
}

void require_two_dimensions(const std::vector<pugi::xml_node>& dims) {
  if (dims.size() == 2) return;
  ImportSkipReason r = ImportSkipReason::of(K::DimensionCount);
  r.dimensions = dims.size();
  throw Fail{std::move(r)};
}

std::pair<double, double> finite_pair(const std::optional<std::vector<double>>& c) {
  if (!c || c->size() != 2 || !std::isfinite((*c)[0]) || !std::isfinite((*c)[1])) fail(K::MalformedGeometry);
  return {(*c)[0], (*c)[1]};
}

GateSpec read_polygon(ReaderState& st, pugi::xml_node el, GateRecord& rec) {
  auto dims = children_named(el, "dimension");
  require_two_dimensions(dims);
  GateSpec::Polygon g;
  g.x_param_index = resolve(st, dims[0], rec);
  g.y_param_index = resolve(st, dims[1], rec);
  const double gx = gain_of(st, g.x_param_index), gy = gain_of(st, g.y_param_index);
  for (auto v : children_named(el, "vertex")) {
    auto [x, y] = finite_pair(read_coordinates(v));
    x *= gx;
    y *= gy;
    if (!std::isfinite(x) || !std::isfinite(y)) fail(K::MalformedGeometry);
    g.vertices.emplace_back(x, y);
  }
  if (g.vertices.size() < 3) fail(K::MalformedGeometry);
  return g;
}

GateSpec read_ellipsoid(ReaderState& st, pugi::xml_node el, GateRecord& rec) {
  auto dims = children_named(el, "dimension");
  require_two_dimensions(dims);
  GateSpec::Ellipse g;
  g.x_param_index = resolve(st, dims[0], rec);
  g.y_param_index = resolve(st, dims[1], rec);

  pugi::xml_node mean = first_child_named(el, "mean");
  if (!mean) fail(K::MalformedGeometry);
  auto [cx, cy] = finite_pair(read_coordinates(mean));

  pugi::xml_node cov = first_child_named(el, "covarianceMatrix");
  if (!cov) fail(K::MalformedGeometry);
  auto rows = children_named(cov, "row");
  if (rows.size() != 2) fail(K::MalformedGeometry);
  std::vector<double> entries[2];
  for (int r = 0; r < 2; ++r) {
    for (auto e : children_named(rows[r], "entry"))
      if (auto v = attribute_number(e, "value")) entries[r].push_back(*v);
    if (entries[r].size() != 2) fail(K::MalformedGeometry);
  }
  // Scale units to file values: the centre by the gains, the covariance by
  // their products (S·C·S with S the diagonal of the gains).
  const double gx = gain_of(st, g.x_param_index), gy = gain_of(st, g.y_param_index);
  cx *= gx;
  cy *= gy;
  const double a = entries[0][0] * gx * gx, b = entries[0][1] * gx * gy, d = entries[1][1] * gy * gy;
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(entries[1][0]) || !std::isfinite(d) ||
      !std::isfinite(cx) || !std::isfinite(cy))
    fail(K::MalformedGeometry);

  std::optional<double> dist;
  if (pugi::xml_node ds = first_child_named(el, "distanceSquare")) dist = attribute_number(ds, "value");
  if (!dist) dist = attribute_number(el, "distanceSquare");
  const double D = dist.value_or(1.0);
  // A negative or NaN distance describes no ellipse at all.
  if (!(D >= 0)) fail(K::MalformedGeometry);

  const double t = a + d;
  double q = b * b - a * d + t * t * 0.25;
  if (q < 0) q = 0;
  const double s = std::sqrt(q);
  const double l1 = t * 0.5 + s, l2 = t * 0.5 - s;
  if (l1 < 0 || l2 < 0) fail(K::MalformedGeometry);
  double rotation;
  if (std::fabs(b) < 2.220446049250313e-16)
    rotation = d > a ? 1.5707963267948966 : 0.0;
  else
    rotation = std::atan2(l1 - a, b);
  g.center_x = cx;
  g.center_y = cy;
  g.radius_x = std::sqrt(l1 * D);
  g.radius_y = std::sqrt(l2 * D);
  g.rotation = rotation;
  if (!std::isfinite(g.radius_x) || !std::isfinite(g.radius_y) || !std::isfinite(rotation)) fail(K::MalformedGeometry);
  return g;
}

bool is_gate_kind(std::string_view kind) {
  return kind == "RectangleGate" || kind == "PolygonGate" || kind == "EllipsoidGate" || kind == "QuadrantGate" ||
         kind == "BooleanGate";
}

// The namespace URI of the root's own prefix (or the default namespace).
std::string_view root_namespace(pugi::xml_node root) {
  std::string_view qualified = root.name();
  const auto colon = qualified.find(':');
  const std::string attr =
      colon == std::string_view::npos ? std::string("xmlns") : "xmlns:" + std::string(qualified.substr(0, colon));
  return root.attribute(attr.c_str()).value();
}

// Gating-ML 1.5 has its own namespace and gate kinds that 2.0 dropped;
// reading it as 2.0 would skip every gate for the wrong reason.
bool is_gating_ml_1_5(pugi::xml_node root) {
  if (root_namespace(root).find("Gating-ML/v1.5") != std::string_view::npos) return true;
  for (auto el = root.first_child(); el; el = el.next_sibling()) {
    if (el.type() != pugi::node_element) continue;
    std::string_view kind = local_name(el);
    if (kind == "PolytopeGate" || kind == "DecisionTreeGate") return true;
  }
  return false;
}

// Where gate elements sit: children of the root, and children of a <sample>
// at the root, which some writers wrap around a sample's gates, are read as
// top-level gates. A gate element deeper in any other element (outside a
// gate and custom information) is listed as skipped rather than passed over
// in silence.
struct GateElement {
  pugi::xml_node el;
  std::string_view within;  // empty: read as a gate
};

std::vector<GateElement> gate_elements(pugi::xml_node root) {
  std::vector<GateElement> out;
  for (auto el = root.first_child(); el; el = el.next_sibling()) {
    if (el.type() != pugi::node_element) continue;
    std::string_view kind = local_name(el);
    if (is_gate_kind(kind)) {
      out.push_back({el, {}});
      continue;
    }
    if (kind == "custom_info") continue;  // free-form content of the writer's own
    if (kind == "sample") {
      for (auto c = el.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && is_gate_kind(local_name(c))) out.push_back({c, {}});
      continue;
    }
    // Other elements: any gate below them, found without recursion and
    // without entering a gate (whose insides are its own business).
    std::vector<pugi::xml_node> stack;
    for (auto c = el.last_child(); c; c = c.previous_sibling())
      if (c.type() == pugi::node_element) stack.push_back(c);
    while (!stack.empty()) {
      pugi::xml_node n = stack.back();
      stack.pop_back();
      if (is_gate_kind(local_name(n))) {
        out.push_back({n, local_name(n.parent())});
        continue;
      }
      for (auto c = n.last_child(); c; c = c.previous_sibling())
        if (c.type() == pugi::node_element) stack.push_back(c);
    }
  }
  return out;
}

}  // namespace

GatingMlImport read_gating_ml(std::string_view text, const std::vector<ReaderParameter>& parameters,
                              const std::optional<MatrixValues>& file_matrix,
                              const std::optional<MatrixValues>& current_matrix) {
  XmlDocument doc = XmlDocument::parse(text);
  pugi::xml_node root = doc.root();
  if (!ascii_iequals(local_name(root), "Gating-ML"))
    throw CoreError::invalid_gate("expected a Gating-ML document; the root element is <" +
                                  std::string(local_name(root)) + ">");
  if (is_gating_ml_1_5(root))
    throw CoreError::invalid_gate(
        "this is a Gating-ML 1.5 document, which is not read; only Gating-ML 2.0 documents are");

  ReaderState st(parameters, file_matrix, current_matrix);
  for (auto m : children_named(root, "spectrumMatrix")) st.read_spectrum_matrix(m);
  for (auto s : children_named(root, "sample"))
    for (auto m : children_named(s, "spectrumMatrix")) st.read_spectrum_matrix(m);

  std::vector<GateRecord> gates;
  std::size_t n = 0;
  for (const GateElement& found : gate_elements(root)) {
    pugi::xml_node el = found.el;
    std::string_view kind = local_name(el);
    ++n;
    GateRecord rec;
    auto id = find_attribute(el, "id");
    rec.id = id ? *id : "gate" + std::to_string(n);
    rec.name = rec.id;
    if (pugi::xml_node name_el = first_descendant_named(el, "name")) {
      if (auto t = element_text(name_el)) {
        std::string_view trimmed = trim_unicode(*t);
        if (!trimmed.empty()) rec.name = std::string(trimmed);
      }
    }
    rec.parent = find_attribute(el, "parent_id");
    if (kind == "QuadrantGate")
      for (auto q : children_named(el, "Quadrant"))
        if (auto qid = find_attribute(q, "id")) rec.quadrant_ids.push_back(*qid);
    try {
      if (!found.within.empty()) {
        ImportSkipReason r = ImportSkipReason::of(K::Nested);
        r.within = std::string(found.within);
        throw Fail{std::move(r)};
      }
      if (kind == "RectangleGate")
        rec.spec = read_rectangle(st, el, rec);
      else if (kind == "PolygonGate")
        rec.spec = read_polygon(st, el, rec);
      else if (kind == "EllipsoidGate")
        rec.spec = read_ellipsoid(st, el, rec);
      else if (kind == "QuadrantGate")
        fail(K::Quadrant);
      else
        fail(K::Boolean);
      for (const auto& b : rec.bindings)
        if (b.compensated) {
          rec.space = b.space;
          break;
        }
    } catch (Fail& f) {
      rec.reason = std::move(f.reason);
      rec.spec.reset();
      rec.bindings.clear();
      rec.markers.clear();
    }
    gates.push_back(std::move(rec));
  }
  return detail::choose_and_assemble(st, gates);
}

}  // namespace qv::gatingml
