// The window's host operations: window control, native dialogs, links and restart.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/lifecycle/lifecycle.hpp"
#include "app/shell/window_shell.hpp"

namespace qv::shell::window_detail {

// Answers what the page asks of its native window and sends events back to it. host_operation
// matches the operation name, acts on the GTK window at once or hands over to a dialog method, and
// reports through the done callback. The dialog methods return while their dialog is still open,
// so the callback waits in a heap record that the response handler frees. str and flag replace
// missing or mistyped arguments with defaults. An event is copied and posted with a weak
// reference, so one that comes up after the shell is gone is dropped.
void PageEvents::emit(std::string_view event, const Json& payload) {
  std::string name(event);
  Json p = payload;
  std::weak_ptr<Shell> weak = shell_;
  post_to_main([weak, name, p] {
    if (auto s = weak.lock()) s->emit_to_page(name, p);
  });
}

CallResult ok(Json v) {
  CallResult r;
  r.ok = true;
  r.value = std::move(v);
  return r;
}

CallResult fail(std::string m) {
  CallResult r;
  r.error = std::move(m);
  return r;
}

namespace {

// Gives the fallback when j is no object, the key is absent or the value is not a string, so
// {"title": 5} still yields the default title. An empty string that is present is returned as it
// is.
std::string str(const Json& j, const char* key, std::string fallback = {}) {
  if (j.is_object()) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) return it->get<std::string>();
  }
  return fallback;
}

// Only a JSON true counts: 1, "true" and a missing key all give false.
bool flag(const Json& j, const char* key) {
  if (!j.is_object()) return false;
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

Json size_json(int w, int h) { return Json{{"width", w}, {"height", h}}; }

}  // namespace

// Returns as soon as the chooser is shown; done runs later, from the response handler. The answer
// is null when the user cancels, an array of paths when several may be chosen (even if one was),
// and otherwise a single path.
void Shell::file_dialog(const Json& args, bool save, std::function<void(CallResult)> done) {
  // The dialog settings sit one level down, under "options"; without them an empty object lets
  // every default below apply.
  Json o = args.is_object() && args.contains("options") ? args["options"] : Json::object();
  bool directory = flag(o, "directory");
  bool multiple = flag(o, "multiple");
  std::string title = str(o, "title", save ? "Save" : (directory ? "Choose a folder" : "Open"));
  // Save wins over directory when both are asked for, here as in the title above.
  GtkFileChooserAction action = save        ? GTK_FILE_CHOOSER_ACTION_SAVE
                                : directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                            : GTK_FILE_CHOOSER_ACTION_OPEN;
  GtkFileChooserNative* chooser =
      gtk_file_chooser_native_new(title.c_str(), GTK_WINDOW(window), action, save ? "_Save" : "_Open", "_Cancel");
  GtkFileChooser* fc = GTK_FILE_CHOOSER(chooser);
  gtk_file_chooser_set_select_multiple(fc, multiple && !save);
  if (save) gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);
  if (o.contains("filters") && o["filters"].is_array()) {
    for (const auto& f : o["filters"]) {
      // A new filter has a floating reference, which the chooser takes over when the filter is
      // added, so it is not released here.
      GtkFileFilter* filter = gtk_file_filter_new();
      gtk_file_filter_set_name(filter, str(f, "name", "Files").c_str());
      if (f.contains("extensions") && f["extensions"].is_array()) {
        for (const auto& e : f["extensions"]) {
          // Extensions come without a dot: "csv" becomes the pattern "*.csv".
          if (e.is_string()) gtk_file_filter_add_pattern(filter, ("*." + e.get<std::string>()).c_str());
        }
      }
      gtk_file_chooser_add_filter(fc, filter);
    }
  }
  std::string def = str(o, "defaultPath");
  if (!def.empty()) {
    std::filesystem::path p(def);
    std::error_code ec;
    // An existing folder is opened itself. For any other path the parent folder is opened and the
    // last part is used as a name: "/data/run/a.csv" opens "/data/run" and proposes "a.csv" when
    // saving, or selects that file when opening, if it exists. The error_code forms keep a failed
    // lookup from throwing.
    if (std::filesystem::is_directory(p, ec)) {
      gtk_file_chooser_set_current_folder(fc, p.c_str());
    } else {
      if (p.has_parent_path()) gtk_file_chooser_set_current_folder(fc, p.parent_path().c_str());
      if (save)
        gtk_file_chooser_set_current_name(fc, p.filename().c_str());
      else if (std::filesystem::exists(p, ec))
        gtk_file_chooser_set_filename(fc, p.c_str());
    }
  }
  struct Ctx {
    std::function<void(CallResult)> done;
    bool multiple;
  };
  // This record must outlive the method. Its multiple is already false for a save, so a save
  // answers with one path.
  auto* ctx = new Ctx{std::move(done), multiple && !save};
  g_signal_connect(chooser, "response", G_CALLBACK(+[](GtkNativeDialog* d, gint response, gpointer data) {
                     // Takes ownership back from the signal, which frees the record on every way
                     // out of the handler.
                     std::unique_ptr<Ctx> c(static_cast<Ctx*>(data));
                     Json result = nullptr;
                     if (response == GTK_RESPONSE_ACCEPT) {
                       GSList* files = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(d));
                       Json list = Json::array();
                       for (GSList* f = files; f; f = f->next) {
                         list.push_back(static_cast<char*>(f->data));
                       }
                       // The paths were copied into the JSON list above, so both the GLib list and
                       // its strings can go.
                       g_slist_free_full(files, g_free);
                       if (c->multiple)
                         result = list;
                       else if (!list.empty())
                         result = list[0];
                     }
                     // A native chooser belongs to whoever created it, not to its parent window,
                     // so the reference from gtk_file_chooser_native_new is dropped here.
                     g_object_unref(d);
                     c->done(ok(result));
                   }),
                   ctx);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

// Serves "message", "ask" and "confirm". The last two answer with a boolean, "message" with the
// label of the pressed button. Unlike file_dialog, it reads its settings from args directly.
void Shell::message_dialog(std::string_view op, const Json& args, std::function<void(CallResult)> done) {
  std::string kind = str(args, "kind", "info");
  // A kind of "warning" or "error" decides the icon for every operation; otherwise "message" shows
  // the information icon and the two questions show the question icon.
  GtkMessageType type = kind == "warning" ? GTK_MESSAGE_WARNING
                        : kind == "error" ? GTK_MESSAGE_ERROR
                        : op == "message" ? GTK_MESSAGE_INFO
                                          : GTK_MESSAGE_QUESTION;
  std::string title = str(args, "title", config.product_name);
  // The text goes in through "%s", so a message such as "50% gated" is shown as written and not
  // read as a format.
  GtkWidget* d = gtk_message_dialog_new(GTK_WINDOW(window),
                                        static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                        type, GTK_BUTTONS_NONE, "%s", str(args, "message").c_str());
  gtk_window_set_title(GTK_WINDOW(d), title.c_str());
  std::vector<std::string> labels;
  bool question = op != "message";
  if (question) {
    // The order matters: the cancel label gets response 0 and the accepting one response 1, which
    // the handler tests for.
    labels = {str(args, "cancelLabel", op == "ask" ? "No" : "Cancel"),
              str(args, "okLabel", op == "ask" ? "Yes" : "OK")};
  } else if (args.contains("buttons") && args["buttons"].is_array()) {
    for (const auto& b : args["buttons"]) {
      if (b.is_string() && labels.size() < 3) labels.push_back(b.get<std::string>());
    }
  }
  // Covers a missing or empty button list, and keeps labels.size() - 1 below from wrapping around.
  if (labels.empty()) labels.push_back("OK");
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // The response id is the label's index. GTK's own responses, such as the one for closing the
    // dialog, are negative and so never match a button.
    gtk_dialog_add_button(GTK_DIALOG(d), labels[i].c_str(), static_cast<gint>(i));
  }
  gtk_dialog_set_default_response(GTK_DIALOG(d), static_cast<gint>(labels.size() - 1));
  struct Ctx {
    std::function<void(CallResult)> done;
    std::vector<std::string> labels;
    bool question;
  };
  auto* ctx = new Ctx{std::move(done), labels, question};
  g_signal_connect(d, "response", G_CALLBACK(+[](GtkDialog* dlg, gint response, gpointer data) {
                     std::unique_ptr<Ctx> c(static_cast<Ctx*>(data));
                     gtk_widget_destroy(GTK_WIDGET(dlg));
                     if (c->question) {
                       // Closing the dialog gives a negative response, so it answers false like
                       // the cancel button.
                       c->done(ok(response == 1));
                       return;
                     }
                     // Closing the dialog counts as its last (default) button.
                     std::size_t i = response >= 0 && static_cast<std::size_t>(response) < c->labels.size()
                                         ? static_cast<std::size_t>(response)
                                         : c->labels.size() - 1;
                     c->done(ok(c->labels[i]));
                   }),
                   ctx);
  gtk_widget_show_all(d);
}

// Returns true when the operation is known; done has then been called or will be once a dialog
// closes. Each branch that moves done away returns at once, because answer refers to the same
// callback.
bool Shell::host_operation(std::string_view op, const Json& args, std::function<void(CallResult)> done) {
  GtkWindow* w = GTK_WINDOW(window);
  auto answer = [&](Json v) {
    done(ok(std::move(v)));
    return true;
  };
  if (op == "dialog|open") {
    file_dialog(args, false, std::move(done));
    return true;
  }
  if (op == "dialog|save") {
    file_dialog(args, true, std::move(done));
    return true;
  }
  if (op == "dialog|list_directory") {
    // The window has native choosers; the page's folder listing is the bridge's alone.
    done(fail("Folder listing is only offered on the loopback bridge"));
    return true;
  }
  if (op == "dialog|message" || op == "dialog|ask" || op == "dialog|confirm") {
    // Cuts off "dialog|", which is 7 characters long: "dialog|ask" becomes "ask".
    message_dialog(op.substr(7), args, std::move(done));
    return true;
  }
  if (op == "window|set_title") {
    gtk_window_set_title(w, str(args, "value").c_str());
    return answer(nullptr);
  }
  // GTK gives a null pointer when no title was set, and the page then gets an empty string.
  if (op == "window|title") return answer(gtk_window_get_title(w) ? gtk_window_get_title(w) : "");
  if (op == "window|destroy") {
    // Set before the call because destroying a widget runs its signal handlers at once, and they
    // must already see the flag.
    destroying = true;
    gtk_widget_destroy(window);
    return answer(nullptr);
  }
  if (op == "window|close") {
    // Closes nothing itself: the page receives the same event name as kCloseEvent and the window
    // stays open meanwhile.
    emit_to_page(kCloseEvent, nullptr);
    return answer(nullptr);
  }
  if (op == "window|inner_size" || op == "window|outer_size") {
    int width = 0, height = 0;
    gtk_window_get_size(w, &width, &height);
    // GTK counts in logical pixels and the page is given device pixels: 1200 by 800 at scale 2 is
    // answered as 2400 by 1600.
    int scale = gtk_widget_get_scale_factor(window);
    return answer(size_json(width * scale, height * scale));
  }
  if (op == "window|inner_position" || op == "window|outer_position") {
    int x = 0, y = 0;
    gtk_window_get_position(w, &x, &y);
    return answer(Json{{"x", x}, {"y", y}});
  }
  if (op == "window|scale_factor") return answer(gtk_widget_get_scale_factor(window));
  // In this and the similar lines below, the comma runs the GTK call first and then returns what
  // answer gives.
  if (op == "window|maximize") return gtk_window_maximize(w), answer(nullptr);
  if (op == "window|unmaximize") return gtk_window_unmaximize(w), answer(nullptr);
  if (op == "window|internal_toggle_maximize") {
    if (gtk_window_is_maximized(w))
      gtk_window_unmaximize(w);
    else
      gtk_window_maximize(w);
    return answer(nullptr);
  }
  if (op == "window|minimize") return gtk_window_iconify(w), answer(nullptr);
  if (op == "window|unminimize") return gtk_window_deiconify(w), answer(nullptr);
  if (op == "window|show") return gtk_widget_show(window), answer(nullptr);
  if (op == "window|hide") return gtk_widget_hide(window), answer(nullptr);
  if (op == "window|set_focus") return gtk_window_present(w), answer(nullptr);
  if (op == "window|is_maximized") return answer(static_cast<bool>(gtk_window_is_maximized(w)));
  if (op == "window|is_focused") return answer(static_cast<bool>(gtk_window_is_active(w)));
  if (op == "window|is_visible") return answer(static_cast<bool>(gtk_widget_is_visible(window)));
  if (op == "window|is_resizable") return answer(static_cast<bool>(gtk_window_get_resizable(w)));
  if (op == "window|is_decorated") return answer(static_cast<bool>(gtk_window_get_decorated(w)));
  if (op == "window|set_fullscreen") {
    if (flag(args, "value"))
      gtk_window_fullscreen(w);
    else
      gtk_window_unfullscreen(w);
    return answer(nullptr);
  }
  if (op == "window|current_monitor" || op == "window|primary_monitor") {
    GdkDisplay* dpy = gtk_widget_get_display(window);
    GdkMonitor* m = op == "window|primary_monitor"
                        ? gdk_display_get_primary_monitor(dpy)
                        : gdk_display_get_monitor_at_window(dpy, gtk_widget_get_window(window));
    // A display may have no primary monitor; the page then gets null, not an error.
    if (!m) return answer(nullptr);
    GdkRectangle g;
    gdk_monitor_get_geometry(m, &g);
    int s = gdk_monitor_get_scale_factor(m);
    // The geometry is in logical pixels too, so 1920 by 1080 at scale 2 is reported as 3840 by
    // 2160.
    return answer(Json{{"name", gdk_monitor_get_model(m) ? gdk_monitor_get_model(m) : ""},
                       {"position", Json{{"x", g.x * s}, {"y", g.y * s}}},
                       {"size", size_json(g.width * s, g.height * s)},
                       {"scaleFactor", s}});
  }
  if (op == "webview|internal_toggle_devtools") {
    WebKitWebInspector* insp = webkit_web_view_get_inspector(view);
    webkit_web_inspector_show(insp);
    return answer(nullptr);
  }
  if (op == "shell|open") {
    std::string url = str(args, "path");
    GError* err = nullptr;
    if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &err)) {
      // The message is copied out before the error that holds it is freed.
      std::string m = err ? err->message : "no handler";
      if (err) g_error_free(err);
      done(fail("Could not open " + url + ": " + m));
      return true;
    }
    return answer(nullptr);
  }
  if (op == "process|restart") {
    stop_engine_on_exit();
    std::fflush(stdout);
    // On success execv does not return: the new image replaces the process without running
    // destructors or exit handlers or flushing stdio, so both steps above have to come first.
    // "/proc/self/exe" names the running program whatever path it was started by. The lines below
    // run only on failure.
    execv("/proc/self/exe", options.argv);
    done(fail(std::string("Could not restart: ") + g_strerror(errno)));
    return true;
  }
  // An unknown operation leaves done uncalled, and false tells the caller so.
  return false;
}

}  // namespace qv::shell::window_detail
