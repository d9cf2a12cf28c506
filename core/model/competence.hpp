// Whether PX-9 can answer for a file: the distance of the cells' embeddings
// to the training centroids, and the competence report (reasons in plain
// sentences, verdict, distribution status, the action recommended to the
// assistant, the calibration caveat) with its one-line headline.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/bundle.hpp"

namespace qv {

struct OodCheck {
  std::uint64_t examined = 0;
  float novel_fraction = 0.0f;
  float median_distance = 0.0f;
  float threshold = 0.0f;
  bool available = false;
};

enum class CompetenceVerdict : std::uint8_t { Answer = 0, Qualified = 1, Abstain = 2 };
enum class DistributionStatus : std::uint8_t {
  Unknown = 0,
  NotComparable = 1,
  Typical = 2,
  Shifted = 3,
  FarOutside = 4
};

// "answer", "qualified", "abstain".
const char* competence_verdict_name(CompetenceVerdict v);
// "unknown", "not_comparable", "typical", "shifted", "far_outside".
const char* distribution_status_name(DistributionStatus s);

struct CompetenceReport {
  PanelCoverage coverage;
  std::vector<std::string> reasons;
  std::string calibration_caveat;
  std::string recommended_action;
  OodCheck ood;
  CompetenceVerdict verdict = CompetenceVerdict::Abstain;
  DistributionStatus distribution_status = DistributionStatus::Unknown;
};

// The assistant's actions, R1 to R5.
extern const char* const kCompetenceActionReport;         // R1
extern const char* const kCompetenceActionCaveat;         // R2
extern const char* const kCompetenceActionInRepertoire;   // R3
extern const char* const kCompetenceActionRankingOnly;    // R4
extern const char* const kCompetenceActionSummaryGating;  // R5

// Nearest-centroid distance of every stride-th cell (rows of the statistics'
// width). Unavailable (all zero) unless the statistics are populated and
// consistent and their width is the encoder's.
OodCheck check_out_of_distribution(const OodStats& ood, std::span<const float> embeddings, std::size_t stride,
                                   std::size_t encoder_d_model);

// The file-level novel-fraction steps: 0.05 (shifted) and 0.15 (far_outside),
// each lowered to the bundle's calibrated step when that is a positive
// number below it; a bundle can only tighten them.
struct NovelFractionSteps {
  float shifted = 0.05f;
  float far_outside = 0.15f;
};
NovelFractionSteps novel_fraction_steps(const OodStats& ood);

CompetenceReport assess_competence(const Manifest& manifest, PanelCoverage coverage, const OodCheck& ood);

// in_repertoire names without a missing-marker entry, in order, repeats kept.
std::vector<std::string_view> answerable_populations(const PanelCoverage& coverage);

// The gate names, byte-wise ascending.
std::vector<std::string_view> known_gate_names(const std::map<std::string, ModelGateSpec>& gates);

// LY6C, LY6G, F4/80 or NK1.1, ASCII case ignored.
bool is_mouse_only_antigen(std::string_view token);

std::string competence_headline(const CompetenceReport& report);

}  // namespace qv
