/*
 * Runs the svg_to_png and svg_to_pdf commands on small generated documents and judges the files
 * they leave behind. call_error runs a command with JSON arguments and gives its error text, so an
 * empty string stands for success. A PNG then goes through read_png, or through inflate_png when
 * it is too large to unpack whole, while a PDF is searched as raw bytes. Other tests call the
 * parsing, drawing, alpha and font functions directly. Output goes to a TempDir local to the test.
 */
#include "app/export/svg_export.hpp"

#include <gtest/gtest.h>
#include <fontconfig/fontconfig.h>
#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>

#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"
#include "tests/support/write_fault.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::call_error;

// Reads four bytes, most significant first, the order PNG uses for its integers. The step through
// unsigned char matters: where char is signed, a byte of 0x80 or more would widen to a negative
// value and set all the higher bits of the result. The bytes 00 00 04 E2 give 4 * 256 + 226 =
// 1250. There is no bounds check, so at + 4 must not pass the end of the string.
std::uint32_t be32(const std::string& s, std::size_t at) {
  auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + i])); };
  return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

struct Png {
  std::vector<std::string> chunks;  // types in file order
  std::uint32_t width = 0, height = 0, ppm_x = 0, ppm_y = 0;
  // The unit starts at -1, a value no byte can give, so a file without a pHYs chunk differs from
  // one that stores unit 0.
  int unit = -1, bit_depth = 0, colour_type = 0;
  std::vector<int> filters;        // filter byte of every row
  std::vector<std::uint8_t> rgba;  // reconstructed pixels
  // Pixels are four bytes each, row after row without padding: at width 96, pixel (80, 50) starts
  // at byte (50 * 96 + 80) * 4 = 19520. The caller keeps x and y inside the image.
  std::array<std::uint8_t, 4> at(std::uint32_t x, std::uint32_t y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

// Reads our own PNG back: chunk order, CRCs, resolution and the pixels.
Png read_png(const std::string& s) {
  // Mismatches are reported with EXPECT, which does not leave the function, so a damaged file can
  // log several failures and still give back a partly filled Png.
  Png p;
  EXPECT_EQ(s.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  std::string idat;
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so it takes 12 bytes
  // more than its data. Asking for 12 bytes ahead still admits IEND, whose data is empty, and ends
  // the loop after it.
  for (std::size_t at = 8; at + 12 <= s.size();) {
    const std::uint32_t len = be32(s, at);
    const std::string type = s.substr(at + 4, 4);
    const std::string data = s.substr(at + 8, len);
    uLong crc = crc32(0L, Z_NULL, 0);
    // The CRC covers the type and the data but not the length field, hence the start at at + 4 and
    // the count of len + 4.
    crc = crc32(crc, reinterpret_cast<const Bytef*>(s.data() + at + 4), len + 4);
    EXPECT_EQ(be32(s, at + 8 + len), static_cast<std::uint32_t>(crc)) << type;
    p.chunks.push_back(type);
    if (type == "IHDR") {
      p.width = be32(data, 0);
      p.height = be32(data, 4);
      p.bit_depth = static_cast<unsigned char>(data[8]);
      p.colour_type = static_cast<unsigned char>(data[9]);
    } else if (type == "pHYs") {
      p.ppm_x = be32(data, 0);
      p.ppm_y = be32(data, 4);
      p.unit = static_cast<unsigned char>(data[8]);
    } else if (type == "IDAT") {
      // The IDAT chunks are slices of one zlib stream and may be cut at an arbitrary byte, so they
      // are joined before inflating.
      idat += data;
    }
    at += 12 + len;
  }
  const std::size_t row = static_cast<std::size_t>(p.width) * 4;
  // Each row is preceded by its filter byte: a 400 x 300 image inflates to (1600 + 1) * 300 =
  // 480300 bytes. The buffer has exactly that size, so a longer stream makes uncompress fail and a
  // shorter one shows in n.
  std::vector<std::uint8_t> raw((row + 1) * p.height);
  uLongf n = raw.size();
  EXPECT_EQ(uncompress(raw.data(), &n, reinterpret_cast<const Bytef*>(idat.data()), idat.size()), Z_OK);
  EXPECT_EQ(n, raw.size());
  p.rgba.resize(row * p.height);
  for (std::uint32_t y = 0; y < p.height; ++y) {
    const std::uint8_t* src = raw.data() + y * (row + 1);
    p.filters.push_back(src[0]);
    std::uint8_t* dst = p.rgba.data() + y * row;
    // Undoes PNG's Sub filter: a stored byte is the difference, modulo 256, from the same channel
    // of the pixel to the left, four bytes back. The first pixel has no left neighbour and is
    // taken as it stands. A stored 250 after a left value of 10 gives 260, which the cast reduces
    // to 4. Other filter types are not decoded here, so the pixels mean something only when
    // filters holds 1 for the row.
    for (std::size_t i = 0; i < row; ++i) dst[i] = static_cast<std::uint8_t>(src[i + 1] + (i >= 4 ? dst[i - 4] : 0));
  }
  return p;
}

std::size_t count_of(const std::string& s, const std::string& what) {
  std::size_t n = 0;
  // The search resumes one byte after a hit, so overlapping hits count: "aa" is found twice in
  // "aaa".
  for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

// Width and height are given in points and the viewBox repeats the same numbers, so one user unit
// is 1/72 inch.
std::string points_svg(const std::string& w, const std::string& h, const std::string& body = "") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
         "width=\"" +
         w + "pt\" height=\"" + h + "pt\" viewBox=\"0 0 " + w + " " + h +
         "\" "
         "font-family=\"Arial, Helvetica, 'Liberation Sans', 'DejaVu Sans', sans-serif\">" +
         body + "</svg>";
}

// Without width and height the size comes from the viewBox, whose units count as 1/96 inch: 600
// units are 450 pt.
std::string viewbox_svg(const std::string& w, const std::string& h, const std::string& body = "") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + w + " " + h + "\">" + body + "</svg>";
}

TEST(SvgToPng, SizesAndResolution) {
  test::TempDir tmp;
  // The expected sides are points * dpi / 72 or user units * dpi / 96, rounded: 400 pt at 150 DPI
  // is 833.3, so 833, and 600 units at 216 DPI are 1350. The density is dpi / 0.0254 pixels per
  // metre, rounded: 150 DPI is 5905.5, so 5906.
  struct Case {
    std::string svg;
    double dpi;
    std::uint32_t w, h, ppm;
  } cases[] = {
      {points_svg("600", "400"), 150, 1250, 833, 5906},   {viewbox_svg("600", "400"), 216, 1350, 900, 8504},
      {points_svg("400", "300"), 300, 1667, 1250, 11811}, {points_svg("400", "300"), 72, 400, 300, 2835},
      {viewbox_svg("0.1", "50"), 36, 1, 19, 1417},  // never narrower than one pixel
  };
  for (const auto& c : cases) {
    const fs::path out = tmp / "plot.png";
    ASSERT_EQ(call_error("svg_to_png", {{"svgContent", c.svg}, {"outputPath", out.string()}, {"dpi", c.dpi}}), "")
        << c.dpi;
    const Png p = read_png(test::read_file(out));
    EXPECT_EQ(p.chunks, (std::vector<std::string>{"IHDR", "pHYs", "IDAT", "IEND"})) << c.svg;  // small: one IDAT
    EXPECT_EQ(p.width, c.w) << c.svg << " @" << c.dpi;
    EXPECT_EQ(p.height, c.h) << c.svg << " @" << c.dpi;
    EXPECT_EQ(p.ppm_x, c.ppm);
    EXPECT_EQ(p.ppm_y, c.ppm);
    // Unit 1 says that the density is per metre, and colour type 6 is RGBA.
    EXPECT_EQ(p.unit, 1);
    EXPECT_EQ(p.bit_depth, 8);
    EXPECT_EQ(p.colour_type, 6);
    // One entry per row, each the Sub filter, which is the one read_png can undo.
    EXPECT_EQ(p.filters, std::vector<int>(c.h, 1));
  }
}

TEST(SvgToPng, LargestAcceptedFigureIsWritten) {
  // 8000 pt at 72 DPI is 64 million pixels, under the cap.
  test::TempDir tmp;
  const fs::path out = tmp / "big.png";
  ASSERT_EQ(call_error("svg_to_png", {{"svgContent", points_svg("8000", "8000", "<rect width=\"10\" height=\"10\"/>")},
                                      {"outputPath", out.string()},
                                      {"dpi", 72}}),
            "");
  const std::string bytes = test::read_file(out);
  // The IHDR data starts at byte 16, after the 8-byte signature and the chunk's length and type.
  // Only the header is read, as the unpacked pixels would take 256 million bytes.
  EXPECT_EQ(be32(bytes, 16), 8000u);
  EXPECT_EQ(be32(bytes, 20), 8000u);
}

TEST(SvgToPng, PixelsAreStraightAlphaAndTransparentWhereEmpty) {
  test::TempDir tmp;
  const fs::path out = tmp / "alpha.png";
  // Left half: red at half opacity; right half: nothing drawn.
  const std::string svg = viewbox_svg("96", "96",
                                      "<rect x=\"0\" y=\"0\" width=\"48\" height=\"96\" fill=\"#ff0000\" "
                                      "fill-opacity=\"0.5\"/>");
  // At 96 DPI one user unit is one pixel, so x = 10 lies in the red half and x = 80 in the empty
  // one.
  ASSERT_EQ(call_error("svg_to_png", {{"svgContent", svg}, {"outputPath", out.string()}, {"dpi", 96}}), "");
  const Png p = read_png(test::read_file(out));
  ASSERT_EQ(p.width, 96u);
  // Straight alpha keeps red at 255, where premultiplied storage would have 128. The opacity 0.5 *
  // 255 = 127.5 is stored as 128.
  EXPECT_EQ(p.at(10, 10), (std::array<std::uint8_t, 4>{255, 0, 0, 128}));
  EXPECT_EQ(p.at(80, 50), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));

  // The wanted value is c * 255 / a, rounded: 64 over 128 gives 127.5, so 128. Alpha 0 gives 0
  // instead of a division by zero, and 255 over 254, which rounds to 256, is held at 255.
  struct Case {
    int c, a, want;
  } cases[] = {{128, 128, 255}, {0, 0, 0}, {200, 255, 200}, {64, 128, 128}, {1, 3, 85}, {255, 254, 255}};
  for (auto [c, a, want] : cases) {
    EXPECT_EQ(unpremultiply(static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(a)), want) << c << "/" << a;
  }
}

// Drawing in bands and tiles (needed past the surface's side limit) gives
// the pixels of one whole drawing, within 1 at the seams. Compared as drawn
// (premultiplied): straight colour magnifies an alpha step of 1 at a faint
// edge pixel to as much as 255. Tiles across (only past 32,767 px wide)
// meet less closely: cairo strokes a path cut by a tile's edge with slightly
// different edge coverage (measured up to 15 of 255 on 33 px tiles).
TEST(SvgToPng, BandsAndTilesMatchAWholeDrawing) {
  const std::string shapes =
      "<circle cx=\"150\" cy=\"100\" r=\"77.3\" fill=\"#1565c0\" fill-opacity=\"0.6\"/>"
      "<path d=\"M3 197 L297 5\" stroke=\"#c62828\" stroke-width=\"2.5\"/>";
  const std::string text = "<text x=\"20\" y=\"40\" font-size=\"23\">CD4 p &lt; 0.0001</text>";
  // The figure is about 469 x 313 px. The first two cases fit one tile across and so test the
  // seams between bands alone; 1000 rows exceed the height, so the third tests the seams between
  // tiles alone; the last has both kinds.
  struct Case {
    bool with_text;
    std::uint32_t band_rows, tile_width;
    int tolerance;
  } cases[] = {{true, 7, kMaxSurfaceSide, 1}, {true, 1, kMaxSurfaceSide, 1}, {true, 1000, 33, 16}, {true, 13, 61, 16}};
  for (const auto& c : cases) {
    ParsedSvgPtr doc = parse_figure_svg(viewbox_svg("300", "200", shapes + (c.with_text ? text : "")));
    const PixelSize px = export_pixel_size(parsed_svg_size(*doc), 150);
    const Png whole = read_png(render_png(*doc, px, 150));
    const Png banded = read_png(render_png(*doc, px, 150, c.band_rows, c.tile_width));
    // Both size checks are fatal because the pixel loop below indexes the banded image with the
    // size of the whole one.
    ASSERT_EQ(banded.width, whole.width);
    ASSERT_EQ(banded.height, whole.height);
    EXPECT_EQ(banded.filters, whole.filters);
    int worst = 0;
    std::size_t at = 0;
    // i | 3 is the index of the alpha byte of the pixel that byte i belongs to: byte 5 is the
    // green of pixel 1, and 5 | 3 = 7 is its alpha. Alpha itself is compared unchanged, a colour
    // after multiplying it by alpha / 255.
    auto drawn = [](const Png& p, std::size_t i) {
      const int a = p.rgba[i | 3];
      return (i & 3) == 3 ? a : static_cast<int>(std::lround(p.rgba[i] * a / 255.0));
    };
    for (std::size_t i = 0; i < whole.rgba.size(); ++i) {
      const int d = std::abs(drawn(banded, i) - drawn(whole, i));
      // Keeps the first place with the largest difference. i / 4 turns the byte index into a pixel
      // index, from which the failure message works out x and y.
      if (d > worst) worst = d, at = i / 4;
    }
    EXPECT_LE(worst, c.tolerance) << c.band_rows << " rows, tiles " << c.tile_width << "; at x " << at % whole.width
                                  << " y " << at / whole.width;
  }
}

// Inflates a PNG's IDAT stream piece by piece (the image may be far larger
// than memory allows to hold twice) and keeps the last row's pixels.
struct StreamedPng {
  std::uint32_t width = 0, height = 0, ppm = 0;
  std::size_t inflated = 0;
  bool complete = false;
  std::vector<std::uint8_t> last_row;  // reconstructed RGBA
};
// Width and height are read at fixed offsets, so IHDR has to be the first chunk. The output buffer
// holds 64 rows and is used again and again: for the 50000 px wide image that is 12.8 MB at a time
// out of 375 MB.
StreamedPng inflate_png(const std::string& s) {
  StreamedPng p;
  p.width = be32(s, 16);
  p.height = be32(s, 20);
  const std::size_t row = static_cast<std::size_t>(p.width) * 4 + 1;
  const std::size_t total = row * p.height;
  z_stream zs{};
  EXPECT_EQ(inflateInit(&zs), Z_OK);
  std::vector<std::uint8_t> buf(row * 64);
  std::vector<std::uint8_t> tail(row);
  int rc = Z_OK;
  for (std::size_t at = 8; at + 12 <= s.size() && rc != Z_STREAM_END;) {
    const std::uint32_t len = be32(s, at);
    const std::string type = s.substr(at + 4, 4);
    if (type == "pHYs") p.ppm = be32(s, at + 8);
    if (type == "IDAT") {
      zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(s.data() + at + 8));
      zs.avail_in = len;
      // One IDAT chunk can inflate to more than the buffer holds, so inflate is called until the
      // chunk's input is used up. rc leaves Z_OK at the end of the stream or on an error; after an
      // error the remaining IDAT chunks are passed over and complete stays false.
      while (zs.avail_in > 0 && rc == Z_OK) {
        zs.next_out = buf.data();
        zs.avail_out = static_cast<uInt>(buf.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        const std::size_t got = buf.size() - zs.avail_out;
        // A piece of output can begin or end in the middle of a row, so a byte is placed by its
        // position in the whole stream. The last row fills the positions from total - row up to
        // total, filter byte included.
        for (std::size_t i = 0; i < got; ++i) {
          const std::size_t pos = p.inflated + i;
          if (pos >= total - row && pos < total) tail[pos - (total - row)] = buf[i];
        }
        p.inflated += got;
      }
    }
    at += 12 + len;
  }
  inflateEnd(&zs);
  p.complete = rc == Z_STREAM_END;
  p.last_row.resize(row - 1);
  for (std::size_t i = 0; i + 1 < row; ++i) {
    // Sub refers back only within its own row, so the last row can be rebuilt without the rows
    // above it. tail[0] is the filter byte and is skipped.
    p.last_row[i] = static_cast<std::uint8_t>(tail[i + 1] + (i >= 4 ? p.last_row[i - 4] : 0));
  }
  return p;
}

TEST(SvgToPng, SidesPastTheSurfaceLimitAreDrawn) {
  // The largest figure export: 4000 user units wide at 1200 DPI.
  test::TempDir tmp;
  const fs::path out = tmp / "wide.png";
  // 1200 DPI gives 12.5 px per unit, so the green bar starts at 3990 * 12.5 = 49875: pixel 49999
  // is inside it and pixel 49000 is not. The 50000 px width is past the surface limit, so the bar
  // also shows that tiles land in their right place.
  const std::string svg =
      viewbox_svg("4000", "150", "<rect x=\"3990\" y=\"0\" width=\"10\" height=\"150\" fill=\"#00ff00\"/>");
  ASSERT_EQ(call_error("svg_to_png", {{"svgContent", svg}, {"outputPath", out.string()}, {"dpi", 1200}}), "");
  const StreamedPng p = inflate_png(test::read_file(out));
  EXPECT_EQ(p.width, 50000u);
  EXPECT_EQ(p.height, 1875u);
  EXPECT_EQ(p.ppm, 47244u);
  EXPECT_TRUE(p.complete);
  EXPECT_EQ(p.inflated, (50000u * 4 + 1) * 1875u);
  ASSERT_EQ(p.last_row.size(), 200000u);
  auto pixel = [&](std::size_t x) {
    return std::array<std::uint8_t, 4>{p.last_row[x * 4], p.last_row[x * 4 + 1], p.last_row[x * 4 + 2],
                                       p.last_row[x * 4 + 3]};
  };
  EXPECT_EQ(pixel(49999), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
  EXPECT_EQ(pixel(49000), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

TEST(SvgExport, OtherGenericFamiliesPreferTheirUsualFaces) {
  figure_font_database();
  struct Case {
    const char *generic, *family;
  } cases[] = {{"monospace", "Courier New"}, {"cursive", "Comic Sans MS"}, {"fantasy", "Papyrus"}};
  for (const auto& c : cases) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(c.generic));
    // A null configuration means the process's current one, so figure_font_database is called
    // before this and its result is dropped.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    std::vector<std::string> families;
    FcChar8* name = nullptr;
    for (int k = 0; FcPatternGetString(pat, FC_FAMILY, k, &name) == FcResultMatch; ++k) {
      // The string belongs to the pattern, so it is copied before FcPatternDestroy.
      families.emplace_back(reinterpret_cast<const char*>(name));
    }
    FcPatternDestroy(pat);
    // Preferred: put ahead of the generic name and what the system puts after it.
    const auto face = std::find(families.begin(), families.end(), c.family);
    const auto generic = std::find(families.begin(), families.end(), c.generic);
    std::string listed;
    for (const auto& f : families) listed += f + "; ";
    // If the generic name is missing its iterator is end(), and a face that was found still counts
    // as ahead of it.
    EXPECT_TRUE(face != families.end() && face < generic) << c.generic << ": " << listed;
  }
}

TEST(SvgToPng, Failures) {
  test::TempDir tmp;
  const std::string ok_path = (tmp / "x.png").string();
  const std::string svg = points_svg("100", "100");
  struct Case {
    Json args;
    std::string message;  // exact, or a prefix when it ends with "…"
  } cases[] = {
      {{{"svgContent", svg}, {"outputPath", "figure.png"}, {"dpi", 5000}}, "Output path must be absolute: figure.png"},
      {{{"svgContent", svg}, {"outputPath", (tmp / "no" / "x.png").string()}, {"dpi", 150}},
       "Parent directory does not exist: " + (tmp / "no").string()},
      {{{"svgContent", svg}, {"outputPath", ok_path}, {"dpi", 35.99}}, "Unsupported export DPI: 35.99"},
      {{{"svgContent", svg}, {"outputPath", ok_path}, {"dpi", 1200.5}}, "Unsupported export DPI: 1200.5"},
      {{{"svgContent", svg}, {"outputPath", ok_path}, {"dpi", 1e39}}, "Unsupported export DPI: inf"},
      {{{"svgContent", "<svg"}, {"outputPath", ok_path}, {"dpi", 150}}, "Failed to parse SVG: …"},
      {{{"svgContent", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"}, {"outputPath", ok_path}, {"dpi", 150}},
       "Failed to parse SVG: …"},
      {{{"svgContent", points_svg("0", "100")}, {"outputPath", ok_path}, {"dpi", 150}}, "Failed to parse SVG: …"},
      {{{"svgContent", points_svg("8000", "8000")}, {"outputPath", ok_path}, {"dpi", 300}},
       "Export too large: 33333 x 33333 px. Lower the size or the DPI."},
  };
  for (const auto& c : cases) {
    const std::string err = call_error("svg_to_png", c.args);
    if (c.message.ends_with("…")) {
      // The ellipsis takes more than one byte in UTF-8, so the length of its string is removed and
      // not one character. The size check then demands some detail after the prefix.
      const std::string prefix = c.message.substr(0, c.message.size() - std::string("…").size());
      EXPECT_TRUE(err.starts_with(prefix) && err.size() > prefix.size()) << err;
    } else {
      EXPECT_EQ(err, c.message);
    }
    // The cases share ok_path, so a file left by a failed export would show here. The exports that
    // succeed come after the loop because they create it.
    EXPECT_FALSE(fs::exists(ok_path)) << c.message;
  }
  // Both ends of the resolution range are allowed.
  for (double dpi : {36.0, 1200.0}) {
    EXPECT_EQ(call_error("svg_to_png", {{"svgContent", svg}, {"outputPath", ok_path}, {"dpi", dpi}}), "") << dpi;
  }
}

TEST(SvgExport, FailedWriteKeepsTheEarlierFile) {
  test::TempDir tmp;
  const fs::path target = tmp / "figure";
  struct Case {
    std::string command, name, prefix;
  } cases[] = {{"svg_to_png", "figure.png", "Failed to write PNG: Is a directory (os error 21)"},
               {"svg_to_pdf", "figure.pdf", "Failed to write PDF: Is a directory (os error 21)"}};
  for (const auto& c : cases) {
    const fs::path out = tmp / c.name;
    std::ofstream(out) << "earlier";
    Json args = {{"svgContent", points_svg("100", "100")}, {"outputPath", out.string()}};
    if (c.command == "svg_to_png") args["dpi"] = 150;
    {
      // The fault lasts for this block alone, so the second attempt below fails on its document
      // and not on the write. EISDIR is 21 on Linux, the number in the expected messages.
      test::ScopedWriteFault fault(WriteStep::Create, EISDIR);  // the file beside it cannot be created
      EXPECT_EQ(call_error(c.command, args), c.prefix);
    }
    EXPECT_EQ(test::read_file(out), "earlier");
    // An unreadable document writes nothing either.
    args["svgContent"] = "not svg";
    EXPECT_TRUE(call_error(c.command, args).starts_with("Failed to parse SVG: "));
    EXPECT_EQ(test::read_file(out), "earlier");
  }
}

TEST(SvgExport, SansFamilyFollowsTheListOrder) {
  struct Case {
    FaceFamilies faces;
    std::optional<std::string> want;
  } cases[] = {
      {{{"DejaVu Sans"}, {"Liberation Sans"}}, "Liberation Sans"},
      {{{"DejaVu Sans", "DejaVu Sans Condensed"}, {"DejaVu Serif"}}, "DejaVu Sans"},
      {{{"FreeSans"}, {"Noto Sans"}}, "Noto Sans"},
      {{{"liberation sans"}, {"Courier"}}, std::nullopt},  // exact, case-sensitive
      {{{"Ariel", "Arial"}}, "Arial"},                     // any of a face's names
      {{}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(pick_sans_family(c.faces), c.want);
  // This machine has Liberation Sans (and no Arial or Helvetica).
  auto db = figure_font_database();
  EXPECT_EQ(db, figure_font_database());
  EXPECT_EQ(db->sans_family, pick_sans_family(db->faces));
  EXPECT_EQ(db->default_family, db->sans_family.value_or("Times New Roman"));
}

TEST(SvgToPdf, PageSizeAndHeader) {
  test::TempDir tmp;
  struct Case {
    std::string svg, media_box;
  } cases[] = {
      {points_svg("600", "400"), "/MediaBox [ 0 0 600 400 ]"},
      {viewbox_svg("600", "400"), "/MediaBox [ 0 0 450 300 ]"},
  };
  for (const auto& c : cases) {
    const fs::path out = tmp / "plot.pdf";
    ASSERT_EQ(call_error("svg_to_pdf", {{"svgContent", c.svg}, {"outputPath", out.string()}}), "");
    const std::string pdf = test::read_file(out);
    EXPECT_TRUE(pdf.starts_with("%PDF-1.7\n%")) << pdf.substr(0, 16);
    EXPECT_NE(pdf.find(c.media_box), std::string::npos) << c.media_box;
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
    // "/Type /Pages" also contains "/Type /Page", so the page tree node is subtracted: a one-page
    // file gives 2 - 1 = 1.
    EXPECT_EQ(count_of(pdf, "/Type /Page") - count_of(pdf, "/Type /Pages"), 1u);
  }
}

TEST(SvgToPdf, TextStaysTextInTheChosenSansFamily) {
  auto db = figure_font_database();
  ASSERT_EQ(db->sans_family, "Liberation Sans") << "fonts-liberation2 (tools/setup.sh) is not installed";
  test::TempDir tmp;
  const fs::path out = tmp / "text.pdf";
  // The page's font list, text without a family, and the generic serif name.
  const std::string svg = points_svg("300", "100",
                                     "<text x=\"10\" y=\"20\" font-size=\"12\">Listed CD4</text>"
                                     "<text x=\"10\" y=\"50\" font-family=\"serif\">Generic</text>"
                                     "<g font-family=\"NoSuchFamily\"><text x=\"10\" y=\"80\">Unknown</text></g>");
  const std::string bare =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300pt\" height=\"40pt\">"
      "<text x=\"10\" y=\"20\">Bare</text></svg>";
  for (const std::string& doc : {svg, bare}) {
    ASSERT_EQ(call_error("svg_to_pdf", {{"svgContent", doc}, {"outputPath", out.string()}}), "");
    const std::string pdf = test::read_file(out);
    // An embedded subset's name has a tag of six capitals and a plus sign in front; the group
    // captures what follows, so ABCDEF+LiberationSans gives LiberationSans. The regex is a named
    // object because the iterators keep a pointer to it.
    const std::regex font_name("/FontName /[A-Z]{6}\\+([A-Za-z-]+)");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), font_name); it != std::sregex_iterator(); ++it) {
      names.push_back((*it)[1]);
    }
    ASSERT_FALSE(names.empty());
    // The generic serif name and the unknown family are expected to end in the chosen sans face as
    // well.
    for (const auto& n : names) EXPECT_EQ(n, "LiberationSans") << doc;
    EXPECT_NE(pdf.find("/FontFile2"), std::string::npos);
  }
  // Selectable: the text can be extracted again.
  ASSERT_EQ(call_error("svg_to_pdf", {{"svgContent", svg}, {"outputPath", out.string()}}), "");
  // The loop left the bare document in the file, so the first one has just been exported again. If
  // pdftotext is not installed the shell exits with a non-zero status and the text checks are
  // skipped.
  if (FILE* f = ::popen(("pdftotext '" + out.string() + "' - 2>/dev/null").c_str(), "r")) {
    std::string text;
    char buf[256];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, f)) text.append(buf, n);
    if (::pclose(f) == 0) {
      EXPECT_NE(text.find("Listed CD4"), std::string::npos) << text;
      EXPECT_NE(text.find("Unknown"), std::string::npos) << text;
    }
  }
}

TEST(SvgToPdf, Failures) {
  test::TempDir tmp;
  const std::string ok_path = (tmp / "x.pdf").string();
  const std::string svg = points_svg("100", "100");
  // The document is malformed as well, so the message shows that the path is checked before the
  // SVG is parsed.
  EXPECT_EQ(call_error("svg_to_pdf", {{"svgContent", "<svg"}, {"outputPath", "plot.pdf"}}),
            "Output path must be absolute: plot.pdf");
  EXPECT_EQ(call_error("svg_to_pdf", {{"svgContent", svg}, {"outputPath", (tmp / "missing" / "x.pdf").string()}}),
            "Parent directory does not exist: " + (tmp / "missing").string());
  EXPECT_TRUE(call_error("svg_to_pdf", {{"svgContent", "<svg><g></svg>"}, {"outputPath", ok_path}})
                  .starts_with("Failed to parse SVG: "));
  EXPECT_FALSE(fs::exists(ok_path));
}

}  // namespace
}  // namespace qv
