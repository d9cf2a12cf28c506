// Agreement of the model's population calls with true labels: the counts of
// one population in one file, and the pooling of files into one figure per
// population (sums of counts, so large files weigh more, as events do).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qv::px9eval {

struct Agreement {
  std::uint64_t tp = 0, fp = 0, fn = 0, tn = 0;
  Agreement& operator+=(const Agreement& o);
  // None when the ratio has no cells to stand on: nothing called (precision),
  // nothing true (recall), neither (F1).
  std::optional<double> precision() const;
  std::optional<double> recall() const;
  std::optional<double> f1() const;
};

// One byte per event each, non-zero = member. Throws std::invalid_argument
// when the lengths differ.
Agreement count_agreement(std::span<const std::uint8_t> called, std::span<const std::uint8_t> truth);

enum class FileStatus { Scored, Declined, Failed };
const char* file_status_name(FileStatus s);  // "scored", "declined", "failed"

// What the model's own checks saw for one reported population: the head's
// mean probability over the cells it called, and the fit of the suggested
// gate drawn from those cells (none when no gate was drawn).
struct PopulationChecks {
  std::uint64_t event_count = 0;
  double mean_probability = 0.0;
  bool has_gate = false;
  bool gate_usable = false;
  double gate_captured = 0.0;
  double gate_contamination = 0.0;
};

struct FileScore {
  std::string path;
  FileStatus status = FileStatus::Scored;
  std::string message;       // the run's refusal or failure text
  std::string truth_source;  // "truth", "reference" or "" (nothing to score against)
  std::uint64_t events = 0;
  std::string verdict;
  std::string distribution_status;
  double novel_fraction = 0.0;
  std::vector<std::string> markers_read;         // the tokens the model read
  std::map<std::string, Agreement> populations;  // labelled and answered
  std::vector<std::string> unanswered;           // labelled, but the run gave no call
  // Scored, but the report shows no figure for it (the model's own checks
  // reject it): the reason, "abstain", "blocked" or "no usable gate".
  std::map<std::string, std::string> not_answered;
  std::map<std::string, PopulationChecks> checks;  // scored populations
};

struct PooledPopulation {
  Agreement counts;
  std::size_t files = 0;  // files that answered it
};

// Scored files only: a declined or failed file adds nothing to any population.
std::map<std::string, PooledPopulation> pool_scores(const std::vector<FileScore>& files);

// Where a result file given on the command line is written: made absolute
// against the folder the program started in, and normalised.
std::string absolute_output_path(const std::string& given);

}  // namespace qv::px9eval
