/*
 * Supplies the identity and the shared JSON part of the shape gates: a random UUID, its text form,
 * and the common keys to which each shape adds its geometry.
 */
#include "core/gating/gate_shape.hpp"

#include <cmath>

#include <uuid/uuid.h>

namespace qv {

Uuid new_uuid_v4() {
  uuid_t raw;
  uuid_generate_random(raw);
  Uuid id;
  std::copy(std::begin(raw), std::end(raw), id.begin());
  // libuuid already sets these; kept explicit so the form never depends on it.
  id[6] = static_cast<std::uint8_t>((id[6] & 0x0F) | 0x40);
  // Sets the top two bits to 10, the UUID variant: 0xFF becomes 0xBF.
  id[8] = static_cast<std::uint8_t>((id[8] & 0x3F) | 0x80);
  return id;
}

std::string uuid_text(const Uuid& id) {
  static const char* hex = "0123456789abcdef";
  std::string s;
  s.reserve(36);
  for (std::size_t i = 0; i < id.size(); ++i) {
    // Dashes go before these bytes, giving 32 digits plus 4 dashes.
    if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
    s += hex[id[i] >> 4];
    s += hex[id[i] & 0x0F];
  }
  return s;
}

Json ParamRef::to_json() const {
  Json o = Json::object();
  if (is_index()) {
    o["Index"] = std::get<0>(value);
  } else {
    o["Name"] = std::get<1>(value);
  }
  return o;
}

Json ShapeCommon::common_json(const char* type) const {
  Json o = Json::object();
  o["type"] = type;
  o["id"] = uuid_text(id_);
  o["name"] = name_;
  o["x_param"] = x_param_.to_json();
  o["y_param"] = y_param_.to_json();
  return o;
}

}  // namespace qv
