/*
 * Measures how far a sample of cell embeddings lies from the bundle's centroids, then weighs that
 * result together with panel coverage and calibration data to decide whether the gates may be
 * reported. check_out_of_distribution has to run first, because assess_competence takes its
 * OodCheck as input. The assessment collects reasons in a fixed order, derives one distribution
 * status, and picks a verdict and an action from the status, the coverage lists and a species
 * flag. competence_headline then condenses the finished report into one sentence. The functions
 * keep no state between calls and work only from their arguments and the constant texts below.
 */
#include "core/model/competence.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/ascii.hpp"
#include "core/parallel.hpp"

namespace qv {

// Used only with the Answer verdict, so the status is Typical and nothing requested or stained was
// left out.
const char* const kCompetenceActionReport =
    "Report the gates normally, with per-cell probabilities available for review.";
const char* const kCompetenceActionCaveat =
    "Report the gates, but show the caveat alongside them and invite the user to check the boundaries. If they "
    "correct a gate, that correction is worth capturing.";
const char* const kCompetenceActionInRepertoire =
    "Report the gates that are in repertoire, and state plainly which requested populations were not attempted "
    "and why.";
// Goes with an Abstain caused by a FarOutside status; the other causes of Abstain use the
// summary-gating text below.
const char* const kCompetenceActionRankingOnly =
    "Do not present these gates as fact. Offer the ranking (which population is more marker-positive) instead of "
    "hard calls, or fall back to summary-statistic gating on this panel and recalibrate thresholds against a few "
    "manually gated samples.";
const char* const kCompetenceActionSummaryGating =
    "Fall back to summary-statistic gating (analyze_distributions / run_auto_gate) for this population, and say "
    "that the trained model does not cover it.";

// The switch has no default, so a value outside the enumerators reaches the last return and reads
// as "abstain", the strictest verdict.
const char* competence_verdict_name(CompetenceVerdict v) {
  switch (v) {
    case CompetenceVerdict::Answer: return "answer";
    case CompetenceVerdict::Qualified: return "qualified";
    case CompetenceVerdict::Abstain: return "abstain";
  }
  return "abstain";
}

// These strings are separate from the reasons shown to the user. A value outside the enumerators
// falls through to "unknown", which claims nothing about the cells.
const char* distribution_status_name(DistributionStatus s) {
  switch (s) {
    case DistributionStatus::Unknown: return "unknown";
    case DistributionStatus::NotComparable: return "not_comparable";
    case DistributionStatus::Typical: return "typical";
    case DistributionStatus::Shifted: return "shifted";
    case DistributionStatus::FarOutside: return "far_outside";
  }
  return "unknown";
}

// Takes embeddings as consecutive rows of d_model floats and examines every stride-th row. For
// each one it finds the Euclidean distance to the nearest centroid, then reports the share of
// distances beyond the threshold and their median. Statistics that don't fit together give a
// default OodCheck instead of an error.
OodCheck check_out_of_distribution(const OodStats& ood, std::span<const float> embeddings, std::size_t stride,
                                   std::size_t encoder_d_model) {
  const std::uint64_t k_count = ood.n_centroids;
  const std::uint64_t d = ood.d_model;
  const float t = ood.novel_cell_threshold;
  std::uint64_t want = 0;
  // The order of the terms matters: the overflow check fills `want` before the centroid count is
  // compared with it. Without that check, 2^32 centroids of 2^32 dimensions would wrap to 0 and
  // match an empty list. `t > 0.0f` also rejects a NaN threshold, and requiring at least d floats
  // guarantees one whole cell, so `examined` can't be 0 below.
  const bool consistent = ood.status == "populated" && k_count > 0 && d > 0 &&
                          !__builtin_mul_overflow(k_count, d, &want) && ood.centroids.size() == want && t > 0.0f &&
                          embeddings.size() >= d && d == encoder_d_model;
  if (!consistent) return OodCheck{};

  const std::size_t K = static_cast<std::size_t>(k_count);
  const std::size_t D = static_cast<std::size_t>(d);
  // Integer division drops an incomplete last row.
  const std::size_t cells = embeddings.size() / D;
  // A stride of 0 is treated as 1, which also keeps the next division valid.
  const std::size_t step = std::max<std::size_t>(stride, 1);
  // Rounds up so that the first cell is always included: 10 cells with a step of 4 give (10 + 3) /
  // 4 = 3, namely cells 0, 4 and 8.
  const std::size_t examined = (cells + step - 1) / step;

  // Centroids by dimension, so one cell's K sums advance side by side; each
  // sum still adds its terms in dimension order, in single precision.
  std::vector<float> by_dim(K * D);
  // With K = 3 and D = 2, dimension 0 of centroid 1 moves from index 1 * 2 + 0 = 2 to index 0 * 3
  // + 1 = 1, next to dimension 0 of the other centroids.
  for (std::size_t k = 0; k < K; ++k)
    for (std::size_t j = 0; j < D; ++j) by_dim[j * K + k] = ood.centroids[k * D + j];

  std::vector<float> distances(examined);
  // Each index i writes only its own slot of `distances`, and everything else shared is read-only,
  // so ranges can run at the same time without locking. The scratch vector `acc` belongs to one
  // range.
  parallel_for(examined, 1024, [&](std::size_t begin, std::size_t end) {
    constexpr std::size_t kBlock = 8;  // centroids summed side by side, in registers
    std::vector<float> acc(K);
    for (std::size_t i = begin; i < end; ++i) {
      const float* e = embeddings.data() + i * step * D;
      // Goes through the centroids in blocks of eight. With K = 19 the widths are 8, 8 and 3; the
      // full blocks take the loop with a constant count, the remainder the loop bounded by
      // `width`.
      for (std::size_t k0 = 0; k0 < K; k0 += kBlock) {
        const std::size_t width = std::min(kBlock, K - k0);
        float a[kBlock] = {};
        if (width == kBlock) {
          for (std::size_t j = 0; j < D; ++j) {
            const float ej = e[j];
            const float* c = by_dim.data() + j * K + k0;
            for (std::size_t k = 0; k < kBlock; ++k) {
              const float diff = ej - c[k];
              a[k] += diff * diff;
            }
          }
        } else {
          for (std::size_t j = 0; j < D; ++j) {
            const float ej = e[j];
            const float* c = by_dim.data() + j * K + k0;
            for (std::size_t k = 0; k < width; ++k) {
              const float diff = ej - c[k];
              a[k] += diff * diff;
            }
          }
        }
        for (std::size_t k = 0; k < width; ++k) acc[k0 + k] = a[k];
      }
      float best = acc[0];
      // fmin ignores a NaN operand when the other is a number, so the result is NaN only if every
      // sum is. A NaN in the embedding spreads to every sum and therefore survives to the count
      // below.
      for (std::size_t k = 1; k < K; ++k) best = std::fmin(best, acc[k]);
      // The root is taken once, after the minimum, since squared distances order the same way. It
      // is needed because the threshold is compared with plain distances.
      distances[i] = std::sqrt(best);
    }
  });

  std::size_t novel = 0;
  // A cell whose embedding is not a number (NaN or infinite values in the
  // file) is not inside the trained region either.
  for (float v : distances) novel += v <= t ? 0 : 1;
  OodCheck out;
  out.examined = examined;
  out.novel_fraction = static_cast<float>(novel) / static_cast<float>(examined);
  // The median under an ascending order with NaN last.
  const auto finite_end = std::partition(distances.begin(), distances.end(), [](float v) { return !std::isnan(v); });
  // For an even count this is the upper of the two middle positions: 4 distances give index 2.
  const std::size_t mid = examined / 2;
  // The position is taken over all examined cells, NaN included. With 5 cells of which 3 are NaN,
  // mid is 2 but only indexes 0 and 1 hold numbers, so the median is NaN.
  if (mid < static_cast<std::size_t>(finite_end - distances.begin())) {
    // The range stops at finite_end because NaN would break the strict ordering that nth_element
    // relies on.
    std::nth_element(distances.begin(), distances.begin() + static_cast<std::ptrdiff_t>(mid), finite_end);
    out.median_distance = distances[mid];
  } else {
    out.median_distance = std::nanf("");
  }
  out.threshold = t;
  out.available = true;
  return out;
}

// Keeps the order of in_repertoire and drops names that have an entry in `missing`. The views
// point into `coverage`, so they must not outlive it.
std::vector<std::string_view> answerable_populations(const PanelCoverage& coverage) {
  std::vector<std::string_view> out;
  for (const std::string& name : coverage.in_repertoire)
    if (coverage.missing.count(name) == 0) out.push_back(name);
  return out;
}

// The views borrow the map's keys and stay valid only as long as those entries do.
std::vector<std::string_view> known_gate_names(const std::map<std::string, ModelGateSpec>& gates) {
  std::vector<std::string_view> out;
  out.reserve(gates.size());
  for (const auto& [name, spec] : gates) out.push_back(name);
  std::sort(out.begin(), out.end());  // std::string_view compares bytes as unsigned
  return out;
}

// Compares the whole token, ignoring ASCII case: "ly6g" matches, while a longer name that merely
// contains it does not.
bool is_mouse_only_antigen(std::string_view token) {
  for (std::string_view antigen : {"LY6C", "LY6G", "F4/80", "NK1.1"})
    if (ascii_iequals(token, antigen)) return true;
  return false;
}

namespace {

template <class T>
std::string join(const std::vector<T>& items, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += sep;
    out += items[i];
  }
  return out;
}

std::string percent_text(float fraction) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(fraction * 100.0f));
  return buf;
}

std::string lower_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = ascii_lower(c);
  return out;
}

// `antigens` must not be empty, since the list is split before its last element. One name gives
// "which is a mouse antigen"; three give "F4/80, LY6C and LY6G, which are mouse antigens".
std::string species_reason(const std::vector<std::string>& antigens, const Calibration& cal) {
  std::string named;
  if (antigens.size() == 1) {
    named = antigens.front();
  } else {
    const std::vector<std::string> head(antigens.begin(), antigens.end() - 1);
    named = join(head, ", ") + " and " + antigens.back();
  }
  const bool one = antigens.size() == 1;
  // Fixed figures: the bundle's own species-shift figures come from
  // simulated panels and are never quoted as a measurement.
  return "This panel carries " + named + ", which " + (one ? "is a" : "are") + " mouse antigen" + (one ? "" : "s") +
         " with no human counterpart, but these decision thresholds were fit on " + cal.thresholds_fit_on +
         ". This is a measured failure, not a caution: on mouse data the model still ranked cells correctly (CD3 "
         "AUROC 0.967) while F1 at these thresholds fell to 0.0. The populations are probably separable in this "
         "file; the percentages this model would report are not.";
}

std::string far_outside_reason(float fraction) {
  return percent_text(fraction) +
         "% of these cells fall outside the region the encoder was trained on (about 1% is normal). This is the "
         "regime where, on cross-species data, the model still ranked cells correctly but the fixed thresholds "
         "produced an F1 of 0.0 — so the ranking may be usable while the hard positive/negative calls are not.";
}

}  // namespace

// Fitted steps can only lower the built-in ones, so a bundle can make the check stricter but not
// looser. Each step is handled on its own, and an absent one leaves its default in place.
NovelFractionSteps novel_fraction_steps(const OodStats& ood) {
  NovelFractionSteps steps;
  if (!ood.calibrated_steps) return steps;
  // NaN fails every comparison, so it is ignored like a negative or zero step.
  auto tighten = [](float& step, const std::optional<float>& fitted) {
    if (fitted && *fitted > 0.0f && *fitted < step) step = *fitted;
  };
  tighten(steps.shifted, ood.calibrated_steps->shifted);
  tighten(steps.far_outside, ood.calibrated_steps->far_outside);
  return steps;
}

// Builds the reasons in the numbered order below, and that order is the one in which they are
// stored. Coverage is moved into the report first, and `c` refers to that copy, so the parameter
// must not be read afterwards.
CompetenceReport assess_competence(const Manifest& manifest, PanelCoverage coverage, const OodCheck& ood) {
  CompetenceReport r;
  r.coverage = std::move(coverage);
  const PanelCoverage& c = r.coverage;
  const Calibration& cal = manifest.calibration;

  // 1. Not trained.
  if (!c.not_trained.empty()) {
    const std::string known = join(known_gate_names(manifest.gates), ", ");
    for (const std::string& name : c.not_trained) {
      r.reasons.push_back(name + " is not in this model's trained repertoire (it knows: " + known +
                          "). It has never been taught this population, so any answer would be a guess dressed up "
                          "as a prediction.");
    }
  }
  // 2. Missing markers.
  for (const auto& [name, markers] : c.missing)
    r.reasons.push_back(name + " needs " + join(markers, " and ") + " in the panel, which this file does not have.");
  // 3. No embedding.
  if (!c.no_embedding.empty()) {
    r.reasons.push_back(std::to_string(c.no_embedding.size()) +
                        " panel channel(s) resolved to markers the encoder has no embedding for and were dropped: " +
                        join(c.no_embedding, ", ") + ". The model is reading " + std::to_string(c.read.size()) +
                        " of the panel's markers.");
  }
  // 4. Unreadable labels.
  if (!c.unreadable.empty()) {
    // The three lists add up to the stained total: 10 read, 2 without an embedding and 3
    // unreadable give "10 of the panel's 15".
    const std::size_t stained = c.read.size() + c.no_embedding.size() + c.unreadable.size();
    r.reasons.push_back(std::to_string(c.unreadable.size()) +
                        " panel channel(s) could not be matched to any marker this model knows, so they were not "
                        "read at all: " +
                        join(c.unreadable, ", ") + ". The answer came from " + std::to_string(c.read.size()) +
                        " of the panel's " + std::to_string(stained) +
                        " stained channels — check that nothing it ignored was central to this experiment.");
  }
  // 5. Species.
  bool mouse = false;
  // The species rule applies only when the calibration text names human data, in any letter case;
  // otherwise mouse antigens raise no objection here.
  if (lower_ascii(cal.thresholds_fit_on).find("homo sapiens") != std::string::npos) {
    std::vector<std::string> antigens;
    // Tokens without an embedding are searched too: the model can't read them, but they still
    // reveal the species of the sample.
    for (const auto* list : {&c.read, &c.no_embedding})
      for (const std::string& t : *list)
        if (is_mouse_only_antigen(t)) antigens.push_back(t);
    std::sort(antigens.begin(), antigens.end());
    // unique removes only neighbouring equals, hence the sort before it. An antigen stained on two
    // channels is then named once.
    antigens.erase(std::unique(antigens.begin(), antigens.end()), antigens.end());
    if (!antigens.empty()) {
      mouse = true;
      r.reasons.push_back(species_reason(antigens, cal));
    }
  }
  // 6. Training manifold.
  const NovelFractionSteps steps = novel_fraction_steps(manifest.ood);
  // Typical stands unless a branch below replaces it, and it is the one status that adds no
  // reason.
  DistributionStatus status = DistributionStatus::Typical;
  if (!ood.available) {
    r.reasons.push_back(
        "This build carries no training-manifold statistics, so whether these cells resemble the training data "
        "could not be checked.");
    // Tested first because novel_fraction carries no measurement when the check was not available.
    status = DistributionStatus::Unknown;
  } else if (!c.no_embedding.empty()) {
    r.reasons.push_back(
        "This check covers only part of the panel: the encoder has no embedding for " +
        std::to_string(c.no_embedding.size()) + " of its markers (" + join(c.no_embedding, ", ") +
        "), so they were not read at all. " + percent_text(ood.novel_fraction) +
        "% of the cells it COULD see fall outside the trained region, which is an ordinary number -- but it says "
        "nothing about a shift carried by the markers it could not read, and those are often the ones that make "
        "a sample unusual.");
    // One marker without an embedding is enough to reach this status, and the fraction is then not
    // compared with the steps at all.
    status = DistributionStatus::NotComparable;
  } else if (ood.novel_fraction >= steps.far_outside) {
    r.reasons.push_back(far_outside_reason(ood.novel_fraction));
    // The far step is tested before the shifted one, so a fraction that reaches both gets the more
    // severe status.
    status = DistributionStatus::FarOutside;
  } else if (ood.novel_fraction >= steps.shifted) {
    r.reasons.push_back(percent_text(ood.novel_fraction) +
                        "% of these cells fall outside the region the encoder was trained on (about 1% is normal). "
                        "The populations are probably still separable, but the decision thresholds were not fit on "
                        "data like this.");
    status = DistributionStatus::Shifted;
  }
  r.distribution_status = status;
  // 7. Verdict and action.
  if (answerable_populations(c).empty() || mouse || status == DistributionStatus::FarOutside) {
    // Any one cause suffices: no answerable population, a mouse antigen against human thresholds,
    // or FarOutside. These are tested before the milder cases, so full coverage can't outweigh
    // them.
    r.verdict = CompetenceVerdict::Abstain;
    // FarOutside decides the action even when a mouse antigen or empty coverage applies as well.
    r.recommended_action =
        status == DistributionStatus::FarOutside ? kCompetenceActionRankingOnly : kCompetenceActionSummaryGating;
  } else if (status == DistributionStatus::Unknown || status == DistributionStatus::NotComparable) {
    // Even a fully covered panel stays Qualified here, because its resemblance to the training
    // data was not established.
    r.verdict = CompetenceVerdict::Qualified;
    r.recommended_action = kCompetenceActionInRepertoire;
  } else if (status == DistributionStatus::Shifted) {
    r.verdict = CompetenceVerdict::Qualified;
    // A shift takes precedence over coverage gaps in the choice of action; the gaps still appear
    // among the reasons.
    r.recommended_action = kCompetenceActionCaveat;
  } else if (c.not_trained.empty() && c.no_embedding.empty() && c.unreadable.empty() && c.missing.empty()) {
    r.verdict = CompetenceVerdict::Answer;
    r.recommended_action = kCompetenceActionReport;
  } else {
    // Reached with Typical cells and at least one gap, for example two requested populations of
    // which one is answerable and the other not trained.
    r.verdict = CompetenceVerdict::Qualified;
    r.recommended_action = kCompetenceActionInRepertoire;
  }
  // 8. Calibration caveat.
  r.calibration_caveat = "Fit on " + cal.thresholds_fit_on +
                         ". On other instruments it picks the right cells but may place a gate too wide or too "
                         "narrow -- review it before applying. Figures from an applied gate come from its "
                         "geometry, not from these thresholds.";
  r.ood = ood;
  return r;
}

// The Answer text can list populations without an empty case, because assess_competence gives that
// verdict only when at least one is answerable.
std::string competence_headline(const CompetenceReport& report) {
  switch (report.verdict) {
    case CompetenceVerdict::Answer:
      return "Confident: " + join(answerable_populations(report.coverage), ", ") +
             " in repertoire, cells typical of training data.";
    case CompetenceVerdict::Qualified:
      return "Answered with caveats (" + std::to_string(report.reasons.size()) + " reason(s)).";
    case CompetenceVerdict::Abstain: break;
  }
  // Shared by Abstain, which breaks out of the switch, and by a value outside the enumerators.
  return "Declined — outside this model's competence.";
}

}  // namespace qv
