/*
 * Builds a page out of numbered entries in a content file. create() reads the title and the number
 * of entries for the current language and sets an alarm; alarm() opens the file again, measures
 * each known entry's text, creates the matching element and stacks the next below it. The table
 * kTipi links the type names in the file to the functions that create the elements. drawOverlay()
 * paints the title over the scrolling column.
 */
#include "home/MAIN_INFO.hpp"

#include <array>
#include <string_view>

#include "home/ITEM_TESTO.hpp"
#include "platform/ini_file.hpp"
#include "shell/app_identity.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
enum Allarme { kCostruzione };
constexpr const char* kFileInfo = "INI_INFO_APP.ini";
constexpr double kPrimaY = 144, kSpazio = 70, kSotto = 180, kInterlinea = 30;
// These must agree with the elements' own wrapping: the plate is the column less 50, and the text
// wraps 50 narrower than it, or 75 for a PUNTO. In a column of 600 that makes 500 and 475.
constexpr double kWrapMeno = 100, kWrapMenoPunto = 125, kPlaccaSotto = 50;
constexpr double kStrisciaH = 40, kStrisciaAlfa = 0.8;

// Serves the types derived from ElementoInfo, which share these two fields; ITEM_PARAGRAFO is not
// one of them and has its own function below.
template <class W>
void elemento(Engine& e, double y, const std::string& testo, double h) {
    auto* w = e.create<W>(25, y);
    w->TestoElemento = testo;
    w->AltezzaTesto = h;
}

// A paragraph shows its text in the space left for it.
void paragrafo(Engine& e, double y, const std::string& testo, double h) {
    auto* w = e.create<ITEM_PARAGRAFO>(25, y);
    w->TestoParagrafo = testo;
    // A text 60 high gets a plate of 110, and as the next element starts 60 + 70 = 130 lower, 20
    // stay free between them.
    w->AltezzaPlacca = h + kPlaccaSotto;
}

// The four kinds the page knows; any other name creates nothing.
struct Tipo {
    std::string_view nome;
    void (*crea)(Engine&, double, const std::string&, double);
};
// A new kind needs a row here, and a case in alarm()'s choice of wrap if its text is inset
// differently.
constexpr std::array<Tipo, 4> kTipi{{{"TESTO", elemento<ITEM_TESTO>},
                                      {"TITOLO", elemento<ITEM_TITOLO>},
                                      {"PUNTO", elemento<ITEM_PUNTO>},
                                      {"PARAGRAFO", paragrafo}}};

const Tipo* tipo_di(const std::string& nome) {
    for (const Tipo& t : kTipi)
        if (t.nome == nome) return &t;
    return nullptr;
}
}  // namespace

void MAIN_INFO::create() {
    Engine& e = engine();
    ShellGlobals& g = global(e);
    g.ColoreHeader = ColoreApp;
    ListBuilder(*this).chrome({Chrome::View, Chrome::TopBar, Chrome::Back});
    g.GlobalYview = 0;
    lingua_ = lingua_tabella(g.GlobalLingua);
    IniFile f(content_file(e, kFileInfo));
    TitoloInfo = f.readString(lingua_, "TitoloInfo", "");
    // A missing count reads as 0, which leaves the page with its title and no elements.
    TotaleElementi = static_cast<int>(f.readReal("comuni", "TotaleElementi", 0));
    setAlarm(kCostruzione, 1);
}

void MAIN_INFO::alarm(int) {
    Engine& e = engine();
    const double A = global(e).AreaSinistra;
    IniFile f(content_file(e, kFileInfo));
    double quiY = kPrimaY;
    for (int n = 1; n <= TotaleElementi; ++n) {
        const std::string nome = f.readString(lingua_, "Tipo_" + std::to_string(n), "");
        const Tipo* tipo = tipo_di(nome);
        // An unknown or missing type takes no room: the next entry goes where this one would have
        // stood.
        if (!tipo) continue;
        const std::string testo = f.readString(lingua_, "Testo_" + std::to_string(n), "");
        const double wrap = A - (nome == "PUNTO" ? kWrapMenoPunto : kWrapMeno);
        const double h =
            e.canvas().measureText(testo, TextStyle{.font = FontCorpo, .wrapWidth = wrap, .lineSep = kInterlinea}).h;
        tipo->crea(e, quiY, testo, h);
        quiY += h + kSpazio;
    }
    ListBuilder(*this).finish(quiY + kSotto, Fit::Tall);
}

// The title strip spans the page, which has no side menu, in the grey black at 0.8 gives over
// the page's ground, opaque: the page scrolls under it and never shows through the title.
void MAIN_INFO::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const Color striscia = tinta_su(kBlack, kStrisciaAlfa, engine().current().background);
    c.rect(0, BarraSuH, g.Larghezza, BarraSuH + kStrisciaH, striscia);
    c.text(g.AreaSinistra / 2, BarraSuH + kStrisciaH / 2, TitoloInfo, EtichettaBianca);
}

}  // namespace fortivo
