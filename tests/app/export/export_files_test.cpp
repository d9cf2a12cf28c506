#include "app/export/export_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/dispatch/dispatcher.hpp"
#include "core/base64.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"
#include "tests/support/write_fault.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::call_command;
using test::call_error;

void put(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

TEST(ExportFiles, ParentDirectoryCheck) {
  test::TempDir tmp;
  put(tmp / "plain", "x");
  const std::string t = tmp.path().string();
  struct Case {
    std::string path;
    std::optional<std::string> problem;
  } cases[] = {
      {"figure.png", "Output path must be absolute: figure.png"},
      {"", "Output path must be absolute: "},
      {"./x.csv", "Output path must be absolute: ./x.csv"},
      {t + "/none/x.csv", "Parent directory does not exist: " + t + "/none"},
      {t + "/none/deeper/x.csv", "Parent directory does not exist: " + t + "/none/deeper"},
      {t + "/x.csv", std::nullopt},
      {t + "/x.csv/", std::nullopt},       // trailing slash ignored
      {"/x.csv", std::nullopt},            // parent is the root
      {"/", std::nullopt},                 // no parent at all
      {t + "/plain/x.csv", std::nullopt},  // a file as parent passes; the write fails later
  };
  for (const auto& c : cases) EXPECT_EQ(parent_directory_problem(c.path), c.problem) << c.path;
}

TEST(ExportFiles, Extensions) {
  struct Case {
    const char* path;
    std::optional<std::string> ext;
  } cases[] = {
      {"/a/b.csv", "csv"},
      {"/a/b.CSV", "CSV"},
      {"b.tar.tsv", "tsv"},
      {"/a/.qvr", std::nullopt},
      {"/a/b.qvrx", std::nullopt},
      {"/a/b.qv", std::nullopt},
      {"/a/b", std::nullopt},
      {"/a/b.csv/", "csv"},
      {"/a/b.csv/..", std::nullopt},
      {"/", std::nullopt},
      {"/a.b/c", std::nullopt},
      {"/a/b.\xC3\xA9", std::nullopt},      // two-byte character: three bytes would be needed
      {"/a/b.x\xC3\xA9", "x\xC3\xA9"},      // three bytes of valid UTF-8
      {"/a/b.\xFF\xFE\xFD", std::nullopt},  // not UTF-8
  };
  for (const auto& c : cases) EXPECT_EQ(three_letter_extension(c.path), c.ext) << c.path;
  EXPECT_TRUE(has_extension("/x/g.QvR", "qvr"));
  EXPECT_FALSE(has_extension("/x/g.csv.bak", "csv"));
}

TEST(ExportFiles, CsvBom) {
  EXPECT_EQ(add_csv_bom("a,b\n"),
            "\xEF\xBB\xBF"
            "a,b\n");
  EXPECT_EQ(add_csv_bom(""), "\xEF\xBB\xBF");
  EXPECT_EQ(add_csv_bom("\xEF\xBB\xBF"
                        "x"),
            "\xEF\xBB\xBF"
            "x");
  EXPECT_EQ(add_csv_bom("\xEF\xBB\xBF"), "\xEF\xBB\xBF");
}

TEST(ExportFiles, Base64StrictDecoding) {
  struct Case {
    const char* text;
    const char* bytes;  // nullptr: refused with `error`
    const char* error;
  } cases[] = {
      {"", "", nullptr},
      {"TWFu", "Man", nullptr},
      {"TWE=", "Ma", nullptr},
      {"TQ==", "M", nullptr},
      {"TQ", nullptr, "Invalid padding"},
      {"TWE", nullptr, "Invalid padding"},
      {"TQ=", nullptr, "Invalid padding"},
      {"T", nullptr, "Encoded text cannot have a 6-bit remainder."},
      {"TWFuT", nullptr, "Encoded text cannot have a 6-bit remainder."},
      {"TW!u", nullptr, "Invalid byte 33, offset 2."},
      {"TWFu\n", nullptr, "Invalid byte 10, offset 4."},
      {"TWFu TWFu", nullptr, "Invalid byte 32, offset 4."},
      {"TR==", nullptr, "Invalid last symbol 82, offset 1."},
      {"TWF=", nullptr, "Invalid last symbol 70, offset 2."},
      {"T===", nullptr, "Invalid byte 61, offset 1."},
      {"TQ==TWFu", nullptr, "Invalid byte 61, offset 2."},
      {"TWFu====", nullptr, "Invalid byte 61, offset 4."},
      {"TWFu-_==", nullptr, "Invalid byte 45, offset 4."},  // URL-safe alphabet is not accepted
  };
  for (const auto& c : cases) {
    if (c.bytes) {
      EXPECT_EQ(decode_base64(c.text), c.bytes) << c.text;
    } else {
      try {
        decode_base64(c.text);
        ADD_FAILURE() << c.text << " was accepted";
      } catch (const Base64Error& e) {
        EXPECT_STREQ(e.what(), c.error) << c.text;
      }
    }
  }
  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  for (std::size_t len = 0; len <= 5; ++len)
    EXPECT_EQ(decode_base64(encode_base64(all.substr(250, len))), all.substr(250, len));
  EXPECT_EQ(decode_base64(encode_base64(all)), all);
}

TEST(ExportFiles, WriteExportText) {
  test::TempDir tmp;
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    const char* name;
    const char* contents;
    std::string expected;
  } cases[] = {
      {"t.csv", "a,b\n", bom + "a,b\n"},
      {"t.CSV", "a", bom + "a"},
      {"t.tsv", "a\tb", bom + "a\tb"},
      {"t2.csv",
       "\xEF\xBB\xBF"
       "x",
       bom + "x"},
      {"t.txt", "plain", "plain"},
      {"t.csv.bak", "plain", "plain"},
      {"fig.svg", "<svg/>", "<svg/>"},
  };
  for (const auto& c : cases) {
    auto r = call_command("write_export_text", {{"path", (tmp / c.name).string()}, {"contents", c.contents}});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.value.is_null());
    EXPECT_EQ(test::read_file(tmp / c.name), c.expected) << c.name;
    EXPECT_EQ(test::temp_files_in(tmp.path()), 0u);
  }
  EXPECT_EQ(call_error("write_export_text", {{"path", "figure.svg"}, {"contents", "x"}}),
            "Output path must be absolute: figure.svg");
  EXPECT_EQ(call_error("write_export_text", {{"path", "/nonexistent-qv/x.csv"}, {"contents", "x"}}),
            "Parent directory does not exist: /nonexistent-qv");
  put(tmp / "plain", "keep");
  const std::string under_file = (tmp / "plain" / "x.txt").string();
  EXPECT_EQ(call_error("write_export_text", {{"path", under_file}, {"contents", "x"}}),
            "Could not write " + under_file + ": Not a directory (os error 20)");
  EXPECT_EQ(call_error("write_export_text", {{"path", "/x"}}),
            "invalid args `contents` for command `write_export_text`: command write_export_text missing required key "
            "contents");
}

TEST(ExportFiles, WriteExportBytes) {
  test::TempDir tmp;
  auto ok = call_command("write_export_bytes", {{"path", (tmp / "a.png").string()}, {"dataBase64", "AAEC/w=="}});
  ASSERT_TRUE(ok.ok) << ok.error;
  EXPECT_EQ(test::read_file(tmp / "a.png"), std::string("\x00\x01\x02\xFF", 4));
  ASSERT_TRUE(call_command("write_export_bytes", {{"path", (tmp / "e.png").string()}, {"dataBase64", ""}}).ok);
  EXPECT_EQ(fs::file_size(tmp / "e.png"), 0u);

  EXPECT_EQ(call_error("write_export_bytes", {{"path", (tmp / "b.png").string()}, {"dataBase64", "AAE"}}),
            "Export data was malformed: Invalid padding");
  EXPECT_FALSE(fs::exists(tmp / "b.png"));
  // A .csv target gets no byte order mark from the byte export.
  ASSERT_TRUE(call_command("write_export_bytes", {{"path", (tmp / "c.csv").string()}, {"dataBase64", "YQ=="}}).ok);
  EXPECT_EQ(test::read_file(tmp / "c.csv"), "a");
}

TEST(ExportFiles, FailedWriteKeepsTheEarlierFile) {
  test::TempDir tmp;
  const fs::path target = tmp / "report.csv";
  put(target, "earlier analysis");
  {
    test::ScopedWriteFault fault(WriteStep::Create, EISDIR);
    std::string err = call_error("write_export_text", {{"path", target.string()}, {"contents", "new"}});
    EXPECT_EQ(err, "Could not write " + target.string() + ": Is a directory (os error 21)");
    EXPECT_EQ(test::read_file(target), "earlier analysis");
  }
  ASSERT_TRUE(call_command("write_export_text", {{"path", target.string()}, {"contents", "x"}}).ok);
  EXPECT_EQ(test::read_file(target),
            "\xEF\xBB\xBF"
            "x");  // shorter content replaces all of it
  EXPECT_EQ(test::temp_files_in(tmp.path()), 0u);
}

TEST(ExportFiles, ReadRegularFilesOnly) {
  test::TempDir tmp;
  put(tmp / "ok.txt", "h\xC3\xA9llo");
  EXPECT_EQ(read_regular_text_file((tmp / "ok.txt").string()), "h\xC3\xA9llo");
  ASSERT_EQ(::mkfifo((tmp / "fifo").c_str(), 0600), 0);
  struct Case {
    std::string path;
    std::string detail;
  } cases[] = {
      {(tmp / "missing").string(), "No such file or directory (os error 2)"},
      {tmp.path().string(), "Is a directory (os error 21)"},
      {(tmp / "fifo").string(), "not a regular file (a pipe, device or socket cannot be opened here)"},
      {"/dev/null", "not a regular file (a pipe, device or socket cannot be opened here)"},
  };
  for (const auto& c : cases) {
    try {
      read_regular_text_file(c.path);
      ADD_FAILURE() << c.path;
    } catch (const FileReadError& e) {
      EXPECT_EQ(e.what(), c.detail) << c.path;
    }
  }
  put(tmp / "bad.txt", "ab\xC3(");
  try {
    read_regular_text_file((tmp / "bad.txt").string());
    ADD_FAILURE();
  } catch (const FileReadError& e) {
    EXPECT_EQ(e.kind, FileReadError::Kind::NotText);
    EXPECT_STREQ(e.what(), "stream did not contain valid UTF-8 (invalid byte at offset 2)");
  }
}

TEST(ExportFiles, Utf8Validation) {
  struct Case {
    std::string s;
    bool ok;
  } cases[] = {
      {"", true},
      {"abc", true},
      {"\xE2\x82\xAC", true},
      {"\xF0\x9F\x98\x80", true},
      {"\xC0\xAF", false},          // overlong
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xE2\x82", false},          // truncated
      {"\x80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(valid_utf8(c.s), c.ok);
}

}  // namespace
}  // namespace qv
