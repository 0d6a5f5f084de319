/*
 * Builds the language and unit choice sheets and runs the hidden tap counter they share. Releases
 * raise Toucher, and the next step compares it with the screen's own threshold, flipping developer
 * mode once it is reached. The rows only name the action to run, so the choice itself is not
 * applied here.
 */
#include "CAMBIA_LINGUA.hpp"

#include <cstdlib>

#include "platform/engine.hpp"
#include "platform/settings.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_SETTING.hpp"
#include "shell/texts.hpp"

namespace fortivo {

namespace {
constexpr const char* kMarchio = "ICONA_SCELTA";

int conteggio(const char* nome, const char* predefinito) {
    const int n = std::atoi(setting(nome, predefinito).c_str());
    // Text that is not a number reads as 0, so an empty, zero or negative setting falls back to
    // the default. A threshold of 0 would flip the mode at every step.
    return n > 0 ? n : std::atoi(predefinito);
}
}  // namespace

int developer_taps_language() { return conteggio("DeveloperTapsLanguageScreen", "15"); }
int developer_taps_units() { return conteggio("DeveloperTapsUnitsScreen", "15"); }

// Any release counts, whatever it lies on and whether taps are open.
void SchermataScelta::release(const Touch& t) {
    if (!t.secondary) ++Toucher;
}

void SchermataScelta::step() {
    const int n = soglia();
    // Several releases may come in before one step, so the count can pass the threshold without
    // ever equalling it.
    if (Toucher < n) return;
    // Starting again from zero makes the next flip need a full new count; releases beyond the
    // threshold are dropped.
    Toucher = 0;
    Engine& e = engine();
    if (sogliaNelLog())
        e.log().write({std::to_string(n)});
    else
        e.services().messageBox->ask(std::to_string(n));
    ShellGlobals& g = global(*this);
    // Any value other than 1 counts as off and becomes 1.
    g.GlobalDebug = g.GlobalDebug == 1 ? 0 : 1;
    e.services().messageBox->ask(g.GlobalDebug == 1 ? "Debug 1" : "Debug 0");
    e.canvas().setDiagnostics(g.GlobalDebug == 1);
}

ITEM_SETTING* SchermataScelta::scelta(const std::string& label, const char* azione, bool scelta) {
    ITEM_SETTING* r = list().setting(label, kLarghezzaTesto);
    r->ScriptDaEseguire = azione;
    if (scelta) {
        r->IconaDestra = kMarchio;
        r->IconaColor = kTeal;
    }
    return r;
}

int CAMBIA_LINGUA::soglia() const { return developer_taps_language(); }
int CAMBIA_UNITA::soglia() const { return developer_taps_units(); }

void CAMBIA_LINGUA::create() {
    Engine& e = engine();
    txt_ = TXT_CAMBIA_LINGUA(e);
    startSheet(0, false);
    // The marks compare with lingua_tabella's result, not with the raw global, so a value it maps
    // to "en" marks English.
    const std::string l = lingua_tabella(global(*this).GlobalLingua);
    list().title(txt_.TxtScegliLingua);
    scelta(txt_.TxtInglese, "LINGUA_INGLESE", l == "en");
    scelta(txt_.TxtItaliano, "LINGUA_ITALIANO", l == "it");
    scelta(txt_.TxtSpagnolo, "LINGUA_SPAGNOLO", l == "es");
    finishList(txt_.TxtChiudi, kSottoLista, [](Engine& en) { en.gotoScreen(Screen::MAIN_HOME); });
}

void CAMBIA_UNITA::create() {
    Engine& e = engine();
    txt_ = TXT_CAMBIA_UNITA(e);
    startSheet(0, false);
    // Only a saved choice carries the mark, not a body-data screen's temporary value.
    const std::string& u = global(*this).QualeUnita;
    list().title(txt_.TxtCambiaUnita);
    scelta(txt_.TxtUnitaAnglo, "UNITA_ANGLO", u == "LbFtIn");
    scelta(txt_.TxtUnitaEuro, "UNITA_EURO", u == "KgCm");
    // The screen to return to is read when the sheet is closed, not when it is built.
    finishList(txt_.TxtChiudi, kSottoLista,
               [](Engine& en) { en.gotoScreen(global(en).StanzaPrecedente); });
}

}  // namespace fortivo
