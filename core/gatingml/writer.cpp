/*
 * Writes gates as Gating-ML text by appending indented lines to a body string that the caller
 * owns. write_gating_ml_gate picks the element by gate kind, divides coordinates by the channel
 * gains and passes each axis to write_gating_ml_dimension. Boolean gates recurse: their operands
 * are written first as gates of their own, with the counter and the identifier set shared through
 * the whole recursion. gating_ml_document then wraps the finished body in the root element.
 */
#include "core/gatingml/writer.hpp"

#include <cfloat>
#include <cmath>

#include "core/error.hpp"
#include "core/gatingml/format.hpp"

namespace qv::gatingml {
namespace {

const char* kLabelReason =
    "a population defined by per-cell labels has no equivalent in Gating-ML, which describes gates as geometry "
    "over channels";
const char* kNoOperandsReason = "a boolean gate with no operands";

// The indent must not be negative, because the cast to an unsigned size would make it huge.
void line(std::string& body, int indent, std::string_view text) {
  body.append(static_cast<std::size_t>(indent), ' ');
  body += text;
  body += '\n';
}

// Our maxima are inclusive, a document's are exclusive: the next double up
// keeps exactly the same events inside.
double exclusive_max(double v) { return std::isfinite(v) ? std::nextafter(v, INFINITY) : v; }

std::string coordinate(double v) { return "<gating:coordinate data-type:value=\"" + format_f64(v) + "\"/>"; }

void close_tag(std::string& body, const char* element) { line(body, 2, std::string("</gating:") + element + ">"); }

// Writes nothing when there is no name, which is the case for the operands of a boolean gate.
void custom_info(std::string& body, const std::optional<std::string>& name) {
  if (name) line(body, 4, "<data-type:custom_info><name>" + escape_xml(*name) + "</name></data-type:custom_info>");
}

}  // namespace

void write_gate_open_tag(std::string& body, const char* element, const std::string& id,
                         const std::optional<std::string>& parent) {
  std::string s = std::string("<gating:") + element + " gating:id=\"" + escape_xml(id, true) + "\"";
  if (parent) s += " gating:parent_id=\"" + escape_xml(*parent, true) + "\"";
  s += ">";
  line(body, 2, s);
}

void write_gating_ml_dimension(std::string& body, const std::vector<std::string>& channels, std::uint64_t index,
                               bool has_min, double min, double max, bool has_max, const std::string& reference) {
  // The reference goes in as given, unlike the channel name below, so it must already be fit for
  // an attribute value.
  std::string s = "<gating:dimension gating:compensation-ref=\"" + reference + "\"";
  // An infinite or NaN bound is left out, which leaves that side of the dimension open.
  if (has_min && std::isfinite(min)) s += " gating:min=\"" + format_f64(min) + "\"";
  if (has_max && std::isfinite(max)) s += " gating:max=\"" + format_f64(max) + "\"";
  s += ">";
  line(body, 4, s);
  if (index >= channels.size()) throw CoreError::invalid_parameter_index(index);
  line(body, 6, "<data-type:fcs-dimension data-type:name=\"" + escape_xml(channels[index], true) + "\"/>");
  line(body, 4, "</gating:dimension>");
}

GateWriteResult write_gating_ml_gate(std::string& body, const std::string& id, const std::optional<std::string>& name,
                                     const std::optional<std::string>& parent, const GateSpec& gate,
                                     const std::vector<std::string>& channels, const std::string& reference,
                                     std::uint64_t& counter, const std::vector<double>& gains, DocumentIds* ids) {
  auto dim = [&](std::uint64_t i, bool has_min, double mn, double mx, bool has_max) {
    write_gating_ml_dimension(body, channels, i, has_min, mn, mx, has_max, reference);
  };
  // A parameter beyond the end of the list counts as gain 1. The gains are used as divisors and
  // must not be 0.
  auto gain = [&](std::uint64_t i) { return i < gains.size() ? gains[i] : 1.0; };
  // File value to scale units; an open bound (the largest double) stays open.
  auto scaled = [&](std::uint64_t i, double v) { return std::fabs(v) == DBL_MAX ? v : v / gain(i); };
  if (gate.is<GateSpec::Label>()) return {false, kLabelReason};

  if (gate.is<GateSpec::Boolean>()) {
    const auto& b = gate.as<GateSpec::Boolean>();
    if (b.operands.empty()) return {false, kNoOperandsReason};
    // "not" counts its first operand only; further ones are neither written nor referred to.
    const std::size_t used = b.operation == BooleanOperation::Not ? 1 : b.operands.size();
    const std::size_t start = body.size();
    std::vector<std::string> refs;
    for (std::size_t i = 0; i < used; ++i) {
      // Raised before each operand, and nested operands draw from the same count. From 0, gate g
      // with operands (A and B) and C yields g_op1 for the inner gate, g_op1_op2 and g_op1_op3 for
      // A and B, and g_op4 for C.
      ++counter;
      std::string op_id = id + "_op" + std::to_string(counter);
      if (ids) op_id = ids->take(op_id);
      // An operand gets the same parent as the boolean gate and no name of its own.
      GateWriteResult r = write_gating_ml_gate(body, op_id, std::nullopt, parent, b.operands[i], channels, reference,
                                               counter, gains, ids);
      if (!r.written) {
        // Cuts off the operands already appended, nested ones included, and passes the inner
        // reason up. The counter is not wound back, so numbers may have gaps. An exception from a
        // bad parameter index bypasses this step and leaves the partial text in the body.
        body.resize(start);  // no orphan operands of a gate that is not written
        return r;
      }
      refs.push_back(std::move(op_id));
    }
    const char* op = boolean_operation_name(b.operation);
    // Opened only once all used operands are written, so each reference below points to an element
    // earlier in the body.
    write_gate_open_tag(body, "BooleanGate", id, parent);
    custom_info(body, name);
    line(body, 4, std::string("<gating:") + op + ">");
    for (const auto& r : refs) line(body, 6, "<gating:gateReference gating:ref=\"" + escape_xml(r, true) + "\"/>");
    line(body, 4, std::string("</gating:") + op + ">");
    close_tag(body, "BooleanGate");
    return {true, {}};
  }

  if (gate.is<GateSpec::Rectangle>()) {
    const auto& g = gate.as<GateSpec::Rectangle>();
    write_gate_open_tag(body, "RectangleGate", id, parent);
    custom_info(body, name);
    // The division comes before the step up: with gain 2 a maximum of 200 becomes 100, then the
    // next double above 100. An open maximum stays the largest double, steps up to infinity and is
    // then left out by the dimension writer.
    dim(g.x_param_index, true, scaled(g.x_param_index, g.x_min), exclusive_max(scaled(g.x_param_index, g.x_max)), true);
    dim(g.y_param_index, true, scaled(g.y_param_index, g.y_min), exclusive_max(scaled(g.y_param_index, g.y_max)), true);
    close_tag(body, "RectangleGate");
  } else if (gate.is<GateSpec::Range>()) {
    const auto& g = gate.as<GateSpec::Range>();
    write_gate_open_tag(body, "RectangleGate", id, parent);
    custom_info(body, name);
    // A range is a rectangle gate with a single dimension.
    dim(g.param_index, true, scaled(g.param_index, g.min), exclusive_max(scaled(g.param_index, g.max)), true);
    close_tag(body, "RectangleGate");
  } else if (gate.is<GateSpec::Quadrant>()) {
    const auto& g = gate.as<GateSpec::Quadrant>();
    const bool x_min = g.quadrant_index == 0 || g.quadrant_index >= 3;  // right half
    const bool y_min = g.quadrant_index <= 1;                           // upper half
    // A quadrant's lower side is already exclusive of the centre, as a document's maximum is.
    write_gate_open_tag(body, "RectangleGate", id, parent);
    custom_info(body, name);
    const double cx = scaled(g.x_param_index, g.center_x), cy = scaled(g.y_param_index, g.center_y);
    // Each axis gets the centre as one bound only. Index 1, for example, is left and upper, so x
    // has just a maximum and y just a minimum.
    dim(g.x_param_index, x_min, cx, cx, !x_min);
    dim(g.y_param_index, y_min, cy, cy, !y_min);
    close_tag(body, "RectangleGate");
  } else if (gate.is<GateSpec::Polygon>()) {
    const auto& g = gate.as<GateSpec::Polygon>();
    write_gate_open_tag(body, "PolygonGate", id, parent);
    custom_info(body, name);
    // The dimensions only name the axes here; the zeros are ignored because both flags are false.
    // Their order, x then y, must match the order of the coordinates in each vertex.
    dim(g.x_param_index, false, 0, 0, false);
    dim(g.y_param_index, false, 0, 0, false);
    for (const auto& [x, y] : g.vertices) {
      line(body, 4, "<gating:vertex>");
      line(body, 6, coordinate(scaled(g.x_param_index, x)));
      line(body, 6, coordinate(scaled(g.y_param_index, y)));
      line(body, 4, "</gating:vertex>");
    }
    close_tag(body, "PolygonGate");
  } else if (gate.is<GateSpec::Ellipse>()) {
    const auto& g = gate.as<GateSpec::Ellipse>();
    write_gate_open_tag(body, "EllipsoidGate", id, parent);
    custom_info(body, name);
    dim(g.x_param_index, false, 0, 0, false);
    dim(g.y_param_index, false, 0, 0, false);
    const double c = std::cos(g.rotation), s = std::sin(g.rotation);
    const double rx2 = g.radius_x * g.radius_x, ry2 = g.radius_y * g.radius_y;
    const double gx = gain(g.x_param_index), gy = gain(g.y_param_index);
    // The covariance matrix is the rotated diagonal of the squared radii, with each entry divided
    // by the gains of its two axes. With rotation 0, radii 2 and 1 and gains 2 and 1, it gives a =
    // 4/4 = 1, b = 0 and d = 1, a unit circle in scale units.
    const double a = (rx2 * c * c + ry2 * s * s) / (gx * gx);
    const double b = (rx2 - ry2) * s * c / (gx * gy);
    const double d = (rx2 * s * s + ry2 * c * c) / (gy * gy);
    auto entry = [](double v) { return "<gating:entry data-type:value=\"" + format_f64(v) + "\"/>"; };
    line(body, 4, "<gating:mean>");
    line(body, 6, coordinate(g.center_x / gx));
    line(body, 6, coordinate(g.center_y / gy));
    line(body, 4, "</gating:mean>");
    line(body, 4, "<gating:covarianceMatrix>");
    line(body, 6, "<gating:row>" + entry(a) + entry(b) + "</gating:row>");
    line(body, 6, "<gating:row>" + entry(b) + entry(d) + "</gating:row>");
    line(body, 4, "</gating:covarianceMatrix>");
    // The radii are already in the matrix, so a squared distance of 1 is exactly the ellipse's
    // edge.
    line(body, 4, "<gating:distanceSquare data-type:value=\"1\"/>");
    close_tag(body, "EllipsoidGate");
  }
  return {true, {}};
}

void write_spectrum_matrix(std::string& body, const std::vector<std::string>& channels,
                           const std::vector<double>& values) {
  const std::size_t n = channels.size();
  line(body, 2, std::string("<transforms:spectrumMatrix transforms:id=\"") + escape_xml(kExportMatrixId, true) + "\">");
  // Both lists hold the same channels in the same order, so the matrix is square and row i belongs
  // to channel i.
  for (const char* list : {"fluorochromes", "detectors"}) {
    line(body, 4, std::string("<transforms:") + list + ">");
    for (const auto& c : channels)
      line(body, 6, "<data-type:fcs-dimension data-type:name=\"" + escape_xml(c, true) + "\"/>");
    line(body, 4, std::string("</transforms:") + list + ">");
  }
  for (std::size_t i = 0; i < n; ++i) {
    line(body, 4, "<transforms:spectrum>");
    // With two channels, row 1 reads values 2 and 3. The second condition stops at the end of the
    // values, so a short list gives short or empty rows rather than a read out of bounds.
    for (std::size_t j = 0; j < n && i * n + j < values.size(); ++j)
      line(body, 6, "<transforms:coefficient transforms:value=\"" + format_f64(values[i * n + j]) + "\"/>");
    line(body, 4, "</transforms:spectrum>");
  }
  line(body, 2, "</transforms:spectrumMatrix>");
}

std::string gating_ml_document(const std::string& body) {
  std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The three prefixes declared here are the ones the body's lines use, so they must change
  // together. The body is inserted unescaped and must already be well-formed.
  doc += std::string("<gating:Gating-ML xmlns:gating=\"") + kGatingNamespace + "\" xmlns:data-type=\"" +
         kDataTypeNamespace + "\" xmlns:transforms=\"" + kTransformsNamespace + "\">\n";
  doc += body;
  doc += "</gating:Gating-ML>\n";
  return doc;
}

}  // namespace qv::gatingml
