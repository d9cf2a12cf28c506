// The shape gates: two-parameter gate objects with an identity, a name and a
// containment test, behind one interface. Gate evaluation builds one for every
// rectangle, polygon or ellipse description; the assistant's checks use them
// through the interface only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/json.hpp"

namespace qv {

// A 16-byte UUID.
using Uuid = std::array<std::uint8_t, 16>;

// A fresh random UUID, version 4 (libuuid; it falls back to its own generator
// when the system random source is unavailable, so this never fails).
Uuid new_uuid_v4();

// 36 characters: lower-case hex in groups of 8, 4, 4, 4 and 12.
std::string uuid_text(const Uuid& id);

// How a shape names the parameter of one axis: a column index or a name.
struct ParamRef {
  std::variant<std::uint64_t, std::string> value;

  static ParamRef index(std::uint64_t i) { return ParamRef{i}; }
  static ParamRef name(std::string n) { return ParamRef{std::move(n)}; }
  bool is_index() const { return value.index() == 0; }
  // {"Index": n} or {"Name": text}.
  Json to_json() const;
  bool operator==(const ParamRef&) const = default;
};

enum class ShapeKind : std::uint8_t { Rectangle = 0, Polygon = 1, Ellipse = 2 };

struct ShapeBounds {
  double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
  bool operator==(const ShapeBounds&) const = default;
};

class GateShape {
 public:
  virtual ~GateShape() = default;

  // Nothing uses this slot; every shape answers none.
  std::optional<Json> reserved() const { return std::nullopt; }

  virtual Uuid id() const = 0;
  virtual const std::string& name() const = 0;
  virtual void set_name(std::string name) = 0;
  virtual ShapeKind kind() const = 0;
  // point: x first, y second; fewer than two coordinates is outside, further
  // ones are ignored.
  virtual bool contains(std::span<const double> point) const = 0;
  virtual std::vector<ParamRef> parameters() const = 0;
  virtual ShapeBounds bounds() const = 0;
  // Keys in sorted order; non-finite numbers as null.
  virtual Json to_json() const = 0;
};

// Identity, name and axes shared by the three shapes.
class ShapeCommon : public GateShape {
 public:
  Uuid id() const override { return id_; }
  const std::string& name() const override { return name_; }
  void set_name(std::string name) override { name_ = std::move(name); }
  std::vector<ParamRef> parameters() const override { return {x_param_, y_param_}; }
  const ParamRef& x_param() const { return x_param_; }
  const ParamRef& y_param() const { return y_param_; }

 protected:
  ShapeCommon(std::string name, ParamRef x, ParamRef y)
      : name_(std::move(name)), x_param_(std::move(x)), y_param_(std::move(y)), id_(new_uuid_v4()) {}
  // "type", "id", "name", "x_param", "y_param"; the shape adds its geometry.
  Json common_json(const char* type) const;

 private:
  std::string name_;
  ParamRef x_param_, y_param_;
  Uuid id_;
};

}  // namespace qv
