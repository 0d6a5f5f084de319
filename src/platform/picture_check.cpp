/*
 * Finds out from the leading bytes of a picture which format it is and what size it declares,
 * without decoding a pixel. picture_header picks a parser by signature; bytes with neither a PNG
 * nor a JPEG signature are tried as SVG text. A parser gives a declared size or nothing, and one
 * budget test at the end applies to all three formats. No state is kept between calls.
 */
#include "platform/picture_check.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace fortivo {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Reads n bytes, at most 4, highest first: 01 00 gives 256. The caller must have checked that at +
// n lies inside b. The unsigned cast stops bytes from 0x80 up from being sign-extended into the
// higher bits.
std::uint32_t be(std::string_view b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

std::string_view trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(kBlanks) - b + 1);
}

// The sides are tested before the product, so the multiplication only runs on small numbers and
// cannot overflow.
bool within_budget(long long w, long long h) {
    return w > 0 && h > 0 && w <= kPictureMaxSide && h <= kPictureMaxSide && w * h <= kPictureMaxPixels;
}

std::optional<PictureHeader> png(std::string_view b) {
    // Signature, then the first chunk must be a 13-byte IHDR.
    if (b.size() < 33 || be(b, 8, 4) != 13 || b.substr(12, 4) != "IHDR") return std::nullopt;
    // The fields are unsigned 32-bit. Capping them at 2^30 keeps the int from turning negative,
    // and a capped value still fails the budget in picture_header.
    return PictureHeader{PictureKind::Png, static_cast<int>(std::min<std::uint32_t>(be(b, 16, 4), 1u << 30)),
                         static_cast<int>(std::min<std::uint32_t>(be(b, 20, 4), 1u << 30))};
}

// The size of the first frame header before the scan; a decoder reads no other.
std::optional<PictureHeader> jpeg(std::string_view b) {
    // Starts behind the two signature bytes that picture_header has matched.
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[i]) != 0xFF) return std::nullopt;
        const unsigned m = static_cast<unsigned char>(b[i + 1]);
        // Moves one byte only, so the next FF is looked at again as the possible start of a
        // marker.
        if (m == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {  // markers without a length
            i += 2;
            continue;
        }
        if (m == 0xD9 || m == 0xDA) return std::nullopt;  // end or scan before any frame
        const std::size_t len = be(b, i + 2, 2);
        if (len < 2) return std::nullopt;
        // C4, C8 and CC lie in the frame range but are not frame headers.
        const bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (frame) {
            // The length covers itself (2), precision (1), height (2) and width (2), hence 7; the
            // width's last byte is at i + 8.
            if (len < 7 || i + 9 > b.size()) return std::nullopt;
            return PictureHeader{PictureKind::Jpeg, static_cast<int>(be(b, i + 7, 2)),
                                 static_cast<int>(be(b, i + 5, 2))};
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next marker at 20.
        i += 2 + len;
    }
    return std::nullopt;
}

bool svg_length(std::string_view v, double& out) {
    if (v.ends_with("px")) v.remove_suffix(2);
    double d = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), d);
    // The whole text must be a number, so "50%" fails. !(d > 0) also refuses NaN, and the upper
    // limit keeps the later integer casts in range. "100.2px" passes and becomes 101.
    if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !(d > 0) || d > 1e7) return false;
    out = std::ceil(d);
    return true;
}

}  // namespace

// w and h may have been written even when the result is false, so use them only on true.
bool svg_root_size(std::string_view head, double& w, double& h) {
    // Only an XML declaration may come before the root; comments and doctypes are not read.
    std::size_t at = head.find_first_not_of(kBlanks);
    if (at != std::string_view::npos && head.substr(at).starts_with("<?xml")) {
        const std::size_t end = head.find("?>", at);
        if (end == std::string_view::npos) return false;
        at = head.find_first_not_of(kBlanks, end + 2);
    }
    if (at == std::string_view::npos || !head.substr(at).starts_with("<svg")) return false;
    std::size_t i = at + 4;
    // A blank must follow, or a longer element name that begins with "svg" would pass as the root.
    if (i >= head.size() || kBlanks.find(head[i]) == std::string_view::npos) return false;
    bool gotW = false, gotH = false;
    while (i < head.size()) {
        i = head.find_first_not_of(kBlanks, i);
        if (i == std::string_view::npos || head[i] == '>' || head[i] == '/') break;
        const std::size_t eq = head.find('=', i);
        if (eq == std::string_view::npos) return false;
        const std::string_view name = trimmed(head.substr(i, eq - i));
        // A root whose attribute names are not names is no picture to hand to the loader.
        if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_:.") !=
                                std::string_view::npos)
            return false;
        const std::size_t q = head.find_first_not_of(kBlanks, eq + 1);
        if (q == std::string_view::npos || (head[q] != '"' && head[q] != '\'')) return false;
        // The value ends at the same quote character that opened it, so the other kind may stand
        // inside.
        const std::size_t close = head.find(head[q], q + 1);
        if (close == std::string_view::npos) return false;
        const std::string_view value = trimmed(head.substr(q + 1, close - q - 1));
        // A repeated attribute overrides the earlier one, its failure included.
        if (name == "width") gotW = svg_length(value, w);
        else if (name == "height") gotH = svg_length(value, h);
        i = close + 1;
    }
    return gotW && gotH;
}

std::optional<PictureHeader> picture_header(std::string_view bytes) {
    if (bytes.size() > kPictureMaxBytes) return std::nullopt;
    std::optional<PictureHeader> h;
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) {
        h = png(bytes);
    } else if (bytes.starts_with("\xFF\xD8")) {
        h = jpeg(bytes);
    } else {
        double w = 0, ht = 0;
        // Only the first 4096 bytes are searched, so both sizes must stand there.
        if (svg_root_size(bytes.substr(0, 4096), w, ht) && within_budget(static_cast<long long>(w),
                                                                          static_cast<long long>(ht)))
            h = PictureHeader{PictureKind::Svg, static_cast<int>(w), static_cast<int>(ht)};
    }
    if (!h || !within_budget(h->w, h->h)) return std::nullopt;
    return h;
}

}  // namespace fortivo
