/*
 * Answers lookups by walking the pugixml tree from a stored node pointer. Nothing is cached, so a
 * repeated lookup walks the tree again, while the strings returned are copies that outlive the
 * document.
 */
#include "engine/formats/XmlElement.h"

#include <pugixml.hpp>

namespace engine {

namespace {

// A null pointer makes an empty pugixml handle with an empty name and no children or attributes,
// so the callers need no null check.
pugi::xml_node Node(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

bool HasName(const pugi::xml_node& node, std::string_view name) { return std::string_view(node.name()) == name; }

std::vector<XmlElement> ChildElements(pugi::xml_node_struct* parent, const std::string_view* name) {
    std::vector<XmlElement> children;
    for (pugi::xml_node child : Node(parent).children()) {
        if (child.type() == pugi::node_element && (!name || HasName(child, *name))) {
            children.emplace_back(child.internal_object());
        }
    }
    return children;
}

}  // namespace

std::string XmlElement::Name() const { return Node(_node).name(); }

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    for (pugi::xml_attribute attribute : Node(_node).attributes()) {
        // An attribute with an empty value gives an empty string, unlike the nullopt of a missing
        // one.
        if (std::string_view(attribute.name()) == name) return std::string(attribute.value());
    }
    return std::nullopt;
}

XmlElement XmlElement::Child(std::string_view name) const {
    for (pugi::xml_node child : Node(_node).children()) {
        if (child.type() == pugi::node_element && HasName(child, name)) return XmlElement(child.internal_object());
    }
    return {};
}

std::vector<XmlElement> XmlElement::Children() const { return ChildElements(_node, nullptr); }

std::vector<XmlElement> XmlElement::Children(std::string_view name) const { return ChildElements(_node, &name); }

std::string XmlElement::Text() const {
    std::string text;
    for (pugi::xml_node child : Node(_node).children()) {
        // Text inside child elements is left out: x, then a child holding y, then z gives "xz".
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

}  // namespace engine
