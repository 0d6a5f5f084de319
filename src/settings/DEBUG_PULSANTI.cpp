/*
 * Fills a settings sheet with rows that open external links, by switching the app's language
 * global and reading the link table again for each language. Only the building of the list depends
 * on the switch, since each row stores its own address.
 */
#include "DEBUG_PULSANTI.hpp"

#include "platform/engine.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_SETTING.hpp"

namespace fortivo {

namespace {
constexpr double kAltezzaTesto = 30;

// The cycle is it, en, es and back to it; any other value leads to "it".
std::string dopo(const std::string& l) { return l == "it" ? "en" : l == "en" ? "es" : "it"; }
}  // namespace

void DEBUG_PULSANTI::create() {
    txt_ = TXT_SETTING(engine());
    startSheet(global(*this).GlobalYviewSetting, true);
    DEBUG_PULSANTI_LISTA(*this);
    // Copied into the closing action, which then does not need this object when it runs.
    const int dove = RoomDefinita;
    finishList(txt_.TxtChiudi, kSottoLista, [dove](Engine& e) { e.gotoScreen(dove); });
}

void DEBUG_PULSANTI_LISTA(DEBUG_PULSANTI& s) {
    Engine& e = s.engine();
    ShellGlobals& g = global(e);
    ListBuilder& b = s.list();
    const auto link = [&](const std::string& caption, const std::string& url) {
        ITEM_SETTING* r = b.setting(caption, 0, 0, kAltezzaTesto);
        r->ScriptDaEseguire = "URL_OPEN";
        r->QualeUrlAprire = url;
    };
    // The language turns once per pass and is the user's again after the third.
    const std::string propria = lingua_tabella(g.GlobalLingua);
    // The cycle has to start from one of its own three values for the third turn to come back to
    // it: from "es" the passes are it, en, es.
    g.GlobalLingua = propria;
    for (int pass = 0; pass < 3; ++pass) {
        g.GlobalLingua = dopo(g.GlobalLingua);
        const std::string& l = g.GlobalLingua;
        const DataLinkEsterni d = DATA_LINK_ESTERNI(e);
        b.title("PULSANTI LINK - " + l);
        link("LinkToForm - " + l, d.LinkToForm);
        link("TxtLinkGoogle - " + l, d.TxtLinkGoogle);
        link("TxtLinkFacebook - " + l, d.TxtLinkFacebook);
        link("TxtLinkTwitter " + l, d.TxtLinkTwitter);
        link("TxtLinkYoutube - " + l, d.TxtLinkYoutube);
        link("TxtLinkPortale - " + l, d.TxtLinkPortale);
    }
    // Read after the loop, when the global is back on propria, so these links match the captions
    // below.
    const DataLinkEsterni d = DATA_LINK_ESTERNI(e);
    link("LinkQuestaAppToStore - " + propria, d.app.LinkQuestaAppToStore);
    link("LinkTermini - " + propria, d.LinkTermini);
    link("LinkPrivacy - " + propria, d.LinkPrivacy);
}

}  // namespace fortivo
