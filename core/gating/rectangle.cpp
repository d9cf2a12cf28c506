/*
 * Writes the rectangle as JSON: the common gate fields plus four limits, each passed through
 * finite_or_null.
 */
#include "core/gating/rectangle.hpp"

namespace qv {

Json RectangleGate::to_json() const {
  Json o = common_json("rectangle");
  o["x_min"] = finite_or_null(x_min_);
  o["x_max"] = finite_or_null(x_max_);
  o["y_min"] = finite_or_null(y_min_);
  o["y_max"] = finite_or_null(y_max_);
  return sorted_keys(o);
}

}  // namespace qv
