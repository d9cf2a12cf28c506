// quarivent-fake-provider [--key KEY] [SCRIPT.json]: the scripted model
// service for the page tests. Prints "PORT" on its first line, then serves
// until SIGTERM or SIGINT. The script can be replaced at any time through
// POST /__fake/script; GET /__fake/requests gives what it received.
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/fake_provider.hpp"

int main(int argc, char** argv) {
  std::string key = "sk-fake-key";
  std::string script_path;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--key") == 0 && i + 1 < argc) {
      key = argv[++i];
    } else {
      script_path = argv[i];
    }
  }
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);  // before the server's threads start

  qv::test::FakeProvider fake(key);
  if (!script_path.empty()) {
    std::ifstream in(script_path);
    std::stringstream text;
    text << in.rdbuf();
    try {
      qv::Json script = qv::parse_json(text.str());
      if (!script.contains("api_key")) script["api_key"] = key;
      fake.load_script(script);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "could not read the script %s: %s\n", script_path.c_str(), e.what());
      return 2;
    }
  }
  std::printf("%d\n", fake.port());
  std::fflush(stdout);
  int sig = 0;
  sigwait(&set, &sig);
  fake.stop();
  return 0;
}
