/*
 * Serves the page's files from a table of Brotli-compressed entries held in memory. serve_asset
 * decodes the request path, tries a short list of keys through AssetTable::get, and adds a content
 * type and, for HTML, a security policy extended with the page's script hashes. Entries are
 * decompressed anew on each get, and the table keeps pointers into the asset arrays, which must
 * therefore outlive it.
 */
#include "app/shell/assets.hpp"

#include <brotli/decode.h>

#include <array>
#include <memory>

namespace qv::shell {

// Streams the output through a fixed buffer, since the decompressed size is not known beforehand:
// 10,000 bytes arrive as 4,096, 4,096 and 1,808. Empty input gives nullopt, as the decoder still
// waits for a stream.
std::optional<std::string> brotli_decompress(std::string_view compressed) {
  std::unique_ptr<BrotliDecoderState, void (*)(BrotliDecoderState*)> st(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  if (!st) return std::nullopt;
  std::string out;
  std::array<std::uint8_t, 4096> buf;
  const std::uint8_t* next_in = reinterpret_cast<const std::uint8_t*>(compressed.data());
  std::size_t avail_in = compressed.size();
  for (;;) {
    // Only the output side is reset each round; `next_in` and `avail_in` carry on where the
    // decoder stopped.
    std::uint8_t* next_out = buf.data();
    std::size_t avail_out = buf.size();
    BrotliDecoderResult r =
        BrotliDecoderDecompressStream(st.get(), &avail_in, &next_in, &avail_out, &next_out, nullptr);
    out.append(reinterpret_cast<const char*>(buf.data()), buf.size() - avail_out);
    if (r == BROTLI_DECODER_RESULT_SUCCESS) {
      // Trailing bytes after the stream mean the entry is damaged.
      if (avail_in != 0) return std::nullopt;
      return out;
    }
    if (r == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) continue;
    return std::nullopt;  // error, or input ended before the stream did
  }
}

AssetTable::AssetTable(const AssetTableData& data) : data_(data) {
  for (std::size_t i = 0; i < data.entry_count; ++i) by_key_.emplace(data.entries[i].key, &data.entries[i]);
}

// Keys are stored with a leading slash, so "index.html" and "/index.html" find the same entry. `k`
// is declared outside the branch because `key` may view it until the lookup is done.
const AssetEntry* AssetTable::find(std::string_view key) const {
  std::string k;
  if (key.empty() || key[0] != '/') {
    k = "/";
    k += key;
    key = k;
  }
  auto it = by_key_.find(key);
  return it == by_key_.end() ? nullptr : it->second;
}

// Gives nullopt both for an unknown key and for an entry that fails to decompress, so serve_asset
// moves on to its next candidate in either case.
std::optional<std::string> AssetTable::get(std::string_view key) const {
  const AssetEntry* e = find(key);
  if (!e) return std::nullopt;
  return brotli_decompress({reinterpret_cast<const char*>(e->data), e->size});
}

// The hashes of all script files come first, then those of the page's inline scripts; a page
// without an entry gets only the former.
std::vector<std::string> AssetTable::script_hashes(std::string_view page_key) const {
  std::vector<std::string> out(data_.global_hashes, data_.global_hashes + data_.global_hash_count);
  std::string k(page_key);
  if (k.empty() || k[0] != '/') k = "/" + k;
  for (std::size_t i = 0; i < data_.page_count; ++i) {
    if (k == data_.pages[i].key) {
      out.insert(out.end(), data_.pages[i].hashes, data_.pages[i].hashes + data_.pages[i].count);
    }
  }
  return out;
}

// The views point into the asset arrays and the data is still compressed; nothing is copied.
std::vector<std::pair<std::string_view, std::string_view>> AssetTable::list() const {
  std::vector<std::pair<std::string_view, std::string_view>> out;
  for (std::size_t i = 0; i < data_.entry_count; ++i) {
    const AssetEntry& e = data_.entries[i];
    out.emplace_back(e.key, std::string_view(reinterpret_cast<const char*>(e.data), e.size));
  }
  return out;
}

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of the valid UTF-8 sequence at s[i], or 0.
std::size_t utf8_sequence(const std::string& s, std::size_t i) {
  // Goes through unsigned char, as a plain char may be signed and would turn bytes from 0x80 up
  // into negative numbers.
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n;
  unsigned min;
  unsigned cp;
  if ((c & 0xE0) == 0xC0) {
    n = 2;
    cp = c & 0x1F;
    min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3;
    cp = c & 0x0F;
    min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4;
    cp = c & 0x07;
    min = 0x10000;
  } else
    return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // `min` rejects overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and values past
  // 0x10FFFF are refused too, while E2 82 AC gives 0x20AC and passes with length 3.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

// Works in two passes because one character may be spread over several escapes, so UTF-8 can be
// checked only once all bytes are decoded. Escapes are decoded once: "%2541" becomes "%41", not
// "A".
std::string percent_decode(std::string_view s) {
  std::string raw;
  raw.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A percent sign without two hex digits after it, as in "%4" or "%zz", is kept as it stands.
    if (s[i] == '%' && i + 2 < s.size()) {
      int h = hex_value(s[i + 1]), l = hex_value(s[i + 2]);
      if (h >= 0 && l >= 0) {
        raw += static_cast<char>(h * 16 + l);
        i += 2;
        continue;
      }
    }
    raw += s[i];
  }
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size();) {
    std::size_t n = utf8_sequence(raw, i);
    if (n == 0) {
      // Each byte that starts no valid sequence becomes U+FFFD, and the scan moves on by just that
      // byte so that a valid character right after it is kept.
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(raw, i, n);
      i += n;
    }
  }
  return out;
}

std::string content_type_for(std::string_view key) {
  std::size_t dot = key.rfind('.');
  std::size_t slash = key.rfind('/');
  // A dot before the last slash belongs to a directory: "/v1.2/readme" has no extension and falls
  // through to application/octet-stream. The comparison is case-sensitive, so "PNG" does too.
  std::string_view ext = (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
                             ? std::string_view()
                             : key.substr(dot + 1);
  struct M {
    std::string_view ext, type;
  };
  static constexpr M table[] = {
      {"html", "text/html; charset=utf-8"},
      {"htm", "text/html; charset=utf-8"},
      {"js", "text/javascript; charset=utf-8"},
      {"mjs", "text/javascript; charset=utf-8"},
      {"css", "text/css; charset=utf-8"},
      {"json", "application/json"},
      {"map", "application/json"},
      {"webmanifest", "application/manifest+json"},
      {"svg", "image/svg+xml"},
      {"png", "image/png"},
      {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},
      {"gif", "image/gif"},
      {"webp", "image/webp"},
      {"ico", "image/x-icon"},
      {"woff", "font/woff"},
      {"woff2", "font/woff2"},
      {"ttf", "font/ttf"},
      {"otf", "font/otf"},
      {"wasm", "application/wasm"},
      {"md", "text/markdown; charset=utf-8"},
      {"txt", "text/plain; charset=utf-8"},
  };
  for (const auto& m : table) {
    if (m.ext == ext) return std::string(m.type);
  }
  return "application/octet-stream";
}

std::optional<ServedAsset> serve_asset(const AssetTable& table, const AppConfig& config, std::string_view path) {
  // "/docs/" and "/docs" are treated alike, and "/" becomes empty, which selects index.html below.
  if (!path.empty() && path.back() == '/') path.remove_suffix(1);
  std::string p = percent_decode(path);
  if (p.empty())
    p = "index.html";
  else
    p.erase(0, 1);

  // For "/docs" the order is docs, docs.html, docs/index.html, then index.html. The last makes an
  // unknown path answer with the main page, so nullopt is returned only when that cannot be read
  // either.
  const std::string candidates[] = {p, p + ".html", p + "/index.html", "index.html"};
  for (const auto& c : candidates) {
    auto body = table.get(c);
    if (!body) continue;
    ServedAsset a;
    a.key = "/" + c;
    a.body = std::move(*body);
    a.content_type = content_type_for(a.key);
    // Other types leave `csp` unset. The hashes are looked up by the key that was found, not by
    // the requested path, so a fallback page gets its own.
    if (a.key.size() >= 5 && a.key.compare(a.key.size() - 5, 5, ".html") == 0) {
      a.csp = csp_with_script_hashes(config.csp, table.script_hashes(a.key));
    }
    return a;
  }
  return std::nullopt;
}

}  // namespace qv::shell
