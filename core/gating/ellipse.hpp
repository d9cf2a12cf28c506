#pragma once

#include <cmath>

#include "core/gating/gate_shape.hpp"

namespace qv {

// radius_x and radius_y are semi-axes; rotation (radians) turns the radius_x
// axis from +x toward +y.
class EllipseGate final : public ShapeCommon {
 public:
  EllipseGate(std::string name, ParamRef x, ParamRef y, double center_x, double center_y, double radius_x,
              double radius_y, double rotation)
      : ShapeCommon(std::move(name), std::move(x), std::move(y)),
        cx_(center_x),
        cy_(center_y),
        rx_(radius_x),
        ry_(radius_y),
        rot_(rotation),
        cos_(std::cos(rotation)),
        sin_(std::sin(rotation)) {}

  ShapeKind kind() const override { return ShapeKind::Ellipse; }
  bool contains(std::span<const double> p) const override { return p.size() >= 2 && contains_xy(p[0], p[1]); }
  ShapeBounds bounds() const override;
  Json to_json() const override;

  // Boundary inclusive. The sine and cosine are taken once, at construction.
  bool contains_xy(double x, double y) const {
    double dx = x - cx_, dy = y - cy_;
    double u = (dx * cos_ + dy * sin_) / rx_;
    double w = (dy * cos_ - dx * sin_) / ry_;
    return u * u + w * w <= 1.0;
  }

  double center_x() const { return cx_; }
  double center_y() const { return cy_; }
  double radius_x() const { return rx_; }
  double radius_y() const { return ry_; }
  double rotation() const { return rot_; }

 private:
  double cx_, cy_, rx_, ry_, rot_;
  double cos_, sin_;
};

}  // namespace qv
