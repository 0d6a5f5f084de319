#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "types.hpp"

namespace fortivo {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

// One thing a frame drew, as the layout check reads it, in canvas units of the screen (the
// layer's offset applied): a text line with the real font's ink box, or a filled shape.
struct DrawnItem {
    enum class Kind { Text, Rect, Picture };
    Kind kind = Kind::Text;
    bool overlay = false;  // the fixed layer; otherwise the content layer, which the view moves
    Box box;               // a line's ink; a shape's rectangle (a picture's opaque core, if it has one)
    Color color = kBlack;  // text or fill colour, a picture's tint
    double alpha = 1;
    std::string text;      // the line as drawn; a picture's name
    // Texts.
    int call = 0;          // the lines of one text drawing share it
    std::string font;
    double size = 0;       // em height after scaling
    bool wrapped = false;  // drawn into a wrapping width: the span it was given
    double givenLeft = 0, givenRight = 0;
    bool groundKnown = false;
    Color ground = kWhite;  // the colour most of the line's box showed before it was drawn
    // Shapes.
    bool opaque = false;  // it covers its box whole: a band
};

// A frame's drawing in order, with what the check needs of the view: its offset and how far
// it can scroll from the origin on each axis (0: that axis does not scroll).
struct DrawList {
    static constexpr std::size_t kMaxItems = 20000;
    std::string screen;
    double width = 0, height = 0;
    Color background = kWhite;
    double viewX = 0, viewY = 0;
    double scrollX = 0, scrollY = 0;
    std::vector<DrawnItem> items;
    bool truncated = false;  // more than kMaxItems were drawn; the rest is not kept
    bool atRest() const { return viewX == 0 && viewY == 0; }
};

// A text form of a draw list, one item a line, that read_draw_list reads back.
std::string write_draw_list(const DrawList& list);
std::optional<DrawList> read_draw_list(std::string_view text, std::string* error = nullptr);

enum class FindingKind { Outside, Cut, OverBand, UnderBand, Overlap, Small, Ellipsis, Contrast, MissingData };
const char* finding_kind_name(FindingKind k);

struct LayoutFinding {
    FindingKind kind = FindingKind::Outside;
    std::string text;
    std::string detail;
};

// A text colour at an alpha on a ground that a screen's design fixes, however low their
// contrast.
struct ColourPairExemption {
    Color text;
    double alpha;
    Color ground;
    const char* reason;
};
// A screen whose findings of one kind are not reported.
struct ScreenExemption {
    std::string_view screen;
    FindingKind kind;
    const char* reason;
};
struct LayoutExemptions {
    std::span<const ColourPairExemption> pairs;
    std::span<const ScreenExemption> screens;
    // Whole lines a screen draws in place of stored data it lacks (a missing-data finding).
    std::span<const std::string_view> missingData;
};

// The smallest em height a text may have, in canvas units after scaling.
inline constexpr double kSmallestTextSize = 10;
// The least contrast of a text against its ground.
inline constexpr double kLeastContrast = 3;

// Contrast of two colours as the ratio of their relative luminances (1 to 21).
double contrast_ratio(Color a, Color b);

std::vector<LayoutFinding> check_layout(const DrawList& list, const LayoutExemptions& exempt = {});

// One line: the screen, the kind, the text quoted, and what it meets.
std::string finding_line(const std::string& screen, const LayoutFinding& f);

}  // namespace fortivo
