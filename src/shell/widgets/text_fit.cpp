#include "text_fit.hpp"

#include <algorithm>

#include "platform/text_breaks.hpp"

namespace fortivo {

namespace {
constexpr const char* kEllissi = "\xE2\x80\xA6";

// Halvings between the style's scale and the readable one: about 0.1% of the span apart.
constexpr int kPassiBlocco = 10;
// A wrapped line may end half a unit past its width: the wrap is rounded to whole pixels.
constexpr double kArrotondamento = 0.5;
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

const RigaAdattata& RigaMemorizzata::per(Canvas& c, const std::string& text, const TextStyle& style,
                                         double width) {
    if (text != testo_ || style.yscale != scala_ || width != larghezza_) {
        testo_ = text;
        scala_ = style.yscale;
        larghezza_ = width;
        riga_ = fit_line(c, text, style, width);
    }
    return riga_;
}

TextStyle BloccoAdattato::stile(const TextStyle& style) const {
    TextStyle st = style;
    st.xscale = st.yscale = scala;
    st.wrapWidth = larghezza / scala;
    return st;
}

BloccoAdattato fit_block(Canvas& c, const std::string& text, const TextStyle& style, double width,
                         double height) {
    // The wrapping width is in the font's units, so the box's width over the scale.
    auto misura = [&](double scala) {
        BloccoAdattato b{.scala = scala, .larghezza = width};
        const Size s = c.measureText(text, b.stile(style));
        b.altezza = s.h;
        b.entra = s.h <= height && s.w <= width + kArrotondamento;
        return b;
    };
    const double scala = style.yscale;
    BloccoAdattato b = misura(scala);
    if (b.entra) return b;
    const double minima = std::min(scala, TestoLeggibileH / c.fontSize(style.font));
    BloccoAdattato piccolo = misura(minima);
    if (!piccolo.entra) return piccolo;
    // Height falls as the scale falls (fewer, shorter lines), so halve between a fit and a miss.
    double grande = scala;
    for (int i = 0; i < kPassiBlocco; ++i) {
        BloccoAdattato prova = misura((piccolo.scala + grande) / 2);
        if (prova.entra) piccolo = prova;
        else grande = prova.scala;
    }
    return piccolo;
}

}  // namespace fortivo
