// The window's test probes: scripts run in the page once it has loaded, a
// picture of the window, and one "probe:" line on standard output.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/shell/window_shell.hpp"

namespace qv::shell::window_detail {

namespace {

// Runs a test script inside the loaded page and reports what it found. start_probe waits a moment,
// then chooses the plain probe or the one that drops a file on the page. Both run their script
// asynchronously, put its answer into a JSON report with add_page_result, and pass that to
// snapshot_and_report, which takes the picture before it prints. The file probe then also closes
// the window. Every step is a GLib callback holding a shared pointer to the shell, so the shell
// lives until the chain ends.
constexpr const char* kProbeScript = R"JS(
const api = window.__QUARIVENT_SHELL_API__;
if (!api) return JSON.stringify({ error: 'shell module not loaded', body: document.body ? document.body.innerText.slice(0, 200) : '' });
const items = [];
const events = [];
await api.listen('shell-test-event', (p) => events.push(p));
const ch = new api.Channel((i) => items.push(i));
const answer = await api.invoke('shell_test_roundtrip', { text: 'from the window', count: 3, onItem: ch });
const version = await api.app.getVersion();
let refused = null;
try { await api.process.exit(0); } catch (e) { refused = String(e); }
let missing = null;
try { await api.invoke('no_such_command'); } catch (e) { missing = String(e); }
await new Promise((r) => setTimeout(r, 300));
return JSON.stringify({ kind: api.shellKind(), answer, version, items, events, refused, missing,
  prior: window.__QUARIVENT_PRIOR_INSTALL__, language: window.__QUARIVENT_LANGUAGE_STATE__,
  origin: location.origin, title: document.title,
  links: document.querySelectorAll('link[rel=stylesheet]').length,
  sheets: [...document.styleSheets].filter((x) => x.href && x.cssRules.length > 0).length });
)JS";

// The page's answer to a probe script, or the error that stopped it.
void add_page_result(Json& report, JSCValue* v, GError* err) {
  // Takes ownership of both pointers: a value is unreferenced, and an error is freed when there is
  // no value.
  if (v) {
    char* s = jsc_value_to_string(v);
    try {
      // The scripts return JSON text. Parsing it nests the answer as an object under "page"; text
      // that does not parse is kept as a plain string, so the report still shows it.
      report["page"] = parse_json(s);
    } catch (...) {
      report["page"] = s;
    }
    g_free(s);
    g_object_unref(v);
  } else {
    report["page_error"] = err ? err->message : "unknown";
    if (err) g_error_free(err);
  }
}

// Writes a picture of the window's page beside the report, prints the
// report as one "probe:" line, then runs `after` (if any).
void snapshot_and_report(std::shared_ptr<Shell> shell, Json report, const char* file_name,
                         void (*after)(const std::shared_ptr<Shell>&)) {
  // Carries everything the snapshot callback needs, since the function has returned by the time it
  // runs.
  struct Shot {
    std::shared_ptr<Shell> shell;
    Json report;
    std::string file_name;
    void (*after)(const std::shared_ptr<Shell>&);
  };
  auto* shot = new Shot{shell, std::move(report), file_name, after};
  webkit_web_view_get_snapshot(
      shell->view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
      +[](GObject* o, GAsyncResult* r, gpointer d) {
        std::unique_ptr<Shot> p(static_cast<Shot*>(d));
        // No error is asked for: a failed snapshot gives a null surface, and the report is then
        // printed without its "screenshot" entry.
        cairo_surface_t* surf = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(o), r, nullptr);
        // options.probe_dir must be set here, as it is dereferenced without a test.
        std::filesystem::path png = std::filesystem::path(*p->shell->options.probe_dir) / p->file_name;
        if (surf) {
          cairo_surface_write_to_png(surf, png.c_str());
          cairo_surface_destroy(surf);
          p->report["screenshot"] = png.string();
        }
        std::printf("probe: %s\n", dump_json(p->report).c_str());
        // Output to a pipe is buffered in blocks, and the process may stay open long after this,
        // so without the flush a waiting test would not see the line.
        std::fflush(stdout);
        // Runs last, so closing the window cannot cost the picture or the report.
        if (p->after) p->after(p->shell);
      },
      shot);
}

// The script makes one round trip with a channel, and also tries an exit and an unknown command,
// recording the error text of each, or null if none was thrown. It waits 300 ms before answering
// so that channel items and events still on their way are counted.
void run_probe(std::shared_ptr<Shell> shell) {
  struct Ctx {
    std::shared_ptr<Shell> shell;
  };
  auto* ctx = new Ctx{shell};
  // WebKit runs the text as the body of an async function, which is why the scripts can use await
  // and return at their top level. The callback comes once the returned promise settles, and -1
  // means the text ends at its null character.
  webkit_web_view_call_async_javascript_function(
      shell->view, kProbeScript, -1, nullptr, nullptr, nullptr, nullptr,
      +[](GObject* obj, GAsyncResult* res, gpointer data) {
        std::unique_ptr<Ctx> c(static_cast<Ctx*>(data));
        GError* err = nullptr;
        JSCValue* v = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(obj), res, &err);
        Json report = Json::object();
        int w = 0, h = 0;
        // These are logical pixels, not multiplied by the scale factor as the answer to
        // "window|inner_size" is.
        gtk_window_get_size(GTK_WINDOW(c->shell->window), &w, &h);
        report["title"] = gtk_window_get_title(GTK_WINDOW(c->shell->window));
        report["width"] = w;
        report["height"] = h;
        add_page_result(report, v, err);
        // A picture of the window's page for the test log; the window is left
        // open for an outside look (xwininfo) until the test ends it.
        snapshot_and_report(c->shell, std::move(report), "window.png", nullptr);
      },
      ctx);
}

// Waits for the dropped file in the file list and reports what the page shows.
constexpr const char* kOpenProbeScript = R"JS(
const want = path;
const failures = [];
window.addEventListener('error', (e) => failures.push(String(e.message)));
window.addEventListener('unhandledrejection', (e) => failures.push(String(e.reason?.stack ?? e.reason)));
const origError = console.error;
console.error = (...a) => { failures.push(a.map(String).join(' ')); origError(...a); };
await new Promise((ok) => setTimeout(ok, 0));
const stores = () => window.__QUARIVENT_PAGE_STORES__;
const deadline = Date.now() + 30000;
const row = () => [...document.querySelectorAll('[data-testid="file-item"]')].find((e) => e.dataset.path === want);
while (!(row() && stores()?.files?.activeFile?.info) && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
const r = row();
const f = stores()?.files?.activeFile;
// The plot of the file: drawn, or failed with its message.
const view = () => document.querySelector('[data-testid="plot-view"]');
// The count shows with the reply; the picture comes once the plot's graphics are made.
const drawnPlot = () => {
  const v = view();
  if (v?.dataset.loading !== 'false') return false;
  if (v.querySelector('[data-testid="plot-error"]')) return true;
  const sc = window.__QUARIVENT_PLOTS__?.panels?.[0]?.scene?.();
  return !!(v.querySelector('[data-testid="plot-count"]') && v.querySelector('[data-testid="plot-canvas"] canvas') && sc?.events.some((e) => e.kind === 'points'));
};
while (!drawnPlot() && Date.now() < deadline + 20000) await new Promise((ok) => setTimeout(ok, 200));
await new Promise((ok) => setTimeout(ok, 300));
const v = view();
const canvas = v?.querySelector('[data-testid="plot-canvas"] canvas');
return JSON.stringify({ kind: window.__QUARIVENT_SHELL_API__?.shellKind(), listed: !!r,
  events: r?.querySelector('[data-testid="file-events"]')?.textContent.trim() ?? null,
  active: f?.path ?? null, total: f?.info?.total_events ?? null,
  parameters: f?.info?.parameter_count ?? null,
  plot: v ? { type: v.dataset.plotType, loading: v.dataset.loading, canvas: !!canvas,
              scene: (() => { const sc = window.__QUARIVENT_PLOTS__?.panels?.[0]?.scene?.(); return sc ? sc.events.map((e) => e.kind) : null; })(),
              size: canvas ? [canvas.getBoundingClientRect().width, canvas.getBoundingClientRect().height] : null,
              error: v.querySelector('[data-testid="plot-error"]')?.textContent ?? null,
              count: v.querySelector('[data-testid="plot-count"]')?.textContent.trim() ?? null } : null,
  sheets: [...document.styleSheets].map((s) => { let rules = -1; try { rules = s.cssRules.length; } catch {} return { href: s.href, rules }; }),
  failures, title: document.title });
)JS";

// Finds the button by its visible text, which must match exactly after trimming. If no such dialog
// is open, it does nothing.
constexpr const char* kDontSaveScript = R"JS(
for (const b of document.querySelectorAll('[data-testid="page-dialog"] button'))
  if (b.textContent.trim() === "Don't Save") b.click();
)JS";

// Works in two timed steps: the close request goes out now, and the answer to the page's question
// is clicked 500 ms later, when the dialog has had time to appear.
void close_without_saving(const std::shared_ptr<Shell>& shell) {
  // The close button's way out: the page is asked and closes the window.
  // The opened file is unsaved work, so the page asks first; the probe
  // answers as an analyst leaving without saving would.
  gtk_window_close(GTK_WINDOW(shell->window));
  // GLib passes a bare pointer, so a heap copy of the shared pointer keeps the shell alive through
  // the delay. The timeout fires once, and the callback frees the copy.
  auto* held = new std::shared_ptr<Shell>(shell);
  g_timeout_add_once(
      500,
      +[](gpointer d) {
        std::unique_ptr<std::shared_ptr<Shell>> sp(static_cast<std::shared_ptr<Shell>*>(d));
        webkit_web_view_evaluate_javascript((*sp)->view, kDontSaveScript, -1, nullptr, nullptr, nullptr, nullptr,
                                            nullptr);
      },
      held);
}

// Needs options.probe_open. The script waits up to 30 s for the file's row and details, and for
// the plot until 50 s after its start (30000 + 20000 ms). When time runs out it still answers,
// with "listed" false or the plot's state as it stands, so a failure shows up in the report.
void run_open_probe(std::shared_ptr<Shell> shell) {
  const std::string path = *shell->options.probe_open;
  GVariantDict args;
  g_variant_dict_init(&args, nullptr);
  // Each entry of this dictionary becomes a variable in the script, so the path arrives as `path`
  // and needs no quoting into the script text.
  g_variant_dict_insert(&args, "path", "s", path.c_str());
  struct Ctx {
    std::shared_ptr<Shell> shell;
  };
  webkit_web_view_call_async_javascript_function(
      shell->view, kOpenProbeScript, -1, g_variant_dict_end(&args), nullptr, nullptr, nullptr,
      +[](GObject* obj, GAsyncResult* res, gpointer data) {
        std::unique_ptr<Ctx> c(static_cast<Ctx*>(data));
        GError* err = nullptr;
        JSCValue* v = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(obj), res, &err);
        Json report = Json::object();
        add_page_result(report, v, err);
        // The window is closed only after the report is out, through the last argument.
        snapshot_and_report(c->shell, std::move(report), "window-open.png", close_without_saving);
      },
      new Ctx{shell});
  // As a drop from the file manager does it, once the script above listens.
  shell->emit_to_page(kDropEvent, Json{{"paths", Json::array({path})}});
}

}  // namespace

// Returns at once; the probe starts 800 ms later on the main loop. With probe_open set the file
// probe runs instead of the plain one, not after it.
void start_probe(std::shared_ptr<Shell> shell) {
  g_timeout_add_once(
      800,
      +[](gpointer d) {
        auto* sp = static_cast<std::shared_ptr<Shell>*>(d);
        if ((*sp)->options.probe_open) {
          run_open_probe(*sp);
        } else {
          run_probe(*sp);
        }
        // The probe was given its own copy of the shared pointer, so this one can go even though
        // the probe's callbacks are still to come.
        delete sp;
      },
      new std::shared_ptr<Shell>(std::move(shell)));
}

}  // namespace qv::shell::window_detail
