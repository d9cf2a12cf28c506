#include "app/export/svg_export.hpp"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <stdexcept>

#include "app/dispatch/dispatcher.hpp"
#include "app/export/export_files.hpp"
#include "app/session/paths.hpp"

struct qv::ParsedSvg {
  RsvgHandle* handle = nullptr;
  SvgSize size;
};

namespace qv {

namespace {

std::string float_text(float v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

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

// The generic names sans-serif and serif resolve to the chosen family. The
// text layout reads fontconfig's current configuration, so this is done once,
// before the first figure is laid out.
void prefer_family_for_generics(FcConfig* config, const std::string& family) {
  std::string escaped;
  for (char c : family) {
    if (c == '&') escaped += "&amp;";
    else if (c == '<') escaped += "&lt;";
    else escaped += c;
  }
  std::string xml = "<?xml version=\"1.0\"?><fontconfig>";
  for (const char* generic : {"sans-serif", "serif"}) {
    // Strong, so it outranks the weak preferences that other rules put ahead.
    xml += "<alias binding=\"strong\"><family>";
    xml += generic;
    xml += "</family><prefer><family>" + escaped + "</family></prefer></alias>";
  }
  xml += "</fontconfig>";
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcFalse);
}

std::string css_string(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

[[noreturn]] void parse_failure(const std::string& detail) {
  throw CommandError("Failed to parse SVG: " + detail);
}

std::string take_error(GError* err, const char* fallback) {
  std::string m = err && err->message ? err->message : fallback;
  if (err) g_error_free(err);
  return m;
}

void write_beside_and_rename(const std::string& path, std::string_view bytes, const char* what) {
  // A failure leaves an earlier file of that name untouched.
  AtomicOutputFile out;
  std::error_code ec = out.open(path);
  if (!ec) ec = out.write(bytes);
  if (!ec) ec = out.commit();
  if (ec) throw CommandError(std::string("Failed to write ") + what + ": " + os_error_text(ec));
}

void put_u32(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v >> 24);
  out += static_cast<char>(v >> 16);
  out += static_cast<char>(v >> 8);
  out += static_cast<char>(v);
}

void put_chunk(std::string& out, const char type[4], std::string_view data) {
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.append(type, 4);
  out.append(data);
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(out.size() - start));
  put_u32(out, static_cast<std::uint32_t>(crc));
}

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

std::optional<std::string> pick_sans_family(const FaceFamilies& faces) {
  for (std::string_view want : kSansFallbackFamilies) {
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
      if (d->sans_family) prefer_family_for_generics(config, *d->sans_family);
      FcConfigSetCurrent(config);
      FcConfigDestroy(config);  // the current configuration holds its own reference
    }
    d->default_family = d->sans_family.value_or("Times New Roman");
    return std::shared_ptr<const FigureFontDatabase>(std::move(d));
  }();
  return db;
}

ParsedSvgPtr parse_figure_svg(std::string_view svg) {
  auto fonts = figure_font_database();
  GError* err = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
  if (!h) parse_failure(take_error(err, "unknown error"));
  ParsedSvgPtr doc(new ParsedSvg{h, {}});
  rsvg_handle_set_dpi(h, 96.0);
  // The default family, for text that has none of its own or inherited; the
  // document's own font-family wins over this user style.
  const std::string css = "svg { font-family: " + css_string(fonts->default_family) + "; }";
  if (!rsvg_handle_set_stylesheet(h, reinterpret_cast<const guint8*>(css.data()), css.size(), &err)) {
    parse_failure(take_error(err, "stylesheet rejected"));
  }

  double w = 0, h_px = 0;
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
  if (!(doc->size.width > 0) || !(doc->size.height > 0) || !std::isfinite(doc->size.width) ||
      !std::isfinite(doc->size.height)) {
    parse_failure("the document's size is zero or negative");
  }
  return doc;
}

SvgSize parsed_svg_size(const ParsedSvg& doc) { return doc.size; }

PixelSize export_pixel_size(SvgSize size, float dpi) {
  const float scale = dpi / 96.0f;
  auto side = [&](double user) {
    float px = std::round(static_cast<float>(user) * scale);
    if (!(px >= 1.0f)) px = 1.0f;  // also NaN
    if (px >= 4294967295.0f) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(px);
  };
  return {side(size.width), side(size.height)};
}

std::uint32_t pixels_per_metre(float dpi) {
  const double v = std::floor(static_cast<double>(dpi) / 0.0254 + 0.5);
  if (!(v > 0)) return 0;
  if (v >= 4294967295.0) return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(v);
}

std::uint8_t unpremultiply(std::uint8_t c, std::uint8_t alpha) {
  if (alpha == 255) return c;
  if (alpha == 0) return 0;
  const double v = std::floor(static_cast<double>(c) / (static_cast<double>(alpha) / 255.0) + 0.5);
  return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

std::string encode_png_rgba(const std::uint8_t* rgba, std::uint32_t width, std::uint32_t height, float dpi) {
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::string out("\x89PNG\r\n\x1a\n", 8);

  std::string ihdr;
  put_u32(ihdr, width);
  put_u32(ihdr, height);
  ihdr += '\x08';  // bit depth
  ihdr += '\x06';  // RGBA
  ihdr += std::string(3, '\0');  // compression, filter, interlace
  put_chunk(out, "IHDR", ihdr);

  std::string phys;
  const std::uint32_t ppm = pixels_per_metre(dpi);
  put_u32(phys, ppm);
  put_u32(phys, ppm);
  phys += '\x01';  // metre
  put_chunk(out, "pHYs", phys);

  z_stream zs{};
  if (deflateInit(&zs, Z_BEST_SPEED) != Z_OK) {
    throw std::runtime_error(zs.msg ? zs.msg : "deflateInit failed");
  }
  std::string stream;
  std::vector<std::uint8_t> filtered(row + 1);
  std::vector<std::uint8_t> buf(1 << 18);
  auto run = [&](int mode) {
    int rc;
    do {
      zs.next_out = buf.data();
      zs.avail_out = static_cast<uInt>(buf.size());
      rc = deflate(&zs, mode);
      if (rc == Z_STREAM_ERROR) {
        std::string m = zs.msg ? zs.msg : "deflate failed";
        deflateEnd(&zs);
        throw std::runtime_error(m);
      }
      stream.append(reinterpret_cast<const char*>(buf.data()), buf.size() - zs.avail_out);
    } while (zs.avail_out == 0 || (mode == Z_FINISH && rc != Z_STREAM_END));
  };
  for (std::uint32_t y = 0; y < height; ++y) {
    const std::uint8_t* src = rgba + static_cast<std::size_t>(y) * row;
    filtered[0] = 1;  // Sub
    for (std::size_t i = 0; i < row; ++i) {
      filtered[i + 1] = static_cast<std::uint8_t>(src[i] - (i >= 4 ? src[i - 4] : 0));
    }
    zs.next_in = filtered.data();
    zs.avail_in = static_cast<uInt>(filtered.size());
    while (zs.avail_in > 0) run(Z_NO_FLUSH);
  }
  zs.next_in = nullptr;
  zs.avail_in = 0;
  run(Z_FINISH);
  deflateEnd(&zs);
  // One zlib stream over IDAT chunks of at most 1 MiB.
  constexpr std::size_t kIdatMax = 1 << 20;
  for (std::size_t at = 0; at < stream.size(); at += kIdatMax) {
    put_chunk(out, "IDAT", std::string_view(stream).substr(at, kIdatMax));
  }

  put_chunk(out, "IEND", {});
  return out;
}

void svg_to_png_file(std::string_view svg, const std::string& output_path, float dpi) {
  check_parent_directory(output_path);
  if (!std::isfinite(dpi) || dpi < 36.0f || dpi > 1200.0f) {
    throw CommandError("Unsupported export DPI: " + float_text(dpi));
  }
  ParsedSvgPtr doc = parse_figure_svg(svg);
  const PixelSize px = export_pixel_size(doc->size, dpi);
  if (static_cast<std::uint64_t>(px.width) * px.height > kMaxExportPixels) {
    throw CommandError("Export too large: " + std::to_string(px.width) + " x " + std::to_string(px.height) +
                       " px. Lower the size or the DPI.");
  }

  if (px.width > static_cast<std::uint32_t>(std::numeric_limits<int>::max()) ||
      px.height > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
    throw CommandError("Failed to allocate the export image");
  }
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(px.width), static_cast<int>(px.height));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw CommandError("Failed to allocate the export image");
  }
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_guard(surface, cairo_surface_destroy);

  const double scale = static_cast<double>(dpi / 96.0f);
  {
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_scale(cr, scale, scale);
    RsvgRectangle viewport{0, 0, doc->size.width, doc->size.height};
    GError* err = nullptr;
    const gboolean ok = rsvg_handle_render_document(doc->handle, cr, &viewport, &err);
    cairo_destroy(cr);
    // librsvg stops at elements it cannot draw (e.g. too deeply nested
    // references); the message is a parse-level failure of the document.
    if (!ok) parse_failure(take_error(err, "rendering failed"));
  }
  cairo_surface_flush(surface);

  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(px.width) * px.height * 4);
  for (std::uint32_t y = 0; y < px.height; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    std::uint8_t* dst = rgba.data() + static_cast<std::size_t>(y) * px.width * 4;
    for (std::uint32_t x = 0; x < px.width; ++x) {
      const std::uint32_t p = src[x];  // native-endian premultiplied ARGB
      const auto a = static_cast<std::uint8_t>(p >> 24);
      dst[0] = unpremultiply(static_cast<std::uint8_t>(p >> 16), a);
      dst[1] = unpremultiply(static_cast<std::uint8_t>(p >> 8), a);
      dst[2] = unpremultiply(static_cast<std::uint8_t>(p), a);
      dst[3] = a;
      dst += 4;
    }
  }
  surface_guard.reset();

  std::string png;
  try {
    png = encode_png_rgba(rgba.data(), px.width, px.height, dpi);
  } catch (const std::runtime_error& e) {
    throw CommandError(std::string("Failed to encode PNG: ") + e.what());
  }
  write_beside_and_rename(output_path, png, "PNG");
}

void svg_to_pdf_file(std::string_view svg, const std::string& output_path) {
  check_parent_directory(output_path);
  ParsedSvgPtr doc = parse_figure_svg(svg);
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
  std::string render_error = ok ? std::string() : take_error(err, "rendering failed");
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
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
