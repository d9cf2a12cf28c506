// Figure conversion: an 800 by 600 pt plot figure (grid, axes, labels, a few
// thousand marks) to PNG at the export resolutions and to PDF.
#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace

BENCHMARK_MAIN();
