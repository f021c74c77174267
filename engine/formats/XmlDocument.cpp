/*
 * Loads XML text into a pugixml tree and turns a parse failure into an error string, which makes
 * Root() return an empty element instead of a partly parsed one.
 */
#include "engine/formats/XmlDocument.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace engine {

XmlDocument::XmlDocument() : _document(std::make_unique<pugi::xml_document>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

XmlDocument XmlDocument::Parse(std::string_view text) {
    XmlDocument document;
    // The encoding comes from the byte order mark or the declaration; text is UTF-8 inside.
    const char* bytes = text.data() ? text.data() : "";
    // load_buffer copies the bytes, so the tree does not depend on the caller's text after this
    // returns.
    pugi::xml_parse_result result =
        document._document->load_buffer(bytes, text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        document._error = fmt::format("{} at offset {}", result.description(), result.offset);
    } else if (!document._document->document_element()) {
        document._error = "no root element";
    }
    return document;
}

XmlElement XmlDocument::Root() const {
    // Also covers a moved-from document, whose tree pointer is null.
    if (!IsValid()) return {};
    return XmlElement(_document->document_element().internal_object());
}

}  // namespace engine
