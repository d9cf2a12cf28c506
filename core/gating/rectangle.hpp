/*
 * Tests points against an axis-aligned rectangle held as four limits, leaving the name and the two
 * parameters to ShapeCommon.
 */
#pragma once

#include "core/gating/gate_shape.hpp"

namespace qv {

class RectangleGate final : public ShapeCommon {
 public:
  // Limits are stored as given, neither swapped nor checked: with x_min 5 and x_max 3 no x passes
  // both tests, so nothing is inside.
  RectangleGate(std::string name, ParamRef x, ParamRef y, double x_min, double x_max, double y_min, double y_max)
      : ShapeCommon(std::move(name), std::move(x), std::move(y)),
        x_min_(x_min),
        x_max_(x_max),
        y_min_(y_min),
        y_max_(y_max) {}

  ShapeKind kind() const override { return ShapeKind::Rectangle; }
  // Fewer than two coordinates count as outside; any past the second are ignored.
  bool contains(std::span<const double> p) const override { return p.size() >= 2 && contains_xy(p[0], p[1]); }
  ShapeBounds bounds() const override { return {x_min_, x_max_, y_min_, y_max_}; }
  Json to_json() const override;

  // All bounds inclusive; ordered comparisons put NaN outside.
  bool contains_xy(double x, double y) const { return (x >= x_min_) & (x <= x_max_) & (y >= y_min_) & (y <= y_max_); }

  double x_min() const { return x_min_; }
  double x_max() const { return x_max_; }
  double y_min() const { return y_min_; }
  double y_max() const { return y_max_; }

 private:
  double x_min_, x_max_, y_min_, y_max_;
};

}  // namespace qv
