// SVG figures of the page turned into PNG and PDF files: parsing with the
// one font set of the process, rasterising, our own PNG encoding (the exact
// chunk layout, a resolution chunk) and the PDF conversion.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Families tried, in this order, for the default sans-serif face.
inline constexpr std::string_view SANS_FALLBACK_FAMILIES[] = {"Arial",       "Helvetica", "Liberation Sans",
                                                              "DejaVu Sans", "Noto Sans", "FreeSans"};

// More pixels than this in one PNG export is refused.
inline constexpr std::uint64_t kMaxExportPixels = 400'000'000;

// Every face as the list of its family names (all languages the font gives).
using FaceFamilies = std::vector<std::vector<std::string>>;

// The first name of SANS_FALLBACK_FAMILIES that some face lists exactly
// (case-sensitive); the list order decides, not the face order.
std::optional<std::string> pick_sans_family(const FaceFamilies& faces);

// The installed fonts, loaded once per process; afterwards read-only. Holds
// the chosen sans-serif family, which also stands for serif and for text
// without a usable family.
struct FigureFontDatabase {
  FaceFamilies faces;
  std::optional<std::string> sans_family;
  std::string default_family;  // sans_family, else "Times New Roman"
};
std::shared_ptr<const FigureFontDatabase> figure_font_database();

// A parsed SVG document with its size in user units (1/96 inch).
struct ParsedSvg;
struct ParsedSvgDeleter {
  void operator()(ParsedSvg* p) const;
};
using ParsedSvgPtr = std::unique_ptr<ParsedSvg, ParsedSvgDeleter>;
struct SvgSize {
  double width = 0;
  double height = 0;
};
// Throws CommandError "Failed to parse SVG: {}".
ParsedSvgPtr parse_figure_svg(std::string_view svg);
SvgSize parsed_svg_size(const ParsedSvg& doc);

// Pixel size of a document at `dpi`: user units × dpi / 96 in 32-bit floats,
// rounded half away from zero, at least 1, saturating.
struct PixelSize {
  std::uint32_t width = 1;
  std::uint32_t height = 1;
};
PixelSize export_pixel_size(SvgSize size, float dpi);

// Pixels per metre of the resolution chunk: dpi / 0.0254, rounded half up,
// clamped to the unsigned 32-bit range.
std::uint32_t pixels_per_metre(float dpi);

// The widest and tallest image surface the rasteriser can make.
inline constexpr std::uint32_t kMaxSurfaceSide = 32767;

// A PNG built from rows as they come (straight-alpha RGBA, top row first):
// signature, IHDR, pHYs, IDAT (Sub filter on every row), IEND. Each batch of
// rows is filtered and deflated in pieces side by side, the pieces joined
// into one zlib stream. Throws std::runtime_error with zlib's message.
class PngStreamEncoder {
 public:
  PngStreamEncoder(std::uint32_t width, std::uint32_t height, float dpi);
  void add_rows(const std::uint8_t* rgba, std::uint32_t rows);
  // The whole file; every row must have been added.
  std::string finish();

 private:
  void put_stream(std::string_view bytes);
  std::uint32_t width_, height_, rows_done_ = 0;
  std::string out_, idat_;  // the file so far; stream bytes not yet in an IDAT chunk
  unsigned long adler_ = 1;
};

// encode through PngStreamEncoder in one batch.
std::string encode_png_rgba(const std::uint8_t* rgba, std::uint32_t width, std::uint32_t height, float dpi);

// One premultiplied channel value back to straight alpha.
std::uint8_t unpremultiply(std::uint8_t c, std::uint8_t alpha);

// The PNG of a document drawn at `dpi` into `px` pixels, in bands of
// `band_rows` rows (0: about 16 million pixels a band) and tiles at most
// `tile_width` wide, each drawn with a translated transform. Throws
// CommandError "Failed to allocate the export image" or the encoder's text.
std::string render_png(const ParsedSvg& doc, PixelSize px, float dpi, std::uint32_t band_rows = 0,
                       std::uint32_t tile_width = kMaxSurfaceSide);

// The commands' work; each throws CommandError with the finished message.
void svg_to_png_file(std::string_view svg, const std::string& output_path, float dpi);
void svg_to_pdf_file(std::string_view svg, const std::string& output_path);

}  // namespace qv
