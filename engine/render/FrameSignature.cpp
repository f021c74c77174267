/*
 * Feeds the state that decides an item's pixels into one running 64-bit hash. MixItem adds what
 * any item has and then branches on its kind for the image, raw image or text fields. A frame's
 * signature covers the item count and the items in order; an item's own signature starts from a
 * fresh hash, so it does not depend on its neighbours. A property that changes what is drawn has
 * to be mixed in here, or its change goes unnoticed.
 */
#include "engine/render/FrameSignature.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine {

namespace {

// FNV-1a over what is mixed in, eight bytes a step (then the bytes left).
class Hasher {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
            std::uint64_t word;
            // Copied because the data need not be aligned for a 64-bit read.
            std::memcpy(&word, p + i, sizeof word);
            _value = (_value ^ word) * PRIME;
        }
        for (; i < size; ++i) _value = (_value ^ p[i]) * PRIME;
    }
    template <typename T>
    void Mix(const T& value) {
        // Values are hashed by their raw bytes, so a type owning memory would contribute its
        // pointers and not its contents. Equal values with different bytes, such as 0.0 and -0.0,
        // merely cause a needless redraw.
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&value, sizeof(T));
    }
    void Mix(std::string_view text) {
        // The length goes first so that neighbouring texts cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        Mix(text.size());
        Bytes(text.data(), text.size());
    }
    std::uint64_t value() const { return _value; }

private:
    static constexpr std::uint64_t PRIME = 0x100000001b3ULL;
    std::uint64_t _value = 0xcbf29ce484222325ULL;
};

void MixImage(Hasher& h, const Image& image) {
    h.Mix(image.sprite().get());
    // The sprite's address alone would miss a different texture set on the same sprite, or a new
    // version of the same texture.
    h.Mix(image.sprite() ? image.sprite()->texture.get() : nullptr);
    h.Mix(image.sprite() && image.sprite()->texture ? image.sprite()->texture->version : 0);
    h.Mix(image.type());
    h.Mix(image.fillAmount());
    h.Mix(image.fillMethod());
    h.Mix(image.fillOrigin());
    h.Mix(image.preserveAspect());
    h.Mix(image.art().get());
    for (const Color& c : image.artColours()) h.Mix(c);
    h.Mix(image.sliceBorder());
    h.Mix(image.sliceScale());
    h.Mix(image.cornerRadius());
    h.Mix(image.stroke());
    h.Mix(image.gradient());
    h.Mix(image.shadow());
}

void MixText(Hasher& h, const Text& text) {
    // Wrapped in a string_view to pick the text overload; a plain std::string would match the
    // template and fail its assertion.
    h.Mix(std::string_view(text.text()));
    h.Mix(std::string_view(text.font()));
    h.Mix(text.ResolvedFontSize());
    h.Mix(text.transform().lossyScale());
    h.Mix(text.alignment());
    h.Mix(text.horizontalOverflow());
    h.Mix(text.verticalOverflow());
    h.Mix(text.supportRichText());
    h.Mix(text.lineSpacing());
    h.Mix(text.outlineWidth());
    h.Mix(text.outlineColor());
    // A field's caret blinks and moves without the text changing.
    const std::optional<std::size_t> caret = InputField::CaretInLabel(text);
    // Tells no caret from a caret at position 0, which both mix a 0 next.
    h.Mix(caret.has_value());
    h.Mix(caret.value_or(0));
}

void MixItem(Hasher& h, const DrawItem& item) {
    // The address counts, so two graphics that look alike still have different signatures.
    h.Mix(item.graphic);
    h.Mix(item.rect);
    h.Mix(item.clip.has_value());
    if (item.clip) h.Mix(*item.clip);
    h.Mix(item.alpha);
    h.Mix(item.order);
    h.Mix(item.transform);
    h.Mix(item.shade);
    h.Mix(item.graphic->color());
    h.Mix(item.kind);
    switch (item.kind) {
        case DrawKind::Image: MixImage(h, static_cast<const Image&>(*item.graphic)); break;
        case DrawKind::RawImage: {
            const auto& raw = static_cast<const RawImage&>(*item.graphic);
            h.Mix(raw.texture().get());
            h.Mix(raw.texture() ? raw.texture()->version : 0);
            h.Mix(raw.uvRect());
            h.Mix(raw.mesh().size());
            // Hashes the points themselves, so moving one is noticed even when their number stays
            // the same.
            if (!raw.mesh().empty()) h.Bytes(raw.mesh().data(), raw.mesh().size() * sizeof(MeshPoint));
            break;
        }
        case DrawKind::Text: MixText(h, static_cast<const Text&>(*item.graphic)); break;
        case DrawKind::Other: break;
    }
}

}  // namespace

std::uint64_t FrameSignature(const std::vector<DrawItem>& items) {
    Hasher h;
    h.Mix(items.size());
    for (const DrawItem& item : items) MixItem(h, item);
    return h.value();
}

std::uint64_t ItemSignature(const DrawItem& item) {
    Hasher h;
    MixItem(h, item);
    return h.value();
}

}  // namespace engine
