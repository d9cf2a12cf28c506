/*
 * Evaluation runs in two phases. Builder turns a GateSpec into a tree of Node and throws on the
 * first problem in it; eval then walks that tree for one block of events at a time and writes a 0
 * or 1 per event. Nodes keep raw pointers into the caller's columns and label codes, so both must
 * outlive the evaluation. The threads share the finished tree read-only; each chunk has its own
 * scratch memory and writes only its own range of the mask.
 */
#include "core/error.hpp"
#include "core/gating/evaluation.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/gating/ellipse.hpp"
#include "core/gating/polygon.hpp"
#include "core/gating/rectangle.hpp"
#include "core/parallel.hpp"

namespace qv {

// The meaning of a and b depends on the kind: a is the column index or the label count, b the
// event count. The text is built from set_id_, because id has already been moved from when the
// body runs.
GateSpecError::GateSpecError(Kind k, std::uint64_t a, std::uint64_t b, std::string id)
    : kind_(k), a_(a), b_(b), set_id_(std::move(id)) {
  switch (kind_) {
    case Kind::ParameterOutOfRange: text_ = parameter_index_out_of_range(a_); break;
    case Kind::NoOperands: text_ = "Boolean gate has no operands"; break;
    case Kind::LabelSetNotLoaded:
      text_ = "Label set '" + set_id_ +
              "' is not loaded, so the population it defines cannot be evaluated. Re-import the labels for this file.";
      break;
    case Kind::LabelCountMismatch:
      text_ = "these labels describe " + std::to_string(a_) + " events and this has " + std::to_string(b_) +
              " -- they were computed for a different file, so they cannot be counted here";
      break;
  }
}

GateSpecError GateSpecError::parameter_out_of_range(std::uint64_t index) {
  return GateSpecError(Kind::ParameterOutOfRange, index, 0, {});
}
GateSpecError GateSpecError::no_operands() { return GateSpecError(Kind::NoOperands, 0, 0, {}); }
GateSpecError GateSpecError::label_set_not_loaded(std::string set_id) {
  return GateSpecError(Kind::LabelSetNotLoaded, 0, 0, std::move(set_id));
}
GateSpecError GateSpecError::label_count_mismatch(std::uint64_t labels, std::uint64_t events) {
  return GateSpecError(Kind::LabelCountMismatch, labels, events, {});
}

std::string display_gate_spec_error(const GateSpecError& e) { return e.display(); }

// The result only views the matrix, which must stay alive while it is used. Absent columns keep
// their place, so position i here is still parameter index i.
EventColumns EventColumns::of(const EventMatrix& m) {
  EventColumns c;
  c.rows = m.rows();
  c.columns.reserve(m.cols());
  // An absent column (not computed) stays empty; only a gate on it fails.
  for (std::size_t i = 0; i < m.cols(); ++i)
    c.columns.push_back(m.has_column(i) ? m.column(i) : std::span<const double>{});
  return c;
}

namespace {

// The checked, ready form of a description: every error is found while it is
// built, in the order evaluation would meet it, so the per-event work below
// cannot fail.
struct Node {
  enum class Op : std::uint8_t { Rectangle, Polygon, Ellipse, Range, Quadrant, And, Or, Not, Label } op;
  const double* x = nullptr;
  const double* y = nullptr;
  // At most one of these three is set, matching op. They also make Node move-only.
  std::unique_ptr<RectangleGate> rect;
  std::unique_ptr<PolygonGate> poly;
  std::unique_ptr<EllipseGate> ell;
  double a = 0, b = 0;  // range min/max, quadrant centre
  std::uint8_t quadrant = 0;
  const std::uint32_t* codes = nullptr;
  std::uint32_t code = 0;
  std::vector<Node> children;
  std::size_t depth = 0;           // boolean levels below and including this node
  // Leaves keep 1 unless their make sets more; a boolean node holds the sum of its operands.
  double cost = 1;                 // rough work per event, to order operands
  std::vector<std::size_t> order;  // and/or: operands cheapest first

  explicit Node(Op o) : op(o) {}
};

class Builder {
 public:
  Builder(const EventColumns& ev, const LabelCodeMap& labels) : ev_(ev), labels_(labels) {}

  // Overload resolution on the variant's type picks the make function. The one for Boolean calls
  // build again, so recursion is as deep as the gate is nested.
  Node build(const GateSpec& g) {
    return std::visit([&](const auto& s) { return make(s); }, g.value);
  }

 private:
  const double* column(std::uint64_t index) {
    if (index >= ev_.columns.size()) throw GateSpecError::parameter_out_of_range(index);
    // With rows at 0 an empty column is normal and passes. Otherwise this is a std::logic_error,
    // which a handler for GateSpecError does not catch.
    if (ev_.columns[index].empty() && ev_.rows > 0)
      throw std::logic_error("EventMatrix: column " + std::to_string(index) + " was not computed");
    return ev_.columns[index].data();
  }
  // x is checked before y, so with both out of range x is reported.
  void axes(Node& n, std::uint64_t xi, std::uint64_t yi) {
    n.x = column(xi);
    n.y = column(yi);
  }

  Node make(const GateSpec::Rectangle& s) {
    Node n(Node::Op::Rectangle);
    axes(n, s.x_param_index, s.y_param_index);
    n.rect = std::make_unique<RectangleGate>("mask", ParamRef::index(s.x_param_index), ParamRef::index(s.y_param_index),
                                             s.x_min, s.x_max, s.y_min, s.y_max);
    return n;
  }
  Node make(const GateSpec::Polygon& s) {
    Node n(Node::Op::Polygon);
    axes(n, s.x_param_index, s.y_param_index);
    n.poly = std::make_unique<PolygonGate>("mask", s.vertices, ParamRef::index(s.x_param_index),
                                           ParamRef::index(s.y_param_index));
    n.cost = 8;
    return n;
  }
  Node make(const GateSpec::Ellipse& s) {
    Node n(Node::Op::Ellipse);
    axes(n, s.x_param_index, s.y_param_index);
    // The name and the parameter references only satisfy the constructor; eval takes its
    // coordinates from n.x and n.y.
    n.ell = std::make_unique<EllipseGate>("mask", ParamRef::index(s.x_param_index), ParamRef::index(s.y_param_index),
                                          s.center_x, s.center_y, s.radius_x, s.radius_y, s.rotation);
    n.cost = 2;
    return n;
  }
  Node make(const GateSpec::Range& s) {
    Node n(Node::Op::Range);
    n.x = column(s.param_index);
    n.a = s.min;
    n.b = s.max;
    return n;
  }
  Node make(const GateSpec::Quadrant& s) {
    Node n(Node::Op::Quadrant);
    axes(n, s.x_param_index, s.y_param_index);
    n.a = s.center_x;
    n.b = s.center_y;
    // Taken as it is: for a value above 3, eval puts every event outside.
    n.quadrant = s.quadrant_index;
    return n;
  }
  Node make(const GateSpec::Boolean& s) {
    if (s.operands.empty()) throw GateSpecError::no_operands();
    Node n(s.operation == BooleanOperation::And  ? Node::Op::And
           : s.operation == BooleanOperation::Or ? Node::Op::Or
                                                 : Node::Op::Not);
    // "not" looks at its first operand only.
    std::size_t count = s.operation == BooleanOperation::Not ? 1 : s.operands.size();
    n.children.reserve(count);
    std::size_t below = 0;
    // Cleared from the default of 1, so that the node's cost is exactly the sum over its operands.
    n.cost = 0;
    // Operands are built in description order, which fixes whose error is reported. Those after
    // the first of a "not" are never built, so a bad index in them raises nothing.
    for (std::size_t i = 0; i < count; ++i) {
      n.children.push_back(build(s.operands[i]));
      below = std::max(below, n.children.back().depth);
      n.cost += n.children.back().cost;
    }
    n.depth = below + 1;
    // Operands are pure and every error was found above, so and/or may take
    // them in any order: the cheap ones first, the costly ones then only see
    // the events still undecided.
    n.order.resize(count);
    for (std::size_t i = 0; i < count; ++i) n.order[i] = i;
    // Indices are sorted, not nodes, and equal costs keep description order. For polygon,
    // rectangle, ellipse the costs are 8, 1, 2 and the order becomes 1, 2, 0.
    std::stable_sort(n.order.begin(), n.order.end(),
                     [&](std::size_t a, std::size_t b) { return n.children[a].cost < n.children[b].cost; });
    return n;
  }
  Node make(const GateSpec::Label& s) {
    Node n(Node::Op::Label);
    auto it = labels_.find(s.set_id);
    if (it == labels_.end()) throw GateSpecError::label_set_not_loaded(s.set_id);
    // eval indexes the codes by event number without a bounds check, so the lengths must match
    // exactly.
    if (it->second.size() != ev_.rows) throw GateSpecError::label_count_mismatch(it->second.size(), ev_.rows);
    n.codes = it->second.data();
    n.code = s.code;
    return n;
  }

  const EventColumns& ev_;
  const LabelCodeMap& labels_;
};

// Events handled per call of eval, and also the distance between the scratch blocks of two boolean
// levels. No len passed to eval may exceed it.
constexpr std::size_t kBlock = 4096;

// Writes the membership of events [b, b + len) to out[0, len). `scratch`
// holds one block per boolean level below this node.
void eval(const Node& n, std::size_t b, std::size_t len, std::uint8_t* out, std::uint8_t* scratch) {
  // Boolean and label nodes have no columns, hence the null checks. After the shift, i counts from
  // the start of the block.
  const double* x = n.x ? n.x + b : nullptr;
  const double* y = n.y ? n.y + b : nullptr;
  switch (n.op) {
    case Node::Op::Rectangle: {
      const RectangleGate& r = *n.rect;
      for (std::size_t i = 0; i < len; ++i) out[i] = r.contains_xy(x[i], y[i]);
      return;
    }
    case Node::Op::Polygon: n.poly->contains_block(x, y, len, out); return;
    case Node::Op::Ellipse: {
      const EllipseGate& e = *n.ell;
      for (std::size_t i = 0; i < len; ++i) out[i] = e.contains_xy(x[i], y[i]);
      return;
    }
    case Node::Op::Range: {
      double lo = n.a, hi = n.b;
      // Both ends are inclusive and a NaN value gives 0. The single & evaluates both comparisons
      // without a branch.
      for (std::size_t i = 0; i < len; ++i) out[i] = (x[i] >= lo) & (x[i] <= hi);
      return;
    }
    case Node::Op::Quadrant: {
      double cx = n.a, cy = n.b;
      // Values equal to the centre count as right or upper, so an ordinary point falls in exactly
      // one quadrant. With centre (0, 0), the point (0, -1) is in quadrant 3 and (0, 0) in
      // quadrant 0.
      switch (n.quadrant) {
        case 0:
          for (std::size_t i = 0; i < len; ++i) out[i] = (x[i] >= cx) & (y[i] >= cy);
          return;
        case 1:
          for (std::size_t i = 0; i < len; ++i) out[i] = (x[i] < cx) & (y[i] >= cy);
          return;
        case 2:
          for (std::size_t i = 0; i < len; ++i) out[i] = (x[i] < cx) & (y[i] < cy);
          return;
        case 3:
          for (std::size_t i = 0; i < len; ++i) out[i] = (x[i] >= cx) & (y[i] < cy);
          return;
        default: std::fill(out, out + len, std::uint8_t{0}); return;
      }
    }
    case Node::Op::Label: {
      const std::uint32_t* c = n.codes + b;
      std::uint32_t want = n.code;
      for (std::size_t i = 0; i < len; ++i) out[i] = c[i] == want;
      return;
    }
    case Node::Op::Not:
      eval(n.children[0], b, len, out, scratch);
      // Flipping the low bit relies on the operand having written exactly 0 or 1. An event with a
      // NaN value is outside a range and therefore inside its "not".
      for (std::size_t i = 0; i < len; ++i) out[i] ^= 1;
      return;
    case Node::Op::And:
    case Node::Op::Or: {
      const bool is_and = n.op == Node::Op::And;
      // The cheapest operand writes straight to out. It may use all of scratch, since tmp holds
      // nothing yet.
      eval(n.children[n.order[0]], b, len, out, scratch);
      std::uint8_t* tmp = scratch;
      for (std::size_t k = 1; k < n.order.size(); ++k) {
        const Node& c = n.children[n.order[k]];
        if (c.op == Node::Op::Polygon && !c.poly->tests_every_edge()) {
          // Test only the events this operand can still change.
          const PolygonGate& p = *c.poly;
          const double* cx = c.x + b;
          const double* cy = c.y + b;
          // The value that further operands cannot change: 0 for "and", 1 for "or". With "and" and
          // out at 1, 0, 1, only the first and third events are tested against the polygon.
          const std::uint8_t settled = is_and ? 0 : 1;
          for (std::size_t i = 0; i < len; ++i)
            if (out[i] != settled) out[i] = p.contains_xy(cx[i], cy[i]);
          continue;
        }
        // tmp must survive while c is evaluated, so c gets the scratch after it. For a rectangle
        // and (a rectangle or an ellipse), the inner "or" writes to the first block and its
        // ellipse to the second, which is why depth 2 needs two blocks.
        eval(c, b, len, tmp, scratch + kBlock);
        if (is_and) {
          for (std::size_t i = 0; i < len; ++i) out[i] &= tmp[i];
        } else {
          for (std::size_t i = 0; i < len; ++i) out[i] |= tmp[i];
        }
      }
      return;
    }
  }
}

// As eval, for the events with within[i] set; the others get 0.
void eval_within(const Node& n, std::size_t b, std::size_t len, const std::uint8_t* within, std::uint8_t* out,
                 std::uint8_t* scratch) {
  // Only a polygon at the top of the gate skips events outside the parent.
  if (n.op == Node::Op::Polygon && !n.poly->tests_every_edge()) {
    const PolygonGate& p = *n.poly;
    const double* x = n.x + b;
    const double* y = n.y + b;
    for (std::size_t i = 0; i < len; ++i) out[i] = within[i] ? p.contains_xy(x[i], y[i]) : 0;
    return;
  }
  // Here the whole block is computed first and then masked. out must not overlap within, or eval
  // would overwrite the parent's mask before it is read.
  eval(n, b, len, out, scratch);
  for (std::size_t i = 0; i < len; ++i) out[i] &= within[i];
}

}  // namespace

void check_gate_spec(const EventColumns& events, const GateSpec& gate, const LabelCodeMap& labels) {
  // Building the tree performs all the checks; the tree is then dropped.
  Builder(events, labels).build(gate);
}

NestedMasks evaluate_gate_within(const EventColumns& events, const GateSpec& gate, const GateSpec& parent,
                                 const LabelCodeMap& labels) {
  Builder builder(events, labels);
  // Built before the parent, so the gate's error is the one thrown when both have one.
  Node inner = builder.build(gate);
  Node outer = builder.build(parent);
  const std::size_t n = events.rows;
  // Sized before the threads start, so no chunk causes a reallocation and each writes to separate
  // bytes.
  NestedMasks out{EventMask(n, 0), EventMask(n, 0)};
  if (n == 0) return out;
  // The two trees are evaluated one after the other and can share the scratch, sized for the
  // deeper one. Depths 0 and 2 give 8192 bytes.
  const std::size_t scratch_len = std::max<std::size_t>({1, inner.depth, outer.depth}) * kBlock;
  parallel_for(n, 32768, [&](std::size_t begin, std::size_t end) {
    std::vector<std::uint8_t> scratch(scratch_len);
    for (std::size_t b = begin; b < end; b += kBlock) {
      // The last block of a chunk may be shorter: 10000 events are done as 4096, 4096 and 1808.
      const std::size_t len = std::min(kBlock, end - b);
      // The parent must come first, since eval_within reads its finished block as the filter.
      eval(outer, b, len, out.parent.data() + b, scratch.data());
      eval_within(inner, b, len, out.parent.data() + b, out.inner.data() + b, scratch.data());
    }
  });
  return out;
}

NestedMasks evaluate_gate_within(const EventMatrix& events, const GateSpec& gate, const GateSpec& parent,
                                 const LabelCodeMap& labels) {
  // The temporary column views live until the call returns.
  return evaluate_gate_within(EventColumns::of(events), gate, parent, labels);
}

EventMask evaluate_gate_spec(const EventColumns& events, const GateSpec& gate, const LabelCodeMap& labels) {
  Builder builder(events, labels);
  Node root = builder.build(gate);
  std::size_t n = events.rows;
  EventMask mask(n, 0);
  if (n == 0) return mask;
  // A single leaf has depth 0 and still gets one block.
  std::size_t scratch_len = std::max<std::size_t>(1, root.depth) * kBlock;
  parallel_for(n, 32768, [&](std::size_t begin, std::size_t end) {
    std::vector<std::uint8_t> scratch(scratch_len);
    for (std::size_t b = begin; b < end; b += kBlock) {
      std::size_t len = std::min(kBlock, end - b);
      eval(root, b, len, mask.data() + b, scratch.data());
    }
  });
  return mask;
}

EventMask evaluate_gate_spec(const EventMatrix& events, const GateSpec& gate, const LabelCodeMap& labels) {
  return evaluate_gate_spec(EventColumns::of(events), gate, labels);
}

}  // namespace qv
