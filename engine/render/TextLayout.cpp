/*
 * Turns styled runs into pieces of text at pixel positions. The runs are cleaned and cut into
 * words, spaces and newlines, a breaker gathers those into lines, and the lines are then stacked,
 * aligned, clipped and merged into pieces. Measurements come from the caller's GlyphMetrics. The
 * atoms and lines in between hold pointers to the styles in the caller's runs, which must stay put
 * during the call; the finished block has its own copies.
 */
#include "engine/render/TextLayout.h"

#include "engine/formats/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

enum class AtomKind { Word, Space, Newline };

struct Atom {
    AtomKind kind;
    std::string text;
    const TextStyle* style;
    int width = -1;  // measured when the line breaker reaches it
};

// Here x counts from the start of the line; alignment is added later.
struct LineAtom {
    std::string text;
    const TextStyle* style;
    int x;
    int width;
};

struct Line {
    std::vector<LineAtom> atoms;
    int width = 0;
    const TextStyle* emptyStyle = nullptr;  // sets the height of a line without atoms
};

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// Valid UTF-8, tabs as spaces, carriage returns dropped.
std::string Sanitized(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t start = pos;
        const char32_t cp = detail::DecodeUtf8(s, pos);
        if (cp == detail::INVALID_CODE_POINT) out += REPLACEMENT;
        else if (cp == '\t') out += ' ';
        else if (cp != '\r') out.append(s.substr(start, pos - start));
    }
    return out;
}

// Testing single bytes is enough: no byte of a multi-byte UTF-8 character equals a space or a
// newline.
AtomKind KindOf(char c) { return c == '\n' ? AtomKind::Newline : c == ' ' ? AtomKind::Space : AtomKind::Word; }

// An atom never spans two runs, so a word that changes style midway becomes neighbouring Word
// atoms. Each newline is an atom of its own, which keeps blank lines.
std::vector<Atom> Atoms(const std::vector<TextRun>& runs) {
    std::vector<Atom> atoms;
    std::size_t budget = MAX_LAYOUT_BYTES;
    for (const TextRun& run : runs) {
        if (budget == 0) break;
        const std::string_view whole = std::string_view(run.text).substr(0, budget);
        const std::string_view taken = whole.substr(0, LayoutPrefixBytes(whole));
        // An empty run still costs one byte, so the number of runs visited is bounded too.
        budget -= std::min(budget, std::max<std::size_t>(taken.size(), 1));
        const std::string text = Sanitized(taken);
        for (std::size_t i = 0; i < text.size();) {
            const AtomKind kind = KindOf(text[i]);
            std::size_t end = i + 1;
            if (kind != AtomKind::Newline)
                while (end < text.size() && KindOf(text[end]) == kind) ++end;
            atoms.push_back({kind, text.substr(i, end - i), &run.style});
            i = end;
        }
    }
    return atoms;
}

// The longest prefix of text, cut between code points, at most room pixels wide. Glyphs are
// taken to be at least a pixel wide, which bounds the search.
std::size_t FitBytes(std::string_view text, const TextStyle& style, int room, GlyphMetrics& metrics) {
    std::vector<std::size_t> ends;
    // At a pixel or more per glyph, at most room glyphs fit, so one code point beyond that is
    // enough to look at.
    const std::size_t most = static_cast<std::size_t>(std::max(0, room)) + 1;
    for (std::size_t pos = 0; pos < text.size() && ends.size() < most;) {
        detail::DecodeUtf8(text, pos);
        ends.push_back(pos);
    }
    std::size_t lo = 0, hi = ends.size();  // ends[lo - 1] fits; ends[hi] does not
    while (lo < hi) {
        // Rounding up matters: with hi = lo + 1, rounding down would give mid = lo and never
        // finish. For four one-byte glyphs 10 wide and room 25, mid is 2 (20 fits), then 3 (30
        // does not), so 2 bytes are returned.
        const std::size_t mid = (lo + hi + 1) / 2;
        if (metrics.Width(text.substr(0, ends[mid - 1]), style) <= room) lo = mid;
        else hi = mid - 1;
    }
    return lo == 0 ? 0 : ends[lo - 1];
}

std::size_t FirstCodePoint(std::string_view text) {
    std::size_t pos = 0;
    detail::DecodeUtf8(text, pos);
    return pos;
}

class LineBreaker {
public:
    LineBreaker(std::optional<int> wrapWidth, std::size_t maxLines, GlyphMetrics& metrics)
        : _wrap(wrapWidth), _maxLines(maxLines), _metrics(metrics) {}

    // Spaces are held back until a word follows, so those before a newline, a wrap or the end of
    // the text add no width, while those opening a paragraph are kept. Good for one call, since
    // the lines are moved out at the end.
    std::vector<Line> Break(std::vector<Atom>& atoms, const TextStyle* baseStyle) {
        std::vector<const Atom*> spaces;  // waiting for the next word on the line
        for (std::size_t i = 0; i < atoms.size() && _lines.size() < _maxLines;) {
            Atom& atom = atoms[i];
            // Measuring here rather than up front spares the text left over once the line limit is
            // reached.
            if (atom.width < 0) atom.width = atom.kind == AtomKind::Newline ? 0 : _metrics.Width(atom.text, *atom.style);
            if (atom.kind == AtomKind::Newline) {
                spaces.clear();
                EndLine(atom.style);
                ++i;
                continue;
            }
            if (atom.kind == AtomKind::Space) {
                spaces.push_back(&atom);
                ++i;
                continue;
            }
            // Neighbouring Word atoms are weighed as one word, so a change of style inside it is
            // no place to break.
            std::size_t end = i;
            int wordWidth = 0, spaceWidth = 0;
            for (; end < atoms.size() && atoms[end].kind == AtomKind::Word; ++end) {
                if (atoms[end].width < 0) atoms[end].width = _metrics.Width(atoms[end].text, *atoms[end].style);
                wordWidth += atoms[end].width;
            }
            for (const Atom* s : spaces) spaceWidth += s->width;
            // With a wrap of 100, a line of 60, a space of 5 and a word of 40, 105 is too wide:
            // the word moves down and the space is dropped. An empty line is never ended here, as
            // the word would gain no room.
            if (_wrap && !_line.atoms.empty() && _line.width + spaceWidth + wordWidth > *_wrap) {
                EndLine(baseStyle);
                spaces.clear();
            }
            for (const Atom* s : spaces) Place(s->text, *s->style, s->width);
            spaces.clear();
            const bool split = _wrap && _line.width + wordWidth > *_wrap;
            for (std::size_t k = i; k < end; ++k) {
                if (split) PlaceSplitting(atoms[k]);
                else Place(atoms[k].text, *atoms[k].style, atoms[k].width);
            }
            i = end;
        }
        // Closes the last line even when it is empty, so a text ending in a newline gets a blank
        // line after it, and an empty text still has one line's height.
        EndLine(baseStyle);
        return std::move(_lines);
    }
    bool splitAWord() const { return _split; }

private:
    void Place(std::string text, const TextStyle& style, int width) {
        _line.atoms.push_back({std::move(text), &style, _line.width, width});
        _line.width += width;
    }

    // A word wider than the line: as much as fits, then on the next line.
    void PlaceSplitting(const Atom& atom) {
        _split = true;
        std::string_view rest = atom.text;
        while (!rest.empty() && _lines.size() < _maxLines) {
            // The room can be zero or negative on a line already full; nothing fits then.
            std::size_t fit = FitBytes(rest, *atom.style, *_wrap - _line.width, _metrics);
            // Retries on a fresh line before forcing a glyph in. Each turn either ends a line that
            // has atoms or takes at least one code point, so the loop finishes.
            if (fit == 0 && !_line.atoms.empty()) {
                EndLine(atom.style);
                continue;
            }
            if (fit == 0) fit = FirstCodePoint(rest);  // not even one glyph fits: one a line
            const std::string_view part = rest.substr(0, fit);
            Place(std::string(part), *atom.style, _metrics.Width(part, *atom.style));
            rest.remove_prefix(fit);
            // The line holding the word's last part stays open, so what follows continues beside
            // it.
            if (!rest.empty()) EndLine(atom.style);
        }
    }

    void EndLine(const TextStyle* emptyStyle) {
        _line.emptyStyle = emptyStyle;
        _lines.push_back(std::move(_line));
        // Moving from the line leaves its width as it was, so it has to be reset.
        _line = {};
    }

    std::optional<int> _wrap;
    std::size_t _maxLines;
    GlyphMetrics& _metrics;
    std::vector<Line> _lines;
    Line _line;
    bool _split = false;
};

}  // namespace

std::size_t LayoutPrefixBytes(std::string_view text) {
    if (text.size() <= MAX_LAYOUT_BYTES) return text.size();
    // Steps back over continuation bytes (10xxxxxx). A three-byte character starting at 65535 has
    // one at 65536, so the cut falls at 65535 and drops the character whole.
    std::size_t end = MAX_LAYOUT_BYTES;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end;
}

TextBlock LayoutText(const std::vector<TextRun>& runs, const TextLayoutOptions& layout, GlyphMetrics& metrics) {
    TextBlock block;
    if (runs.empty()) return block;
    std::vector<Atom> atoms = Atoms(runs);
    // A wrap width of zero or less acts as one pixel.
    const std::optional<int> wrap = layout.wrapWidth ? std::optional<int>(std::max(1, *layout.wrapWidth)) : std::nullopt;
    // No block shows more lines than it is pixels tall.
    const auto maxLines = static_cast<std::size_t>(std::max(1, layout.maxSide));
    LineBreaker breaker(wrap, maxLines, metrics);
    const std::vector<Line> lines = breaker.Break(atoms, &runs.front().style);
    block.wordSplit = breaker.splitAWord();

    // Lines that fit, each with its top and baseline.
    struct Placed {
        const Line* line;
        int top;
        int ascent;
    };
    // Placing waits for a second pass, because alignment needs the width of the widest line kept.
    std::vector<Placed> placed;
    int y = 0;
    for (const Line& line : lines) {
        int ascent = 0, height = 0;
        for (const LineAtom& a : line.atoms) {
            ascent = std::max(ascent, metrics.Ascent(*a.style));
            height = std::max(height, metrics.LineHeight(*a.style));
        }
        if (line.atoms.empty() && line.emptyStyle) height = metrics.LineHeight(*line.emptyStyle);
        // When even the first line is too tall, the block stays empty, with zero width and height.
        if (layout.maxHeight && y + height > *layout.maxHeight) break;
        if (y >= layout.maxSide) break;
        placed.push_back({&line, y, ascent});
        block.width = std::max(block.width, line.width);
        // Spacing scales the step between lines, not the last line's height: two lines of 20 at
        // 1.5 make 50. The maximum matters below 1: a line of 40 at spacing 0.5, then one of 10,
        // still needs 40, not 30.
        block.height = std::max(block.height, y + height);
        y += static_cast<int>(std::lround(static_cast<float>(height) * layout.lineSpacing));
    }
    block.width = std::min(block.width, layout.maxSide);
    block.height = std::min(block.height, layout.maxSide);

    for (const Placed& p : placed) {
        // A line of 60 in a block of 100 starts at 20 when centred. One wider than the capped
        // block starts at 0 and loses only its right end.
        const int offset = std::max(0, static_cast<int>(std::lround(
                                           static_cast<float>(block.width - p.line->width) * layout.alignX)));
        for (const LineAtom& a : p.line->atoms) {
            const int x = offset + a.x;
            if (x >= block.width) break;
            std::string text = a.text;
            if (x + a.width > block.width) text.resize(FitBytes(text, *a.style, block.width - x, metrics));
            if (text.empty()) break;
            // Lowers smaller text onto the shared baseline: in a line with ascent 30, a style with
            // ascent 12 starts 18 pixels down.
            const int top = p.top + p.ascent - metrics.Ascent(*a.style);
            // One piece per stretch of a style: fewer glyph renders, kerning kept.
            if (!block.pieces.empty() && block.pieces.back().style == *a.style && block.pieces.back().y == top &&
                &a != &p.line->atoms.front()) {
                // The piece keeps its first atom's x. A line's first atom never joins, since at
                // zero line spacing the line before can have the same top.
                block.pieces.back().text += text;
                continue;
            }
            block.pieces.push_back({std::move(text), *a.style, x, top});
        }
    }
    return block;
}

}  // namespace engine
