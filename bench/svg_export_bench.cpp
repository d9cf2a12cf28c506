// Figure conversion: an 800 by 600 pt plot figure (grid, axes, labels, a few
// thousand marks) to PNG at the export resolutions and to PDF; the same
// figure drawn 8,000 and 20,000 px square (the largest exports, in bands);
// and one figure request's round trip over the bridge.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "app/copilot/figures/figure_bridge.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/export/svg_export.hpp"
#include "tests/support/test_env.hpp"

namespace {

std::string figure() {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
      "width=\"800pt\" height=\"600pt\" viewBox=\"0 0 800 600\" "
      "font-family=\"Arial, Helvetica, 'Liberation Sans', 'DejaVu Sans', sans-serif\">"
      "<rect id=\"background\" width=\"800\" height=\"600\" fill=\"#ffffff\"/>";
  for (int i = 0; i < 10; ++i) {
    s += "<path d=\"M" + std::to_string(60 + i * 72) + " 20V550\" stroke=\"#d0d0d0\"/>";
    s += "<text x=\"" + std::to_string(60 + i * 72) + "\" y=\"570\" font-size=\"11\" text-anchor=\"middle\">" +
         std::to_string(i * 25000) + "</text>";
  }
  for (int i = 0; i < 4000; ++i) {
    const int x = 60 + (i * 7919) % 720, y = 20 + (i * 104729) % 530;
    s += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
         "\" width=\"2\" height=\"2\" fill=\"#1565c0\" fill-opacity=\"0.5\"/>";
  }
  return s + "<text x=\"400\" y=\"595\" font-size=\"12\" text-anchor=\"middle\">FSC-A</text></svg>";
}

void BM_SvgToPng(benchmark::State& state) {
  qv::test::TempDir dir;
  const std::string svg = figure();
  const std::string out = (dir / "f.png").string();
  for (auto _ : state) qv::svg_to_png_file(svg, out, static_cast<float>(state.range(0)));
  const auto px = qv::export_pixel_size({800 * 4.0 / 3, 600 * 4.0 / 3}, static_cast<float>(state.range(0)));
  state.counters["pixels"] = static_cast<double>(px.width) * px.height;
}
BENCHMARK(BM_SvgToPng)->Arg(72)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_SvgToPdf(benchmark::State& state) {
  qv::test::TempDir dir;
  const std::string svg = figure();
  const std::string out = (dir / "f.pdf").string();
  for (auto _ : state) qv::svg_to_pdf_file(svg, out);
}
BENCHMARK(BM_SvgToPdf)->Unit(benchmark::kMillisecond);

double peak_rss_mb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The figure stretched to a square of `side` pixels at 96 DPI (its viewBox
// kept, its size in points set to side × 0.75).
void BM_SvgToPngLarge(benchmark::State& state) {
  qv::test::TempDir dir;
  std::string square = figure();
  const std::string out = (dir / "f.png").string();
  const std::string pt = std::to_string(state.range(0) * 3 / 4) + "pt";
  square.replace(square.find("width=\"800pt\""), 13, "width=\"" + pt + "\"");
  square.replace(square.find("height=\"600pt\""), 14, "height=\"" + pt + "\" preserveAspectRatio=\"none\"");
  for (auto _ : state) qv::svg_to_png_file(square, out, 96.0f);
  state.counters["pixels"] = static_cast<double>(state.range(0)) * static_cast<double>(state.range(0));
  state.counters["peak_rss_mb"] = peak_rss_mb();
}
BENCHMARK(BM_SvgToPngLarge)->Arg(8000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// A page stand-in that answers every request from its own thread.
class AnsweringPage : public qv::EventSink {
 public:
  AnsweringPage() : worker_([this] { loop(); }) {}
  ~AnsweringPage() override {
    {
      std::lock_guard<std::mutex> g(m_);
      done_ = true;
    }
    cv_.notify_all();
    worker_.join();
  }
  void emit(std::string_view, const qv::Json& payload) override {
    {
      std::lock_guard<std::mutex> g(m_);
      ids_.push_back(payload["request_id"].get<std::string>());
    }
    cv_.notify_all();
  }

 private:
  void loop() {
    std::unique_lock<std::mutex> l(m_);
    for (;;) {
      cv_.wait(l, [&] { return done_ || !ids_.empty(); });
      if (done_) return;
      std::string id = std::move(ids_.front());
      ids_.pop_front();
      l.unlock();
      qv::ai::deliver_figure_reply(id, qv::Json{{"ok", true}});
      l.lock();
    }
  }
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::string> ids_;
  bool done_ = false;
  std::thread worker_;
};

void BM_FigureBridgeRoundTrip(benchmark::State& state) {
  AnsweringPage page;
  const qv::Json payload{{"measure", "parameter"}, {"groups", qv::Json::array()}};
  for (auto _ : state) {
    auto answer = qv::ai::request_figure(&page, "build", payload, std::chrono::seconds(5));
    if (!std::holds_alternative<qv::Json>(answer)) state.SkipWithError("no answer");
  }
}
BENCHMARK(BM_FigureBridgeRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
