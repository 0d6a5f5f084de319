/*
 * Builds and draws the side menu. MOD_MENU_LATO chooses the entries by language and region, create
 * gives each one a tap area, and drawOverlay paints a band and a label for each. Taps and bands
 * both take their height from entryHeight, which keeps them aligned and needs voci_ filled first,
 * since it divides by the number of entries. Labels too wide for the column are broken at spaces
 * or syllables by menu_label_layout, and the result is kept between frames.
 */
#include "BARRA_LATO.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "shell/widgets/ICONA_SETTING.hpp"
#include "shell/widgets/tap_area.hpp"
#include "shell/widgets/text_fit.hpp"
#include "shell/app_identity.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "shell/screen_ids.hpp"
#include "shell/transitions/transitions.hpp"

namespace fortivo {

namespace {
constexpr double kAltezzaStatisticheEn = 1071;
constexpr double kLarghezzaScalaPiena = 530;
constexpr double kScalaLarga = 0.7, kScalaStretta = 0.5;
constexpr Testo kConsigli{"CONSIGLI", "CONSEJOS", "TIPS"};  // labels, not a screen name

constexpr int S(Screen s) { return number_of(s); }

// isalpha is undefined for negative values, which a plain char can hold for bytes outside ASCII,
// hence the cast.
bool letter(char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; }
bool vowel(char ch) {
    return std::string_view("AEIOUaeiou").find(ch) != std::string_view::npos;
}
bool consonant(char ch) { return letter(ch) && !vowel(ch); }
// Consonant pairs that open a syllable together: "TR", "BL", "GL", "CH", "GN", "QU".
bool cluster(char a, char b) {
    const char x = static_cast<char>(std::toupper(static_cast<unsigned char>(a)));
    const char y = static_cast<char>(std::toupper(static_cast<unsigned char>(b)));
    if ((y == 'L' || y == 'R') && std::string_view("BCDFGPTV").find(x) != std::string_view::npos)
        return true;
    // An H joins whatever consonant stands before it, not just C.
    return y == 'H' || (x == 'G' && y == 'N') || (x == 'Q' && y == 'U');
}

// The diet entry runs the action its owner registered instead of changing screen.
void (*azione_menu(Engine& e, Screen s))(Engine&) {
    // Null when there is no registry or nothing is registered for s; the tap handler tests for
    // that before it calls the action.
    const AppRegistry* r = global(e).registry;
    if (!r) return nullptr;
    auto it = r->menuActions.find(s);
    return it == r->menuActions.end() ? nullptr : it->second;
}

// The shirts entry is for the regions the shop serves.
bool regione_magliette(const std::string& r) {
    // Lists two- and three-letter forms of each region; the match is exact, including case.
    constexpr std::array<std::string_view, 6> kRegioni{"US", "USA", "GB", "GBR", "DE", "DEU"};
    return std::find(kRegioni.begin(), kRegioni.end(), r) != kRegioni.end();
}
}  // namespace

// Gives seven entries, or eight when the English menu adds the shirts for a listed region or with
// GlobalDebug at 1. The last value of a screen entry is the height its target screen is given on a
// tap.
std::vector<VoceMenu> MOD_MENU_LATO(Engine& e) {
    const ShellGlobals& g = global(e);
    const double A = g.Altezza;
    const std::string l = lingua_tabella(g.GlobalLingua);
    // The fifth entry is the articles in Italian, the statistics elsewhere (taller in English).
    const VoceMenu quinta =
        l == "it"
            ? VoceMenu{"ARTICOLI", nullptr, S(Screen::MAIN_ARTICOLI), A}
            : VoceMenu{testo(l, {"", "ESTAD", "STATISTICS"}), nullptr, S(Screen::MAIN_STATISTICHE),
                       l == "en" ? kAltezzaStatisticheEn : A};
    std::vector<VoceMenu> v{
        {testo(l, {"HOME", "INICIO", "HOME"}), nullptr, S(Screen::MAIN_HOME), A},
        {testo(l, kConsigli), nullptr, S(Screen::TIPS), A},
        {"SOCIAL", nullptr, S(Screen::MAIN_SOCIAL), A},
        {testo(l, {"DIETA", "DIETA", "DIET"}), azione_menu(e, Screen::DIETA_INGRESSO)},
        quinta,
        {testo(l, {"RISORSE", "RECURSOS", "RESOURCES"}), nullptr, S(Screen::MAIN_RISORSE), A},
        {"VIDEO", nullptr, S(Screen::YOUTUBE), A}};
    // Only the English menu offers the shirts.
    if (l == "en" && (regione_magliette(e.services().device->region()) || g.GlobalDebug == 1))
        v.push_back({"SHIRTS", nullptr, S(Screen::LOADING_SHIRTS), A});
    return v;
}

// Each entry is a tap area across the column, open to the display's right edge.
void BARRA_LATO::create() {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    voci_ = MOD_MENU_LATO(e);
    const double h = entryHeight();
    for (std::size_t i = 0; i < voci_.size(); ++i) {
        auto* a = e.create<TapArea>(0, 0);
        const double top = BarraSuH + h * static_cast<double>(i);
        a->area = {g.AreaSinistra, top, g.Larghezza + 1, top + h};
        // The handler holds its own copy of the entry, so it does not depend on voci_ staying as
        // it is.
        a->onTap = [voce = voci_[i]](Engine& en) {
            global(en).GlobalYview = 0;
            if (voce.Azione) {
                voce.Azione(en);
            } else {
                // The height is set before the ripple starts, since the ripple changes screen some
                // frames later and the target must have its size by then; the width is kept.
                en.setScreenSize(voce.Stanza, en.screenSize(voce.Stanza).w, voce.Altezza);
                MENU_TOUCH(en, voce.Stanza, ColoreVerdeMenu);
            }
        };
    }
    e.create<ICONA_SETTING>(0, 0);
}

double BARRA_LATO::entryHeight() const {
    const ShellGlobals& g = global(*this);
    // With 700 units between the bars, seven entries get 100 each and eight get 87.5.
    return (g.Altezza - BarraSuH - g.BarraSottoH) / static_cast<double>(voci_.size());
}

constexpr double kMargineEtichetta = 3;

// The scale that brings the title font to TestoLeggibileH: a target of 20 with a font size of 40
// gives 0.5.
double BARRA_LATO::readableScale(const Canvas& c) { return TestoLeggibileH / c.fontSize(FontTitolo); }

double BARRA_LATO::labelScale() const {
    // A width of exactly 530 still takes the smaller scale; in either case the readable scale is
    // the floor.
    const double scala = global(*this).Larghezza > kLarghezzaScalaPiena ? kScalaLarga : kScalaStretta;
    return std::max(scala, readableScale(engine().canvas()));
}

// Finds where a label may be cut; `at` is the index where the next line begins. Spaces come first,
// and a single inner space rules out syllable breaks altogether. Spaces at either end don't count.
std::vector<LabelBreak> label_breaks(const std::string& s) {
    std::vector<LabelBreak> out;
    const std::size_t n = s.size();
    for (std::size_t i = 1; i + 1 < n; ++i)
        if (s[i] == ' ') out.push_back({i + 1, false});
    if (!out.empty()) return out;
    // Between plain letters only: vowel | consonant vowel, vowel consonant | consonant vowel,
    // vowel | pair vowel.
    for (std::size_t i = 2; i + 2 <= n; ++i) {
        if (!letter(s[i - 2]) || !letter(s[i - 1]) || !letter(s[i]) || !letter(s[i + 1])) continue;
        const bool vcv = vowel(s[i - 1]) && consonant(s[i]) && vowel(s[i + 1]);
        const bool vc_cv = vowel(s[i - 2]) && consonant(s[i - 1]) && consonant(s[i]) &&
                           vowel(s[i + 1]) && !cluster(s[i - 1], s[i]);
        const bool v_ccv = i + 2 < n && vowel(s[i - 1]) && consonant(s[i]) &&
                           consonant(s[i + 1]) && vowel(s[i + 2]) && cluster(s[i], s[i + 1]);
        if (vcv || vc_cv || v_ccv) out.push_back({i, true});
    }
    return out;
}

namespace {
// The label cut at `cuts` (breaks in order), each line but the last ended as its break asks.
std::vector<std::string> label_lines(const std::string& label, const std::vector<LabelBreak>& cuts) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (const LabelBreak& b : cuts) {
        // A syllable cut gains a hyphen, while a space cut drops the space that ends the piece.
        // The cuts must be ascending, because each piece is measured from the previous one.
        std::string line = label.substr(from, b.at - from);
        if (b.syllable) line += "-";
        else line.pop_back();
        out.push_back(std::move(line));
        from = b.at;
    }
    out.push_back(label.substr(from));
    return out;
}
}  // namespace

// Chooses the lines and scale for one label. With width 100 and a label 250 wide at scale 1, one
// line gives 0.4; if leastScale is 0.5, two-line cuts are tried, and one whose wider line is 150
// gives 0.67, so three lines are not tried.
MenuLabelLayout menu_label_layout(Canvas& c, const TextStyle& style, const std::string& label,
                                  double width, double leastScale) {
    TextStyle one = style;
    // Measuring at scale 1 without wrapping lets width / measured width be used directly as the
    // scale.
    one.xscale = one.yscale = 1;
    one.wrapWidth = -1;
    const Size whole = c.measureText(label, one);
    MenuLabelLayout out;
    out.lines = {label};
    out.scale = style.xscale;
    // A label that measures nothing keeps the style's scale and leaves before the division by its
    // width.
    if (whole.w <= 0 || whole.h <= 0) return out;
    out.scale = std::min(style.xscale, width / whole.w);
    // The scale a set of lines fits the width at.
    const auto fit = [&](const std::vector<std::string>& lines) {
        double wide = 0;
        for (const std::string& l : lines) wide = std::max(wide, c.measureText(l, one).w);
        return std::min(style.xscale, width / wide);
    };
    // Two lines where one would be too small, three where two still would be.
    const std::vector<LabelBreak> breaks = label_breaks(label);
    std::vector<std::vector<LabelBreak>> due, tre;
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        due.push_back({breaks[i]});
        // j starts after i, which keeps each pair of cuts in the order label_lines needs.
        for (std::size_t j = i + 1; j < breaks.size(); ++j) tre.push_back({breaks[i], breaks[j]});
    }
    for (const auto* tagli : {&due, &tre}) {
        if (out.scale >= leastScale) break;
        for (const std::vector<LabelBreak>& t : *tagli) {
            std::vector<std::string> lines = label_lines(label, t);
            const double scale = fit(lines);
            // Only a strictly larger scale replaces the choice, so on a tie the earlier cut, and
            // the one with fewer lines, stays.
            if (scale > out.scale) {
                out.scale = scale;
                out.lines = std::move(lines);
            }
        }
    }
    // Readability wins over fit: if no cut reaches leastScale, the text is drawn at that scale and
    // may be wider than the column.
    out.scale = std::max(out.scale, leastScale);
    out.lineHeight = whole.h * out.scale;
    return out;
}

void BARRA_LATO::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double w = g.Larghezza - g.AreaSinistra, h = entryHeight();
    const double altezza = h * static_cast<double>(voci_.size());
    c.rect(g.AreaSinistra, BarraSuH, g.AreaSinistra + w, BarraSuH + altezza, kBlack, 0.6);
    TextStyle st;
    st.font = FontTitolo;
    st.color = g.ColoreScritteMenu;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    st.xscale = st.yscale = labelScale();
    // Laid out again only when the column or the scale changes.
    if (etichetteW_ != w || etichetteScala_ != st.xscale || etichette_.size() != voci_.size()) {
        // The test above looks at width, scale and number of entries, not at the texts, so a label
        // replaced in place needs etichette_ cleared as well.
        etichette_.clear();
        for (const VoceMenu& v : voci_)
            etichette_.push_back(menu_label_layout(c, st, v.Etichetta, w - kMargineEtichetta * 2,
                                                   readableScale(c)));
        etichetteW_ = w;
        etichetteScala_ = st.xscale;
    }
    for (std::size_t i = 0; i < voci_.size(); ++i) {
        const double top = BarraSuH + h * static_cast<double>(i);
        // The backing shows through the unit left below each band as a separator.
        c.rect(g.AreaSinistra, top, g.AreaSinistra + w, top + h - 1, g.ColoreBarraMenu, 0.9);
        // The label's lines centred together in the band.
        const MenuLabelLayout& l = etichette_[i];
        TextStyle label = st;
        label.xscale = label.yscale = l.scale;
        const double righe = static_cast<double>(l.lines.size());
        const double primo = top + h / 2 - l.lineHeight * (righe - 1) / 2;
        for (std::size_t k = 0; k < l.lines.size(); ++k)
            c.text(g.AreaSinistra + w / 2, primo + l.lineHeight * static_cast<double>(k),
                   l.lines[k], label);
    }
    // Drawn last, because the bands start at the same x and would cover this one-unit edge.
    c.rect(g.AreaSinistra, BarraSuH, g.AreaSinistra + 1, BarraSuH + altezza, kBlack, 0.3);
}

}  // namespace fortivo
