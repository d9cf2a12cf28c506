// Which gates import: the fit of a gate to a compensation, the choice of one
// compensation for all gates, and the parent chains.
#include "core/gatingml/reader_state.hpp"

namespace qv::gatingml::detail {
namespace {

using K = ImportSkipReason::Kind;

// The verdict on one gate under one candidate space. Only the fields marked for the current kind
// carry meaning; an OtherSpace verdict keeps just the declared key, and its full reason is built
// once the chosen key is known.
struct GateState {
  enum class Kind : std::uint8_t { Unvisited, Importable, OtherSpace, Reason } kind = Kind::Unvisited;
  CompensationRef declared;                   // OtherSpace
  ImportSkipReason reason;                    // Reason
  std::optional<std::size_t> skipped_parent;  // Reason ParentSkipped: the parent's position
};

struct Candidate {
  std::optional<std::size_t> space;
  bool current_mark = false;
  CompensationRef key;
};

// Settles the gates for one space. A gate's state depends on its parent's, so parents are finished
// first; on_chain_ marks the gates entered but not yet finished and so doubles as the cycle
// detector.
class StateResolver {
 public:
  StateResolver(const ReaderState& st, const std::vector<GateRecord>& gates, std::optional<std::size_t> space)
      : st_(st), gates_(gates), space_(space), states_(gates.size()), on_chain_(gates.size(), false) {
    for (std::size_t i = 0; i < gates.size(); ++i) index_.emplace(gates[i].id, i);  // the first one wins
    // A child of a quadrant names the quadrant, not its QuadrantGate.
    for (std::size_t i = 0; i < gates.size(); ++i)
      for (const auto& q : gates[i].quadrant_ids)
        if (!index_.count(q)) quadrant_of_.emplace(q, i);
  }

  std::vector<GateState> run() {
    for (std::size_t g = 0; g < gates_.size(); ++g) resolve(g);
    return std::move(states_);
  }

 private:
  std::optional<std::size_t> parent_of(std::size_t g) const {
    const auto& ref = gates_[g].parent;
    if (!ref) return std::nullopt;
    auto it = index_.find(*ref);
    if (it == index_.end()) return std::nullopt;
    return it->second;
  }

  // Depth first along the parent chain with an explicit stack, so a long
  // chain cannot exhaust the call stack.
  void resolve(std::size_t start) {
    if (states_[start].kind != GateState::Kind::Unvisited) return;
    std::vector<std::size_t> stack{start};
    while (!stack.empty()) {
      std::size_t g = stack.back();
      // A gate with an unsettled parent reaches the top twice: first it is marked and the parent
      // pushed, then it is finished. For A under B under C the stack grows A, B, C and the
      // finishing order is C, B, A.
      if (!on_chain_[g]) {
        if (states_[g].kind != GateState::Kind::Unvisited) {
          stack.pop_back();
          continue;
        }
        on_chain_[g] = true;
        auto p = parent_of(g);
        // A parent already on the chain closes a cycle. It is left alone, so that finish still
        // finds its mark and reports ParentCycle.
        if (p && !on_chain_[*p] && states_[*p].kind == GateState::Kind::Unvisited) {
          stack.push_back(*p);
          continue;
        }
      }
      finish(g);
      stack.pop_back();
    }
  }

  void finish(std::size_t g) {
    const GateRecord& rec = gates_[g];
    GateState own;
    bool own_clear = false;
    if (rec.reason) {
      own.kind = GateState::Kind::Reason;
      own.reason = *rec.reason;
    } else if (gate_fits_space(st_, rec.bindings, space_)) {
      own_clear = true;
    } else {
      own.kind = GateState::Kind::OtherSpace;
      own.declared = rec.space ? st_.spaces[*rec.space].key : CompensationRef::uncompensated();
    }

    std::optional<ImportSkipReason> parent_verdict;
    std::optional<std::size_t> skipped_parent;
    if (rec.parent) {
      auto p = parent_of(g);
      auto quadrant = p ? quadrant_of_.end() : quadrant_of_.find(*rec.parent);
      // No state is looked up here, since the reader gives every QuadrantGate a reason and its
      // children can thus never import.
      if (quadrant != quadrant_of_.end()) {
        parent_verdict = ImportSkipReason::of(K::ParentSkipped);
        parent_verdict->parent = *rec.parent;
        skipped_parent = quadrant->second;
      } else if (!p) {
        parent_verdict = ImportSkipReason::of(K::ParentMissing);
        parent_verdict->parent = *rec.parent;
      } else if (on_chain_[*p]) {
        // With A and B naming each other and A resolved first, B finds A on the chain and gets
        // ParentCycle; A, finished next, gets ParentSkipped naming B.
        parent_verdict = ImportSkipReason::of(K::ParentCycle);
      } else if (states_[*p].kind != GateState::Kind::Importable) {
        parent_verdict = ImportSkipReason::of(K::ParentSkipped);
        parent_verdict->parent = gates_[*p].name;
        skipped_parent = *p;
      }
    }
    // The mark is cleared only after the parent check, so a gate naming itself as parent still
    // finds it and counts as a cycle.
    on_chain_[g] = false;

    // The gate's own reason outranks the parent's, so a parent verdict is reported just for gates
    // that would import on their own.
    if (!own_clear) {
      states_[g] = std::move(own);
    } else if (!parent_verdict) {
      states_[g].kind = GateState::Kind::Importable;
    } else {
      states_[g].kind = GateState::Kind::Reason;
      states_[g].reason = std::move(*parent_verdict);
      states_[g].skipped_parent = skipped_parent;
    }
  }

  const ReaderState& st_;
  const std::vector<GateRecord>& gates_;
  std::optional<std::size_t> space_;
  std::vector<GateState> states_;
  std::vector<bool> on_chain_;
  std::unordered_map<std::string, std::size_t> index_;
  std::unordered_map<std::string, std::size_t> quadrant_of_;
};

// One state per gate, in document order, for a candidate's space.
std::vector<GateState> resolve_gate_states(const ReaderState& st, const std::vector<GateRecord>& gates,
                                           std::optional<std::size_t> space) {
  return StateResolver(st, gates, space).run();
}

}  // namespace

// A compensated parameter must be bound in this very space, and a raw one must not be covered by
// it; with no space, nothing may be compensated. A gate drawn raw on parameters outside the matrix
// therefore fits.
bool gate_fits_space(const ReaderState& st, const std::vector<DimensionBinding>& bindings,
                     std::optional<std::size_t> space) {
  for (const auto& b : bindings) {
    if (!space) {
      if (b.compensated) return false;
    } else if (b.compensated) {
      if (b.space != *space) return false;
    } else if (st.spaces[*space].covers(b.param)) {
      return false;  // counted in the space this raw-drawn parameter would be compensated
    }
  }
  return true;
}

GatingMlImport choose_and_assemble(const ReaderState& st, std::vector<GateRecord>& gates) {
  // Tests each gate against its own space. A gate that mixes two spaces, or a raw parameter with a
  // space covering it, fits no candidate at all, so it gets a reason of its own before the
  // counting.
  for (auto& g : gates)
    if (!g.reason && !gate_fits_space(st, g.bindings, g.space)) g.reason = ImportSkipReason::of(K::MixedCompensation);

  std::vector<Candidate> candidates;
  // Order is preference, since ties go to the earlier candidate: current, acquisition,
  // uncompensated, then the document's matrices. Position 0 must stay the current compensation,
  // because best != 0 below means a switch.
  candidates.push_back({st.current_space, true, {}});
  if (st.acquisition == Acquisition::Usable && st.current_space != st.acquisition_space)
    candidates.push_back({st.acquisition_space, false, CompensationRef::acquisition()});
  if (st.current_space) candidates.push_back({std::nullopt, false, CompensationRef::uncompensated()});
  for (std::size_t s : st.declared) {
    bool listed = false;
    for (const auto& c : candidates) listed = listed || (c.space && *c.space == s);
    if (!listed) candidates.push_back({s, false, st.spaces[s].key});
  }

  std::size_t best = 0, best_count = 0;
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    auto states = resolve_gate_states(st, gates, candidates[c].space);
    std::size_t count = 0;
    for (const auto& s : states) count += s.kind == GateState::Kind::Importable;
    // Strictly greater keeps the earlier candidate on a tie: counts 4, 4, 6 pick position 2, while
    // 4, 4, 4 stay with position 0.
    if (c == 0 || count > best_count) {
      best = c;
      best_count = count;
    }
  }
  const Candidate& chosen = candidates[best];
  CompensationRef chosen_key = chosen.space ? st.spaces[*chosen.space].key : CompensationRef::uncompensated();

  GatingMlImport out;
  auto states = resolve_gate_states(st, gates, chosen.space);
  // Why a skipped parent was skipped, one level deep: its own reason as listed.
  auto parent_reason = [&](std::size_t p) -> std::shared_ptr<const ImportSkipReason> {
    const GateState& s = states[p];
    if (s.kind == GateState::Kind::OtherSpace) {
      ImportSkipReason r = ImportSkipReason::of(K::OtherSpace);
      r.declared = s.declared;
      r.chosen = chosen_key;
      return std::make_shared<const ImportSkipReason>(std::move(r));
    }
    if (s.kind != GateState::Kind::Reason) return nullptr;
    ImportSkipReason r = s.reason;
    // Dropped because the loop below may already have filled it in for a parent earlier in the
    // document; the result must not depend on gate order.
    r.because.reset();
    return std::make_shared<const ImportSkipReason>(std::move(r));
  };
  // Has to finish before the next loop, which moves the reasons out of the states.
  for (auto& s : states)
    if (s.kind == GateState::Kind::Reason && s.skipped_parent) s.reason.because = parent_reason(*s.skipped_parent);
  for (std::size_t i = 0; i < gates.size(); ++i) {
    GateRecord& g = gates[i];
    switch (states[i].kind) {
      case GateState::Kind::Importable:
        out.gates.push_back(ImportedGate{g.id, g.name, g.parent, std::move(*g.spec)});
        for (auto& m : g.markers) {
          m.gate = g.name;
          out.marker_bindings.push_back(std::move(m));
        }
        break;
      case GateState::Kind::OtherSpace: {
        ImportSkipReason r = ImportSkipReason::of(K::OtherSpace);
        r.declared = states[i].declared;
        r.chosen = chosen_key;
        out.skipped.push_back(SkippedGate{g.id, g.name, std::move(r)});
        break;
      }
      default: out.skipped.push_back(SkippedGate{g.id, g.name, std::move(states[i].reason)}); break;
    }
  }
  // No switch is asked for when the current compensation wins or nothing imports. Values go along
  // for a matrix key only.
  if (!out.gates.empty() && best != 0) {
    out.switch_to = chosen_key;
    if (chosen_key.kind == CompensationRef::Kind::Matrix && chosen.space)
      out.switch_matrix = MatrixValues{st.spaces[*chosen.space].channels, st.spaces[*chosen.space].values};
  }
  return out;
}

}  // namespace qv::gatingml::detail
