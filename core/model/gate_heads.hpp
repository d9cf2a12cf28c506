// Gate heads and cascades of the PX-9 model: each gate's small classifier over
// the cell embeddings, its probability (sigmoid, or a sum of softmax classes),
// and the evaluation of a reported population as a chain of gates.
//
// One prediction run keeps two caches, so a head shared by several gates is
// computed once and each gate's probabilities once.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/bundle.hpp"
#include "core/model/encoder.hpp"

namespace qv {

struct GateHead {
  std::span<const float> w0, b0, w3, b3, w6, b6;  // net.0, net.3, net.6 weight and bias
  std::size_t hidden = 0;
  const ModelGateSpec* spec = nullptr;
};

struct HeadOutputs {
  std::vector<float> values;  // cells x k, row-major by cell
  std::size_t k = 0;
};

// Lives for one prediction run.
struct CascadeCaches {
  std::map<std::string, HeadOutputs> head_outputs;          // by head key
  std::map<std::string, std::vector<float>> probabilities;  // by gate name
};

struct CascadeEvaluation {
  std::string population;
  std::string label;
  std::vector<bool> members;
  std::size_t member_count = 0;
  double percent_of_total = 0.0;
  float mean_probability = 0.0f;
  std::vector<std::pair<std::string, float>> threshold_chain;
  std::optional<std::string> blocked_by;
  std::string last_gate;  // the chain's last gate (population in lower case when the chain is empty)
};

GateHead lookup_gate_head(const Px9Bundle& b, std::string_view gate);
std::string head_key(const Px9Bundle& b, std::string_view gate);
HeadOutputs head_logits(const Px9Bundle& b, std::string_view gate, std::size_t d_model,
                        std::span<const float> embeddings);
std::vector<float> gate_probabilities(const Px9Bundle& b, std::string_view gate, std::span<const float> outputs,
                                      std::size_t k);
float gate_threshold(const Px9Bundle& b, std::string_view gate);
// The gates a population's cascade reads, in chain order.
std::vector<std::string> cascade_gates(const Px9Bundle& b, std::string_view population);

// What a prediction run keeps of the embeddings: the outputs of the heads
// it needs and the embeddings of cells 0, stride, 2·stride, … for the
// distance check.
struct EncodedSample {
  std::map<std::string, HeadOutputs> head_outputs;  // by head key
  std::vector<float> sampled;                       // (cells + stride - 1) / stride rows of d
};
// Encodes the cells a slab at a time and runs the heads of `gates` on each
// slab, so the embeddings of the whole sample are never held at once; the
// result is the same bits as encode_cells followed by head_logits.
EncodedSample encode_and_score(const Px9Bundle& b, const Px9Encoder& enc, std::span<const std::uint64_t> tokens,
                               std::span<const float> values, const std::vector<std::string>& gates, std::size_t stride,
                               std::size_t slab_cells = 65536);

CascadeEvaluation evaluate_cascade(const Px9Bundle& b, std::string_view population, std::span<const float> embeddings,
                                   std::size_t cells, CascadeCaches& caches);

}  // namespace qv
