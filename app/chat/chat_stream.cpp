/*
 * Runs one streamed turn: the provider type picks a function that builds the request, posts it
 * through a StreamRun and ends the reply. The two steps of StreamRun must come in order: post
 * transfers the body, then finish raises what went wrong while reading or closes the stream.
 * Between them the caller checks the status, so a refused request gets the provider's error text.
 * Chunks may already have reached the sink when an error is thrown. Providers that answer whole
 * skip StreamRun.
 */
#include "app/chat/chat_stream.hpp"

#include <chrono>
#include <exception>
#include <memory>

#include "app/local_engine/local_checks.hpp"
#include "app/local_engine/ollama_server.hpp"
#include "app/providers/bedrock_client.hpp"
#include "app/providers/claude_client.hpp"
#include "app/chat/local_chat.hpp"
#include "app/providers/managed_client.hpp"
#include "app/providers/openai_client.hpp"
#include "app/providers/provider_http.hpp"
#include "core/ai/wire/local_reply.hpp"
#include "core/ai/stream/stream_readers.hpp"

namespace qv::ai {

namespace {

// A streamed reply stopped by its limits: the whole text, whatever the
// provider.
struct StreamLimitError : ProviderError {
  using ProviderError::ProviderError;
};

// One streamed request: a 2xx body goes through the reply reader, any other
// status has its body kept whole for the error text.
class StreamRun {
 public:
  StreamRun(std::unique_ptr<StreamReader> reader, const ChunkSink& emit) : stream_(std::move(reader)), emit_(emit) {}

  // A failure before the reply's head throws "{prefix}{text}".
  net::HttpResponse post(const net::HttpRequest& req, std::string_view failure_prefix) {
    // head separates a failure before the reply began from one during it; streaming decides
    // whether the bytes go to the reader or are kept as error text.
    bool head = false;
    bool streaming = false;
    net::HttpResponse held;
    // A peer that never ends its stream (pings, or text without end) is
    // stopped by the whole-call and length limits.
    const net::StreamLimits limits = net::stream_limits();
    // Measured on the steady clock, so a change of the system time does not move the deadline.
    const auto deadline = std::chrono::steady_clock::now() + limits.whole;
    std::uint64_t received = 0;
    bool overtime = false;
    net::TransferAbortScope stop_when_overtime([&] {
      // A limit of 0 switches this check off. The flag outlives the callback because the reason
      // for the stop is needed once the transfer has returned.
      overtime = limits.whole.count() > 0 && std::chrono::steady_clock::now() > deadline;
      return overtime;
    });
    auto on_head = [&](const net::HttpResponse& r) {
      head = true;
      held.status = r.status;
      held.headers = r.headers;
      streaming = is_success(r.status);
    };
    auto on_piece = [&](std::string_view bytes) {
      received += bytes.size();
      // The size is tested before appending, so the kept body stays within the bound: with a limit
      // of 100 and 90 bytes held, a piece of 10 fits and a piece of 11 ends the transfer.
      if (!streaming) {
        // An error body is read whole, so it has the whole-reply bound.
        if (held.body.size() + bytes.size() > req.max_reply_bytes) {
          limit_failure_ = "The error reply is larger than the limit of " + std::to_string(req.max_reply_bytes) +
                           " bytes, set by QUARIVENT_HTTP_MAX_REPLY_BYTES.";
          return false;
        }
        held.body.append(bytes);
        return true;
      }
      // received already counts this piece, so a piece that crosses the limit is not fed to the
      // reader, while a stream of exactly the limit passes.
      if (received > limits.max_bytes) {
        limit_failure_ = "The reply stream was stopped at the limit of " + std::to_string(limits.max_bytes) +
                         " bytes, set by QUARIVENT_STREAM_MAX_REPLY_BYTES.";
        return false;
      }
      // No exception leaves through the transfer code: it is stored here, the transfer is ended by
      // returning false, and finish raises it. An overlong event becomes a read error text;
      // anything else, such as an error from the sink, keeps its own type.
      try {
        return stream_.feed(bytes, emit_);
      } catch (const EventTooLong& e) {
        read_failure_ = e.what();
      } catch (...) {
        failure_ = std::current_exception();
      }
      return false;
    };
    auto r = net::send_streamed(req, on_head, on_piece);
    // A size limit recorded earlier keeps its message, since it was the first cause.
    if (overtime && !limit_failure_) {
      limit_failure_ = "The reply stream was stopped at the limit of " + std::to_string(limits.whole.count()) +
                       " ms, set by QUARIVENT_STREAM_TIMEOUT_MS.";
    }
    // Limits come before the transfer's own result, so a stop made on purpose is not reported as a
    // connection failure.
    if (limit_failure_) throw StreamLimitError(*limit_failure_);
    if (auto* f = std::get_if<net::HttpFailure>(&r)) {
      if (!head) throw ProviderError(std::string(failure_prefix) + f->text);
      // A break after a 2xx head waits for finish, and does not replace a cause already stored by
      // on_piece. If an error body breaks off, the part received is returned with its status.
      if (streaming && !failure_ && !read_failure_) read_failure_ = f->text;
    } else if (!head) {
      held.status = std::get<net::HttpResponse>(r).status;
    }
    return held;
  }

  // After a 2xx reply: the turn's failure, or the end of the stream.
  void finish() {
    // The stored exception goes first, then the read error, then the failure found in the stream
    // itself. stream_.finish runs only when there is none of these, so a broken reply is not
    // closed as if it were complete.
    if (failure_) std::rethrow_exception(failure_);
    if (read_failure_) throw ProviderError("Stream read error: " + *read_failure_);
    if (stream_.failure()) throw ProviderError(*stream_.failure());
    stream_.finish(emit_);
  }

 private:
  ReplyStream stream_;
  // A reference, not a copy: the caller's sink must outlive the run.
  const ChunkSink& emit_;
  std::exception_ptr failure_;
  std::optional<std::string> read_failure_;
  std::optional<std::string> limit_failure_;
};

void stream_claude(const ProviderConfig& config, const ProviderChatRequest& request, const ChunkSink& emit) {
  ClaudeClient client(config);
  net::HttpRequest req = client.stream_request(request);
  // Declared after req, so it is destroyed first, while req still exists.
  HeaderWipe wipe(req);
  StreamRun run(std::make_unique<ClaudeStreamReader>(), emit);
  net::HttpResponse res = run.post(req, "Claude API request failed: ");
  if (!is_success(res.status)) throw ProviderError("Claude API error (" + status_text(res.status) + "): " + res.body);
  run.finish();
}

void stream_openai_reply(const ProviderConfig& config, const ProviderChatRequest& request, const ChunkSink& emit) {
  OpenAIClient client(config);
  // The reader is chosen by the API that answered, known only after the
  // repairs; both share one run, since only a 2xx reply is ever streamed.
  auto responses = std::make_shared<bool>(false);
  // Chooses its inner reader at the first event, not when built. The flag is shared through a
  // pointer because this object has moved into the run before the answering API is known.
  struct Switch : StreamReader {
    std::shared_ptr<bool> responses;
    std::unique_ptr<StreamReader> inner;
    StreamStep on_event(std::span<const std::string_view> lines, std::vector<StreamChunk>& out) override {
      if (!inner) {
        inner = *responses ? std::unique_ptr<StreamReader>(std::make_unique<ResponsesStreamReader>())
                           : std::make_unique<ChatCompletionsStreamReader>();
      }
      return inner->on_event(lines, out);
    }
    void on_end(std::vector<StreamChunk>& out) override {
      // The end step is for Chat Completions only. It runs even when no event arrived, which is
      // why the reader may have to be made here.
      if (!*responses) {
        if (!inner) inner = std::make_unique<ChatCompletionsStreamReader>();
        inner->on_end(out);
      }
    }
  };
  auto reader = std::make_unique<Switch>();
  reader->responses = responses;
  StreamRun run(std::move(reader), emit);
  // Each request sets the flag from its own URL just before it is posted, so after a repair the
  // flag matches the request being answered.
  OpenAISendResult sent = client.send_with_repair(request, true, [&](const net::HttpRequest& req) {
    *responses = req.url.find("/v1/responses") != std::string::npos;
    return run.post(req, "OpenAI API request failed: ");
  });
  if (!is_success(sent.response.status)) {
    throw ProviderError("OpenAI API error (" + status_text(sent.response.status) + "): " + sent.response.body);
  }
  run.finish();
}

void stream_ollama(const ProviderConfig& config, const ProviderChatRequest& request, const ChunkSink& emit) {
  ensure_ollama_running(ollama_endpoint(config));
  LocalClient client = build_local_http_client(config);
  net::HttpRequest req = client.request("POST", "/v1/chat/completions");
  req.headers = {{"content-type", "application/json"}};
  Json body = ollama_chat_body(client.model, request);
  // ollama_chat_body sets this to false for whole replies, so it has to be changed before the body
  // is dumped.
  body["stream"] = true;
  req.body = dump_json(body);
  StreamRun run(std::make_unique<OllamaStreamReader>(), emit);
  net::HttpResponse res;
  // StreamLimitError is a ProviderError, so its handler must stand first; otherwise a reply
  // stopped by a limit would be reported as an unreachable server.
  try {
    res = run.post(req, "");
  } catch (const StreamLimitError&) {
    throw;
  } catch (const ProviderError& e) {
    throw ProviderError(ollama_unreachable_message(e.what()));
  }
  if (!is_success(res.status)) throw ProviderError(ollama_status_error(client, res.status, res.body));
  run.finish();
}

void stream_builtin(const std::string& model_path, const ProviderChatRequest& request, const ChunkSink& emit) {
  BuiltinEngine engine = prepare_builtin_engine(model_path);
  // Streaming is set twice: in the body for the engine, and in request() for the timeouts. The
  // false leaves the choice of a tool call to the model.
  net::HttpRequest req = engine.request(llama_server_chat_body(*engine.handle, request, true, false), true);
  HeaderWipe wipe(req);
  StreamRun run(std::make_unique<EngineStreamReader>(), emit);
  net::HttpResponse res;
  try {
    res = run.post(req, "llama-server request failed: ");
  } catch (const ProviderError&) {
    // While the engine is stopping, this message replaces any ProviderError from post, a limit
    // stop included.
    if (engine.handle->stopping.load()) throw ProviderError(kEngineStoppedMessage);
    throw;
  }
  if (!is_success(res.status)) throw ProviderError("llama-server error (" + status_text(res.status) + "): " + res.body);
  // Only read errors are reworded here; a failure the stream itself reported keeps its text. The
  // prefix tested below must stay the same as the one StreamRun::finish writes.
  try {
    run.finish();
  } catch (const ProviderError& e) {
    // A broken stream of an engine being replaced or closed says so.
    if (engine.handle->stopping.load() && std::string_view(e.what()).starts_with("Stream read error: ")) {
      throw ProviderError(kEngineStoppedMessage);
    }
    throw;
  }
}

void stream_local_reply(const ProviderConfig& config, const ProviderChatRequest& request, const ChunkSink& emit) {
  // Builtin is answered only for a model that is not blank, so config.model holds a value when it
  // is dereferenced.
  if (check_local_turn(config) == LocalMode::Builtin) return stream_builtin(*config.model, request, emit);
  stream_ollama(config, request, emit);
}

void answer_whole(const ChatReply& reply, const ChunkSink& emit) {
  emit(StreamChunk::text_piece(reply.content));
  emit(StreamChunk::done(reply.usage));
}

}  // namespace

void stream_chat(ProviderType type, const ProviderConfig& config, const ProviderChatRequest& request,
                 const ChunkSink& emit) {
  switch (type) {
    case ProviderType::Claude: return stream_claude(config, request, emit);
    case ProviderType::OpenAi: return stream_openai_reply(config, request, emit);
    // The client's reply is complete before the first chunk is emitted, so a failed call leaves
    // the sink untouched.
    case ProviderType::Bedrock: return answer_whole(BedrockClient(config).chat(request), emit);
    case ProviderType::Managed: return answer_whole(ManagedClient(config).chat(request), emit);
    case ProviderType::Local: return stream_local_reply(config, request, emit);
  }
  throw ProviderError("Unknown provider");
}

}  // namespace qv::ai
