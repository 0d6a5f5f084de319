/*
 * Builds the app's identity and outside links for the current language, taking most links from
 * settings with a built-in default for each. MOD_GLOBAL_DATA is the base: INTERFACCIA_APP and
 * DATA_LINK_ESTERNI both call it and carry its result in their app field. It also writes to the
 * shell's globals, so building any of the three structures changes shared state. Nothing is cached
 * here, so a language change shows only in structures built after it.
 */
#include "app_identity.hpp"

#include "platform/settings.hpp"

namespace fortivo {

namespace {
// A setting with one value per language: "<Name>It", "<Name>Es", "<Name>En".
std::string per_language(const std::string& name, const std::string& lang, const Testo& defaults) {
    // Both lookups use the same lang, so the key's suffix and the default belong together:
    // "AppPageLink" in Spanish reads "AppPageLinkEs" and falls back on the second default.
    // Defaults must therefore be listed in the order Italian, Spanish, English.
    return setting(name + testo(lang, {"It", "Es", "En"}), testo(lang, defaults));
}
}  // namespace

// Each call sets the diet back to "ProgDietaNormale", whatever was chosen before, so it is not a
// plain getter. The programme changes only when it is "0"; a value such as "P7" stays.
ModGlobalData MOD_GLOBAL_DATA(Engine& e) {
    ShellGlobals& g = global(e);
    const std::string lang = lingua_tabella(g.GlobalLingua);
    g.CodiceAppID = "A001";
    if (g.GlobalProgrammaCorrente == "0") g.GlobalProgrammaCorrente = "P5";
    g.GlobalDietaCorrente = "ProgDietaNormale";

    ModGlobalData d;
    d.TitoloAPP = "Fortivo";
    // This phrase is fixed text chosen by language; unlike the links below, no setting can replace
    // it.
    d.FraseViraleAppicazione =
        testo(lang, {"Fortivo per dimagrire, tonificare tutto il corpo e migliorare la salute",
                     "Fortivo para bajar de peso y mejorar la salud cardiovascular.",
                     "High intensity training to burn fat, lose weight, improve health, tone "
                     "your body"});
    d.TxtLinkSitoAppCondividi =
        per_language("AppPageLink", lang,
                     {"https://www.sanoria.example/fortivo/", "https://www.quorbel.example/es/fortivo/",
                      "https://www.quorbel.example/fortivo/"});
    d.TxtPictureAppCondividi =
        per_language("AppPictureLink", lang,
                     {"https://www.sanoria.example/fortivo/fortivo.png",
                      "https://www.quorbel.example/es/fortivo/fortivo.png",
                      "https://www.quorbel.example/fortivo/fortivo.png"});
    // The store link depends on the system. The iOS one is joined from base, language and id: with
    // GlobalLingua "es" and the default id, the base is followed by "es/app/id100000001". It takes
    // GlobalLingua itself, not the table language in lang. Systems other than Android and iOS get
    // the desktop page.
    const SystemProfile sys = e.services().device->system();
    if (sys == SystemProfile::Android)
        d.LinkQuestaAppToStore = setting("StoreLinkAndroid", "market://details?id=example.fortivo");
    else if (sys == SystemProfile::Ios)
        d.LinkQuestaAppToStore = setting("StoreLinkIosBase", "https://apps.store.example/") +
                                 g.GlobalLingua + "/app/id" + setting("StoreAppIdIos", "100000001");
    else
        d.LinkQuestaAppToStore = setting("StoreLinkDesktop", "https://www.quorbel.example/fortivo/");
    d.ID_CHALLENGE = "P31";
    d.TXT_ANDROID_TRACK_ID = setting("AnalyticsTrackIdAndroid", "UA-000000-1");
    d.TXT_IOS_TRACK_ID = setting("AnalyticsTrackIdIos", "UA-000000-2");
    return d;
}

// Only the identity is computed; the sprites, font and colours keep their member initialisers. The
// global writes of MOD_GLOBAL_DATA happen here too.
InterfacciaApp INTERFACCIA_APP(Engine& e) {
    InterfacciaApp i;
    i.app = MOD_GLOBAL_DATA(e);
    return i;
}

namespace {
// Lets callers append a page name directly: "host" becomes "host/", "host/" stays as it is, and an
// empty address stays empty instead of turning into "/".
std::string with_slash(std::string a) {
    if (!a.empty() && a.back() != '/') a += '/';
    return a;
}
}  // namespace

std::string account_server_address() {
    return with_slash(setting("AccountServerBaseAddress", kAccountServerDefaultAddress));
}

std::string content_server_address() {
    return setting("ContentServerBaseAddress", "http://127.0.0.1:8788/");
}

// Runs MOD_GLOBAL_DATA first, with its writes to the globals, then fills the links from the same
// language table, so title and links agree. The portal's name is fixed text, while its caption and
// address can be replaced by settings.
DataLinkEsterni DATA_LINK_ESTERNI(Engine& e) {
    DataLinkEsterni d;
    d.app = MOD_GLOBAL_DATA(e);
    const std::string lang = lingua_tabella(global(e).GlobalLingua);
    d.TxtNomeApp = d.app.TitoloAPP;
    d.TxtCaption = per_language(
        "SiteCaption", lang,
        {"www.sanoria.example", "www.quorbel.example/es", "www.quorbel.example"});
    d.TxtPortale = testo(lang, {"Sanoria", "Quorbel", "Quorbel"});
    d.TxtLinkPortale = per_language("PortalLink", lang,
                                    {"https://www.sanoria.example/", "https://www.quorbel.example/es/",
                                     "https://www.quorbel.example/"});
    d.LinkToForm = per_language("FeedbackFormLink", lang,
                                {"https://forms.quorbel.example/it", "https://forms.quorbel.example/es",
                                 "https://forms.quorbel.example/en"});
    d.TxtLinkYoutube = per_language("VideoChannelLink", lang,
                                    {"https://video.example/c/sanoria",
                                     "https://video.example/c/quorbel-es?sub_confirmation=1",
                                     "https://video.example/c/quorbel?sub_confirmation=1"});
    d.TxtLinkGoogle = per_language("RetiredProfileLink", lang,
                                   {"https://plus.example/+sanoria", "https://plus.example/+quorbeles",
                                    "https://plus.example/+quorbel"});
    d.TxtLinkFacebook = per_language("SocialPageLink", lang,
                                     {"https://social.example/sanoria",
                                      "https://social.example/quorbel.es",
                                      "https://social.example/quorbel"});
    d.TxtLinkTwitter = per_language("MicroblogLink", lang,
                                    {"https://micro.example/sanoria", "https://micro.example/quorbel",
                                     "https://micro.example/quorbel"});
    d.TxtLinkInstagram = per_language("PhotoLink", lang,
                                      {"https://photos.example/sanoria",
                                       "https://photos.example/quorbel.es",
                                       "https://photos.example/quorbel"});
    d.JsonArticoli = content_server_address() + "articolo_app_uno_titolo.php";
    // The account server serves the legal pages unless they are given a host of their own.
    const std::string site = with_slash(setting("LegalPagesBaseAddress", account_server_address()));
    // The pages take the language as an upper-case code: a legal host set as "host" gives
    // "host/terms.php?lan=EN" in English. The privacy link must use the same site and codes.
    d.LinkTermini = site + "terms.php?lan=" + testo(lang, {"IT", "ES", "EN"});
    d.LinkPrivacy = site + "privacy.php?lan=" + testo(lang, {"IT", "ES", "EN"});
    return d;
}

}  // namespace fortivo
