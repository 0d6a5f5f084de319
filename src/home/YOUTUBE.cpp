/*
 * Runs the jump screens, which open an outside link and then return to the previous screen. The
 * shared base does the work in create() and its two alarms, while the derived screens supply the
 * link and the event name.
 */
#include "home/YOUTUBE.hpp"

#include "platform/settings.hpp"
#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
enum Allarme { kChiudibile, kRitorno };
constexpr int kRitornoFrame = 30;
}  // namespace

DataLinkEsterni TXT_YOUTUBE(Engine& e) { return DATA_LINK_ESTERNI(e); }

// The match is exact and in capitals, so "gb" or an empty region gets the American listing. Each
// address can be replaced through its setting.
std::string LINK_AMAZON_SHIRT(const std::string& regione) {
    if (regione == "GB" || regione == "GBR")
        return setting("ShirtListingGb",
                       "https://shop-gb.example/s?i=clothing&rh=p_4%3AQuorbel&tag=fortivo-21");
    if (regione == "DE" || regione == "DEU")
        return setting("ShirtListingDe",
                       "https://shop-de.example/s?i=clothing&rh=p_4%3AQuorbel&tag=fortivo-21");
    return setting("ShirtListingUs",
                   "https://shop.example/s?i=fashion&rh=p_4%3AQuorbel&tag=fortivo-20");
}

std::string YOUTUBE::link(Engine&, const DataLinkEsterni& d) const { return d.TxtLinkYoutube; }

std::string LOADING_SHIRTS::link(Engine& e, const DataLinkEsterni&) const {
    return LINK_AMAZON_SHIRT(e.services().device->region());
}

void SCHERMO_SALTO::create() {
    Engine& e = engine();
    const DataLinkEsterni d = TXT_YOUTUBE(e);
    ANALYTICS_SCREEN_VIEW(e);
    e.create<BACK>(0, 0);
    const std::string indirizzo = link(e, d);
    Chiudibile = 0;
    ANALYTICS_EVENTO(e, evento());
    // Until this alarm fires a frame later, taps and the back key are ignored.
    setAlarm(kChiudibile, 1);
    e.services().links->open(indirizzo, "_top");
    // The return is timed from the opening of the link, whether or not it succeeded.
    setAlarm(kRitorno, kRitornoFrame);
}

void SCHERMO_SALTO::alarm(int i) {
    if (i == kChiudibile) Chiudibile = 1;
    else engine().gotoScreen(back_target(engine()));
}

void SCHERMO_SALTO::release(const Touch&) {
    if (Chiudibile == 1) esci();
}

void SCHERMO_SALTO::backKey() {
    if (Chiudibile == 1) esci();
}

// Leaving by hand stops all sound first.
void SCHERMO_SALTO::esci() {
    engine().services().audio->stopAll();
    engine().gotoScreen(back_target(engine()));
}

void SCHERMO_SALTO::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.text(g.Larghezza / 2, g.Altezza / 2, "Loading...",
           TextStyle{.font = FontCorpo, .color = kWhite, .halign = HAlign::Center});
}

}  // namespace fortivo
