/*
 * Judges a recorded frame, a list of drawn texts, fills and pictures in paint order, and turns
 * layout faults into findings. check_layout first groups text lines by drawing and works out for
 * each line which later items veil or cover it; the per-line tests read those tables, so both
 * passes must come before them. List order stands for depth throughout: a lower index lies
 * underneath. Each finding passes through one filter that drops exempt screens and repeats. The
 * second half writes a draw list as text, one item per line, and reads it back, so the quoting and
 * number forms of both sides must stay in step.
 */
#include "layout_check.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>
#include <unordered_map>

namespace fortivo {

namespace {

// Overlaps and overruns of less than a canvas unit are not seen.
constexpr double kSlack = 1;
// The UTF-8 bytes of the single ellipsis character; three plain dots do not match it.
constexpr const char* kEllipsis = "\xE2\x80\xA6";

// The shared part must exceed the slack on both axes, so boxes that only touch do not overlap:
// spans 0 to 10 and 9 to 20 share exactly 1 and pass as apart.
bool overlaps(const Box& a, const Box& b) {
    return std::min(a.right(), b.right()) - std::max(a.x, b.x) > kSlack &&
           std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y) > kSlack;
}

// Each edge of the inner box may stick out by up to the slack, so rounding at a band's border does
// not count as leaving it.
bool contains(const Box& outer, const Box& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

bool is_text(const DrawnItem& d) { return d.kind == DrawnItem::Kind::Text; }
// A band is an opaque fill or picture; it hides what was drawn before it, which is why the
// backward searches can stop at one that holds the whole text.
bool is_band(const DrawnItem& d) { return !is_text(d) && d.opaque; }

std::string hex(Color c) {
    char s[8];
    std::snprintf(s, sizeof s, "%02x%02x%02x", c.r, c.g, c.b);
    return s;
}

// The two decimals guarantee a point, so stripping zeros stops there and never eats into whole
// digits: 12.50 gives "12.5", 100.00 gives "100". A tiny negative prints as "-0.00", is cut to
// "-0" and comes out as "0".
std::string num(double v) {
    char s[32];
    std::snprintf(s, sizeof s, "%.2f", v);
    std::string out = s;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

std::string box_text(const Box& b) {
    return num(b.x) + " " + num(b.y) + " " + num(b.w) + " " + num(b.h);
}

// Escapes quotes, backslashes and line breaks, the inverse of what split undoes. The line break
// must be escaped because the reader cuts the text form into items at each one.
std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + '"';
}

// Turns an sRGB channel into linear light from 0 to 1. Dark values use the straight part of the
// curve: 10 / 255 is about 0.0392 and is divided, while 11 / 255 is about 0.0431 and takes the
// power.
double channel(std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double luminance(Color c) {
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// Mixes each channel and rounds to nearest: 0 over 255 at alpha 0.5 is 127.5 and becomes 128.
// Alpha must lie in 0 to 1, or the result could leave the byte's range; the caller clamps it.
Color blend(Color over, Color under, double alpha) {
    const auto mix = [alpha](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a * alpha + b * (1 - alpha)));
    };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b)};
}

// Whether some scroll offset in [0, range] shows the content line whole and clear of every
// fixed band: `c` is its place on the axis in content units, `len` its length, `view` the
// screen's length, and each band an interval of the screen on that axis.
bool reachable_clear(double c, double len, double view, double range,
                     const std::vector<std::pair<double, double>>& bands) {
    // The offsets that show the line whole, within the slack. With c 500, len 20, view 400 and
    // range 300, lo is 119 (the line's end reaches the bottom) and hi is 300 (the scroll's own
    // end).
    const double lo = std::max(0.0, c + len - view - kSlack), hi = std::min(range, c + kSlack);
    if (lo > hi) return false;
    // At offset s the line lies at c - s: it meets a band [p, p + q] for s in an open interval.
    std::vector<std::pair<double, double>> blocked;
    // The slack shrinks each interval from both ends, matching overlaps. For the line above, a
    // band at 350 of length 50 blocks offsets 101 to 169, so the search moves from 119 to 169 and
    // still succeeds.
    for (const auto& [p, q] : bands) blocked.emplace_back(c - p - q + kSlack, c + len - p - kSlack);
    std::sort(blocked.begin(), blocked.end());
    double s = lo;
    for (const auto& [a, b] : blocked) {
        // The intervals are sorted by start and open, so once one starts at or beyond s, neither
        // it nor a later one blocks s.
        if (a >= s) break;
        // The max keeps s from moving back when an interval ends before it.
        s = std::max(s, b);
    }
    return s <= hi;
}

// Holds references, so the list and the exemptions must outlive it. check_layout fills the members
// by position, so a reordering or a new member must be matched there.
struct Checker {
    const DrawList& list;
    const LayoutExemptions& exempt;
    std::vector<LayoutFinding> out;
    // Keys of findings already given, so a text drawn repeatedly with the same fault and detail is
    // reported once.
    std::set<std::string> seen;

    Box screen() const { return {0, 0, list.width, list.height}; }

    // A text drawing's lines and the box they make together.
    struct Call {
        std::vector<std::size_t> lines;
        Box box;
    };
    std::unordered_map<int, Call> calls;

    // Lines are stored as indexes in list order, so the front of each drawing's lines is its
    // earliest item; overBand and first depend on that.
    void collectCalls() {
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            const DrawnItem& d = list.items[i];
            if (!is_text(d)) continue;
            Call& c = calls[d.call];
            c.lines.push_back(i);
            if (c.lines.size() == 1) {
                c.box = d.box;
                continue;
            }
            Box& b = c.box;
            // The far edges are taken before x and y move, since they are measured from them. A
            // box at 10 of width 20 joined by a line at 5 of width 10 keeps its right edge 30 and
            // becomes 5 with width 25.
            const double r = std::max(b.right(), d.box.right()), bt = std::max(b.bottom(), d.box.bottom());
            b.x = std::min(b.x, d.box.x);
            b.y = std::min(b.y, d.box.y);
            b.w = r - b.x;
            b.h = bt - b.y;
        }
    }
    // The lookup throws for an unknown id; callers pass only ids that collectCalls has entered.
    std::size_t first(int id) const { return calls.at(id).lines.front(); }

    // A text drawn across the edge of a band under it: a band under part of its lines, back to
    // the first band that holds them all. Found once per drawing, on a line that crosses the
    // band's edge, else on the first line that lies on it.
    void overBand(int id) {
        const Call& c = calls.at(id);
        // Starts just below the drawing's first line and goes down to item 0; testing before the
        // decrement lets the unsigned index end without wrapping.
        for (std::size_t j = c.lines.front(); j-- > 0;) {
            const DrawnItem& u = list.items[j];
            // What lies beneath a veil is dimmed, so its edges no longer count against the text.
            if (veils(u, list.items[c.lines.front()])) return;
            if (!is_band(u)) continue;
            // This band hides any edge further down behind the whole drawing, so the search ends
            // without a finding.
            if (contains(u.box, c.box)) return;
            if (!overlaps(u.box, c.box)) continue;
            // A line crossing the edge is the better one to report and ends the search; a line
            // lying fully on the band is kept only as a fallback.
            const DrawnItem* on = nullptr;
            for (std::size_t k : c.lines) {
                const DrawnItem& line = list.items[k];
                if (line.alpha <= 0 || !overlaps(u.box, line.box)) continue;
                if (!contains(u.box, line.box)) {
                    on = &line;
                    break;
                }
                if (!on) on = &line;
            }
            // Still null when the band meets the joint box only in a gap between lines, or under
            // invisible ones; the search then goes on to the next band down.
            if (on) {
                add(FindingKind::OverBand, on->text, "on " + box_text(u.box));
                return;
            }
        }
    }

    void add(FindingKind k, const std::string& text, std::string detail) {
        for (const ScreenExemption& s : exempt.screens)
            if (s.kind == k && list.screen == s.screen) return;
        // The separator keeps the parts from running together: without it, text "ab" with detail
        // "c" and text "a" with detail "bc" would share a key.
        std::string key = std::string(finding_kind_name(k)) + '\x1f' + text + '\x1f' + detail;
        if (!seen.insert(std::move(key)).second) return;
        out.push_back({k, text, std::move(detail)});
    }

    // Colours must match exactly. Alpha may differ by less than half of the last decimal that num
    // prints, so an exemption copied from a finding matches: 0.667 is shown as 0.67.
    bool pair_exempt(const DrawnItem& t) const {
        for (const ColourPairExemption& p : exempt.pairs)
            if (p.text == t.color && std::abs(p.alpha - t.alpha) < 0.005 && p.ground == t.ground) return true;
        return false;
    }

    // Inside the screen, or, on an axis the content layer scrolls, brought inside by scrolling.
    bool inside(const DrawnItem& t) const {
        const Box& b = t.box;
        const auto axis = [&](double at, double len, double view, double offset, double range) {
            // Overlay items do not move with the scroll, and an axis without range cannot bring
            // anything in, so the screen itself is the limit.
            if (t.overlay || range <= 0) return at >= -kSlack && at + len <= view + kSlack;
            // Adding the offset turns a screen place into a content place. At -50 with offset 100
            // the line is at 50 in the content: above the screen now, yet reachable. A line longer
            // than the view fails, as no offset shows it whole.
            const double c = at + offset;
            return len <= view + kSlack && c >= -kSlack && c + len <= range + view + kSlack;
        };
        return axis(b.x, b.w, list.width, list.viewX, list.scrollX) &&
               axis(b.y, b.h, list.height, list.viewY, list.scrollY);
    }

    static double area(const Box& b) { return b.w * b.h; }

    // A large translucent fill over a line: what lies under it is dimmed behind a dialog.
    bool veils(const DrawnItem& s, const DrawnItem& t) const {
        // Only a see-through, visible fill of at least half the screen's area counts; smaller
        // tints are treated as decoration, and pictures never veil.
        if (s.kind != DrawnItem::Kind::Rect || s.opaque || s.alpha <= 0 || area(s.box) < 0.5 * area(screen()))
            return false;
        // On the scrolled axis the text's present place means nothing, so only the other axis is
        // compared. Vertical scrolling is tested first, the same choice along and across make.
        if (is_text(t) && !t.overlay && s.overlay) {
            // A fixed veil over a scrolling list dims it wherever the list is scrolled to.
            if (list.scrollY > 0) return t.box.x >= s.box.x - kSlack && t.box.right() <= s.box.right() + kSlack;
            if (list.scrollX > 0) return t.box.y >= s.box.y - kSlack && t.box.bottom() <= s.box.bottom() + kSlack;
        }
        return contains(s.box, t.box);
    }

    // Per line: the first veil drawn after it (or the list's end), and whether a band drawn
    // before that holds it whole.
    std::vector<std::size_t> veilAfter;
    std::vector<bool> covered;

    // Looks forward from each line, over the items painted above it. The veil test comes first and
    // ends the search, so a dialog's own bands above its veil do not mark the text below as
    // covered. One band must hold the line whole; two halves do not add up.
    void collectCovers() {
        const std::size_t n = list.items.size();
        veilAfter.assign(n, n);
        covered.assign(n, false);
        for (std::size_t i = 0; i < n; ++i) {
            if (!is_text(list.items[i])) continue;
            const Box& b = list.items[i].box;
            for (std::size_t j = i + 1; j < n; ++j) {
                const DrawnItem& s = list.items[j];
                if (veils(s, list.items[i])) {
                    veilAfter[i] = j;
                    break;
                }
                if (!covered[i] && is_band(s) && contains(s.box, b)) covered[i] = true;
            }
        }
    }

    // Every line of a drawing held whole by bands drawn after it: nothing of it shows.
    bool hidden(int id) const {
        // Different lines may be covered by different bands. A single uncovered line keeps the
        // whole drawing visible.
        for (std::size_t k : calls.at(id).lines)
            if (!covered[k]) return false;
        return true;
    }

    // A box's place and length on the axis the view scrolls on, and its span across it.
    struct Span {
        double at, len;
    };
    // When both axes scroll, the vertical one is followed; reachable picks its offsets by the same
    // test, and the two must agree.
    Span along(const Box& b) const { return list.scrollY > 0 ? Span{b.y, b.h} : Span{b.x, b.w}; }
    Span across(const Box& b) const { return list.scrollY > 0 ? Span{b.x, b.w} : Span{b.y, b.h}; }
    bool scrolls(const DrawnItem& t) const { return !t.overlay && (list.scrollY > 0 || list.scrollX > 0); }

    // Whether some scroll offset shows the content line whole, clear of these fixed bands.
    bool reachable(const DrawnItem& t, const std::vector<std::pair<double, double>>& bands) const {
        // The line's screen place plus the current offset gives the content place reachable_clear
        // expects; bands stay in screen units because they do not move.
        const bool v = list.scrollY > 0;
        return reachable_clear(along(t.box).at + (v ? list.viewY : list.viewX), along(t.box).len,
                               v ? list.height : list.width, v ? list.scrollY : list.scrollX, bands);
    }

    // Drawn under: a band of the same layer covers it wherever the view is; a fixed band over
    // a scrolling list only when no scroll offset shows the line clear of it.
    void underBand(std::size_t i) {
        const DrawnItem& t = list.items[i];
        // Fixed bands are gathered and judged together, since each may leave room that both deny.
        // In a view of 400, bands at 0 to 190 and 210 to 400 leave a gap of 20, too small for a
        // line of 30, though either band alone could be scrolled clear of.
        std::vector<std::pair<double, double>> fixed;
        const DrawnItem* now = nullptr;  // a fixed band over it in this frame
        // Stops at the first veil: bands painted above it belong to what covers the dimmed view.
        for (std::size_t j = i + 1; j < veilAfter[i]; ++j) {
            const DrawnItem& s = list.items[j];
            if (!is_band(s)) continue;
            if (scrolls(t) && s.overlay) {
                // Only bands beside the line across the axis it scrolls on can meet it.
                const Span a = across(s.box), b = across(t.box);
                if (std::min(a.at + a.len, b.at + b.len) - std::max(a.at, b.at) <= kSlack) continue;
                fixed.emplace_back(along(s.box).at, along(s.box).len);
                // Kept only for the message; whether there is a finding depends on the scroll
                // offsets, not on this frame.
                if (!now && overlaps(s.box, t.box)) now = &s;
            } else if (overlaps(s.box, t.box)) {
                add(FindingKind::UnderBand, t.text, "under " + box_text(s.box));
                return;
            }
        }
        // A line no offset shows whole is the outside finding's.
        if (!fixed.empty() && !reachable(t, fixed) && reachable(t, {}))
            add(FindingKind::UnderBand, t.text,
                "under a fixed band at every scroll" + (now ? " (now " + box_text(now->box) + ")" : std::string()));
    }

    void check(std::size_t i) {
        const DrawnItem& t = list.items[i];
        // Text that paints nothing, or whose whole drawing is covered, gives no findings of its
        // own.
        if (t.alpha <= 0 || t.text.empty() || hidden(t.call)) return;
        // A veil silences only the contrast test below, since the recorded ground is then no
        // longer the colour seen; the place and size tests still run.
        const bool veiled = veilAfter[i] < list.items.size();

        // The small tolerance lets a size at the limit pass despite rounding in its computation.
        if (t.size < kSmallestTextSize - 1e-6) add(FindingKind::Small, t.text, "size " + num(t.size));
        if (t.text.find(kEllipsis) != std::string::npos) add(FindingKind::Ellipsis, t.text, "");
        if (std::find(exempt.missingData.begin(), exempt.missingData.end(), t.text) != exempt.missingData.end())
            add(FindingKind::MissingData, t.text, "");
        if (!inside(t)) add(FindingKind::Outside, t.text, "at " + box_text(t.box));
        // Only wrapped text has given edges to be held to, and only left and right are compared.
        if (t.wrapped && (t.box.x < t.givenLeft - kSlack || t.box.right() > t.givenRight + kSlack))
            add(FindingKind::Cut, t.text,
                "at " + box_text(t.box) + " in " + num(t.givenLeft) + " to " + num(t.givenRight));

        // overBand judges the whole drawing, so it is started from the first line alone.
        if (i == first(t.call)) overBand(t.call);
        // Drawn over other texts, back to the first band that holds it whole or veil over it.
        for (std::size_t j = i; j-- > 0;) {
            // Only earlier items are looked at, so an overlapping pair is reported once, under the
            // text on top. Lines of the same drawing, invisible texts and hidden drawings do not
            // count.
            const DrawnItem& u = list.items[j];
            if ((is_band(u) && contains(u.box, t.box)) || veils(u, t)) break;
            if (is_text(u) && u.call != t.call && u.alpha > 0 && !hidden(u.call) && overlaps(u.box, t.box))
                add(FindingKind::Overlap, t.text, "over " + quoted(u.text));
        }

        underBand(i);

        if (t.groundKnown && !veiled) {
            // Contrast is measured on the colour as seen: a translucent text is first mixed with
            // its ground, which lowers its ratio.
            const Color shown = blend(t.color, t.ground, std::clamp(t.alpha, 0.0, 1.0));
            const double ratio = contrast_ratio(shown, t.ground);
            if (ratio < kLeastContrast - 1e-9 && !pair_exempt(t))
                add(FindingKind::Contrast, t.text,
                    num(ratio) + ":1, " + hex(t.color) + (t.alpha < 1 ? " at " + num(t.alpha) : "") +
                        " on " + hex(t.ground));
        }
    }
};

// --- the text form

struct Tokens {
    std::vector<std::string> words;
    std::string quote;  // the line's quoted text, unescaped
    // Tells an empty quoted text from no quote at all; a text item needs the quote, even an empty
    // one.
    bool quoted = false;
};

// Cuts a line into words and at most one quoted text, which may stand anywhere among them. Returns
// false for a second quote or one left open.
bool split(std::string_view line, Tokens& t) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            if (t.quoted) return false;
            t.quoted = true;
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                // A backslash before n gives a line break and before any other character gives
                // that character, so an escaped quote does not end the text.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    ++i;
                    t.quote += line[i] == 'n' ? '\n' : line[i];
                } else {
                    t.quote += line[i];
                }
            }
            if (i >= line.size()) return false;
            ++i;
            continue;
        }
        // A quote ends a word as a blank does, so ab"c" gives the word ab and the text c.
        const std::size_t e = line.find_first_of(" \t\"", i);
        const std::size_t end = e == std::string_view::npos ? line.size() : e;
        t.words.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return true;
}

// The whole word must be a number: "12px" stops at the p and fails. from_chars ignores the locale,
// so the decimal sign is always a point.
bool to_number(const std::string& s, double& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// Takes exactly six hex digits, without a leading #, and leaves the colour untouched on failure:
// "1a2b3c" gives red 1a, green 2b and blue 3c.
bool to_color(const std::string& s, Color& c) {
    unsigned v = 0;
    if (s.size() != 6) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + 6, v, 16);
    if (ec != std::errc() || p != s.data() + 6) return false;
    c = {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
         static_cast<std::uint8_t>(v)};
    return true;
}

// Reads "key value..." pairs after the item's kind and layer.
class Fields {
public:
    // Keeps a reference to the words, which must outlive this object.
    explicit Fields(const std::vector<std::string>& w) : w_(w) {}
    // The values after `key`; false when it is missing or has fewer.
    bool get(const char* key, std::size_t n, std::vector<std::string>& out) const {
        // Adding n to i rather than subtracting it from the size avoids an unsigned wrap on short
        // lines. The search starts at word 0, so an item's kind can be a key itself, as "view" is;
        // the first match wins.
        for (std::size_t i = 0; i + n < w_.size(); ++i)
            if (w_[i] == key) {
                out.assign(w_.begin() + static_cast<long>(i) + 1, w_.begin() + static_cast<long>(i + 1 + n));
                return true;
            }
        return false;
    }
    bool number(const char* key, double& v) const {
        std::vector<std::string> x;
        return get(key, 1, x) && to_number(x[0], v);
    }
    bool color(const char* key, Color& c) const {
        std::vector<std::string> x;
        return get(key, 1, x) && to_color(x[0], c);
    }
    // A bad later number leaves the box partly filled, so it must not be used after false.
    bool box(const char* key, Box& b) const {
        std::vector<std::string> x;
        return get(key, 4, x) && to_number(x[0], b.x) && to_number(x[1], b.y) &&
               to_number(x[2], b.w) && to_number(x[3], b.h);
    }

private:
    const std::vector<std::string>& w_;
};

}  // namespace

const char* finding_kind_name(FindingKind k) {
    switch (k) {
        case FindingKind::Outside: return "outside";
        case FindingKind::Cut: return "cut";
        case FindingKind::OverBand: return "over-band";
        case FindingKind::UnderBand: return "under-band";
        case FindingKind::Overlap: return "overlap";
        case FindingKind::Small: return "small";
        case FindingKind::Ellipsis: return "ellipsis";
        case FindingKind::Contrast: return "contrast";
        case FindingKind::MissingData: return "missing-data";
    }
    return "?";
}

// The order of the colours does not matter. The result runs from 1 for equal luminance to 21 for
// black on white, since 1.05 / 0.05 is 21.
double contrast_ratio(Color a, Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<LayoutFinding> check_layout(const DrawList& list, const LayoutExemptions& exempt) {
    Checker c{list, exempt, {}, {}, {}, {}, {}};
    c.collectCalls();
    c.collectCovers();
    for (std::size_t i = 0; i < list.items.size(); ++i)
        if (is_text(list.items[i])) c.check(i);
    // A member is not moved out by a plain return, so the move is spelled out to avoid copying the
    // findings.
    return std::move(c.out);
}

std::string finding_line(const std::string& screen, const LayoutFinding& f) {
    std::string line = screen + " " + finding_kind_name(f.kind) + " " + quoted(f.text);
    if (!f.detail.empty()) line += " " + f.detail;
    return line;
}

// Numbers go through num, so a list read back holds values rounded to two decimals: an alpha of
// 0.667 returns as 0.67.
std::string write_draw_list(const DrawList& l) {
    // An empty name is written as "-", since the reader splits on blanks and would otherwise take
    // "size" as the name.
    std::string out = "screen " + (l.screen.empty() ? std::string("-") : l.screen) + " size " +
                      num(l.width) + " " + num(l.height) + " background " + hex(l.background) + "\n";
    out += "view " + num(l.viewX) + " " + num(l.viewY) + " scroll " + num(l.scrollX) + " " +
           num(l.scrollY) + "\n";
    for (const DrawnItem& d : l.items) {
        const std::string layer = d.overlay ? " overlay" : " content";
        if (is_text(d)) {
            out += "text" + layer + " call " + std::to_string(d.call) + " box " + box_text(d.box);
            out += d.wrapped ? " given " + num(d.givenLeft) + " " + num(d.givenRight) : " given none";
            out += " font " + d.font + " size " + num(d.size) + " color " + hex(d.color) +
                   " alpha " + num(d.alpha) + " ground " + (d.groundKnown ? hex(d.ground) : "none") +
                   " " + quoted(d.text) + "\n";
        } else {
            out += (d.kind == DrawnItem::Kind::Rect ? "rect" : "picture") + layer + " box " +
                   box_text(d.box) + " color " + hex(d.color) + " alpha " + num(d.alpha) +
                   " opaque " + (d.opaque ? "1" : "0");
            // Appended in two steps: GCC 12 at -O3 misreads " " + a temporary as overlapping.
            if (d.kind == DrawnItem::Kind::Picture) {
                out += ' ';
                out += quoted(d.text);
            }
            out += "\n";
        }
    }
    if (l.truncated) out += "truncated\n";
    return out;
}

std::optional<DrawList> read_draw_list(std::string_view text, std::string* error) {
    DrawList l;
    int lineNo = 0;
    // Takes the line number by reference, so the message names the line being read at the time of
    // the failure. The caller may pass no error string.
    const auto bad = [&](const std::string& why) -> std::optional<DrawList> {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        // The last line may lack its line break.
        if (nl == std::string_view::npos) nl = text.size();
        const std::string_view line = text.substr(start, nl - start);
        start = nl + 1;
        // Blank lines and comments are counted too, so the number in an error matches the text as
        // an editor shows it.
        ++lineNo;
        Tokens t;
        if (!split(line, t)) return bad("an unclosed quote");
        if (t.words.empty() || t.words[0].starts_with("#")) continue;
        const std::string& kind = t.words[0];
        const Fields f(t.words);
        if (kind == "screen") {
            std::vector<std::string> w;
            if (t.words.size() < 2 || !f.get("size", 2, w) || !to_number(w[0], l.width) ||
                !to_number(w[1], l.height) || !f.color("background", l.background))
                return bad("screen needs a name, size W H and background RRGGBB");
            l.screen = t.words[1] == "-" ? "" : t.words[1];
        } else if (kind == "view") {
            std::vector<std::string> v, s;
            if (!f.get("view", 2, v) || !f.get("scroll", 2, s) || !to_number(v[0], l.viewX) ||
                !to_number(v[1], l.viewY) || !to_number(s[0], l.scrollX) || !to_number(s[1], l.scrollY))
                return bad("view needs X Y and scroll X Y");
        } else if (kind == "truncated") {
            l.truncated = true;
        } else if (kind == "text" || kind == "rect" || kind == "picture") {
            DrawnItem d;
            if (t.words.size() < 2 || (t.words[1] != "overlay" && t.words[1] != "content"))
                return bad(kind + " needs its layer, overlay or content");
            d.overlay = t.words[1] == "overlay";
            if (!f.box("box", d.box) || !f.number("alpha", d.alpha)) return bad(kind + " needs box and alpha");
            if (kind == "text") {
                d.kind = DrawnItem::Kind::Text;
                double call = 0;
                std::vector<std::string> g, font, ground;
                // Only one value is asked of given and ground here, because "none" stands alone;
                // the pair of edges is fetched once that is ruled out.
                if (!t.quoted || !f.number("call", call) || !f.number("size", d.size) ||
                    !f.color("color", d.color) || !f.get("given", 1, g) || !f.get("font", 1, font) ||
                    !f.get("ground", 1, ground))
                    return bad("text needs call, given, font, size, color, ground and its text");
                d.call = static_cast<int>(call);
                d.font = font[0];
                d.text = t.quote;
                if (g[0] != "none") {
                    if (!f.get("given", 2, g) || !to_number(g[0], d.givenLeft) || !to_number(g[1], d.givenRight))
                        return bad("given needs none or LEFT RIGHT");
                    d.wrapped = true;
                }
                if (ground[0] != "none") {
                    if (!to_color(ground[0], d.ground)) return bad("ground needs none or RRGGBB");
                    // Only a text with a known ground takes part in the contrast test.
                    d.groundKnown = true;
                }
            } else {
                d.kind = kind == "rect" ? DrawnItem::Kind::Rect : DrawnItem::Kind::Picture;
                std::vector<std::string> o;
                if (!f.color("color", d.color) || !f.get("opaque", 1, o) || (o[0] != "0" && o[0] != "1"))
                    return bad(kind + " needs color and opaque 0 or 1");
                d.opaque = o[0] == "1";
                d.text = t.quote;
            }
            l.items.push_back(std::move(d));
        } else {
            // An unknown item fails the whole reading, so a misspelt kind cannot quietly leave
            // something out of the check.
            return bad("unknown item " + kind);
        }
    }
    // No line is compulsory: without a screen or view line, those fields keep the defaults of
    // DrawList.
    return l;
}

}  // namespace fortivo
