// Build-time generator: turns files into a C++ source holding their bytes, so
// data (the marker vocabulary, the page's assets) lives inside the program.
// usage: embed OUT.cpp SYMBOL BASEDIR FILE...
// Emits `const qv::EmbeddedFile SYMBOL[]` and `SYMBOL_count`, paths relative
// to BASEDIR with '/' separators.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: embed OUT.cpp SYMBOL BASEDIR FILE...\n");
    return 2;
  }
  std::string out_path = argv[1], sym = argv[2], base = argv[3];
  if (!base.empty() && base.back() != '/') base += '/';
  std::string out = "#include \"core/embedded.hpp\"\nnamespace {\n";
  std::vector<std::pair<std::string, std::size_t>> entries;
  for (int i = 4; i < argc; ++i) {
    std::string path = argv[i];
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "embed: cannot read %s\n", path.c_str());
      return 1;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string rel = path.rfind(base, 0) == 0 ? path.substr(base.size()) : path;
    out += "const unsigned char d" + std::to_string(i) + "[] = {";
    for (std::size_t k = 0; k < bytes.size(); ++k) {
      if (k % 32 == 0) out += "\n";
      out += std::to_string(static_cast<unsigned char>(bytes[k])) + ",";
    }
    out += "0};\n";
    entries.emplace_back(rel, bytes.size());
  }
  out += "}  // namespace\nextern const qv::EmbeddedFile " + sym + "[] = {\n";
  for (std::size_t k = 0; k < entries.size(); ++k) {
    out += "  {\"" + entries[k].first + "\", reinterpret_cast<const char*>(d" + std::to_string(k + 4) + "), " +
           std::to_string(entries[k].second) + "},\n";
  }
  if (entries.empty()) out += "  {\"\", nullptr, 0},\n";
  out += "};\nextern const std::size_t " + sym + "_count = " + std::to_string(entries.size()) + ";\n";
  std::ofstream o(out_path, std::ios::binary);
  o << out;
  return o ? 0 : 1;
}
