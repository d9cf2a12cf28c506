#include "core/gating/ellipse.hpp"

namespace qv {

// Encloses the rotated ellipse; tight only when the rotation is a multiple of
// a right angle.
ShapeBounds EllipseGate::bounds() const {
  double hx = std::abs(rx_ * cos_) + std::abs(ry_ * sin_);
  double hy = std::abs(rx_ * sin_) + std::abs(ry_ * cos_);
  return {cx_ - hx, cx_ + hx, cy_ - hy, cy_ + hy};
}

Json EllipseGate::to_json() const {
  Json o = common_json("ellipse");
  o["center_x"] = finite_or_null(cx_);
  o["center_y"] = finite_or_null(cy_);
  o["radius_x"] = finite_or_null(rx_);
  o["radius_y"] = finite_or_null(ry_);
  o["rotation"] = finite_or_null(rot_);
  return sorted_keys(o);
}

}  // namespace qv
