#include "tests/support/test_env.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace qv::test {

namespace fs = std::filesystem;

std::optional<fs::path> shared_data_dir() {
  if (const char* e = std::getenv("QUARIVENT_SHARED_DATA"); e && *e) {
    if (fs::is_directory(e)) return fs::path(e);
    return std::nullopt;
  }
  // ../shared/data beside the project; from a worktree or a nested clone the
  // folder sits further up, so look at every ancestor.
  for (fs::path dir = fs::path(QV_SOURCE_DIR).parent_path(); !dir.empty(); dir = dir.parent_path()) {
    fs::path p = dir / "shared" / "data";
    if (fs::is_directory(p / "fcs")) return fs::weakly_canonical(p);
    if (dir == dir.root_path()) break;
  }
  return std::nullopt;
}

std::string shared_data_searched() {
  if (const char* e = std::getenv("QUARIVENT_SHARED_DATA"); e && *e) return std::string("QUARIVENT_SHARED_DATA=") + e;
  return (fs::path(QV_SOURCE_DIR).parent_path() / "shared" / "data").string() +
         " (with an fcs folder), or the same beside an ancestor";
}

std::filesystem::path shared_data_or_fail() {
  auto d = shared_data_dir();
  if (!d) ADD_FAILURE() << "the shared data folder is missing: " << shared_data_searched();
  return d.value_or(std::filesystem::path("/nonexistent-shared-data"));
}

fs::path fixture(const std::string& name) { return fs::path(QV_TEST_DATA_DIR) / name; }

TempDir::TempDir() {
  std::random_device rd;
  for (;;) {
    path_ = fs::temp_directory_path() / ("qv-test-" + std::to_string(rd()) + std::to_string(getpid()));
    std::error_code ec;
    if (fs::create_directory(path_, ec)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

namespace {
std::string slurp(int fd) {
  std::string s;
  std::array<char, 65536> buf;
  for (;;) {
    ssize_t n = ::read(fd, buf.data(), buf.size());
    if (n <= 0) break;
    s.append(buf.data(), static_cast<std::size_t>(n));
  }
  return s;
}
}  // namespace

InvokeResult run_invoke_sequence(const std::vector<std::pair<std::string, std::string>>& commands,
                                 const std::vector<std::pair<std::string, std::string>>& env) {
  TempDir errdir;
  fs::path err_path = errdir / "stderr";
  std::vector<std::string> args{QV_INVOKE_PATH};
  for (const auto& [c, a] : commands) {
    args.push_back(c);
    args.push_back(a);
  }
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The child of a threaded process may only make async-signal-safe calls
  // before exec (a malloc lock held by another thread at the fork would hang
  // it), so the environment and the error file are made here.
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e) {
    std::string_view kv(*e);
    const std::string_view key = kv.substr(0, kv.find('='));
    bool replaced = false;
    for (const auto& [k, v] : env) replaced = replaced || key == k;
    if (!replaced) env_text.emplace_back(kv);
  }
  for (const auto& [k, v] : env) env_text.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  const int err_fd = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  int out_pipe[2];
  if (pipe(out_pipe) != 0) {
    if (err_fd >= 0) ::close(err_fd);
    return {};
  }
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out_pipe[1], 1);
    // Only fd 1 may hold the pipe: a child the command starts (the engine)
    // would otherwise keep it open and the read below would never end.
    close(out_pipe[1]);
    if (err_fd >= 0) dup2(err_fd, 2);
    close(out_pipe[0]);
    execve(QV_INVOKE_PATH, argv.data(), envp.data());
    _exit(127);
  }
  if (err_fd >= 0) ::close(err_fd);
  close(out_pipe[1]);
  InvokeResult r;
  r.out = slurp(out_pipe[0]);
  close(out_pipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = read_file(err_path);
  return r;
}

InvokeResult run_invoke(const std::string& command, const std::string& args, const std::optional<fs::path>& data_dir) {
  std::vector<std::pair<std::string, std::string>> env;
  if (data_dir) env.emplace_back("QUARIVENT_DATA_DIR", data_dir->string());
  return run_invoke_sequence({{command, args}}, env);
}

}  // namespace qv::test
