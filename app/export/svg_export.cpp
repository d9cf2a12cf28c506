/*
 * Turns an SVG figure into a PNG or PDF file, with librsvg drawing through cairo. Both paths check
 * the output folder, parse the SVG, render it into memory and only then write the file, so a
 * failed render never touches the target. For PNG the image is drawn in bands made of tiles,
 * turned into straight RGBA and passed band by band to PngStreamEncoder, which compresses rows in
 * parallel and joins the pieces into one zlib stream. Text depends on process-wide fontconfig
 * state, which figure_font_database sets up once and parse_figure_svg asks for before it loads
 * anything.
 */
#include "app/export/svg_export.hpp"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <stdexcept>

#include "app/dispatch/dispatcher.hpp"
#include "app/export/export_files.hpp"
#include "app/session/paths.hpp"
#include "core/parallel.hpp"

// Owns one reference to the librsvg handle, given back by ParsedSvgDeleter. The size is in pixels
// at 96 per inch, and parse_figure_svg hands out a document only when both sides are positive and
// finite.
struct qv::ParsedSvg {
  RsvgHandle* handle = nullptr;
  SvgSize size;
};

namespace qv {

namespace {

// Gives the shortest text that reads back as the same float, so 1500.0f appears as "1500" in a
// message.
std::string float_text(float v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Collects the family names of every system font. A face can carry several names, for example one
// per language, so the inner loop asks for index 0, 1, 2 and so on until fontconfig has no more.
// The names are copied because the strings belong to the pattern.
FaceFamilies face_families(FcConfig* config) {
  FaceFamilies out;
  FcFontSet* set = FcConfigGetFonts(config, FcSetSystem);
  if (!set) return out;
  for (int i = 0; i < set->nfont; ++i) {
    std::vector<std::string> names;
    FcChar8* name = nullptr;
    for (int k = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, k, &name) == FcResultMatch; ++k) {
      names.emplace_back(reinterpret_cast<const char*>(name));
    }
    out.push_back(std::move(names));
  }
  return out;
}

constexpr std::pair<const char*, const char*> kOtherGenericFamilies[] = {
    {"monospace", "Courier New"}, {"cursive", "Comic Sans MS"}, {"fantasy", "Papyrus"}};

// The generic names sans-serif and serif resolve to the chosen family (none:
// an empty name), the others to their usual faces. The text layout reads
// fontconfig's current configuration, so this is done once, before the first
// figure is laid out.
void prefer_family_for_generics(FcConfig* config, const std::string& family) {
  // The family name goes into XML text, where a bare "&" or "<" would make the configuration below
  // unreadable.
  std::string escaped;
  for (char c : family) {
    if (c == '&')
      escaped += "&amp;";
    else if (c == '<')
      escaped += "&lt;";
    else
      escaped += c;
  }
  std::string xml = "<?xml version=\"1.0\"?><fontconfig>";
  auto prefer = [&](const char* generic, const std::string& fam) {
    // Strong, so it outranks the weak preferences that other rules put ahead.
    xml += "<alias binding=\"strong\"><family>";
    xml += generic;
    xml += "</family><prefer><family>" + fam + "</family></prefer></alias>";
  };
  // Without a chosen family these two names get no alias, and fontconfig's other rules go on
  // deciding them.
  if (!escaped.empty()) {
    prefer("sans-serif", escaped);
    prefer("serif", escaped);
  }
  // The other generic names keep their usual faces, when installed.
  for (const auto& [generic, fam] : kOtherGenericFamilies) prefer(generic, fam);
  xml += "</fontconfig>";
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcFalse);
}

// Quotes a family name for the stylesheet; the backslash keeps a quote or backslash inside the
// name from ending the string early.
std::string css_string(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

[[noreturn]] void parse_failure(const std::string& detail) { throw CommandError("Failed to parse SVG: " + detail); }

// Copies the message before freeing the error, so the caller must not use `err` afterwards. The
// fallback covers a missing error or message.
std::string take_error(GError* err, const char* fallback) {
  std::string m = err && err->message ? err->message : fallback;
  if (err) g_error_free(err);
  return m;
}

void write_beside_and_rename(const std::string& path, std::string_view bytes, const char* what) {
  // A failure leaves an earlier file of that name untouched.
  AtomicOutputFile out;
  // Each step runs only if the one before it succeeded, so commit, which replaces the target, is
  // reached only with the whole content written.
  std::error_code ec = out.open(path);
  if (!ec) ec = out.write(bytes);
  if (!ec) ec = out.commit();
  if (ec) throw CommandError(std::string("Failed to write ") + what + ": " + os_error_text(ec));
}

// Writes the high byte first, as PNG and the zlib checksum require: 0x01020304 becomes the bytes
// 01 02 03 04.
void put_u32(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v >> 24);
  out += static_cast<char>(v >> 16);
  out += static_cast<char>(v >> 8);
  out += static_cast<char>(v);
}

void put_chunk(std::string& out, const char type[4], std::string_view data) {
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  // The checksum of a PNG chunk covers its type and data but not its length, so the start is taken
  // after the length is written.
  const std::size_t start = out.size();
  out.append(type, 4);
  out.append(data);
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(out.size() - start));
  put_u32(out, static_cast<std::uint32_t>(crc));
}

// Stream callback for the PDF surface; `closure` is the receiving string, which must outlive the
// surface's last write.
cairo_status_t append_to_string(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void ParsedSvgDeleter::operator()(ParsedSvg* p) const {
  if (!p) return;
  if (p->handle) g_object_unref(p->handle);
  delete p;
}

// The order of the wish list decides, not the order of the installed fonts: a later family is
// considered only when no face has an earlier one. Names must match exactly, including case.
std::optional<std::string> pick_sans_family(const FaceFamilies& faces) {
  for (std::string_view want : SANS_FALLBACK_FAMILIES) {
    for (const auto& face : faces) {
      if (std::find(face.begin(), face.end(), want) != face.end()) return std::string(want);
    }
  }
  return std::nullopt;
}

std::shared_ptr<const FigureFontDatabase> figure_font_database() {
  // Function-local static: racing first calls wait for the one that builds it.
  static const std::shared_ptr<const FigureFontDatabase> db = [] {
    auto d = std::make_shared<FigureFontDatabase>();
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config) {
      d->faces = face_families(config);
      d->sans_family = pick_sans_family(d->faces);
      // The aliases must be in the configuration before it is made current, since text layout
      // reads the current one.
      prefer_family_for_generics(config, d->sans_family.value_or(""));
      FcConfigSetCurrent(config);
      FcConfigDestroy(config);  // the current configuration holds its own reference
    }
    // Also covers a failed fontconfig start, where the face list stays empty and no family was
    // picked.
    d->default_family = d->sans_family.value_or("Times New Roman");
    return std::shared_ptr<const FigureFontDatabase>(std::move(d));
  }();
  return db;
}

ParsedSvgPtr parse_figure_svg(std::string_view svg) {
  // Asked for before librsvg sees the document, so that the font aliases are in force when text is
  // laid out.
  auto fonts = figure_font_database();
  GError* err = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
  if (!h) parse_failure(take_error(err, "unknown error"));
  // The document owns the handle from here on, so the failures below release it.
  ParsedSvgPtr doc(new ParsedSvg{h, {}});
  // At 96 dots per inch physical units match CSS: a width of "1in" counts as 96 pixels.
  rsvg_handle_set_dpi(h, 96.0);
  // The default family, for text that has none of its own or inherited; the
  // document's own font-family wins over this user style.
  const std::string css = "svg { font-family: " + css_string(fonts->default_family) + "; }";
  if (!rsvg_handle_set_stylesheet(h, reinterpret_cast<const guint8*>(css.data()), css.size(), &err)) {
    parse_failure(take_error(err, "stylesheet rejected"));
  }

  double w = 0, h_px = 0;
  // This fails when the size cannot be told from the document alone, as with percentages. The
  // viewBox then gives it: "0 0 640 480" counts as 640 by 480 pixels.
  if (rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &h_px)) {
    doc->size = {w, h_px};
  } else {
    gboolean has_w = FALSE, has_h = FALSE, has_vb = FALSE;
    RsvgLength lw, lh;
    RsvgRectangle vb;
    rsvg_handle_get_intrinsic_dimensions(h, &has_w, &lw, &has_h, &lh, &has_vb, &vb);
    if (!has_vb) parse_failure("the document has neither a size nor a viewBox");
    doc->size = {vb.width, vb.height};
  }
  // The comparisons are negated so that NaN, for which every comparison is false, is refused as
  // well.
  if (!(doc->size.width > 0) || !(doc->size.height > 0) || !std::isfinite(doc->size.width) ||
      !std::isfinite(doc->size.height)) {
    parse_failure("the document's size is zero or negative");
  }
  return doc;
}

SvgSize parsed_svg_size(const ParsedSvg& doc) { return doc.size; }

// Scales from 96 units per inch to the wanted resolution and rounds: 640 units at 300 dpi give 640
// * 3.125 = 2000 pixels. The result is at least 1 and stops at the largest 32-bit value, so
// callers may divide by either side.
PixelSize export_pixel_size(SvgSize size, float dpi) {
  const float scale = dpi / 96.0f;
  auto side = [&](double user) {
    float px = std::round(static_cast<float>(user) * scale);
    if (!(px >= 1.0f)) px = 1.0f;  // also NaN
    // As a float this limit is 2^32 itself; a value below it fits the cast, and one at or above it
    // would be undefined there.
    if (px >= 4294967295.0f) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(px);
  };
  return {side(size.width), side(size.height)};
}

// PNG stores its resolution per metre, and an inch is 0.0254 m: 300 dpi gives 11811.02, stored as
// 11811. NaN and negative values give 0.
std::uint32_t pixels_per_metre(float dpi) {
  const double v = std::floor(static_cast<double>(dpi) / 0.0254 + 0.5);
  if (!(v > 0)) return 0;
  if (v >= 4294967295.0) return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(v);
}

// Undoes the multiplication by alpha, rounding to nearest: value 64 at alpha 200 gives 81.6, so
// 82. The clamp matters when the value exceeds its alpha, as 200 at alpha 100 would give 510.
std::uint8_t unpremultiply(std::uint8_t c, std::uint8_t alpha) {
  if (alpha == 255) return c;
  if (alpha == 0) return 0;
  const double v = std::floor(static_cast<double>(c) / (static_cast<double>(alpha) / 255.0) + 0.5);
  return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

namespace {

// Straight value of every (premultiplied value, alpha) pair, by unpremultiply.
const std::array<std::uint8_t, 65536>& unpremultiply_table() {
  static const auto table = [] {
    std::array<std::uint8_t, 65536> t{};
    for (int a = 0; a < 256; ++a) {
      for (int c = 0; c < 256; ++c) {
        // Alpha is the high byte of the index and the colour value the low one: alpha 200 with
        // value 64 lies at 200 * 256 + 64 = 51264. render_png builds its index the same way.
        t[static_cast<std::size_t>(a) << 8 | c] =
            unpremultiply(static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(a));
      }
    }
    return t;
  }();
  return table;
}

// Largest data part of one IDAT chunk; put_stream cuts the stream there.
constexpr std::size_t kIdatMax = 1 << 20;
// Rows of one deflate piece: at least this many bytes, so pieces stay few.
constexpr std::size_t kPieceBytes = 1 << 20;

// Result of one worker. `adler` starts at 1, the Adler-32 of no data, and `length` counts the
// filtered bytes before compression, which is what joining the checksums needs. A non-empty
// `error` means the piece is unusable; add_rows turns it into an exception.
struct DeflatePiece {
  std::string bytes;
  unsigned long adler = 1;
  std::size_t length = 0;
  std::string error;
};

// Filters rows [begin, end) and deflates them as raw deflate ending on a
// byte boundary (a sync flush), so pieces can be joined in order.
void deflate_rows(const std::uint8_t* rgba, std::size_t row, std::size_t begin, std::size_t end, DeflatePiece& piece) {
  z_stream zs{};
  // The negative window size asks for raw deflate with a 32 KiB window, without the zlib header
  // and checksum; PngStreamEncoder writes those once for the whole stream.
  if (deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    piece.error = zs.msg ? zs.msg : "deflateInit failed";
    return;
  }
  std::vector<std::uint8_t> filtered(row + 1);
  std::vector<std::uint8_t> buf(1 << 16);
  bool failed = false;
  // Repeats while the buffer comes back full, since zlib may then hold more output. Only
  // Z_STREAM_ERROR counts as failure; Z_BUF_ERROR merely says that there was nothing left to do.
  auto run = [&](int mode) {
    do {
      zs.next_out = buf.data();
      zs.avail_out = static_cast<uInt>(buf.size());
      if (deflate(&zs, mode) == Z_STREAM_ERROR) {
        failed = true;
        return;
      }
      piece.bytes.append(reinterpret_cast<const char*>(buf.data()), buf.size() - zs.avail_out);
    } while (zs.avail_out == 0);
  };
  for (std::size_t y = begin; y < end && !failed; ++y) {
    const std::uint8_t* src = rgba + y * row;
    // The Sub filter stores each byte minus the same channel of the pixel to its left, modulo 256:
    // 10 then 12 is stored as 10, 2, and 7 then 5 as 7, 254. It never looks at the row above,
    // which lets pieces be filtered independently.
    filtered[0] = 1;  // Sub
    for (std::size_t i = 0; i < 4 && i < row; ++i) filtered[i + 1] = src[i];
    for (std::size_t i = 4; i < row; ++i) filtered[i + 1] = static_cast<std::uint8_t>(src[i] - src[i - 4]);
    // The zlib checksum covers the uncompressed stream, which here includes the filter byte in
    // front of each row.
    piece.adler = adler32(piece.adler, filtered.data(), static_cast<uInt>(filtered.size()));
    piece.length += filtered.size();
    zs.next_in = filtered.data();
    zs.avail_in = static_cast<uInt>(filtered.size());
    while (zs.avail_in > 0 && !failed) run(Z_NO_FLUSH);
  }
  if (!failed) {
    zs.next_in = nullptr;
    zs.avail_in = 0;
    run(Z_SYNC_FLUSH);
  }
  if (failed) piece.error = zs.msg ? zs.msg : "deflate failed";
  deflateEnd(&zs);
}

}  // namespace

// Writes everything that precedes the pixels. PNG wants IHDR first and pHYs before the first IDAT,
// so the order matters. The zlib header goes through put_stream and so becomes the start of the
// image data.
PngStreamEncoder::PngStreamEncoder(std::uint32_t width, std::uint32_t height, float dpi)
    : width_(width), height_(height), out_("\x89PNG\r\n\x1a\n", 8) {
  std::string ihdr;
  put_u32(ihdr, width);
  put_u32(ihdr, height);
  ihdr += '\x08';                // bit depth
  ihdr += '\x06';                // RGBA
  ihdr += std::string(3, '\0');  // compression, filter, interlace
  put_chunk(out_, "IHDR", ihdr);

  std::string phys;
  const std::uint32_t ppm = pixels_per_metre(dpi);
  put_u32(phys, ppm);
  put_u32(phys, ppm);
  phys += '\x01';  // metre
  put_chunk(out_, "pHYs", phys);
  put_stream(std::string_view("\x78\x01", 2));  // zlib header: deflate, 32 KiB window, fastest
}

// Collects the compressed stream and emits a chunk whenever kIdatMax is reached. Chunk borders
// need not match piece borders, because decoders join the IDAT data first. The buffer is never
// full between calls, so each round takes at least one byte.
void PngStreamEncoder::put_stream(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t take = std::min(bytes.size(), kIdatMax - idat_.size());
    idat_.append(bytes.substr(0, take));
    bytes.remove_prefix(take);
    if (idat_.size() == kIdatMax) {
      put_chunk(out_, "IDAT", idat_);
      idat_.clear();
    }
  }
}

// Takes the next rows from top to bottom, tightly packed with four bytes per pixel; it may be
// called repeatedly until the height is reached.
void PngStreamEncoder::add_rows(const std::uint8_t* rgba, std::uint32_t rows) {
  if (rows == 0) return;
  if (rows > height_ - rows_done_) throw std::runtime_error("more rows than the image has");
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  // As many whole rows as fit, but at least one. At a width of 1000 a filtered row has 4001 bytes,
  // so a piece holds 262 rows, and 600 rows make 3 pieces of 262, 262 and 76.
  const std::size_t per_piece = std::max<std::size_t>(1, kPieceBytes / (row + 1));
  const std::size_t pieces = (rows + per_piece - 1) / per_piece;
  std::vector<DeflatePiece> out(pieces);
  // Each worker writes only its own elements of `out`, so no lock is needed.
  parallel_for(pieces, 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t k = b; k < e; ++k) {
      deflate_rows(rgba, row, k * per_piece, std::min<std::size_t>(rows, (k + 1) * per_piece), out[k]);
    }
  });
  // Joining is sequential because both the stream and the combined checksum depend on the order of
  // the pieces.
  for (DeflatePiece& p : out) {
    if (!p.error.empty()) throw std::runtime_error(p.error);
    put_stream(p.bytes);
    adler_ = adler32_combine(adler_, p.adler, static_cast<z_off_t>(p.length));
    // Swapping with an empty string gives the memory back at once, where clear() could keep it
    // until the loop ends.
    std::string().swap(p.bytes);
  }
  rows_done_ += rows;
}

// Closes the stream and gives the file away. The buffer is moved out, so the encoder cannot be
// used afterwards.
std::string PngStreamEncoder::finish() {
  if (rows_done_ != height_) throw std::runtime_error("fewer rows than the image has");
  // An empty final block (fixed codes, end of block only), then the checksum.
  std::string tail("\x03\x00", 2);
  // The checksum follows the last deflate block, so it can be written only after all rows are in.
  put_u32(tail, static_cast<std::uint32_t>(adler_));
  put_stream(tail);
  if (!idat_.empty()) put_chunk(out_, "IDAT", idat_);
  idat_.clear();
  put_chunk(out_, "IEND", {});
  return std::move(out_);
}

std::string encode_png_rgba(const std::uint8_t* rgba, std::uint32_t width, std::uint32_t height, float dpi) {
  PngStreamEncoder png(width, height, dpi);
  png.add_rows(rgba, height);
  return png.finish();
}

// Draws the document tile by tile and encodes each band as soon as it is complete, so only one
// band of raw pixels is held at a time. Both sides of `px` must be at least 1, which
// export_pixel_size ensures.
std::string render_png(const ParsedSvg& doc, PixelSize px, float dpi, std::uint32_t band_rows,
                       std::uint32_t tile_width) {
  // cairo refuses image surfaces wider or taller than kMaxSurfaceSide, so
  // the image is drawn in bands of rows, each band in tiles across.
  constexpr std::uint64_t kBandPixels = 16u << 20;
  tile_width = std::clamp<std::uint32_t>(tile_width, 1, kMaxSurfaceSide);
  const std::uint32_t tiles = (px.width + tile_width - 1) / tile_width;
  // Spreads the width evenly instead of leaving a narrow last tile: 25000 pixels with a limit of
  // 10000 need 3 tiles, of 8334, 8334 and 8332.
  const std::uint32_t tile_w = (px.width + tiles - 1) / tiles;
  // Zero means choose by area: an image 4000 pixels wide gets bands of 16777216 / 4000 = 4194
  // rows, before the limits below.
  if (band_rows == 0) band_rows = static_cast<std::uint32_t>(std::max<std::uint64_t>(1, kBandPixels / px.width));
  band_rows = std::clamp<std::uint32_t>(band_rows, 1, std::min(px.height, kMaxSurfaceSide));

  const std::size_t row = static_cast<std::size_t>(px.width) * 4;
  std::vector<std::uint8_t> band;
  try {
    band.resize(row * band_rows);
  } catch (const std::bad_alloc&) {
    throw CommandError("Failed to allocate the export image");
  }
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(tile_w), static_cast<int>(band_rows));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw CommandError("Failed to allocate the export image");
  }
  // Frees the surface on the throws below too; the one surface is reused for every tile.
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_guard(surface, cairo_surface_destroy);
  const int stride = cairo_image_surface_get_stride(surface);

  PngStreamEncoder png(px.width, px.height, dpi);
  // Divides in float, as export_pixel_size does, so the drawing is scaled by the same factor as
  // the pixel size.
  const double scale = static_cast<double>(dpi / 96.0f);
  const auto& table = unpremultiply_table();
  for (std::uint32_t y0 = 0; y0 < px.height; y0 += band_rows) {
    const std::uint32_t rows = std::min(band_rows, px.height - y0);
    for (std::uint32_t x0 = 0; x0 < px.width; x0 += tile_w) {
      const std::uint32_t cols = std::min(tile_w, px.width - x0);
      // Cairo requires a flush before its pixels are touched directly and mark_dirty after they
      // are changed. Without the clearing, the previous tile would show through wherever this one
      // is transparent.
      cairo_surface_flush(surface);
      std::memset(cairo_image_surface_get_data(surface), 0, static_cast<std::size_t>(stride) * band_rows);
      cairo_surface_mark_dirty(surface);
      cairo_t* cr = cairo_create(surface);
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
      // The shift comes before the scaling so that it counts in output pixels; the other way round
      // it would be multiplied by the scale. The whole document is drawn for every tile, and the
      // surface cuts off what lies outside.
      cairo_translate(cr, -static_cast<double>(x0), -static_cast<double>(y0));
      cairo_scale(cr, scale, scale);
      RsvgRectangle viewport{0, 0, doc.size.width, doc.size.height};
      GError* err = nullptr;
      const gboolean ok = rsvg_handle_render_document(doc.handle, cr, &viewport, &err);
      cairo_destroy(cr);
      // librsvg stops at elements it cannot draw (e.g. too deeply nested
      // references); the message is a parse-level failure of the document.
      if (!ok) parse_failure(take_error(err, "rendering failed"));
      cairo_surface_flush(surface);
      const unsigned char* data = cairo_image_surface_get_data(surface);
      // Workers handle separate rows, so their writes into the band do not overlap. Source rows
      // are `stride` bytes apart, while band rows are packed without padding, as add_rows expects.
      parallel_for(rows, 64, [&](std::size_t b, std::size_t e) {
        for (std::size_t y = b; y < e; ++y) {
          const auto* src = reinterpret_cast<const std::uint32_t*>(data + y * stride);
          std::uint8_t* dst = band.data() + y * row + static_cast<std::size_t>(x0) * 4;
          for (std::uint32_t x = 0; x < cols; ++x) {
            const std::uint32_t p = src[x];  // native-endian premultiplied ARGB
            const std::size_t a = p >> 24;
            if (a == 0) {
              std::memset(dst, 0, 4);
            } else {
              dst[0] = table[a << 8 | ((p >> 16) & 0xff)];
              dst[1] = table[a << 8 | ((p >> 8) & 0xff)];
              dst[2] = table[a << 8 | (p & 0xff)];
              dst[3] = static_cast<std::uint8_t>(a);
            }
            dst += 4;
          }
        }
      });
    }
    try {
      png.add_rows(band.data(), rows);
    } catch (const std::runtime_error& e) {
      throw CommandError(std::string("Failed to encode PNG: ") + e.what());
    }
  }
  try {
    return png.finish();
  } catch (const std::runtime_error& e) {
    throw CommandError(std::string("Failed to encode PNG: ") + e.what());
  }
}

void svg_to_png_file(std::string_view svg, const std::string& output_path, float dpi) {
  check_parent_directory(output_path);
  // NaN would pass both range comparisons, hence the separate test for a finite value.
  if (!std::isfinite(dpi) || dpi < 36.0f || dpi > 1200.0f) {
    throw CommandError("Unsupported export DPI: " + float_text(dpi));
  }
  ParsedSvgPtr doc = parse_figure_svg(svg);
  const PixelSize px = export_pixel_size(doc->size, dpi);
  // Multiplied in 64 bits, since two 32-bit sides can overflow. The check stands before rendering,
  // so an oversized image is refused before its buffers are allocated.
  if (static_cast<std::uint64_t>(px.width) * px.height > kMaxExportPixels) {
    throw CommandError("Export too large: " + std::to_string(px.width) + " x " + std::to_string(px.height) +
                       " px. Lower the size or the DPI.");
  }
  const std::string png = render_png(*doc, px, dpi);
  write_beside_and_rename(output_path, png, "PNG");
}

void svg_to_pdf_file(std::string_view svg, const std::string& output_path) {
  check_parent_directory(output_path);
  ParsedSvgPtr doc = parse_figure_svg(svg);
  // PDF pages are measured in points, 72 to the inch against 96 pixels: a figure 800 pixels wide
  // gets a page of 600 points. The drawing below is scaled by the same factor.
  const double page_w = doc->size.width * 0.75;
  const double page_h = doc->size.height * 0.75;
  auto fail = [](const std::string& m) -> void { throw CommandError("Failed to generate PDF: " + m); };
  if (!(page_w > 0) || !(page_h > 0) || !std::isfinite(page_w) || !std::isfinite(page_h)) {
    fail("the page size is not a positive finite number");
  }

  std::string pdf;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(append_to_string, &pdf, page_w, page_h);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    std::string m = cairo_status_to_string(cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    fail(m);
  }
  // Filter effects are embedded as pictures at 1.5 times their size.
  cairo_surface_set_fallback_resolution(surface, 144.0, 144.0);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 0.75, 0.75);
  RsvgRectangle viewport{0, 0, doc->size.width, doc->size.height};
  GError* err = nullptr;
  const gboolean ok = rsvg_handle_render_document(doc->handle, cr, &viewport, &err);
  // Errors are only noted here and thrown after the cleanup, because `cr` and `surface` are plain
  // pointers that a throw would leak.
  std::string render_error = ok ? std::string() : take_error(err, "rendering failed");
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  // Finishing writes the rest of the PDF into the string, and that can fail too, so the surface
  // status is read after it. An earlier drawing error takes precedence.
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (!ok) fail(render_error);
  if (status != CAIRO_STATUS_SUCCESS) fail(cairo_status_to_string(status));

  // The writer states the oldest version its content needs; the file uses
  // nothing beyond 1.7, which is what it declares.
  if (pdf.rfind("%PDF-1.", 0) == 0 && pdf.size() > 8) pdf[7] = '7';
  write_beside_and_rename(output_path, pdf, "PDF");
}

namespace {

Json svg_to_png_cmd(Args& a) {
  auto svg = a.req<std::string>("svgContent");
  auto path = a.req<std::string>("outputPath");
  auto dpi = a.req<float>("dpi");
  svg_to_png_file(svg, path, dpi);
  return nullptr;
}

Json svg_to_pdf_cmd(Args& a) {
  auto svg = a.req<std::string>("svgContent");
  auto path = a.req<std::string>("outputPath");
  svg_to_pdf_file(svg, path);
  return nullptr;
}

const CommandRegistration reg_svg_to_png{"svg_to_png", Completion::Task, svg_to_png_cmd};
const CommandRegistration reg_svg_to_pdf{"svg_to_pdf", Completion::Task, svg_to_pdf_cmd};

}  // namespace

}  // namespace qv
