// The bodies of the fuzz harnesses, one per reader at the application's
// edge. Each takes any bytes, must neither crash nor leak, and refuses bad
// input only through the reader's own error type. The libFuzzer programs
// (tests/fuzz/*_fuzz.cpp) and the regression test over tests/data/fuzz/ call
// the same functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qv::fuzz {

void fcs_reader(const std::uint8_t* data, std::size_t size);
void gating_ml_reader(const std::uint8_t* data, std::size_t size);
void json_boundary(const std::uint8_t* data, std::size_t size);
void matrix_file_reader(const std::uint8_t* data, std::size_t size);
void label_file_reader(const std::uint8_t* data, std::size_t size);
// First byte: the command (from a list of commands that write no files);
// the rest: its JSON arguments, with "path" (and "fcsPath") set to a small FCS
// file.
void command_arguments(const std::uint8_t* data, std::size_t size);

// First byte: the reader (Claude, OpenAI Chat Completions, OpenAI Responses,
// Bedrock Converse); the rest: the reply body.
void provider_reply(const std::uint8_t* data, std::size_t size);
// First byte: the stream reader (Claude, OpenAI Responses, OpenAI Chat
// Completions, local engine, Ollama) and how the bytes are cut into network
// pieces; the rest: the stream.
void provider_stream(const std::uint8_t* data, std::size_t size);
void gguf_metadata(const std::uint8_t* data, std::size_t size);
void px9_manifest(const std::uint8_t* data, std::size_t size);

struct Target {
  std::string_view name;  // also the folder of its inputs in tests/data/fuzz/
  void (*run)(const std::uint8_t*, std::size_t);
};
inline constexpr Target kTargets[] = {
    {"fcs_reader", fcs_reader},
    {"gating_ml_reader", gating_ml_reader},
    {"json_boundary", json_boundary},
    {"matrix_file_reader", matrix_file_reader},
    {"label_file_reader", label_file_reader},
    {"command_arguments", command_arguments},
    {"provider_reply", provider_reply},
    {"provider_stream", provider_stream},
    {"gguf_metadata", gguf_metadata},
    {"px9_manifest", px9_manifest},
};

}  // namespace qv::fuzz
