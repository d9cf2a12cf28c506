// px9_eval: runs the application's own PX-9 prediction on FCS files and
// scores its population calls against per-event truth (simulated files) or
// hand-drawn reference gates (real files). Prints a table; --json writes the
// same figures. Developers run it by hand; tests never do.
//
//   px9_eval [--json OUT.json] [--reference GATES.json] FILE_OR_FOLDER...
//   px9_eval --channels OUT.json --data DATA_DIR FILE_OR_FOLDER...
//
// A folder stands for its *.fcs files in name order. The second form runs no
// prediction: it writes what the application reads for each channel, keyed by
// the path relative to DATA_DIR. README.md gives the command that remakes
// the real files' record evaluate.py reads (its "command" field holds it too).
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/model/gating_model.hpp"
#include "app/model/px9_answered.hpp"
#include "app/model/px9_stores.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/export/export_files.hpp"
#include "app/session/file_cache.hpp"
#include "core/json.hpp"
#include "core/model/bundle.hpp"
#include "core/model/preprocess.hpp"
#include "tools/px9_eval/channel_identities.hpp"
#include "tools/px9_eval/scoring.hpp"
#include "tools/px9_eval/truth_labels.hpp"

namespace fs = std::filesystem;
using namespace qv;
using namespace qv::px9eval;

namespace {

// score_file compares this with the start of the CommandError text. The wording has to match the
// start of the run's refusal message: if the two drift apart, refused files are counted as failed
// and the exit code becomes 1.
constexpr std::string_view kDeclined = "The model declined to read this file";

// An empty string means the option was not given, and main tests the fields with empty() to choose
// between the two forms. `files` holds the arguments after folders have been expanded.
struct Options {
  std::string json_out;
  std::string reference;
  std::string channels_out;
  std::string data_dir;
  std::vector<std::string> files;
};

// Returns the exit code so that main can leave with `return usage(...)`. A wrong command line
// gives 2, which keeps it apart from the 1 of a run that failed.
int usage(const std::string& problem) {
  std::cerr << "px9_eval: " << problem
            << "\nusage: px9_eval [--json OUT.json] [--reference GATES.json] FILE_OR_FOLDER...\n"
               "       px9_eval --channels OUT.json --data DATA_DIR FILE_OR_FOLDER...\n";
  return 2;
}

// Only the folder itself is listed, not its subfolders. Anything that is not a folder passes
// through untouched, even a path that does not exist, so the error shows up later against that
// file.
std::vector<std::string> expand(const std::string& arg) {
  std::error_code ec;
  if (!fs::is_directory(arg, ec)) return {arg};
  std::vector<std::string> out;
  // With the error_code form, a folder that cannot be opened gives an empty loop instead of an
  // exception. It then adds no files, and main complains only if no other argument supplied one.
  for (const auto& e : fs::directory_iterator(arg, ec)) {
    std::string ext = e.path().extension().string();
    // The lower-casing lets "X.FCS" match as well. The lambda takes unsigned char because
    // std::tolower is undefined for negative char values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".fcs" && e.is_regular_file(ec)) out.push_back(e.path().string());
  }
  // Directory iteration has no defined order; sorting keeps the printed output and the JSON record
  // in the same order from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

// The labels the file is scored against, or none (the file is still run).
std::optional<LabelMasks> labels_for(const std::string& path, const std::vector<std::string>& populations,
                                     const ReferenceGates& reference, std::string& source) {
  // A truth file beside the FCS file wins over a reference gate for the same path. `source` is set
  // before the labels are read, so it names the kind of labels even when reading them throws.
  if (auto truth = truth_path_for(path)) {
    source = "truth";
    return read_truth_csv(read_regular_text_file(truth->string()), populations);
  }
  if (const auto* gates = reference_gates_for(reference, path)) {
    source = "reference";
    return reference_masks(*get_or_load_fcs_file(path), *gates);
  }
  return std::nullopt;
}

// Standard exceptions do not leave this function: each one ends as a status and message in the
// returned score, so one bad file does not stop the loop in main. Labels are read before the
// prediction, so a malformed label file fails without a run.
FileScore score_file(const std::string& path, const std::vector<std::string>& populations,
                     const ReferenceGates& reference) {
  FileScore f;
  f.path = path;
  try {
    std::optional<LabelMasks> labels = labels_for(path, populations, reference, f.truth_source);
    ai::Px9Report report;
    // The inner try covers the run alone, because only a CommandError raised there can mean that
    // the model declined. Errors from labels or counting go to the outer catch and are always
    // Failed.
    try {
      report = ai::run_px9_prediction(path, populations);
    } catch (const CommandError& e) {
      const std::string text = e.what();
      f.status = text.starts_with(kDeclined) ? FileStatus::Declined : FileStatus::Failed;
      f.message = text;
      return f;
    }
    f.events = report.n_cells;
    f.verdict = report.verdict;
    f.distribution_status = report.distribution_status;
    f.novel_fraction = report.novel_fraction;
    f.markers_read = report.markers_read;
    // The report's figures are already copied, so a file without labels still returns as Scored.
    // It has no populations to pool, but it counts towards the scored files and the novel
    // fraction.
    if (!labels) return f;
    // The run leaves its per-event calls, one entry per reported population
    // in report order, as the material of the chain refit.
    const ai::RefitSlot slot = *ai::chain_refit_slot().lock();
    // The loop below pairs slot and report entries by index alone. The slot is shared state that
    // could be empty or hold another file's run, so path and population count must both agree
    // before any index is used.
    if (!slot || slot->path != path || slot->populations.size() != report.populations.size())
      throw std::runtime_error("the run left no per-event calls for this file");
    for (std::size_t i = 0; i < report.populations.size(); ++i) {
      const std::string& pop = report.populations[i].population;
      auto it = labels->find(pop);
      // A population that was reported but has no labels is passed over; it appears neither in the
      // scores nor among the unanswered.
      if (it == labels->end()) continue;
      // count_agreement throws when the calls and the labels differ in length, which turns the
      // whole file into Failed.
      f.populations[pop] = count_agreement(slot->populations[i].members, it->second);
      PopulationChecks& c = f.checks[pop];
      c.event_count = report.populations[i].event_count;
      c.mean_probability = report.populations[i].mean_probability;
      // `has_gate` stays false when no suggested gate names this population. Should several name
      // it, the last in the list sets the figures.
      for (const Px9SuggestedGate& g : report.suggested_gates) {
        if (g.population != pop) continue;
        c.has_gate = true;
        c.gate_usable = g.usable;
        c.gate_captured = g.captured_fraction;
        c.gate_contamination = g.contamination_fraction;
      }
      // This only records why the report withholds a figure. The counts stored above stay in
      // `populations` and are pooled like any others.
      if (const auto why = ai::px9_not_answered(report, report.populations[i]))
        f.not_answered[pop] = why->kind == ai::Px9NotAnsweredKind::Abstained ? "abstain"
                              : why->kind == ai::Px9NotAnsweredKind::Blocked ? "blocked"
                                                                             : "no usable gate";
      // Removing each scored label leaves exactly the unanswered ones in the map when the loop
      // ends. The mask behind `it` is gone after this, so it has to be counted first.
      labels->erase(it);
    }
    for (const auto& [pop, mask] : *labels) f.unanswered.push_back(pop);
  } catch (const std::exception& e) {
    // The failure may come after some populations were counted. Clearing them keeps a failed file
    // from carrying partial scores.
    f.status = FileStatus::Failed;
    f.message = e.what();
    f.populations.clear();
  }
  return f;
}

// A ratio without a denominator prints as "-", so it can't be mistaken for a real 0.0000.
std::string ratio(const std::optional<double>& v) {
  if (!v) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", *v);
  return buf;
}

// The command line as a shell would take it back, for the record's header.
std::string command_text(int argc, char** argv) {
  std::string out;
  for (int i = 0; i < argc; ++i) {
    std::string a = argv[i];
    if (a.find_first_of(" \t'\"\\$`") != std::string::npos) {
      std::string q = "'";
      // Nothing is special inside single quotes except the quote itself, so each one closes the
      // string, adds an escaped quote and opens it again: it's ok becomes 'it'\''s ok'.
      for (char c : a) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
      a = q + "'";
    }
    out += (i ? " " : "") + a;
  }
  return out;
}

// All or nothing: the record is written only after every file has been read, and the first file
// that fails ends the run with 1. An existing record is therefore not replaced by a partial one.
int write_channel_identities(const Options& opt, const std::string& command) {
  std::vector<FileIdentities> files;
  for (const std::string& path : opt.files) {
    try {
      // Members of a braced list are evaluated left to right, so a file outside the data folder
      // throws on its key before it is loaded.
      FileIdentities f{data_relative_key(path, opt.data_dir), channel_identities(*get_or_load_fcs_file(path))};
      // The identities are held by value in `f`, so the loaded file is no longer needed and its
      // events don't pile up across a long list.
      evict_fcs_file(path);
      std::printf("%s: %zu channels\n", f.key.c_str(), f.channels.size());
      files.push_back(std::move(f));
    } catch (const std::exception& e) {
      std::cerr << "px9_eval: " << path << ": " << e.what() << "\n";
      return 1;
    }
  }
  try {
    write_output_file(fs::absolute(opt.channels_out).string(), channel_identities_text(command, files));
  } catch (const std::exception& e) {
    std::cerr << "px9_eval: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

// Null keeps "no ratio exists" distinct from a ratio of zero for whoever reads the JSON.
Json optional_number(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }

// Used both for one file's populations and for the pooled ones, so the two have the same fields.
// The true negatives appear here but not in the printed table.
Json agreement_json(const Agreement& a) {
  Json j = Json::object();
  j["tp"] = a.tp;
  j["fp"] = a.fp;
  j["fn"] = a.fn;
  j["tn"] = a.tn;
  j["precision"] = optional_number(a.precision());
  j["recall"] = optional_number(a.recall());
  j["f1"] = optional_number(a.f1());
  return j;
}

// The column widths must match those of the header line that main prints for the pooled table. The
// casts are there because std::uint64_t need not be unsigned long long, which %llu expects.
void print_row(const std::string& name, std::size_t files, const Agreement& a) {
  std::printf("%-14s %5zu %10llu %10llu %10llu %9s %9s %9s\n", name.c_str(), files,
              static_cast<unsigned long long>(a.tp), static_cast<unsigned long long>(a.fp),
              static_cast<unsigned long long>(a.fn), ratio(a.precision()).c_str(), ratio(a.recall()).c_str(),
              ratio(a.f1()).c_str());
}

}  // namespace

// Checks run from cheap to costly: arguments, output folder, bundle and reference gates all come
// before the first prediction. The exit code is 2 for a wrong command line, 1 when a file or the
// output fails, and 0 otherwise, even if files were declined.
int main(int argc, char** argv) {
  Options opt;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Pointing at the field to fill lets all four options share the one branch that fetches the
    // value. A repeated option keeps its last value.
    std::string* value = a == "--json"        ? &opt.json_out
                         : a == "--reference" ? &opt.reference
                         : a == "--channels"  ? &opt.channels_out
                         : a == "--data"      ? &opt.data_dir
                                              : nullptr;
    if (value) {
      if (i + 1 >= argc) return usage(a + " needs a path");
      *value = argv[++i];
    } else if (a.starts_with("--")) {
      return usage("unknown option " + a);
    } else {
      // Files keep the order of the arguments. Duplicates are not removed, so a file given by name
      // and again through its folder is run and pooled twice.
      for (std::string& f : expand(a)) opt.files.push_back(std::move(f));
    }
  }
  if (opt.files.empty()) return usage("no FCS files given");
  // The two tests differ only when exactly one of the options was given, since each needs the
  // other.
  if (opt.channels_out.empty() != opt.data_dir.empty()) return usage("--channels and --data go together");
  // This form returns before px9_bundle() is called and before the environment is changed.
  if (!opt.channels_out.empty()) {
    if (!opt.json_out.empty() || !opt.reference.empty()) return usage("--channels runs no prediction to score");
    return write_channel_identities(opt, command_text(argc, argv));
  }

  // The output path is resolved and its folder checked before the run, so a
  // long run never ends on a path that cannot be written.
  if (!opt.json_out.empty()) {
    opt.json_out = absolute_output_path(opt.json_out);
    try {
      check_parent_directory(opt.json_out);
    } catch (const std::exception& e) {
      std::cerr << "px9_eval: " << e.what() << "\n";
      return 1;
    }
  }

  const Px9BundleLoad& bl = px9_bundle();
  if (!bl.ok()) {
    std::cerr << "px9_eval: " << bl.error << "\n";
    return 1;
  }
  const Manifest& m = bl.bundle->manifest;
  std::vector<std::string> populations;
  // This list is what the run is asked for, which truth columns are read, and the row order of the
  // pooled table.
  for (const auto& [name, spec] : m.cascade) populations.push_back(name);
  // The CD3 call every T-cell chain starts from, scored as a population of
  // its own (the card shows it as the CD3 gate above CD4+ and CD8+ T cells).
  if (m.gates.count("cd3")) populations.push_back("cd3");
  // The date is only shown and recorded. If the manifest text does not parse, it stays empty and
  // the run goes on.
  std::string created;
  try {
    created = parse_json(embedded_px9_manifest_text()).value("created", std::string());
  } catch (const std::exception&) {
  }

  ReferenceGates reference;
  if (!opt.reference.empty()) {
    try {
      reference = parse_reference_gates(read_regular_text_file(opt.reference));
    } catch (const std::exception& e) {
      std::cerr << "px9_eval: " << opt.reference << ": " << e.what() << "\n";
      return 1;
    }
  }
  // The per-event calls are read from the chain-refit material, which the
  // run keeps only with the chain switch on.
  setenv("QUARIVENT_CHAIN_GATES", "1", 1);

  std::printf("bundle: format %u, created %s, weights crc32 %s, vocabulary crc32 %s\n", m.format_version,
              created.c_str(), m.weights_crc32.c_str(), m.vocab_crc32.c_str());
  std::vector<FileScore> scores;
  for (const std::string& path : opt.files) {
    FileScore f = score_file(path, populations, reference);
    std::printf("%s: %s", fs::path(path).filename().string().c_str(), file_status_name(f.status));
    if (f.status == FileStatus::Scored) {
      std::printf(" (%s), %llu events, verdict %s, distribution %s, novel %.2f%%\n",
                  f.truth_source.empty() ? "no labels" : f.truth_source.c_str(),
                  static_cast<unsigned long long>(f.events), f.verdict.c_str(), f.distribution_status.c_str(),
                  100.0 * f.novel_fraction);
      std::string read;
      for (const std::string& t : f.markers_read) read += (read.empty() ? "" : " ") + t;
      std::printf("  read: %s\n", read.c_str());
      // Files scored against reference gates get their own rows here; those with a truth file show
      // up only in the pooled table.
      if (f.truth_source == "reference")
        for (const auto& [pop, a] : f.populations) print_row("  " + pop, 1, a);
      if (!f.not_answered.empty()) {
        std::string names;
        for (const auto& [pop, why] : f.not_answered) names += (names.empty() ? "" : ", ") + pop + " (" + why + ")";
        std::printf("  scored, but shown without figures: %s\n", names.c_str());
      }
      if (!f.unanswered.empty()) {
        std::string names;
        for (const std::string& pop : f.unanswered) names += (names.empty() ? "" : ", ") + pop;
        std::printf("  labelled but not answered: %s\n", names.c_str());
      }
    } else {
      std::printf(": %s\n", f.message.c_str());
    }
    // Both the label reading and the run can leave the file in the cache. Evicting it after each
    // score, whatever the status, keeps memory from growing with the number of files.
    evict_fcs_file(path);
    scores.push_back(std::move(f));
  }

  const auto pooled = pool_scores(scores);
  // One value for each scored file, labelled or not, so its size doubles as the scored count
  // below. The mean gives every file equal weight, unlike the pooled counts: fractions of 0.02 and
  // 0.06 give 4.00% whatever the event numbers.
  std::vector<double> novel;
  std::size_t declined = 0, failed = 0;
  for (const FileScore& f : scores) {
    if (f.status == FileStatus::Scored) novel.push_back(f.novel_fraction);
    declined += f.status == FileStatus::Declined;
    failed += f.status == FileStatus::Failed;
  }
  std::printf("\n%zu files: %zu scored, %zu declined, %zu failed\n", scores.size(), novel.size(), declined, failed);
  std::printf("%-14s %5s %10s %10s %10s %9s %9s %9s\n", "population", "files", "TP", "FP", "FN", "precision", "recall",
              "F1");
  // Walking `populations` instead of the map keeps the list's order rather than the alphabetical
  // one. A population that no file scored gets no row.
  for (const std::string& pop : populations)
    if (auto it = pooled.find(pop); it != pooled.end()) print_row(pop, it->second.files, it->second.counts);
  // Declared outside the branch because the JSON below uses them too; they mean something only
  // when `novel` is not empty.
  double mean = 0, lo = 0, hi = 0;
  if (!novel.empty()) {
    for (double v : novel) mean += v;
    mean /= static_cast<double>(novel.size());
    lo = *std::min_element(novel.begin(), novel.end());
    hi = *std::max_element(novel.begin(), novel.end());
    std::printf("novel fraction: mean %.2f%%, range %.2f%% to %.2f%%\n", 100 * mean, 100 * lo, 100 * hi);
  }

  if (!opt.json_out.empty()) {
    Json j = Json::object();
    Json bundle = Json::object();
    bundle["format_version"] = m.format_version;
    bundle["created"] = created;
    bundle["weights_crc32"] = m.weights_crc32;
    bundle["vocab_crc32"] = m.vocab_crc32;
    j["bundle"] = bundle;
    Json files = Json::array();
    for (const FileScore& f : scores) {
      Json o = Json::object();
      o["path"] = f.path;
      o["status"] = file_status_name(f.status);
      // A file that was not scored carries its message and none of the figures, so a reader has to
      // look at "status" first.
      if (f.status != FileStatus::Scored) {
        o["message"] = f.message;
      } else {
        o["labels"] = f.truth_source.empty() ? Json(nullptr) : Json(f.truth_source);
        o["events"] = f.events;
        o["verdict"] = f.verdict;
        o["distribution_status"] = f.distribution_status;
        o["novel_fraction"] = f.novel_fraction;
        o["markers_read"] = f.markers_read;
        Json pops = Json::object();
        for (const auto& [pop, a] : f.populations) pops[pop] = agreement_json(a);
        o["populations"] = pops;
        o["unanswered"] = f.unanswered;
        // Populations listed here also keep their counts under "populations"; the reason sits
        // beside the score and does not replace it.
        Json withheld = Json::object();
        for (const auto& [pop, why] : f.not_answered) withheld[pop] = why;
        o["not_answered"] = std::move(withheld);
        Json checks = Json::object();
        for (const auto& [pop, c] : f.checks) {
          Json cj = Json::object();
          cj["event_count"] = c.event_count;
          cj["mean_probability"] = c.mean_probability;
          // Null means no gate was suggested, as opposed to a gate whose figures are zero.
          if (c.has_gate) {
            cj["gate"] = Json(
                {{"usable", c.gate_usable}, {"captured", c.gate_captured}, {"contamination", c.gate_contamination}});
          } else {
            cj["gate"] = Json(nullptr);
          }
          checks[pop] = std::move(cj);
        }
        o["checks"] = std::move(checks);
      }
      files.push_back(std::move(o));
    }
    j["files"] = std::move(files);
    Json pops = Json::object();
    for (const std::string& pop : populations) {
      auto it = pooled.find(pop);
      if (it == pooled.end()) continue;
      Json p = agreement_json(it->second.counts);
      p["files"] = it->second.files;
      pops[pop] = std::move(p);
    }
    j["populations"] = std::move(pops);
    j["novel_fraction"] = novel.empty() ? Json(nullptr) : Json({{"mean", mean}, {"min", lo}, {"max", hi}});
    try {
      write_output_file(opt.json_out, dump_json(j));
    } catch (const std::exception& e) {
      std::cerr << "px9_eval: " << e.what() << "\n";
      return 1;
    }
  }
  // Only failures make the exit code non-zero; a declined file counts as a valid outcome.
  return failed ? 1 : 0;
}
