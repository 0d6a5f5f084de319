/*
 * Builds two home-screen lists from INI tables, one of app tiles and one of video tiles, moving
 * QuiY down as it goes. Titles and links come from the section of the current language, under keys
 * made from each slot's code. The tiles are created first and filled in afterwards, which works
 * because they lay themselves out one frame later.
 */
#include "home/ELENCO_APPLICAZIONI_HOME.hpp"

#include "home/ITEM_HOME_MEZZI_GOLINK.hpp"
#include "home/ITEM_HOME_VIDEO_GOLINK.hpp"
#include "platform/ini_file.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/texts.hpp"

namespace fortivo {

namespace {
constexpr const char* kListaApp = "EXTRA/INI_LISTA_APP.ini";
constexpr const char* kListaVideo = "EXTRA/INI_LISTA_VIDEO.ini";
// A row is the app tile's height of 300 plus a gap of 25.
constexpr double kColonnaX = 25, kSpazio = 25, kRigaApp = 300 + 25;
constexpr double kPlaccaVideo_H = 150, kRigaVideo = 150 + 25;
constexpr Color kQuadratoVideo{204, 24, 30};

// The store or page key of the system.
const char* chiave_link(SystemProfile s) {
    switch (s) {
        case SystemProfile::Android: return "LinkAndroid";
        case SystemProfile::Ios: return "LinkIOS";
        case SystemProfile::Desktop: break;
    }
    return "LinkSito";
}
}  // namespace

Slot8 MOD_ORDINE_APP() { return {"App_A", "App_L", "App_D", "App_N", "App_E", "App_G", "App_F", "App_H"}; }
Slot8 MOD_ORDINE_VIDEO() {
    return {"Video_A", "Video_C", "Video_D", "Video_B", "Video_E", "Video_G", "Video_F", "Video_H"};
}

// The 75 is three gaps of 25: left, middle and right. An AreaSinistra of 675 gives tiles 300 wide,
// at x 25 and 350, ending at 650.
double placca_piccola_w(Engine& e) { return (global(e).AreaSinistra - 75) / 2; }

Slot8 ELENCO_APPLICAZIONI_HOME(Engine& e, double& QuiY, double PlaccaPiccola_W, const Slot8& slots) {
    const IniFile ini(content_file(e, kListaApp));
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    const std::string link = chiave_link(e.services().device->system());
    for (std::size_t i = 0; i < slots.size(); i += 2) {
        for (std::size_t k = 0; k < 2; ++k) {
            const std::string& code = slots[i + k];
            // An empty slot leaves a hole in its row; the other tile keeps its column.
            if (code.empty()) continue;
            auto* t = e.create<ITEM_HOME_MEZZI_GOLINK>(kColonnaX + k * (PlaccaPiccola_W + kSpazio), QuiY);
            // On Android the code App_A reads the keys LinkAndroidApp_A and TitoloApp_A; a missing
            // key gives an empty text.
            t->LinkGoTo = ini.readString(l, link + code, "");
            t->TestoPrincipale = ini.readString(l, "Titolo" + code, "");
            t->SpriteIcona = "ICONA_" + code;
        }
        QuiY += kRigaApp;
    }
    return slots;
}

void ELENCO_VIDEO(Engine& e, double& QuiY, const Slot8& slots) {
    const IniFile ini(content_file(e, kListaVideo));
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    for (const std::string& code : slots) {
        if (code.empty()) continue;
        auto* t = e.create<ITEM_HOME_VIDEO_GOLINK>(kColonnaX, QuiY);
        t->LinkGoTo = ini.readString(l, "Link" + code, "");
        t->TestoPrincipale = ini.readString(l, code, "");
        t->SpriteIcona = code;
        // The height, badge and square colour replace what the tile's create() chose, so they must
        // be set after it.
        t->altezza = kPlaccaVideo_H;
        t->SpritePlayStore = "BADGE_VIDEO";
        t->PlacchettaVerde_COLOR = kQuadratoVideo;
        QuiY += kRigaVideo;
    }
}

}  // namespace fortivo
