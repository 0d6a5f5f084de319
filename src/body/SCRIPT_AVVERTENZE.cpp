/*
 * Reads one line of text from a file chosen by language and shows it as a wrapped block between
 * two fixed bands. create() reads and measures the text once and sizes the screen from its height;
 * draw() then places the stored text and drawOverlay() paints the bands. Measuring and drawing
 * share corpo(), so the height reserved matches the lines drawn.
 */
#include "SCRIPT_AVVERTENZE.hpp"

#include <fstream>

#include "shell/app_identity.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr double kWrap = 430, kInterlinea = 27, kTestoY = 140;
constexpr double kSopraSotto = 371;
constexpr double kVelo = 0.8;

TextStyle corpo() {
    TextStyle st;
    st.font = FontCorpo;
    st.wrapWidth = kWrap;
    st.lineSep = kInterlinea;
    return st;
}

// The first line of the file; nothing when it is missing.
std::string prima_riga(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::string riga;
    std::getline(in, riga);
    // getline stops at the newline alone, so a file with Windows line ends can leave a carriage
    // return, which would otherwise be measured and drawn.
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    return riga;
}
}  // namespace

TxtScriptAvvertenze TXT_SCRIPT_AVVERTENZE(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {.TxtTitolo = testo(l, {"Condizioni di utilizzo:", "Condiciones de uso:", "Terms and conditions:"}),
            .TxtChiudi = testo(l, {"CHIUDI", "CIERRA", "CLOSE"})};
}

void SCRIPT_AVVERTENZE::create() {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    txt_ = TXT_SCRIPT_AVVERTENZE(e);
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::Back});
    const double B = g.Altezza - g.BarraSottoH;
    b.button({20, B - 80, g.Larghezza - 20, B - 20}, ColoreRosaChiudi, txt_.TxtChiudi,
             [](Engine& en) { en.gotoScreen(back_target(en)); })
        ->gated = false;
    // Named by the table's language, so no stored language reaches a file name.
    Testo = prima_riga(content_file(e, "CONDIZIONI_TESTO_" + lingua_tabella(g.GlobalLingua) + ".txt"));
    b.finish(e.canvas().measureText(Testo, corpo()).h + kSopraSotto, Fit::Tall);
}

void SCRIPT_AVVERTENZE::draw(Canvas& c) {
    // The column is 450 wide and centred, with the text 10 in and wrapped at 430: on a width of
    // 540 it runs from 55 to 485 at most.
    c.text((global(*this).Larghezza - 450) / 2 + 10, kTestoY, Testo, corpo());
}

void SCRIPT_AVVERTENZE::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double B = g.Altezza - g.BarraSottoH, L = g.Larghezza;
    TextStyle st;
    st.font = FontCorpo;
    st.color = kWhite;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    c.rect(0, BarraSuH, L, BarraSuH + 40, kBlack, kVelo);
    c.text(L / 2, 99, txt_.TxtTitolo, st);
    // The band leaves 20 above and below the button that create() puts between B - 80 and B - 20.
    c.rect(0, B - 100, L, B, kBlack, kVelo);
}

}  // namespace fortivo
