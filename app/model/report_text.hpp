// The text of one PX-9 prediction as the language model reads it: header,
// competence verdict, distributional fit, proposed gates, populations (or
// their withheld form when the model abstained) and what it could not do.
// Also the number forms the PX-9 tool texts share.
#pragma once

#include <string>

#include "app/model/px9_report.hpp"

namespace qv::ai {

std::string render_px9_prediction_report(const Px9Report& report);

// The shortest decimal form that reads back as the same 32-bit float, never
// in exponent notation ("0.7", "0.00001").
std::string shortest_float_text(float value);

// Exactly `digits` digits after the point, correctly rounded ("12.35").
std::string fixed_text(double value, int digits);

}  // namespace qv::ai
