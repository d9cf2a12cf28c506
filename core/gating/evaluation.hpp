// Evaluation of a GateSpec into an event mask: the single place where
// population membership is decided. Pure: no state, no cache.
#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/fcs/event_matrix.hpp"
#include "core/gating/gate_description.hpp"

namespace qv {

// One byte per event in file order: 1 inside the population, 0 outside.
using EventMask = std::vector<std::uint8_t>;

// Per-event label codes by label-set identifier. The spans must stay valid for
// the call (the caller holds the label sets).
using LabelCodeMap = std::unordered_map<std::string, std::span<const std::uint32_t>>;

class GateSpecError : public std::exception {
 public:
  enum class Kind : std::uint8_t { ParameterOutOfRange, NoOperands, LabelSetNotLoaded, LabelCountMismatch };

  static GateSpecError parameter_out_of_range(std::uint64_t index);
  static GateSpecError no_operands();
  static GateSpecError label_set_not_loaded(std::string set_id);
  static GateSpecError label_count_mismatch(std::uint64_t labels, std::uint64_t events);

  Kind kind() const noexcept { return kind_; }
  std::uint64_t index() const noexcept { return a_; }             // ParameterOutOfRange
  const std::string& set_id() const noexcept { return set_id_; }  // LabelSetNotLoaded
  std::uint64_t labels() const noexcept { return a_; }            // LabelCountMismatch
  std::uint64_t events() const noexcept { return b_; }            // LabelCountMismatch
  const std::string& display() const noexcept { return text_; }
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  GateSpecError(Kind k, std::uint64_t a, std::uint64_t b, std::string id);
  Kind kind_;
  std::uint64_t a_ = 0, b_ = 0;
  std::string set_id_;
  std::string text_;
};

std::string display_gate_spec_error(const GateSpecError& e);

// Column views of the events to test: `rows` events, each column `rows` long.
struct EventColumns {
  std::size_t rows = 0;
  std::vector<std::span<const double>> columns;
  static EventColumns of(const EventMatrix& m);
};

// Throws GateSpecError; either a complete mask or one error. Chunks of events
// are evaluated on several threads (qv::parallel_for).
EventMask evaluate_gate_spec(const EventMatrix& events, const GateSpec& gate, const LabelCodeMap& labels = {});
EventMask evaluate_gate_spec(const EventColumns& events, const GateSpec& gate, const LabelCodeMap& labels = {});

// Throws what evaluating `gate` would throw; evaluates nothing.
void check_gate_spec(const EventColumns& events, const GateSpec& gate, const LabelCodeMap& labels = {});

// A gate under its parent: the parent's mask, and the gate's mask with every
// event outside the parent cleared (the gate is tested only inside it).
// Errors as evaluating `gate`, then `parent`.
struct NestedMasks {
  EventMask parent;
  EventMask inner;
};
NestedMasks evaluate_gate_within(const EventColumns& events, const GateSpec& gate, const GateSpec& parent,
                                 const LabelCodeMap& labels = {});
NestedMasks evaluate_gate_within(const EventMatrix& events, const GateSpec& gate, const GateSpec& parent,
                                 const LabelCodeMap& labels = {});

}  // namespace qv
