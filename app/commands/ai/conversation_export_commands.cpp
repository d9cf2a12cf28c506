// write_conversation_zip: the Copilot conversation's export archive.
#include <string>
#include <vector>

#include "app/copilot/conversation_export.hpp"
#include "app/dispatch/dispatcher.hpp"

namespace qv::ai {
namespace {

// Takes the target path and the archive entries, both required, moves the entries into
// write_conversation_zip, and answers null once that call has returned without throwing.
Json write_conversation_zip_cmd(Args& a) {
  auto path = a.req<std::string>("path");
  auto entries = a.req<std::vector<ZipEntry>>("entries");
  write_conversation_zip(path, std::move(entries));
  return nullptr;
}

const CommandRegistration reg_zip{"write_conversation_zip", Completion::Task, write_conversation_zip_cmd};

}  // namespace
}  // namespace qv::ai
