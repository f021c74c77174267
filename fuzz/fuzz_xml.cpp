// Parses arbitrary bytes as XML and walks every element the way a feed reader would.
#include "engine/formats/XmlDocument.h"

#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::XmlDocument doc = engine::XmlDocument::Parse({reinterpret_cast<const char*>(data), size});
    if (!doc.IsValid()) return 0;
    // Iterative, so a deeply nested document cannot exhaust the stack here.
    std::vector<engine::XmlElement> pending{doc.Root()};
    while (!pending.empty()) {
        engine::XmlElement element = pending.back();
        pending.pop_back();
        (void)element.Name();
        (void)element.Attribute("url");
        (void)element.Text();
        (void)element.Child("title").Text();
        for (const auto& child : element.Children()) pending.push_back(child);
    }
    return 0;
}
