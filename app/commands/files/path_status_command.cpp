// paths_exist: which of the page's remembered paths (recent workspaces and
// files) still name a regular file, so the start page can mark the gone ones
// before the analyst clicks them.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/dispatch/dispatcher.hpp"

namespace qv {
namespace {

// The recent lists hold at most a few dozen entries; more is not a start page.
constexpr std::size_t kMaxPaths = 100;

const CommandRegistration reg_paths_exist{
    "paths_exist", Completion::Task, [](Args& a) -> Json {
      auto paths = a.req<std::vector<std::string>>("paths");
      if (paths.size() > kMaxPaths)
        throw CommandError("Too many paths: " + std::to_string(paths.size()) + " (at most " +
                           std::to_string(kMaxPaths) + ")");
      Json out = Json::array();
      for (const auto& p : paths) {
        std::error_code ec;
        bool exists = !p.empty() && std::filesystem::is_regular_file(std::filesystem::u8path(p), ec) && !ec;
        Json e = Json::object();
        e["path"] = p;
        e["exists"] = exists;
        out.push_back(std::move(e));
      }
      return out;
    }};

}  // namespace
}  // namespace qv
