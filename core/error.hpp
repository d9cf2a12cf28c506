// CoreError: the one error type of the analysis core. Core operations throw it;
// command bodies catch it and put its display text into their own sentence.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace qv {

class CoreError : public std::exception {
 public:
  // Numbered in this order; the number is part of the interface.
  enum class Kind : std::uint8_t {
    Io = 0,
    FcsParse,
    UnsupportedVersion,
    UnsupportedDataType,
    MissingKeyword,
    InvalidKeyword,
    InvalidParameterIndex,
    ParameterNotFound,
    Compensation,
    SingularMatrix,
    DimensionMismatch,
    Gating,
    GateNotFound,
    InvalidGate,
    Transform,
    InvalidTransformParameters,
    Statistics,
    Clustering,
    Project,
    Serialization,
    Export,
    Model,
    Other,
  };

  static CoreError io(const std::error_code& ec);
  static CoreError io(std::string system_text);
  static CoreError fcs_parse(std::string text);
  static CoreError unsupported_version(std::string version_bytes);
  static CoreError unsupported_data_type(char c);
  static CoreError missing_keyword(std::string keyword);
  static CoreError invalid_keyword(std::string keyword, std::string value);
  static CoreError invalid_parameter_index(std::uint64_t index);
  static CoreError parameter_not_found(std::string name);
  static CoreError compensation(std::string text);
  static CoreError singular_matrix();
  static CoreError dimension_mismatch(std::uint64_t expected, std::uint64_t actual);
  static CoreError gating(std::string text);
  static CoreError gate_not_found(std::string text);
  static CoreError invalid_gate(std::string text);
  static CoreError transform(std::string text);
  static CoreError invalid_transform_parameters(std::string text);
  static CoreError statistics(std::string text);
  static CoreError clustering(std::string text);
  static CoreError project(std::string text);
  // `json_text` is the JSON error's own text (message plus position when known).
  static CoreError serialization(std::string json_text);
  static CoreError export_error(std::string text);
  static CoreError model(std::string text);
  static CoreError other(std::string text);

  Kind kind() const noexcept { return kind_; }
  // The payload as given (texts unchanged); empty for SingularMatrix.
  const std::string& payload() const noexcept { return payload_; }
  const std::string& display() const noexcept { return display_; }
  const char* what() const noexcept override { return display_.c_str(); }

 private:
  CoreError(Kind kind, std::string payload, std::string display)
      : kind_(kind), payload_(std::move(payload)), display_(std::move(display)) {}
  Kind kind_;
  std::string payload_;
  std::string display_;
};

inline std::string display_core_error(const CoreError& e) { return e.display(); }

// The commands' text for a channel index the file does not have (the core's
// own is CoreError::invalid_parameter_index): "Parameter index {index} out
// of range", followed by " (this file has {count} parameters, 0-{count - 1})"
// when the count is given.
std::string parameter_index_out_of_range(std::uint64_t index, std::optional<std::uint64_t> count = std::nullopt);
// "{axis} parameter index {index} out of range".
std::string axis_parameter_index_out_of_range(std::string_view axis, std::uint64_t index);

// Writes "[quarivent-core] WARNING: {}" to standard error.
void core_warning(const std::string& text);

// For a catch (...) that must not throw: writes "[quarivent] {what_failed}
// failed; ignored: {what()}" to standard error, so nothing is swallowed
// silently. Call it only inside a catch block. Never throws.
void report_ignored_exception(const char* what_failed) noexcept;

}  // namespace qv
