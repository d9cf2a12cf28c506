/*
 * Turns Gating-ML text into a pugixml tree and offers lookups that match elements and attributes
 * by the part of the name after the prefix. XmlDocument::parse loads the text, refuses a document
 * type declaration, then checks references in the raw text and prefixes in the tree, so a caller
 * gets a checked document or an exception. The lookups keep no state: they take a node and return
 * nodes, strings or numbers. Absence comes back as an empty node, vector or optional, and the
 * caller decides whether that is an error.
 */
#include "core/gatingml/xml.hpp"

#include "core/text/decimal.hpp"

#include <charconv>
#include <cstring>

#include "core/error.hpp"
#include "core/gatingml/names.hpp"
#include "core/markers/text.hpp"

namespace qv::gatingml {
namespace {

[[noreturn]] void not_well_formed(const std::string& what) {
  throw CoreError::invalid_gate("this is not well-formed XML: " + what);
}

// 1-based line and column of a byte offset.
std::string position_of(std::string_view text, std::ptrdiff_t offset) {
  // pugixml gives a negative offset when it has no position to report; the message then ends
  // without one.
  if (offset < 0) return "";
  std::size_t off = std::min<std::size_t>(static_cast<std::size_t>(offset), text.size());
  std::size_t line = 1, col = 1;
  for (std::size_t i = 0; i < off; ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // Continuation bytes of UTF-8 fail the test above, so a column is one code point: in "é="
      // the two bytes of "é" advance it once and "=" is column 2.
      ++col;
    }
  }
  return " at line " + std::to_string(line) + " column " + std::to_string(col);
}

bool is_namespace_declaration(std::string_view attr) { return attr == "xmlns" || attr.starts_with("xmlns:"); }

// Checks the names and prefixes of every element, walking the tree with
// explicit scope marks instead of recursion.
void check_namespaces(pugi::xml_node root, std::string_view text) {
  // The prefixes in scope, innermost last; `marks` keeps, per open element, the size before its
  // own declarations went in. A root declaring g and a child declaring t give {g, t} with marks
  // {0, 1}; leaving the child cuts the list back to {g}.
  std::vector<std::string> declared;
  std::vector<std::size_t> marks;
  auto fail = [&](pugi::xml_node at, const std::string& msg) {
    not_well_formed(msg + position_of(text, at.offset_debug()));
  };
  auto check_name = [&](pugi::xml_node at, std::string_view q, bool element) {
    auto c = q.find(':');
    // A name without a prefix needs no declaration, so a default xmlns="..." is not recorded
    // either.
    if (c == std::string_view::npos) return;
    // Refuses ":a", "a:" and "a:b:c". local_name cuts at the first colon and counts on there being
    // no second one.
    if (c == 0 || c + 1 == q.size() || q.find(':', c + 1) != std::string_view::npos)
      fail(at, "malformed qualified name \"" + std::string(q) + "\"");
    std::string_view p = q.substr(0, c);
    if (p == "xml") return;
    if (!element && p == "xmlns") return;
    for (auto it = declared.rbegin(); it != declared.rend(); ++it)
      if (*it == p) return;
    fail(at, "namespace prefix \"" + std::string(p) + "\" is used but not declared");
  };
  auto enter = [&](pugi::xml_node el) {
    marks.push_back(declared.size());
    // Declarations are gathered before names are checked, since an element may use a prefix it
    // declares itself, in its tag name or in an attribute written ahead of the declaration.
    for (auto a : el.attributes()) {
      std::string_view n = a.name();
      if (n.starts_with("xmlns:")) {
        std::string_view p = n.substr(6);
        if (p.empty() || p.find(':') != std::string_view::npos)
          fail(el, "malformed namespace declaration \"" + std::string(n) + "\"");
        if (*a.value() == '\0') fail(el, "namespace prefix \"" + std::string(p) + "\" is declared empty");
        declared.emplace_back(p);
      }
    }
    check_name(el, el.name(), true);
    for (auto a : el.attributes())
      if (!is_namespace_declaration(a.name())) check_name(el, a.name(), false);
  };
  auto leave = [&]() {
    declared.resize(marks.back());
    marks.pop_back();
  };
  auto first_element = [](pugi::xml_node n) {
    for (auto c = n.first_child(); c; c = c.next_sibling())
      if (c.type() == pugi::node_element) return c;
    return pugi::xml_node{};
  };
  auto next_element = [](pugi::xml_node n) {
    for (auto c = n.next_sibling(); c; c = c.next_sibling())
      if (c.type() == pugi::node_element) return c;
    return pugi::xml_node{};
  };

  pugi::xml_node node = root;
  enter(node);
  // Goes down to the first child element if there is one; otherwise the inner loop closes elements
  // until one has a following sibling. Calls of enter and leave pair up, so `marks` matches the
  // open elements, and closing the root ends the walk.
  while (true) {
    if (auto child = first_element(node)) {
      node = child;
      enter(node);
      continue;
    }
    while (true) {
      leave();
      if (node == root) return;
      if (auto sib = next_element(node)) {
        node = sib;
        enter(node);
        break;
      }
      node = node.parent();
    }
  }
}

bool is_xml_char(std::uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// The reader keeps an unknown entity as its text and turns "&#0;" into an
// empty string, so every reference is checked here: the five predefined
// entities and character references to characters XML allows, nothing else
// (a document type declaration, which could declare more, is refused).
// Comments, CDATA sections and processing instructions hold no references.
void check_references(std::string_view text) {
  auto fail = [&](std::size_t at, const std::string& msg) {
    not_well_formed(msg + position_of(text, static_cast<std::ptrdiff_t>(at)));
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '<') {
      std::string_view rest = text.substr(i);
      std::string_view close;
      if (rest.starts_with("<!--"))
        close = "-->";
      else if (rest.starts_with("<![CDATA["))
        close = "]]>";
      else if (rest.starts_with("<?"))
        close = "?>";
      if (!close.empty()) {
        std::size_t end = text.find(close, i + 2);
        i = end == std::string_view::npos ? text.size() : end + close.size();
        continue;
      }
      // Just the '<' of an ordinary tag is passed over, so references inside its attribute values
      // are checked like those in text.
      ++i;
      continue;
    }
    if (c != '&') {
      ++i;
      continue;
    }
    const std::size_t semi = text.find(';', i + 1);
    // A name or a number is short; a far ';' is not this reference's end.
    if (semi == std::string_view::npos || semi - i > 64) fail(i, "\"&\" does not start a reference");
    std::string_view ref = text.substr(i + 1, semi - i - 1);
    const std::string shown = "&" + std::string(ref) + ";";
    if (ref == "lt" || ref == "gt" || ref == "amp" || ref == "apos" || ref == "quot") {
      i = semi + 1;
      continue;
    }
    if (!ref.empty() && ref[0] == '#') {
      std::string_view digits = ref.substr(1);
      int base = 10;
      if (!digits.empty() && digits[0] == 'x') {
        base = 16;
        digits.remove_prefix(1);
      }
      std::uint32_t v = 0;
      // "&#x41;" leaves "41" in base 16, which is 65. Parsing must use up the digits: "&#12a;"
      // stops at 'a' and "&#X41;" at 'X', so both are refused, and a number too large for 32 bits
      // is reported through `ec`.
      auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
      if (digits.empty() || p != digits.data() + digits.size() || ec != std::errc{} || !is_xml_char(v))
        fail(i, "invalid character reference \"" + shown + "\"");
      i = semi + 1;
      continue;
    }
    fail(i, "undeclared entity \"" + shown + "\"");
  }
}

}  // namespace

XmlDocument XmlDocument::parse(std::string_view text) {
  XmlDocument d;
  // Nodes point into the document, which sits on the heap so that moving the XmlDocument leaves
  // them valid. They must not outlive it.
  d.doc_ = std::make_unique<pugi::xml_document>();
  // By default pugixml drops a document type declaration silently; parse_doctype keeps it as a
  // node that the loop below can find and refuse.
  const unsigned opts = pugi::parse_default | pugi::parse_doctype;
  pugi::xml_parse_result r = d.doc_->load_buffer(text.data(), text.size(), opts, pugi::encoding_utf8);
  if (!r) not_well_formed(std::string(r.description()) + position_of(text, r.offset));
  for (auto n = d.doc_->first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_doctype)
      not_well_formed("a document type declaration is not accepted" + position_of(text, n.offset_debug()));
  }
  pugi::xml_node root = d.doc_->document_element();
  if (!root) not_well_formed("no root element");
  // Needs the raw text, because the tree already has its references replaced. Running after the
  // load means the text has passed pugixml's own syntax checks first.
  check_references(text);
  check_namespaces(root, text);
  return d;
}

std::string_view local_name(const char* qualified) {
  std::string_view q = qualified ? qualified : "";
  // "gating:dimension" gives "dimension", and a name without a colon comes back whole. The result
  // is a view into `qualified` and lives no longer than that.
  auto c = q.find(':');
  return c == std::string_view::npos ? q : q.substr(c + 1);
}

std::vector<pugi::xml_node> children_named(pugi::xml_node parent, std::string_view name) {
  std::vector<pugi::xml_node> out;
  for (auto c = parent.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && local_name(c) == name) out.push_back(c);
  return out;
}

pugi::xml_node first_child_named(pugi::xml_node parent, std::string_view name) {
  for (auto c = parent.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && local_name(c) == name) return c;
  return {};
}

pugi::xml_node first_descendant_named(pugi::xml_node parent, std::string_view name) {
  // Pre-order walk by sibling and parent links: no recursion, no stack.
  pugi::xml_node n = parent.first_child();
  // With children A (holding B) and C the order is A, B, C: from B the climb stops at A, the
  // nearest node with a next sibling. Reaching `parent` ends the search, so nothing outside its
  // subtree is tested, nor is `parent` itself.
  while (n) {
    if (n.type() == pugi::node_element && local_name(n) == name) return n;
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && n != parent && !n.next_sibling()) n = n.parent();
    if (!n || n == parent) break;
    n = n.next_sibling();
  }
  return {};
}

std::optional<std::string> find_attribute(pugi::xml_node el, std::string_view name) {
  for (auto a : el.attributes()) {
    // Without this, xmlns:id="..." would answer a search for "id" with a namespace URI.
    if (is_namespace_declaration(a.name())) continue;
    if (local_name(a.name()) == name) return std::string(a.value());
  }
  return std::nullopt;
}

std::optional<double> attribute_number(pugi::xml_node el, std::string_view name) {
  auto v = find_attribute(el, name);
  // A missing attribute gives the same empty result as a failed parse; a caller that must tell
  // them apart has to ask find_attribute.
  if (!v) return std::nullopt;
  return parse_decimal(trim_unicode(*v));
}

std::optional<std::vector<double>> read_coordinates(pugi::xml_node el) {
  std::vector<double> out;
  for (auto c : children_named(el, "coordinate")) {
    auto v = attribute_number(c, "value");
    // One bad or missing value drops the whole list, so later coordinates cannot slide into an
    // earlier place. No `coordinate` children at all gives an empty vector, not nullopt.
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  return out;
}

std::optional<std::string> element_text(pugi::xml_node el) {
  // pugixml's default options make no node for text that is only white space, so `<a> </a>` gives
  // none, as does an element that starts with a child element.
  auto c = el.first_child();
  if (c && (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)) return std::string(c.value());
  return std::nullopt;
}

}  // namespace qv::gatingml
