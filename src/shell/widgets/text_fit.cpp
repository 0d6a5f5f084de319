#include "text_fit.hpp"

#include <algorithm>

namespace fortivo {

namespace {
constexpr const char* kEllissi = "\xE2\x80\xA6";

// The start of the UTF-8 code point that ends at `end`.
std::size_t previous_code_point(const std::string& s, std::size_t end) {
    std::size_t i = end - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}
}  // namespace

RigaAdattata fit_line(Canvas& c, const std::string& text, const TextStyle& style, double width) {
    TextStyle unit = style;
    unit.xscale = unit.yscale = 1;
    unit.wrapWidth = -1;
    const double scala = style.yscale;
    const double larga = c.measureText(text, unit).w;
    if (larga * scala <= width) return {text, scala};
    const double minima = std::min(scala, TestoLeggibileH / c.fontSize(style.font));
    if (larga * minima <= width) return {text, width / larga};

    std::string corto = text;
    while (!corto.empty()) {
        corto.erase(previous_code_point(corto, corto.size()));
        while (!corto.empty() && corto.back() == ' ') corto.pop_back();
        const std::string prova = corto + kEllissi;
        if (c.measureText(prova, unit).w * minima <= width) return {prova, minima};
    }
    return {kEllissi, minima};
}

}  // namespace fortivo
