/*
 * Finds llama-server processes left behind in an engine folder and ends them with SIGKILL.
 * Everything is read from /proc: one pass lists the candidates, then each one that matches the
 * folder and has lost its parent is checked again right before the signal. A process is identified
 * by its number together with its start time, because numbers are reused. Processes that vanish or
 * cannot be read on the way are skipped.
 */
#include "app/local_engine/engine_sweep.hpp"

#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "core/fcs/text_util.hpp"

namespace qv {

namespace fs = std::filesystem;

namespace {

struct ProcInfo {
  pid_t ppid = 0;
  unsigned long long start = 0;  // start time in clock ticks
  char state = '?';
};

std::optional<ProcInfo> read_proc_stat(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // The command name may hold spaces and parentheses: fields start after the last ')'.
  std::size_t close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream rest(line.substr(close + 1));
  ProcInfo p;
  std::string field;
  rest >> p.state >> p.ppid;
  // State and parent are fields 3 and 4; the loop discards fields 5 to 21, so the next read gets
  // field 22, the start time.
  for (int i = 5; i < 22 && rest >> field; ++i) {
  }
  if (!(rest >> p.start)) return std::nullopt;
  return p;
}

// The link cannot be read for kernel threads or, without the rights, for other users' processes;
// they give nothing.
std::optional<fs::path> proc_exe(pid_t pid) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
  if (ec) return std::nullopt;
  return exe;
}

std::vector<pid_t> all_pids() {
  std::vector<pid_t> pids;
  std::error_code ec;
  fs::directory_iterator it("/proc", ec);
  if (ec) return pids;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    pids.push_back(static_cast<pid_t>(std::strtol(name.c_str(), nullptr, 10)));
  }
  return pids;
}

// The slash test makes the match end at a folder boundary: "/opt/bin" contains "/opt/bin/x" but
// not "/opt/bin2/x". An empty folder, which is what "/" normalizes to, matches nothing.
bool inside(const std::string& path, const std::string& folder) {
  return !folder.empty() && path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 &&
         path[folder.size()] == '/';
}

// A zombie counts as ended, since its entry stays until the parent collects it. A different start
// time means the number now belongs to another process.
bool process_ended(pid_t pid, unsigned long long start) {
  auto info = read_proc_stat(pid);
  return !info || info->start != start || info->state == 'Z' || info->state == 'X';
}

}  // namespace

std::string normalize_path_text(const fs::path& p) {
  std::string s = fcs_text::lossy_utf8(p.native());
  for (char& c : s) {
    if (c == '\\') c = '/';
  }
  while (!s.empty() && s.back() == '/') s.pop_back();
  return s;
}

std::vector<EngineProcessEntry> list_engine_processes() {
  std::vector<pid_t> pids = all_pids();
  std::set<pid_t> listed(pids.begin(), pids.end());
  std::vector<EngineProcessEntry> out;
  for (pid_t pid : pids) {
    auto exe = proc_exe(pid);
    if (!exe || exe->filename() != "llama-server") continue;
    auto info = read_proc_stat(pid);
    if (!info) continue;
    // Whether the parent lives is judged by the list of numbers taken at the start, so it can be
    // out of date; kill_engines_in_dir checks it again.
    out.push_back({pid, info->ppid, *exe, listed.count(info->ppid) > 0});
  }
  return out;
}

std::size_t kill_engines_in_dir(const fs::path& dir) {
  std::vector<std::string> folders{normalize_path_text(dir)};
  std::error_code ec;
  fs::path canon = fs::canonical(dir, ec);
  // /proc shows the resolved program path, so a folder reached through a symbolic link matches
  // only in its canonical form.
  if (!ec && normalize_path_text(canon) != folders[0]) folders.push_back(normalize_path_text(canon));
  const pid_t self = getpid();
  std::size_t signalled = 0;
  for (const auto& e : list_engine_processes()) {
    std::string exe = normalize_path_text(e.exe);
    bool matched = false;
    for (const auto& f : folders) matched = matched || inside(exe, f);
    if (!matched || e.ppid == self) continue;
    // Only orphans: an engine whose parent lives belongs to someone (another
    // instance of the application, a terminal) and is left alone.
    if (e.ppid != 1 && e.parent_listed) continue;
    auto info = read_proc_stat(e.pid);
    if (!info) continue;
    // A process handle first, then the checks again, so the signal cannot
    // reach a process that took over the number meanwhile.
    int pfd = static_cast<int>(syscall(SYS_pidfd_open, e.pid, 0));
    auto exe2 = proc_exe(e.pid);
    auto info2 = read_proc_stat(e.pid);
    bool same = exe2 && *exe2 == e.exe && info2 && info2->start == info->start && info2->ppid != self &&
                (info2->ppid == 1 || !fs::exists("/proc/" + std::to_string(info2->ppid)));
    if (!same) {
      if (pfd >= 0) ::close(pfd);
      continue;
    }
    // Without a handle, as on kernels lacking pidfd_open, the signal goes to the plain number.
    int r =
        pfd >= 0 ? static_cast<int>(syscall(SYS_pidfd_send_signal, pfd, SIGKILL, nullptr, 0)) : kill(e.pid, SIGKILL);
    if (pfd >= 0) ::close(pfd);
    if (r != 0) continue;
    ++signalled;
    // Waits up to 50 times 100 ms, about 5 seconds per engine. The count includes an engine that
    // has not ended by then.
    for (int i = 0; i < 50 && !process_ended(e.pid, info->start); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  return signalled;
}

}  // namespace qv
