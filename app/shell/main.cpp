// The program's entry: builds the configuration on its own thread, gathers the
// start-up facts, and runs the window (or, with --serve, the loopback bridge).
#include <glib.h>
#include <glib-unix.h>
#include <csignal>
#include <pthread.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "app/lifecycle/lifecycle.hpp"
#include "app/session/paths.hpp"
#include "app/shell/assets.hpp"
#include "app/shell/bridge.hpp"
#include "app/shell/config.hpp"
#include "app/shell/startup.hpp"
#include "app/shell/test_commands.hpp"
#include "app/shell/window.hpp"
#include "core/log_line.hpp"

namespace {

// Must agree with the size named in the thread creation error below.
constexpr std::size_t kConfigStack = 8u * 1024u * 1024u;

// The record is one long construction; it gets a large stack of its own.
void build_config_on_own_thread() {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kConfigStack);
  struct Result {
    bool failed = false;
    std::string error;
  } result;
  pthread_t t;
  int rc = pthread_create(
      &t, &attr,
      +[](void* p) -> void* {
        auto* r = static_cast<Result*>(p);
        try {
          (void)qv::shell::app_config();
        } catch (const std::exception& e) {
          // An exception leaving a thread's start function would end the process, so the failure
          // is carried back as text and reported after the join.
          r->failed = true;
          r->error = e.what();
        }
        return nullptr;
      },
      &result);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    std::fprintf(stderr, "unable to create thread with 8MiB stack\n");
    std::exit(101);
  }
  // The thread writes to result on this stack, so it must have ended before result is read or this
  // function returns.
  pthread_join(t, nullptr);
  if (result.failed) {
    qv::log_line("the generated application configuration failed during its creation: " + result.error);
    std::exit(101);
  }
}

void usage(FILE* to) {
  std::fprintf(to,
               "usage: quarivent [--serve [--port N]]\n"
               "  (no option)  open the application window\n"
               "  --serve      serve the application to a browser on this machine only\n"
               "               (127.0.0.1); prints the address to open\n");
}

}  // namespace

int main(int argc, char** argv) {
  bool serve = false;
  unsigned port = 0;
  std::optional<std::string> probe_dir;
  std::optional<std::string> probe_open;
  bool test_commands = false;
  // An option that needs a value matches only when another argument follows, so a closing "--port"
  // falls through to the usage text and exit code 2.
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--serve") {
      serve = true;
    } else if (a == "--port" && i + 1 < argc) {
      port = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (a == "--probe" && i + 1 < argc) {
      probe_dir = argv[++i];  // tests: report on the window and quit
    } else if (a == "--probe-open" && i + 1 < argc) {
      probe_open = argv[++i];  // tests, with --probe: open a file through the page, then close
    } else if (a == "--test-commands") {
      test_commands = true;  // end-to-end tests of the transports
    } else if (a == "--help" || a == "-h") {
      usage(stdout);
      return 0;
    } else {
      usage(stderr);
      return 2;
    }
  }

  // Comes before the other uses of app_config here: the first call does the building, and the one
  // below then just returns the finished record.
  build_config_on_own_thread();
  if (test_commands) qv::shell::register_test_commands();
  const qv::shell::AppConfig& config = qv::shell::app_config();
  const auto facts = qv::shell::gather_startup_facts(qv::app_data_dir());
  const std::string script = qv::shell::init_script(facts);

  if (serve) {
    try {
      qv::shell::BridgeOptions opts;
      opts.init_script = script;
      opts.port = port;
      opts.test_mode = test_commands;
      qv::shell::Bridge bridge(qv::shell::page_assets(), config, opts);
      bridge.start();
      // The event sink comes from the bridge, so the hook runs once the bridge has started and
      // before its address is printed.
      qv::setup_hook(bridge.events());
      std::printf("Quarivent FCS is served at %s\n", bridge.url().c_str());
      std::printf("Open it in a browser on this machine; press Ctrl+C to stop.\n");
      // Output to a pipe is held in a buffer, and the loop below can run for a long time; without
      // the flush a program waiting for the address would not see it.
      std::fflush(stdout);
      // A null context means the default one, which is also where g_unix_signal_add attaches its
      // sources.
      GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
      // GLib calls this from the main loop and not inside the signal handler itself, so quitting
      // the loop here is allowed.
      g_unix_signal_add(
          SIGINT,
          +[](gpointer l) -> gboolean {
            g_main_loop_quit(static_cast<GMainLoop*>(l));
            return G_SOURCE_REMOVE;
          },
          loop);
      g_unix_signal_add(
          SIGTERM,
          +[](gpointer l) -> gboolean {
            g_main_loop_quit(static_cast<GMainLoop*>(l));
            return G_SOURCE_REMOVE;
          },
          loop);
      g_main_loop_run(loop);
      g_main_loop_unref(loop);
      // Called explicitly because _Exit below runs no destructors or exit handlers, the bridge's
      // destructor included.
      qv::stop_engine_on_exit();
      std::fflush(stdout);
      std::_Exit(0);  // runtime threads are detached; skip static teardown under them
    } catch (const std::exception& e) {
      qv::log_line(e.what());
      return 1;
    }
  }

  qv::shell::WindowOptions wopts;
  wopts.init_script = script;
  wopts.probe_dir = probe_dir;
  wopts.probe_open = probe_open;
  wopts.test_mode = test_commands;
  wopts.argv = argv;
  int rc = qv::shell::run_window(qv::shell::page_assets(), config, wopts);
  // _Exit need not write out stdio buffers, so pending output could be lost without this.
  std::fflush(stdout);
  std::_Exit(rc);
}
