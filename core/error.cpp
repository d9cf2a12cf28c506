/*
 * Builds the display texts of CoreError and the few free-standing messages and log lines that go
 * with it. Each factory joins a fixed prefix to its argument and hands both payload and finished
 * text to the private constructor, so reading an error later formats nothing. The two logging
 * functions go through log_line instead and create no error.
 */
#include "core/error.hpp"

#include <exception>

#include "core/log_line.hpp"

namespace qv {

// Each factory formats the display text once; the payload is kept for callers
// that match on it.
#define QV_TEXT_KIND(fn, kind, prefix)                           \
  CoreError CoreError::fn(std::string text) {                    \
    std::string d = std::string(prefix) + text;                  \
    return CoreError(Kind::kind, std::move(text), std::move(d)); \
  }

// For example, io("disk full") keeps "disk full" as payload and displays "I/O error: disk full".
// The macro builds the display text before it moves the payload away; the other order would read a
// moved-from string.
QV_TEXT_KIND(io, Io, "I/O error: ")
QV_TEXT_KIND(fcs_parse, FcsParse, "FCS parsing error: ")
QV_TEXT_KIND(unsupported_version, UnsupportedVersion, "Unsupported FCS version: ")
QV_TEXT_KIND(missing_keyword, MissingKeyword, "Missing required keyword: ")
QV_TEXT_KIND(parameter_not_found, ParameterNotFound, "Parameter not found: ")
QV_TEXT_KIND(compensation, Compensation, "Compensation error: ")
QV_TEXT_KIND(gating, Gating, "Gating error: ")
QV_TEXT_KIND(gate_not_found, GateNotFound, "Gate not found: ")
QV_TEXT_KIND(invalid_gate, InvalidGate, "Invalid gate: ")
QV_TEXT_KIND(transform, Transform, "Transform error: ")
QV_TEXT_KIND(invalid_transform_parameters, InvalidTransformParameters, "Invalid transform parameters: ")
QV_TEXT_KIND(statistics, Statistics, "Statistics error: ")
QV_TEXT_KIND(clustering, Clustering, "Clustering error: ")
QV_TEXT_KIND(project, Project, "Project error: ")
QV_TEXT_KIND(serialization, Serialization, "Serialization error: ")
QV_TEXT_KIND(export_error, Export, "Export error: ")
QV_TEXT_KIND(model, Model, "Model error: ")
QV_TEXT_KIND(other, Other, "")
#undef QV_TEXT_KIND

CoreError CoreError::io(const std::error_code& ec) {
  // Goes through the text overload, so the system message and its number become the payload too,
  // and the prefix is added once.
  return io(ec.message() + " (os error " + std::to_string(ec.value()) + ")");
}

CoreError CoreError::unsupported_data_type(char c) {
  // One character long even for a zero byte, so the payload is not empty.
  std::string p(1, c);
  return CoreError(Kind::UnsupportedDataType, p, "Unsupported data type: " + p);
}

CoreError CoreError::invalid_keyword(std::string keyword, std::string value) {
  // The rejected value appears only in the display text; the payload is the keyword alone.
  std::string d = "Invalid keyword value for " + keyword + ": " + value;
  return CoreError(Kind::InvalidKeyword, keyword, std::move(d));
}

CoreError CoreError::invalid_parameter_index(std::uint64_t index) {
  std::string p = std::to_string(index);
  return CoreError(Kind::InvalidParameterIndex, p, "Invalid parameter index: " + p);
}

std::string parameter_index_out_of_range(std::uint64_t index, std::optional<std::uint64_t> count) {
  std::string out = "Parameter index " + std::to_string(index) + " out of range";
  if (count) {
    // With 8 parameters the range reads 0-7. The test for 0 keeps the unsigned subtraction from
    // wrapping to a huge number.
    out += " (this file has " + std::to_string(*count) + " parameters, 0-" +
           std::to_string(*count == 0 ? 0 : *count - 1) + ")";
  }
  return out;
}

std::string axis_parameter_index_out_of_range(std::string_view axis, std::uint64_t index) {
  return std::string(axis) + " parameter index " + std::to_string(index) + " out of range";
}

CoreError CoreError::singular_matrix() {
  return CoreError(Kind::SingularMatrix, "", "Matrix is singular and cannot be inverted");
}

CoreError CoreError::dimension_mismatch(std::uint64_t expected, std::uint64_t actual) {
  // The payload stays empty here as well; both numbers are found only in the display text.
  return CoreError(Kind::DimensionMismatch, "",
                   "Dimension mismatch: expected " + std::to_string(expected) + ", got " + std::to_string(actual));
}

void report_ignored_exception(const char* what_failed) noexcept {
  try {
    const std::string head = std::string("[quarivent] ") + what_failed + " failed; ignored";
    try {
      // Rethrowing is how the handlers below learn the exception's type. With none in flight, the
      // plain line is written instead.
      if (std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
      log_line(head);
    } catch (const std::exception& e) {
      // An exception thrown in this handler, say while joining the strings, goes to the outer
      // catch, which keeps the noexcept promise.
      log_line(head + ": " + e.what());
    } catch (...) {
      log_line(head + ": an exception of unknown type");
    }
  } catch (...) {
    // No memory for the line: nothing more can be said.
  }
}

void core_warning(const std::string& text) { log_line("[quarivent-core] WARNING: " + text); }

}  // namespace qv
