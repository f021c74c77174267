#pragma once

#include "engine/formats/XmlElement.h"

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace engine {

// A parsed XML text (a news feed). Parsing never throws: a malformed text gives an
// invalid document whose Error() says what and where, and whose Root() is empty.
// No DTD is processed, so no external entity is ever fetched or expanded.
class XmlDocument {
public:
    static XmlDocument Parse(std::string_view text);
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    bool IsValid() const { return _document && _error.empty(); }
    const std::string& Error() const { return _error; }
    // The document element (<rss>); empty when the document is invalid.
    XmlElement Root() const;

private:
    XmlDocument();

    std::unique_ptr<pugi::xml_document> _document;
    std::string _error;
};

}  // namespace engine
