#pragma once
#include <string>

#include "platform/engine.hpp"
#include "shell/globals.hpp"
#include "shell/texts.hpp"

namespace fortivo {

inline constexpr Color ColoreApp{11, 155, 212};

// App identity; also sets CodiceAppID, GlobalDietaCorrente and turns programme "0" into "P5".
struct ModGlobalData {
    Color ColorePrincipaleApp = ColoreApp;
    Color ColoreSfondoHome = ColoreApp;
    std::string TitoloAPP;
    std::string FraseViraleAppicazione;
    std::string TxtLinkSitoAppCondividi;
    std::string TxtPictureAppCondividi;
    std::string LinkQuestaAppToStore;
    std::string ID_CHALLENGE;
    std::string TXT_ANDROID_TRACK_ID;
    std::string TXT_IOS_TRACK_ID;
};
ModGlobalData MOD_GLOBAL_DATA(Engine& e);

// The top bar's look.
struct InterfacciaApp {
    ModGlobalData app;
    std::string SpriteBarra = "PIXEL";
    std::string LogoSopra = "LOGO_APP";
    Color ColoreLogo = kWhite;
    Color ColoreTitoloApp = kWhite;
    std::string Font = "OpenSans14bold";
};
InterfacciaApp INTERFACCIA_APP(Engine& e);

// The per-language links and captions.
struct DataLinkEsterni {
    ModGlobalData app;
    std::string TxtNomeApp, TxtCaption, TxtPortale, TxtLinkPortale, LinkToForm, TxtLinkYoutube,
        TxtLinkGoogle, TxtLinkFacebook, TxtLinkTwitter, TxtLinkInstagram, JsonArticoli,
        LinkTermini, LinkPrivacy;
};
DataLinkEsterni DATA_LINK_ESTERNI(Engine& e);

// The content server's address, ending in "/": the daily codes and the articles feed.
std::string content_server_address();
// The setting AccountServerBaseAddress, ending in "/"; the local account server by default.
inline constexpr const char* kAccountServerDefaultAddress = "http://127.0.0.1:8787/";
std::string account_server_address();

}  // namespace fortivo
