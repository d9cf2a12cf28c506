// The XML conventions of the Gating-ML reader: a namespace-checked element
// tree read with pugixml, element and attribute names compared by local name
// only (prefixes and namespace URIs are never looked at).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace qv::gatingml {

// A parsed document. Refuses a document type declaration and a namespace
// prefix that is used but not declared; nested elements are walked without
// recursion, so depth never threatens the stack.
class XmlDocument {
 public:
  // Throws CoreError::invalid_gate("this is not well-formed XML: {}").
  static XmlDocument parse(std::string_view text);
  pugi::xml_node root() const { return doc_->document_element(); }

 private:
  std::unique_ptr<pugi::xml_document> doc_;
};

std::string_view local_name(const char* qualified);
inline std::string_view local_name(pugi::xml_node n) { return local_name(n.name()); }

// Direct child elements whose local name is `name`, in document order.
std::vector<pugi::xml_node> children_named(pugi::xml_node parent, std::string_view name);
// The first direct child element with that local name (empty node if none).
pugi::xml_node first_child_named(pugi::xml_node parent, std::string_view name);
// The first element below `parent` (any depth, document order) with that local name.
pugi::xml_node first_descendant_named(pugi::xml_node parent, std::string_view name);

// The first attribute whose local name is `name` (namespace declarations are
// not attributes), its value as the reader delivers it, untrimmed.
std::optional<std::string> find_attribute(pugi::xml_node el, std::string_view name);
// find_attribute, trimmed of Unicode white space, parsed as a decimal double
// (inf, infinity and nan in any case are numbers too).
std::optional<double> attribute_number(pugi::xml_node el, std::string_view name);
// The `value` numbers of all `coordinate` children; none if any is unreadable.
std::optional<std::vector<double>> read_coordinates(pugi::xml_node el);
// The content of the element's first child node when that node is text.
std::optional<std::string> element_text(pugi::xml_node el);

}  // namespace qv::gatingml
