/*
 * Asks the online feed for articles and lays them out as tiles, one short step after another.
 * create() sends the request, async() keeps the body of the matching reply, and a chain of alarms
 * decodes it, takes the entries over and calls disponi(). When the tiles need more height than the
 * screen has, disponi() leaves the body and its entries in HomeGlobals and rebuilds the screen.
 * The next create() takes them out again, and if its own reply has the same body the entries are
 * reused without decoding.
 */
#include "home/MAIN_ARTICOLI.hpp"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "home/ITEM_ARTICOLO.hpp"
#include "platform/textdata.hpp"
#include "shell/analytics.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/registry.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/LOADER_LINE.hpp"
#include "shell/widgets/LOADER_SPINNER.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
// Run in this order: the reply sets the first, and the first two set the one after them.
enum Allarme { kDecodifica, kPresa, kDisposizione };
constexpr Color kColoreArticoli{46, 46, 46};
// A tile takes 270 + 25 + its title's height + 50, so a title 35 high puts the next tile 380
// lower.
constexpr double kPrimaY = 170, kFoto = 270, kSottoFoto = 25, kFraTessere = 50;
constexpr double kInterlinea = 35, kMargineTitolo = 80;

// Empties the photo folder of an earlier visit, or makes it.
void svuota_cartella(const std::filesystem::path& cartella) {
    // With an error_code a filesystem failure does not throw, so the screen goes on being built.
    std::error_code ec;
    std::filesystem::remove_all(cartella, ec);
    std::filesystem::create_directories(cartella, ec);
}
}  // namespace

TxtMainArticoli TXT_MAIN_ARTICOLI(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {DATA_LINK_ESTERNI(e), testo(l, {"Approfondimenti:", "Ahondamientos:", "Insights:"})};
}

bool indirizzo_web(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::vector<Articolo> articoli_dal_feed(const std::string& body) {
    const nlohmann::json feed = json_decode(body);
    std::vector<Articolo> voci;
    if (!feed.is_array()) return voci;
    // The cap counts feed elements, not accepted ones: if the second of five is malformed the
    // result has two entries, and the fourth is not tried.
    const std::size_t n = std::min<std::size_t>(feed.size(), MAIN_ARTICOLI::NumeroArticoli);
    for (std::size_t i = 0; i < n; ++i) {
        const nlohmann::json& el = feed[i];
        // contains() must come before el[k], since operator[] on a const json object is undefined
        // for a missing key. On an element that is no object contains() is false.
        const auto testo_di = [&](const char* k) { return el.contains(k) && el[k].is_string(); };
        if (!el.is_object() || !testo_di("titolo") || !testo_di("link") || !testo_di("urlfoto"))
            continue;
        voci.push_back({testo_esterno(el["titolo"].get<std::string>()), el["link"].get<std::string>(),
                        el["urlfoto"].get<std::string>()});
    }
    return voci;
}

void MAIN_ARTICOLI::create() {
    Engine& e = engine();
    ShellGlobals& g = global(e);
    txt_ = TXT_MAIN_ARTICOLI(e);
    ListBuilder(*this).chrome(
        {Chrome::View, Chrome::Back, Chrome::SideMenu, Chrome::BottomBand, Chrome::TopBar});
    add_screen_extras(e, g.registry, Screen::MAIN_ARTICOLI);
    g.GlobalYview = 0;
    // Taking the stored feed empties the global, so it serves one build and cannot turn up in a
    // later visit.
    letto_ = std::exchange(global<HomeGlobals>(e).ArticoliLetti, std::nullopt);
    g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
    if (!e.services().device->online()) {
        e.gotoScreen(Screen::NESSUNA_CONNESSIONE);
        return;
    }
    svuota_cartella(data_file(e, CartellaFotoArticoli));
    richiesta_ = e.httpGet(*this, txt_.link.JsonArticoli);
    side_menu_header(e, txt_.TitoloRoom, kColoreArticoli);
    if (e.count<LOADER_LINE>() == 0) {
        auto* l = e.create<LOADER_LINE>(0, 0);
        l->LoaderY = BarraSuH + g.HeaderH;
        l->LoaderW = g.AreaSinistra;
    }
    if (e.count<LOADER_SPINNER>() == 0) e.create<LOADER_SPINNER>(0, 0);
    ANALYTICS_SCREEN_VIEW(e);
}

// Only a whole 2xx reply to this build's request counts; any other leaves the loaders running.
void MAIN_ARTICOLI::async(const AsyncReply& r) {
    // richiesta_ is 0 before a request and again after its reply, so the test for 0 keeps a reply
    // numbered 0 from matching while nothing is pending.
    if (r.kind != AsyncReply::Kind::Http || r.id != richiesta_ || r.id == 0) return;
    richiesta_ = 0;
    if (r.status != 0 || r.httpCode < 200 || r.httpCode >= 300) return;
    corpo_ = r.body;
    setAlarm(kDecodifica, 1);
}

void MAIN_ARTICOLI::alarm(int i) {
    switch (i) {
        case kDecodifica:
            // The taller build's reply is most often the body the first build read.
            if (letto_ && letto_->corpo == corpo_) decodificati_ = std::move(letto_->voci);
            else decodificati_ = articoli_dal_feed(corpo_);
            letto_.reset();
            setAlarm(kPresa, 5);
            break;
        case kPresa:
            // An empty optional becomes an empty list. Moving the value out leaves the optional
            // engaged, hence the reset that follows.
            voci_ = std::move(decodificati_).value_or(std::vector<Articolo>{});
            decodificati_.reset();
            presi_ = true;
            setAlarm(kDisposizione, 1);
            break;
        case kDisposizione:
            if (!disposti_) disponi();
            break;
        default:
            break;
    }
}

// Measures each title to find its tile's height, with the photo created at the same origin as the
// tile. An address that is not http or https is replaced by "none".
void MAIN_ARTICOLI::disponi() {
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    disposti_ = true;
    const double A = g.AreaSinistra;
    const TextStyle misura{.font = FontCorpo, .wrapWidth = A - kMargineTitolo, .lineSep = kInterlinea};
    QuiY = kPrimaY;
    for (const Articolo& a : voci_) {
        const double h = e.canvas().measureText(a.Titolo, misura).h;
        auto* t = e.create<ITEM_ARTICOLO>(25, QuiY);
        t->TitoloArticolo = a.Titolo;
        t->LinkArticolo = indirizzo_web(a.Link) ? a.Link : "none";
        t->AltezzaTitolo = h;
        e.create<FOTO_ARTICOLO>(25, QuiY)->UrlFotoArticolo = indirizzo_web(a.UrlFoto) ? a.UrlFoto : "none";
        QuiY += kFoto + kSottoFoto + h + kFraTessere;
    }
    // Three titles 35 high end at 170 + 3 * 380 = 1310, to which the bottom band is added. The
    // rebuilt screen has exactly the height asked for, so the same feed passes this test the
    // second time.
    const double altezza = QuiY + g.BarraSottoH;
    if (altezza > e.current().height) {
        // The entries may be moved away only here, after the loop has read them; the return below
        // also leaves the loaders running for the build to come.
        global<HomeGlobals>(e).ArticoliLetti = FeedLetto{std::move(corpo_), std::move(voci_)};
        e.setScreenSize(Screen::MAIN_ARTICOLI, e.current().width, altezza);
        e.rebuildScreen();
        return;
    }
    corpo_.clear();
    // The scroller comes after the tiles, so that a flick's release never reaches them as a tap.
    e.create<SCROLL_MAIN>(0, 0);
    // Reached with an empty list too, so a feed without usable entries still dismisses the
    // loaders.
    for (auto* l : e.all<LOADER_LINE>()) l->Scompari = 1;
    for (auto* s : e.all<LOADER_SPINNER>()) s->Scompari = 1;
}

}  // namespace fortivo
