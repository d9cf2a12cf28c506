/*
 * Turns cell embeddings into one probability per gate and cell, then combines those into
 * population membership. A gate name is looked up in the bundle's manifest, its six tensors form a
 * three-layer head, head_logits runs the head and gate_probabilities reduces the raw outputs.
 * evaluate_cascade walks a population's chain, keeps the cells that reach each threshold and fills
 * the caller's caches on a miss. encode_and_score produces head outputs slab by slab under the
 * same head_key, so gates whose tensors share a prefix share one computation.
 */
#include "core/model/gate_heads.hpp"

#include <cmath>
#include <limits>

#include "core/ascii.hpp"
#include "core/error.hpp"
#include "core/model/encoder.hpp"
#include "core/model/px9_kernels.hpp"
#include "core/parallel.hpp"

namespace qv {

namespace {

// Going through JSON escapes quotes and control characters, so an odd gate name stays readable
// inside an error text.
std::string quoted(std::string_view s) { return Json(std::string(s)).dump(); }

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = ascii_lower(c);
  return out;
}

const ModelGateSpec& find_gate(const Px9Bundle& b, std::string_view gate) {
  auto it = b.manifest.gates.find(std::string(gate));
  if (it == b.manifest.gates.end()) throw CoreError::model("bundle has no gate named " + quoted(gate));
  return it->second;
}

// Only a short tensor is refused; a longer one passes and is returned whole.
std::span<const float> at_least(const Px9Bundle& b, const std::string& name, std::uint64_t need) {
  std::span<const float> v = b.tensor(name);
  if (v.size() < need) {
    throw CoreError::model("PX-9 bundle tensor " + name + " has " + std::to_string(v.size()) +
                           " element(s) where its role needs at least " + std::to_string(need));
  }
  return v;
}

// A softmax gate that declares no classes yields 0 here, which head_logits answers with an empty
// result.
std::size_t output_count(const ModelGateSpec& g) { return g.head == HeadKind::SoftmaxClass ? g.classes.size() : 1; }

}  // namespace

// The returned spec points into the bundle's manifest, so a GateHead must not outlive the bundle.
GateHead lookup_gate_head(const Px9Bundle& b, std::string_view gate) {
  const ModelGateSpec& g = find_gate(b, gate);
  if (g.tensors.size() != 6) {
    throw CoreError::model("gate " + quoted(gate) + " declares " + std::to_string(g.tensors.size()) +
                           " tensors; a head needs 6 (net.0/net.3/net.6 weight+bias)");
  }
  const std::uint64_t d = b.manifest.architecture.d_model;
  const std::uint64_t H = g.hidden;
  std::uint64_t hd = 0, hh = 0;
  // A wrapped product would let a short tensor pass the size checks below: with H = 2^32, H * H
  // wraps to 0 in 64 bits and any length would be enough.
  if (__builtin_mul_overflow(H, d, &hd) || __builtin_mul_overflow(H, H, &hh)) {
    throw CoreError::model("gate " + quoted(gate) + " declares hidden width " + std::to_string(H) +
                           ", too large for any head");
  }
  GateHead h;
  h.w0 = at_least(b, g.tensors[0], hd);
  h.b0 = at_least(b, g.tensors[1], H);
  h.w3 = at_least(b, g.tensors[2], hh);
  h.b3 = at_least(b, g.tensors[3], H);
  // The final layer's sizes depend on the number of outputs, so head_logits checks them, and for
  // equality.
  h.w6 = b.tensor(g.tensors[4]);
  h.b6 = b.tensor(g.tensors[5]);
  h.hidden = static_cast<std::size_t>(H);
  h.spec = &g;
  return h;
}

// Gates with the same key are treated as reading the same head. The key is the first tensor's name
// up to its last ".net.", so "a.net.0.weight" gives "a"; a name without that part is used whole.
std::string head_key(const Px9Bundle& b, std::string_view gate) {
  const ModelGateSpec& g = find_gate(b, gate);
  if (g.tensors.empty()) throw CoreError::model("gate " + quoted(gate) + " names no tensors");
  const std::string& first = g.tensors.front();
  const auto cut = first.rfind(".net.");
  return cut == std::string::npos ? first : first.substr(0, cut);
}

HeadOutputs head_logits(const Px9Bundle& b, std::string_view gate, std::size_t d_model,
                        std::span<const float> embeddings) {
  const GateHead h = lookup_gate_head(b, gate);
  const std::size_t K = output_count(*h.spec);
  // The zero test comes first because the remainder by zero is undefined. An empty buffer passes
  // and means zero cells.
  if (d_model == 0 || embeddings.size() % d_model != 0) {
    throw CoreError::model("embedding buffer length " + std::to_string(embeddings.size()) +
                           " is not a multiple of d_model " + std::to_string(d_model));
  }
  const std::size_t H = h.hidden;
  if (h.w6.size() != H * K || h.b6.size() != K) {
    throw CoreError::model("head final layer has " + std::to_string(h.w6.size()) + " weights / " +
                           std::to_string(h.b6.size()) + " biases where " + std::to_string(H * K) + " / " +
                           std::to_string(K) + " are required — the head does not emit " + std::to_string(K) +
                           " output(s)");
  }
  if (d_model != b.manifest.architecture.d_model) {
    // net.0 was checked against the manifest's width; a different width would read past it.
    at_least(b, h.spec->tensors[0], static_cast<std::uint64_t>(H) * d_model);
  }
  const std::size_t cells = embeddings.size() / d_model;
  HeadOutputs out;
  out.k = K;
  out.values.assign(cells * K, 0.0f);
  // This exit follows the shape checks, so a malformed head is reported even when there are no
  // cells.
  if (cells == 0 || K == 0) return out;
  const Px9Kernels& ker = px9_kernels();
  // Packed once, then only read by the blocks on all threads.
  const PackedLinear l0 = pack_linear(h.w0, h.b0, H, d_model);
  const PackedLinear l3 = pack_linear(h.w3, h.b3, H, H);
  const PackedLinear l6 = pack_linear(h.w6, h.b6, K, H);
  // Each cell's outputs depend on that cell alone, so blocks run on any
  // thread and write their own rows: the result never depends on the split.
  constexpr std::size_t kBlock = 256;
  // Rounds up: 600 cells make 3 blocks, the last with 600 - 512 = 88 cells.
  const std::size_t blocks = (cells + kBlock - 1) / kBlock;
  parallel_for(blocks, 16, [&](std::size_t first, std::size_t last) {
    // Scratch belongs to one range of blocks, so concurrent ranges never share it.
    std::vector<float> h1(kBlock * H), h2(kBlock * H);
    for (std::size_t blk = first; blk < last; ++blk) {
      const std::size_t c0 = blk * kBlock;
      const std::size_t bc = std::min(kBlock, cells - c0);
      ker.linear(embeddings.data() + c0 * d_model, bc, l0, h1.data(), H);
      ker.gelu(h1.data(), bc * H);
      ker.linear(h1.data(), bc, l3, h2.data(), H);
      ker.gelu(h2.data(), bc * H);
      // No activation follows the last layer: the rows hold raw logits, and gate_probabilities
      // applies the sigmoid or softmax.
      ker.linear(h2.data(), bc, l6, out.values.data() + c0 * K, K);
    }
  });
  return out;
}

// A binary gate gives one probability per output and ignores k; a softmax gate gives one per row
// of k outputs.
std::vector<float> gate_probabilities(const Px9Bundle& b, std::string_view gate, std::span<const float> outputs,
                                      std::size_t k) {
  const ModelGateSpec& g = find_gate(b, gate);
  std::vector<float> p;
  if (g.head == HeadKind::Binary) {
    p.reserve(outputs.size());
    for (float x : outputs) {
      // Both forms equal the sigmoid, but each keeps the exponent at or below zero. At x = 100 the
      // second form would overflow a float and give inf / inf. NaN takes the second branch and
      // stays NaN.
      if (x >= 0.0f) {
        p.push_back(1.0f / (1.0f + std::exp(-x)));
      } else {
        const float e = std::exp(x);
        p.push_back(e / (1.0f + e));
      }
    }
    return p;
  }
  if (k == 0) return p;
  const std::vector<std::uint64_t> sel = selected_classes(g);
  // Flags make a class listed twice count once, and an index at or beyond k is dropped.
  std::vector<char> selected(k, 0);
  for (std::uint64_t c : sel) {
    if (c < k) selected[c] = 1;
  }
  const std::size_t cells = outputs.size() / k;
  p.reserve(cells);
  for (std::size_t c = 0; c < cells; ++c) {
    const float* o = outputs.data() + c * k;
    // Subtracting the row's maximum keeps exp from overflowing without changing the ratio. Outputs
    // 100 and 99 become 1 and 0.368, so selecting the second class gives 0.368 / 1.368 = 0.269. A
    // NaN is skipped for the maximum but still reaches the total, making the cell's probability
    // NaN.
    float m = -std::numeric_limits<float>::infinity();
    for (std::size_t j = 0; j < k; ++j) {
      if (!std::isnan(o[j]) && o[j] > m) m = o[j];
    }
    float total = 0.0f, chosen = 0.0f;
    for (std::size_t j = 0; j < k; ++j) {
      const float e = std::exp(o[j] - m);
      total += e;
      if (selected[j]) chosen += e;
    }
    p.push_back(chosen / total);
  }
  return p;
}

float gate_threshold(const Px9Bundle& b, std::string_view gate) { return find_gate(b, gate).threshold; }

// A population without a cascade entry is read as a single gate of its lower-case name, the same
// fallback as in evaluate_cascade. Whether that gate exists is not checked here.
std::vector<std::string> cascade_gates(const Px9Bundle& b, std::string_view population) {
  auto it = b.manifest.cascade.find(std::string(population));
  if (it != b.manifest.cascade.end()) return it->second.chain;
  return {lower(population)};
}

EncodedSample encode_and_score(const Px9Bundle& b, const Px9Encoder& enc, std::span<const std::uint64_t> tokens,
                               std::span<const float> values, const std::vector<std::string>& gates, std::size_t stride,
                               std::size_t slab_cells) {
  const std::size_t n = tokens.size();
  const std::size_t d = enc.d_model;
  // encode_cells refuses these before it computes anything, with its own texts.
  if (n == 0 || values.size() % n != 0) (void)encode_cells(enc, tokens, values);
  const std::size_t cells = values.size() / n;
  const std::size_t step = std::max<std::size_t>(stride, 1);
  const std::size_t slab = std::max<std::size_t>(slab_cells, 1);
  std::map<std::string, std::string> gate_of_head;  // head key -> first gate that reads it
  // emplace keeps the first gate for a key, so later gates on the same head add no work.
  for (const std::string& g : gates) gate_of_head.emplace(head_key(b, g), g);
  EncodedSample out;
  for (const auto& [key, g] : gate_of_head) {
    HeadOutputs& h = out.head_outputs[key];
    // The width taken from the first gate holds for every gate sharing the head. Entries are made
    // before the loop, so they exist even with zero cells.
    h.k = output_count(find_gate(b, g));
    h.values.reserve(cells * h.k);
  }
  out.sampled.reserve((cells + step - 1) / step * d);
  if (cells == 0) (void)encode_cells(enc, tokens, values);  // still checks the token ids
  for (std::size_t c0 = 0; c0 < cells; c0 += slab) {
    const std::size_t cc = std::min(slab, cells - c0);
    const std::vector<float> emb = encode_cells(enc, tokens, values.subspan(c0 * n, cc * n));
    for (const auto& [key, g] : gate_of_head) {
      const HeadOutputs part = head_logits(b, g, d, emb);
      HeadOutputs& h = out.head_outputs[key];
      // Slabs are visited in cell order, so appending keeps the rows in sample order.
      h.values.insert(h.values.end(), part.values.begin(), part.values.end());
    }
    // Starts at the first multiple of step at or after c0, so the sampled cells do not depend on
    // the slab size: c0 = 10 and step = 4 start at cell 12.
    for (std::size_t c = (c0 + step - 1) / step * step; c < c0 + cc; c += step) {
      const float* e = emb.data() + (c - c0) * d;
      out.sampled.insert(out.sampled.end(), e, e + d);
    }
  }
  return out;
}

// The embeddings are read only when the caches lack a head's outputs. Cache keys carry no sample,
// so one cache must serve one set of cells.
CascadeEvaluation evaluate_cascade(const Px9Bundle& b, std::string_view population, std::span<const float> embeddings,
                                   std::size_t cells, CascadeCaches& caches) {
  CascadeEvaluation ev;
  ev.population = std::string(population);
  std::vector<std::string> chain;
  auto it = b.manifest.cascade.find(ev.population);
  if (it != b.manifest.cascade.end()) {
    chain = it->second.chain;
    ev.label = it->second.label;
  } else {
    chain = {lower(population)};
    ev.label = ev.population;
    // Checked here so the error shows the population as the caller spelled it, not in lower case.
    if (!b.manifest.gates.count(chain.front())) {
      throw CoreError::model("bundle has no gate named " + quoted(population));
    }
  }
  // All cells start as members; an empty chain leaves them so, with a mean probability of 0.
  ev.members.assign(cells, true);
  const std::size_t d = b.manifest.architecture.d_model;
  std::vector<float> last;
  for (std::size_t gi = 0; gi < chain.size(); ++gi) {
    const std::string& g = chain[gi];
    auto pit = caches.probabilities.find(g);
    if (pit == caches.probabilities.end()) {
      const std::string key = head_key(b, g);
      auto hit = caches.head_outputs.find(key);
      if (hit == caches.head_outputs.end())
        hit = caches.head_outputs.emplace(key, head_logits(b, g, d, embeddings)).first;
      pit = caches.probabilities.emplace(g, gate_probabilities(b, g, hit->second.values, hit->second.k)).first;
    }
    const std::vector<float>& prob = pit->second;
    const float t = gate_threshold(b, g);
    ev.threshold_chain.emplace_back(g, t);
    bool any = false;
    for (std::size_t c = 0; c < cells; ++c) {
      const bool pass = c < prob.size() && prob[c] >= t;  // NaN fails
      ev.members[c] = ev.members[c] && pass;
      // Tracks cells that survived every gate so far, not those passing this gate alone.
      any = any || ev.members[c];
    }
    last = prob;
    // Names the first gate that leaves no members while others still follow; emptying at the last
    // gate is not a block. The loop goes on, so threshold_chain still lists the full chain.
    if (!ev.blocked_by && gi + 1 < chain.size() && !any) ev.blocked_by = g;
  }
  ev.last_gate = chain.empty() ? lower(population) : chain.back();
  float sum = 0.0f;
  for (std::size_t c = 0; c < cells; ++c) {
    if (ev.members[c]) {
      ++ev.member_count;
      // The mean covers the last gate's probability over the final members, not a product along
      // the chain.
      sum += c < last.size() ? last[c] : 0.0f;
    }
  }
  ev.percent_of_total = cells == 0 ? 0.0 : static_cast<double>(ev.member_count) * 100.0 / static_cast<double>(cells);
  ev.mean_probability = ev.member_count == 0 ? 0.0f : sum / static_cast<float>(ev.member_count);
  return ev;
}

}  // namespace qv
