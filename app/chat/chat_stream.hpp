// A streamed chat turn on one provider: Claude's Messages events, OpenAI's
// Responses or Chat Completions events (after the client's repairs), the
// local provider's engine or Ollama stream, and one text chunk and one done
// chunk for the providers that answer whole (Bedrock, managed service).
// Chunks go to the sink as soon as their event is complete.
#pragma once

#include <functional>

#include "app/providers/settings.hpp"
#include "core/ai/chat.hpp"
#include "core/ai/stream/stream_chunk.hpp"

namespace qv::ai {

// Sends one chunk; throws ProviderError("Channel send error: {}") when the
// receiver is gone, which ends the turn.
using ChunkSink = std::function<void(const StreamChunk&)>;

// Runs the turn for a configuration that passed the preparation checks.
// Throws ProviderError with the turn's error text.
void stream_chat(ProviderType type, const ProviderConfig& config, const ProviderChatRequest& request,
                 const ChunkSink& emit);

}  // namespace qv::ai
