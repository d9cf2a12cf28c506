// The event matrix of a file: one row per event, one column per parameter,
// 64-bit floats. Stored column by column, because every consumer (gates,
// histograms, compensation) walks a few whole columns.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

namespace qv {

class EventMatrix {
 public:
  EventMatrix() = default;
  EventMatrix(std::size_t events, std::size_t params)
      : events_(events), columns_(params, std::vector<double>(events, 0.0)) {}
  // Takes ownership of ready columns; every column must hold `events` values.
  EventMatrix(std::size_t events, std::vector<std::vector<double>> columns)
      : events_(events), columns_(std::move(columns)) {
    for (const auto& c : columns_)
      if (c.size() != events_) throw std::invalid_argument("EventMatrix: column length differs from event count");
  }

  std::size_t rows() const noexcept { return events_; }
  std::size_t cols() const noexcept { return columns_.size(); }
  double at(std::size_t event, std::size_t param) const { return columns_[param][event]; }
  std::span<const double> column(std::size_t param) const { return columns_[param]; }
  std::span<double> column_mut(std::size_t param) { return columns_[param]; }
  void append_column(std::vector<double> values) {
    if (values.size() != events_) throw std::invalid_argument("EventMatrix: appended column has wrong length");
    columns_.push_back(std::move(values));
  }
  // Keeps the first `n` columns (all of them when n is not below cols()).
  void keep_columns(std::size_t n) {
    if (n < columns_.size()) columns_.resize(n);
  }
  std::size_t byte_size() const noexcept { return events_ * columns_.size() * sizeof(double); }

 private:
  std::size_t events_ = 0;
  std::vector<std::vector<double>> columns_;
};

}  // namespace qv
