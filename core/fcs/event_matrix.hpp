// The event matrix of a file: one row per event, one column per parameter,
// 64-bit floats. Stored column by column, because every consumer (gates,
// histograms, compensation) walks a few whole columns. Columns are
// reference-counted: a copy of a matrix shares them, and a column is copied
// only when it is written (column_mut) or replaced, so a compensated matrix
// holds its compensated columns and shares the rest with the file's own.
// A column can also be absent (not computed yet): reading it throws rather
// than giving values that were never filled in. Columns live in column
// memory (core/column_memory.hpp): large ones are mappings of their own that
// go back to the system when freed.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/column_memory.hpp"

namespace qv {

class EventMatrix {
 public:
  using Column = ColumnVector;

  EventMatrix() = default;
  EventMatrix(std::size_t events, std::size_t params) : events_(events) {
    columns_.reserve(params);
    for (std::size_t j = 0; j < params; ++j) columns_.push_back(std::make_shared<Column>(events, 0.0));
  }
  // Takes ownership of ready columns; every column must hold `events` values.
  // (A template, so that a braced list of values goes to the copying form.)
  template <class C>
  requires std::same_as<C, Column> EventMatrix(std::size_t events, std::vector<C> columns) : events_(events) {
    columns_.reserve(columns.size());
    for (auto& c : columns) {
      if (c.size() != events_) throw std::invalid_argument("EventMatrix: column length differs from event count");
      columns_.push_back(std::make_shared<Column>(std::move(c)));
    }
  }
  // Copies plain vectors into columns (tests and small matrices).
  EventMatrix(std::size_t events, const std::vector<std::vector<double>>& columns) : events_(events) {
    columns_.reserve(columns.size());
    for (const auto& c : columns) {
      if (c.size() != events_) throw std::invalid_argument("EventMatrix: column length differs from event count");
      columns_.push_back(std::make_shared<Column>(c.begin(), c.end()));
    }
  }

  std::size_t rows() const noexcept { return events_; }
  std::size_t cols() const noexcept { return columns_.size(); }
  double at(std::size_t event, std::size_t param) const { return present(param)[event]; }
  std::span<const double> column(std::size_t param) const { return present(param); }
  // A column shared with another matrix is copied first, so a write never
  // shows through another matrix. The span is valid until the matrix is
  // copied or the column replaced.
  std::span<double> column_mut(std::size_t param) {
    present(param);
    auto& c = columns_[param];
    if (c.use_count() != 1) c = std::make_shared<Column>(*c);
    return *c;
  }
  void append_column(Column values) {
    if (values.size() != events_) throw std::invalid_argument("EventMatrix: appended column has wrong length");
    columns_.push_back(std::make_shared<Column>(std::move(values)));
  }
  // Puts new values in place of a column; other matrices sharing the old
  // column keep it.
  void replace_column(std::size_t param, Column values) {
    if (values.size() != events_) throw std::invalid_argument("EventMatrix: replacing column has wrong length");
    columns_.at(param) = std::make_shared<Column>(std::move(values));
  }
  // Takes the very storage of `other`'s column (absent when it is absent).
  void share_column(std::size_t param, const EventMatrix& other) {
    if (other.events_ != events_) throw std::invalid_argument("EventMatrix: shared column has wrong length");
    columns_.at(param) = other.columns_.at(param);
  }
  // Releases the column's storage; the column stays in place, absent.
  void mark_absent(std::size_t param) { columns_.at(param).reset(); }
  bool has_column(std::size_t param) const noexcept { return param < columns_.size() && columns_[param] != nullptr; }
  // True when both matrices hold the very same storage for the column.
  bool shares_column(std::size_t param, const EventMatrix& other) const noexcept {
    return param < columns_.size() && param < other.columns_.size() && columns_[param] &&
           columns_[param] == other.columns_[param];
  }
  // Keeps the first `n` columns (all of them when n is not below cols()).
  void keep_columns(std::size_t n) {
    if (n < columns_.size()) columns_.resize(n);
  }
  std::size_t byte_size() const noexcept { return events_ * columns_.size() * sizeof(double); }

 private:
  const Column& present(std::size_t param) const {
    const auto& c = columns_[param];
    if (!c) throw std::logic_error("EventMatrix: column " + std::to_string(param) + " was not computed");
    return *c;
  }

  std::size_t events_ = 0;
  std::vector<std::shared_ptr<Column>> columns_;
};

}  // namespace qv
