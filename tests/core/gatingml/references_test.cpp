// Character and entity references: the five predefined entities and
// references to characters XML allows are read; anything else refuses the
// document with its position, as other malformed XML does.
#include <gtest/gtest.h>

#include "core/error.hpp"
#include "core/gatingml/reader.hpp"
#include "core/gatingml/xml.hpp"
#include "tests/support/test_env.hpp"

namespace qv::gatingml {
namespace {

// Turns the outcome of a parse into a string, so accepted and refused texts go through the same
// comparison. Only CoreError is caught; an exception of another type escapes and fails the test.
std::string parse_error(const std::string& text) {
  try {
    XmlDocument::parse(text);
  } catch (const CoreError& e) {
    return e.display();
  }
  return "(no error)";
}

TEST(GatingMlReferences, OnlyDeclaredEntitiesAndXmlCharacters) {
  const std::string bad = "Invalid gate: this is not well-formed XML: ";
  struct Case {
    std::string text, message;
  } cases[] = {
      {"<a b=\"&#0;\"/>", bad + "invalid character reference \"&#0;\" at line 1 column 7"},
      {"<a>\n  x&#xD800;</a>", bad + "invalid character reference \"&#xD800;\" at line 2 column 4"},
      {"<a>&#x110000;</a>", bad + "invalid character reference \"&#x110000;\" at line 1 column 4"},
      {"<a>&#xFFFE;</a>", bad + "invalid character reference \"&#xFFFE;\" at line 1 column 4"},
      {"<a>&#1;</a>", bad + "invalid character reference \"&#1;\" at line 1 column 4"},
      {"<a>&#;</a>", bad + "invalid character reference \"&#;\" at line 1 column 4"},
      {"<a>&#x;</a>", bad + "invalid character reference \"&#x;\" at line 1 column 4"},
      {"<a>&#12a;</a>", bad + "invalid character reference \"&#12a;\" at line 1 column 4"},
      {"<a>&#99999999999;</a>", bad + "invalid character reference \"&#99999999999;\" at line 1 column 4"},
      {"<a b=\"x\">&nbsp;</a>", bad + "undeclared entity \"&nbsp;\" at line 1 column 10"},
      {"<a b=\"&gate;\"/>", bad + "undeclared entity \"&gate;\" at line 1 column 7"},
      {"<a>fish & chips</a>", bad + "\"&\" does not start a reference at line 1 column 9"},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_error(c.text), c.message) << c.text;
  // These texts must be accepted. Comments, CDATA sections and processing instructions don't
  // expand references, so a stray ampersand there is plain text. The last text sits on the edges
  // of the allowed ranges: U+E000 follows the surrogates, U+FFFD comes just before the refused
  // U+FFFE, and U+10FFFF is the last code point.
  for (const char* ok : {"<a b=\"&lt;&gt;&amp;&apos;&quot;\"/>", "<a>&#65;&#x42;&#x1F600;&#9;&#xA;&#xD;</a>",
                         "<a><!-- & &bad; --><![CDATA[&#0; &x;]]><?pi &?></a>", "<a>&#xE000;&#xFFFD;&#x10FFFF;</a>"}) {
    EXPECT_EQ(parse_error(ok), "(no error)") << ok;
  }
}

TEST(GatingMlReferences, CraftedDocumentsAreRefused) {
  struct Case {
    const char* file;
    const char* detail;
  } cases[] = {
      {"gatingml_charref_nul.xml", "invalid character reference \"&#0;\" at line 4 column 36"},
      {"gatingml_charref_surrogate.xml", "invalid character reference \"&#xD800;\" at line 4 column 37"},
      {"gatingml_undeclared_entity.xml", "undeclared entity \"&gate;\" at line 4 column 36"},
  };
  // Runs fixture files through read_gating_ml rather than XmlDocument::parse, which shows that the
  // gate reader passes the parser's message and position on unchanged.
  for (const auto& c : cases) {
    const std::string text = test::read_file(test::fixture(std::string("hostile/") + c.file));
    try {
      read_gating_ml(text, {{"FSC-A", std::nullopt}}, std::nullopt, std::nullopt);
      // ADD_FAILURE records the failure without leaving the loop, so the remaining files are still
      // tried.
      ADD_FAILURE() << c.file << ": read";
    } catch (const CoreError& e) {
      EXPECT_EQ(e.display(), std::string("Invalid gate: this is not well-formed XML: ") + c.detail) << c.file;
    }
  }
}

}  // namespace
}  // namespace qv::gatingml
