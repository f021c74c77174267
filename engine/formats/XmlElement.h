#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace engine {

// A read-only view of one element of an XmlDocument, valid while the document lives.
// A missing element is an empty view: it has no name, attributes, children or text, so
// lookups chain safely (item.Child("enclosure").Attribute("url")).
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(pugi::xml_node_struct* node) : _node(node) {}

    bool Exists() const { return _node != nullptr; }
    // The qualified name as written ("media:content").
    std::string Name() const;
    std::optional<std::string> Attribute(std::string_view name) const;
    // The first child element with this name; empty when there is none.
    XmlElement Child(std::string_view name) const;
    // The child elements in document order; with a name, only those with that name.
    std::vector<XmlElement> Children() const;
    std::vector<XmlElement> Children(std::string_view name) const;
    // The element's own text: its text and CDATA children joined, entities resolved.
    std::string Text() const;

private:
    pugi::xml_node_struct* _node = nullptr;
};

}  // namespace engine
