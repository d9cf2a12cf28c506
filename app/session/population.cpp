/*
 * Turns a gate and an optional compensation matrix into a population of events and hands out its
 * parameter columns. The loaders fetch the file, check the indices, take either the file's own
 * events or compensated ones, evaluate the gate into a mask and gather the members through it.
 * Gates that name label sets pass through HeldLabels, which keeps the sets alive while their codes
 * are read; a set made for another file is refused by its SHA-256 fingerprint. Gate evaluation
 * errors leave here as CommandError with their display text.
 */
#include "app/session/population.hpp"

#include <algorithm>
#include <cstring>

#include <openssl/evp.h>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "core/analysis/thinning.hpp"
#include "core/error.hpp"
#include "core/huge_pages.hpp"
#include "core/parallel.hpp"

namespace qv {

namespace {

// Indices come in visiting order with repeats kept: a Boolean of a range on 3 and a two-axis gate
// on 3 and 5 gives 3, 3, 5. A label gate adds none, as it reads no column.
void collect_indices(const GateSpec& g, std::vector<std::uint64_t>& out) {
  std::visit(
      [&](const auto& s) {
        using T = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<T, GateSpec::Range>) {
          out.push_back(s.param_index);
        } else if constexpr (std::is_same_v<T, GateSpec::Boolean>) {
          for (const auto& op : s.operands) collect_indices(op, out);
        } else if constexpr (std::is_same_v<T, GateSpec::Label>) {
        } else {
          // Any other kind of gate lands here, so a new kind must either have these two fields or
          // get a branch of its own.
          out.push_back(s.x_param_index);
          out.push_back(s.y_param_index);
        }
      },
      g.value);
}

// Each id is listed once, in the order first met. The search covers all of `out`, so this also
// holds across operands and across gates collected into the same list.
void collect_label_ids(const GateSpec& g, std::vector<std::string>& out) {
  if (const auto* l = std::get_if<GateSpec::Label>(&g.value)) {
    if (std::find(out.begin(), out.end(), l->set_id) == out.end()) out.push_back(l->set_id);
  } else if (const auto* b = std::get_if<GateSpec::Boolean>(&g.value)) {
    for (const auto& op : b->operands) collect_label_ids(op, out);
  }
}

// Gives "A", "A and B" or "A, B and C". The list must not be empty, since the last name is read
// without a check.
std::string join_names(const std::vector<std::string>& names) {
  if (names.size() == 1) return names[0];
  std::string s;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    if (i) s += ", ";
    s += names[i];
  }
  return s + " and " + names.back();
}

// Collects bytes into one digest. hex() finishes the context, so it is called once, after the last
// add.
class Sha256 {
 public:
  Sha256() : ctx_(EVP_MD_CTX_new()) {
    if (!ctx_ || EVP_DigestInit_ex(ctx_, EVP_sha256(), nullptr) != 1) throw std::runtime_error("SHA-256 unavailable");
  }
  ~Sha256() { EVP_MD_CTX_free(ctx_); }
  void add(const void* p, std::size_t n) { EVP_DigestUpdate(ctx_, p, n); }
  void add_u64(std::uint64_t v) {
    unsigned char b[8];
    // Low byte first whatever the machine's own order, so equal values hash alike everywhere:
    // 0x0102 is added as 02 01 and six zero bytes.
    for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
    add(b, 8);
  }
  void add_f64(double d) {
    std::uint64_t bits;
    // The bit pattern is hashed, not the value, so 0.0 and -0.0 differ and a NaN hashes by its
    // bits.
    std::memcpy(&bits, &d, 8);
    add_u64(bits);
  }
  std::string hex() {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_DigestFinal_ex(ctx_, md, &len);
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (unsigned i = 0; i < len; ++i) {
      s += digits[md[i] >> 4];
      s += digits[md[i] & 15];
    }
    return s;
  }

 private:
  EVP_MD_CTX* ctx_;
};

}  // namespace

std::vector<std::uint64_t> collect_gate_parameter_indices(const GateSpec& gate) {
  std::vector<std::uint64_t> out;
  collect_indices(gate, out);
  return out;
}

void refuse_gate_on_computed_parameters(const std::vector<FcsParameter>& parameters, const GateSpec& gate) {
  std::vector<std::string> names;
  for (std::uint64_t i : collect_gate_parameter_indices(gate)) {
    // An index past the list is passed over: this check concerns computed parameters only.
    if (i >= parameters.size() || !parameters[i].derived) continue;
    const std::string& n = parameters[i].short_name;
    // A parameter read by several parts of the gate is named once in the message.
    if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  }
  if (names.empty()) return;
  throw CommandError("Gating on " + join_names(names) + " is not available yet. " +
                     (names.size() == 1 ? "It is" : "They are") +
                     " computed from a subsample of this file, so a gate drawn there would report a percentage of "
                     "the whole file and read far lower than what you see. Use the embedding to explore, and gate "
                     "on measured parameters.");
}

// Counts the measured parameters at the front and stops at the first computed one. The fingerprint
// relies on this: it reads columns 0 to m - 1 as the measured ones.
std::size_t measured_parameter_count(const FcsFile& file) {
  std::size_t m = 0;
  while (m < file.parameters.size() && !file.parameters[m].derived) ++m;
  return m;
}

// Hashes the tag, the event and parameter counts, the sorted keywords and a sample of events, in
// that order. Changing the order, the tag or the sampling changes the digest, and label sets bound
// under the old one would be refused. Computed parameters after the measured ones enter neither
// the count nor the sample.
std::string file_fingerprint(const FcsFile& file) {
  Sha256 h;
  static const char tag[] = "quarivent-label-binding-v1";
  h.add(tag, sizeof tag);  // the 26 bytes and the closing zero byte
  const std::size_t n = file.events.rows();
  // Limited to the columns the matrix has, so that the sampling below stays in range; the count
  // that is hashed is the unlimited one.
  const std::size_t m = std::min(measured_parameter_count(file), file.events.cols());
  h.add_u64(n);
  h.add_u64(measured_parameter_count(file));

  std::vector<std::pair<const std::string*, const std::string*>> kw;
  kw.reserve(file.keywords.size());
  for (const auto& [k, v] : file.keywords) kw.emplace_back(&k, &v);
  // Sorted by key, then by value, so the digest does not depend on the order in which the
  // container gives its entries.
  std::sort(kw.begin(), kw.end(), [](const auto& a, const auto& b) {
    int c = a.first->compare(*b.first);
    return c != 0 ? c < 0 : *a.second < *b.second;
  });
  const char zero = 0;
  for (const auto& [k, v] : kw) {
    h.add(k->data(), k->size());
    // The zero byte marks where a text ends; without it the pairs "AB", "C" and "A", "BC" would
    // hash alike.
    h.add(&zero, 1);
    h.add(v->data(), v->size());
    h.add(&zero, 1);
  }

  if (n > 0) {
    // Bounds the cost for large files. With n = 5000 the step is 4, giving the 1250 events 0, 4,
    // ... 4996. Below 2048 events the step is 1 and every event is read.
    const std::size_t step = std::max<std::size_t>(n / 1024, 1);
    auto add_event = [&](std::size_t e) {
      for (std::size_t p = 0; p < m; ++p) h.add_f64(file.events.at(e, p));
    };
    for (std::size_t e = 0; e < n; e += step) add_event(e);
    // The last event is added even if the loop took it already, so a file with n = 500 hashes
    // event 499 twice. That repeat is part of the digest.
    add_event(n - 1);
  }
  return h.hex();
}

// Null and a throw mean different things: an unknown id gives null and is left to the caller,
// while a known set with another fingerprint throws.
std::shared_ptr<const LabelSet> label_set_for_file(const std::string& id, const FcsFile& file) {
  auto entry = find_label_set(id);
  if (!entry) return nullptr;
  // Outside the store's lock: the fingerprint reads the events.
  if (file_fingerprint(file) == entry->source_file.fingerprint) return entry->labels;
  throw CommandError("Label set '" + id + "' (" + (entry->labels ? entry->labels->source : std::string()) +
                     ") was made for " + entry->source_file.path +
                     ", not this file. Labels are addressed by event index, so applying them here would count the "
                     "wrong cells. Re-import the labels for this file.");
}

namespace {

// The label sets the gates name, held for the evaluation.
struct HeldLabels {
  // `codes` only views memory that these sets own, so they must live as long as the evaluation
  // reads the codes.
  std::vector<std::shared_ptr<const LabelSet>> held;
  LabelCodeMap codes;
  HeldLabels(const FcsFile& file, std::initializer_list<const GateSpec*> gates) {
    std::vector<std::string> ids;
    for (const GateSpec* g : gates) collect_label_ids(*g, ids);
    for (const auto& id : ids) {
      if (codes.count(id)) continue;
      auto set = label_set_for_file(id, file);
      if (!set) continue;  // reported by the evaluation as not loaded
      // The view stays good after the move below, which passes on the pointer and leaves the set
      // where it is.
      codes.emplace(id, std::span<const std::uint32_t>(set->codes));
      held.push_back(std::move(set));
    }
  }
};

}  // namespace

EventMask population_mask_for_file(const FcsFile& file, const EventMatrix& events, const GateSpec& gate) {
  // Stays outside the try block: a refused label set already throws a CommandError with its final
  // wording.
  HeldLabels labels(file, {&gate});
  try {
    return evaluate_gate_spec(events, gate, labels.codes);
  } catch (const GateSpecError& e) {
    throw CommandError(display_gate_spec_error(e));
  }
}

NestedMasks population_masks_within(const FcsFile& file, const EventMatrix& events, const GateSpec& gate,
                                    const GateSpec& parent) {
  // Every failure of the gate comes before any of its parent's, label-set
  // refusals included, as when the two were evaluated one after the other.
  HeldLabels labels(file, {&gate});
  try {
    const EventColumns columns = EventColumns::of(events);
    // Throws the gate's own errors before the parent's label sets are even looked up.
    check_gate_spec(columns, gate, labels.codes);
    HeldLabels more(file, {&parent});
    // An id named by both gates keeps the view from the first lookup, whose set `labels` already
    // holds.
    labels.codes.insert(more.codes.begin(), more.codes.end());
    labels.held.insert(labels.held.end(), more.held.begin(), more.held.end());
    return evaluate_gate_within(columns, gate, parent, labels.codes);
  } catch (const GateSpecError& e) {
    throw CommandError(display_gate_spec_error(e));
  }
}

PopulationEvents population_events(const std::string& path, std::shared_ptr<const FcsFile> file,
                                   const std::optional<SpilloverArgs>& spillover, const ColumnReads& reads) {
  PopulationEvents ev;
  if (spillover) {
    // Comes before the choice below, so a matrix of the wrong size fails even when no column needs
    // it.
    check_spillover_size(*spillover);
    // Reading no matrix channel, the events are the file's own under every
    // matrix the compensation accepts: no pass to wait for.
    if (reads && !spillover_touches(*file, *spillover, *reads))
      check_compensation(*file, *spillover);
    else
      ev.compensated = get_or_compute_compensated_events(path, file, *spillover, reads);
  }
  // Moved last, since the calls above still use `file`.
  ev.file = std::move(file);
  return ev;
}

// The list must name every column that will be read from the events: a matrix channel left out
// could be served uncompensated. Repeats do no harm, and null gates are skipped so that callers
// can pass an absent gate as it is.
ColumnReads population_reads(const std::vector<std::uint64_t>& parameters,
                             std::initializer_list<const GateSpec*> gates) {
  std::vector<std::size_t> out(parameters.begin(), parameters.end());
  for (const GateSpec* g : gates)
    if (g)
      for (std::uint64_t i : collect_gate_parameter_indices(*g)) out.push_back(i);
  return out;
}

namespace {

// The shared body of the column loaders; `select`, when given, picks the
// population positions to copy (increasing, below the population size).
PopulationColumns load_columns(const std::string& path, const std::vector<std::uint64_t>& indices,
                               const std::optional<GateSpec>& gate, const std::optional<SpilloverArgs>& spillover,
                               const PositionSelector* select) {
  auto file = get_or_load_fcs_file(path);
  const std::size_t np = file->parameters.size();
  PopulationColumns out;
  out.names.reserve(indices.size());
  // All indices are checked before the compensation and the gate, so a wrong one fails before any
  // costly pass.
  for (std::uint64_t i : indices) {
    if (i >= np) {
      throw CommandError(parameter_index_out_of_range(i, np));
    }
    out.names.push_back(file->parameters[i].short_name);
  }
  if (gate) refuse_gate_on_computed_parameters(file->parameters, *gate);

  const PopulationEvents ev =
      population_events(path, file, spillover, population_reads(indices, {gate ? &*gate : nullptr}));
  const EventMatrix& events = ev.matrix();
  const bool compensated = ev.compensated != nullptr;

  EventMask mask;
  std::size_t members = events.rows();
  if (gate) {
    mask = population_mask_for_file(*file, events, *gate);
    members = 0;
    // Mask bytes are taken to be 0 or 1, so their sum is the number of members; any other non-zero
    // value would overcount.
    for (std::uint8_t b : mask) members += b;
  }
  out.population_events = members;

  // With a selector, the event numbers of the chosen members only.
  std::vector<std::size_t> picked;
  if (select) {
    const std::vector<std::uint64_t> positions = (*select)(members);
    picked.reserve(positions.size());
    if (!gate) {
      // Without a gate, a position in the population is the event number itself.
      picked.assign(positions.begin(), positions.end());
    } else {
      // `pos` numbers the members met so far and `next` points at the position sought. With mask
      // 1, 0, 1, 1 and positions 0 and 2, event 0 is member 0 and event 3 is member 2, so `picked`
      // becomes 0, 3. A repeated or falling position would never match again, hence the need for
      // increasing ones.
      std::size_t pos = 0, next = 0;
      for (std::size_t e = 0; e < mask.size() && next < positions.size(); ++e) {
        if (!mask[e]) continue;
        if (pos == positions[next]) {
          picked.push_back(e);
          ++next;
        }
        ++pos;
      }
    }
  }

  // Every column is checked before any is copied, so a failure is the first
  // failing column's, as column by column.
  std::vector<std::span<const double>> cols;
  cols.reserve(indices.size());
  for (std::uint64_t i : indices) {
    // The earlier check was against the parameter list; the matrix may have fewer columns than
    // that.
    if (i >= events.cols()) {
      throw CommandError(compensated ? parameter_index_out_of_range(i) : std::string("Failed to get parameter values"));
    }
    auto col = events.column(i);
    // The loops below use one index for both mask and column, so their lengths must agree.
    if (gate && mask.size() != col.size()) {
      throw CommandError("population mask covers " + std::to_string(mask.size()) + " events but the parameter has " +
                         std::to_string(col.size()));
    }
    // These are views into the matrix, good as long as `ev` holds it.
    cols.push_back(col);
  }
  // The columns are copied side by side. Three or more gated columns share
  // one list of the members' positions (each gather split further when
  // long); one or two make a pass over the mask each, which beats listing
  // the positions first.
  const bool shared_positions = gate && !select && cols.size() > 2;
  const std::vector<std::uint64_t> positions =
      shared_positions ? mask_positions(mask, mask.size()) : std::vector<std::uint64_t>{};
  // Sized before the parallel part, so each task fills only its own vector and the outer one does
  // not move.
  out.columns.resize(cols.size());
  parallel_for(cols.size(), 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t k = b; k < e; ++k) {
      const std::span<const double> col = cols[k];
      std::vector<double>& kept = out.columns[k];
      if (select) {
        kept.resize(picked.size());
        for (std::size_t r = 0; r < picked.size(); ++r) kept[r] = col[picked[r]];
      } else if (!gate) {
        // In huge pages: a fresh copy of a large column is then faulted in a
        // few steps, not one per 4 KiB.
        kept.reserve(col.size());
        // The advice must come between reserve and assign: the memory exists by then but has not
        // been written. The assign fits the reserved size, so it does not move to other memory.
        advise_huge_pages(kept.data(), col.size() * sizeof(double));
        kept.assign(col.begin(), col.end());
      } else if (shared_positions) {
        kept = gather_by_indices(positions, col);
      } else {
        // `members` is the exact count, so the appends below do not reallocate and the advised
        // memory is the memory used.
        kept.reserve(members);
        advise_huge_pages(kept.data(), members * sizeof(double));
        for (std::size_t r = 0; r < col.size(); ++r)
          if (mask[r]) kept.push_back(col[r]);
      }
    }
  });
  out.total_events = file->total_events;
  return out;
}

}  // namespace

PopulationColumns load_population_columns(const std::string& path, const std::vector<std::uint64_t>& indices,
                                          const std::optional<GateSpec>& gate,
                                          const std::optional<SpilloverArgs>& spillover) {
  return load_columns(path, indices, gate, spillover, nullptr);
}

PopulationColumns load_population_sample(const std::string& path, const std::vector<std::uint64_t>& indices,
                                         const std::optional<GateSpec>& gate,
                                         const std::optional<SpilloverArgs>& spillover,
                                         const PositionSelector& select) {
  return load_columns(path, indices, gate, spillover, &select);
}

// Without a gate nothing is copied: `values` views the matrix column, and `holder` keeps the
// matrix alive after the return. With a gate `values` views `owned`, which holds the members'
// values in event order.
PopulationValues load_population_values(const std::string& path, std::uint64_t parameter_index,
                                        const std::optional<GateSpec>& gate,
                                        const std::optional<SpilloverArgs>& spillover) {
  auto file = get_or_load_fcs_file(path);
  if (parameter_index >= file->parameters.size()) throw CommandError(parameter_index_out_of_range(parameter_index));
  PopulationValues out;
  out.name = file->parameters[parameter_index].short_name;

  PopulationEvents ev =
      population_events(path, file, spillover, population_reads({parameter_index}, {gate ? &*gate : nullptr}));
  const EventMatrix& events = ev.matrix();
  if (parameter_index >= events.cols()) {
    throw CommandError(ev.compensated ? parameter_index_out_of_range(parameter_index)
                                      : std::string("Failed to get parameter values"));
  }
  auto col = events.column(parameter_index);
  if (gate) {
    EventMask mask = population_mask_for_file(*file, events, *gate);
    out.owned = gather_by_indices(mask_positions(mask, col.size()), col);
    out.values = out.owned;
  } else {
    out.values = col;
  }
  // Holds whichever object owns the matrix that was read: the compensated events if there are any,
  // else the file.
  if (ev.compensated) {
    out.holder = ev.compensated;
  } else {
    out.holder = ev.file;
  }
  return out;
}

}  // namespace qv
