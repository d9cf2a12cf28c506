// The third-party notices the page ships name what the program really carries.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/shell/assets.hpp"
#include "core/json.hpp"
#include "tests/support/test_env.hpp"

namespace qv::shell {
namespace {

std::string run(const std::string& cmd) {
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  if (!p) return out;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p.get())) > 0) out.append(buf, n);
  return out;
}

std::string notices() {
  auto text = page_assets().get("/THIRD_PARTY_NOTICES.md");
  return text ? *text : std::string();
}

TEST(ThirdPartyNotices, ListEveryRuntimePackageOfThePage) {
  const std::string md = notices();
  ASSERT_FALSE(md.empty()) << "the page carries no /THIRD_PARTY_NOTICES.md";
  auto pkg = parse_json(test::read_file(std::string(QV_SOURCE_DIR) + "/ui/package.json"));
  for (const auto& [name, version] : pkg["dependencies"].items())
    EXPECT_NE(md.find("### " + name + " "), std::string::npos) << name << " is bundled but has no notice";
  // the component runtime is bundled too, though it is a build dependency
  EXPECT_NE(md.find("### svelte "), std::string::npos);
  EXPECT_NE(md.find("MIT"), std::string::npos);
}

// Each shared library the program asks for by name comes from a Debian package
// whose copyright the notices carry.
TEST(ThirdPartyNotices, ListTheDebianPackageOfEveryLinkedLibrary) {
  const std::string md = notices();
  ASSERT_FALSE(md.empty());
  const std::string program = QV_QUARIVENT_PATH;
  std::istringstream needed(run("readelf -d '" + program + "' | sed -n 's/.*Shared library: \\[\\(.*\\)\\]/\\1/p'"));
  std::istringstream ldd(run("ldd '" + program + "'"));
  std::map<std::string, std::string> where;
  for (std::string line; std::getline(ldd, line);) {
    std::istringstream l(line);
    std::string name, arrow, path;
    if (l >> name >> arrow >> path && arrow == "=>") where[name] = path;
  }
  std::size_t checked = 0;
  for (std::string lib; std::getline(needed, lib);) {
    ASSERT_TRUE(where.count(lib)) << lib << " is not found by ldd";
    std::string real = run("readlink -f '" + where[lib] + "'");
    while (!real.empty() && real.back() == '\n') real.pop_back();
    // merged /usr: the package may list the file under /lib
    std::string alt = real.rfind("/usr/lib/", 0) == 0 ? real.substr(4) : real;
    std::string owner = run("dpkg -S '" + real + "' 2>/dev/null || dpkg -S '" + alt + "' 2>/dev/null");
    owner = owner.substr(0, owner.find(':'));
    ASSERT_FALSE(owner.empty()) << lib << " (" << real << ") belongs to no Debian package";
    EXPECT_NE(md.find("### " + owner + " "), std::string::npos)
        << lib << " comes from " << owner << ", which the notices lack";
    ++checked;
  }
  EXPECT_GT(checked, 0u) << "readelf listed no libraries for " << program;
}

}  // namespace
}  // namespace qv::shell
