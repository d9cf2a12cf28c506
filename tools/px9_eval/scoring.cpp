/*
 * Turns per-event calls and labels into counts, and counts into ratios. count_agreement yields the
 * four counts of one population in one file, and pool_scores adds them up across files before any
 * ratio is taken. Precision, recall and F1 are derived from the counts on demand, so they work
 * equally on one file and on a pooled sum.
 */
#include "tools/px9_eval/scoring.hpp"

#include <filesystem>
#include <stdexcept>

namespace qv::px9eval {

Agreement& Agreement::operator+=(const Agreement& o) {
  tp += o.tp;
  fp += o.fp;
  fn += o.fn;
  tn += o.tn;
  return *this;
}

std::optional<double> Agreement::precision() const {
  if (tp + fp == 0) return std::nullopt;
  return static_cast<double>(tp) / static_cast<double>(tp + fp);
}

std::optional<double> Agreement::recall() const {
  if (tp + fn == 0) return std::nullopt;
  return static_cast<double>(tp) / static_cast<double>(tp + fn);
}

std::optional<double> Agreement::f1() const {
  // Equals 2PR / (P + R) but needs neither ratio to exist. With tp 6, fp 2, fn 4 it gives 12 / 18
  // = 0.6667.
  const std::uint64_t d = 2 * tp + fp + fn;
  if (d == 0) return std::nullopt;
  return 2.0 * static_cast<double>(tp) / static_cast<double>(d);
}

Agreement count_agreement(std::span<const std::uint8_t> called, std::span<const std::uint8_t> truth) {
  if (called.size() != truth.size())
    throw std::invalid_argument("the calls cover " + std::to_string(called.size()) + " events but the labels " +
                                std::to_string(truth.size()));
  Agreement a;
  for (std::size_t i = 0; i < called.size(); ++i) {
    // Any non-zero byte counts as a member, so masks need not use 1.
    const bool c = called[i] != 0, t = truth[i] != 0;
    if (c && t)
      ++a.tp;
    else if (c)
      ++a.fp;
    else if (t)
      ++a.fn;
    else
      ++a.tn;
  }
  return a;
}

const char* file_status_name(FileStatus s) {
  switch (s) {
    case FileStatus::Scored: return "scored";
    case FileStatus::Declined: return "declined";
    case FileStatus::Failed: return "failed";
  }
  return "failed";
}

std::map<std::string, PooledPopulation> pool_scores(const std::vector<FileScore>& files) {
  std::map<std::string, PooledPopulation> out;
  for (const FileScore& f : files) {
    if (f.status != FileStatus::Scored) continue;
    for (const auto& [pop, a] : f.populations) {
      PooledPopulation& p = out[pop];
      p.counts += a;
      // Counts files with an entry for this population, even one whose counts are all zero.
      ++p.files;
    }
  }
  return out;
}

std::string absolute_output_path(const std::string& given) {
  return std::filesystem::absolute(given).lexically_normal().string();
}

}  // namespace qv::px9eval
