/*
 * Takes the user through login, profile read and storage, then back to the screen named in
 * RoomRitorno. The connection screen is a state machine driven by its alarms: Avvio, Stato,
 * Profilo, Attesa, Salva, Ritorno, each arming the next one or itself again to poll. async() only
 * fills profilo_, and Attesa notices that it is no longer empty. Failed steps leave through
 * fail(), which records this screen as the previous one. GET_DATI_USER does the storing for this
 * screen and for GET_USERDATAoff.
 */
#include "CONNETTI_FACEBOOK.hpp"

#include "platform/ini_file.hpp"
#include "shell/app_identity.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/texts.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr int kSecondo = 30;
// Limits two separate counters: the repeated logins in Stato and the waits for the profile in
// Attesa.
constexpr int kMassimoRipetizioni = 11;
constexpr const char* kCampiVecchi =
    "email, id, first_name, last_name, age_range, link, gender, locale, picture, timezone, "
    "updated_time, verified";
// The id is left out of this list because it is checked before it is written; email is listed but
// skipped in the loop, having been written first.
const char* const kCampi[] = {"email", "first_name", "last_name", "gender",
                              "hometown", "birthday", "location"};
}  // namespace

void GET_DATI_USER(Engine& e, const MappaProfilo& profilo) {
    ShellGlobals& g = global(e);
    // A missing field and an empty one both become "NOONE", so each key is written and no value
    // from an earlier user stays in the file.
    const auto campo = [&](const char* k) {
        auto it = profilo.find(k);
        return it == profilo.end() || it->second.empty() ? std::string("NOONE") : it->second;
    };
    IniFile ini(data_file(e, g.IniPrincipale));
    ini.writeString("InfoBase", "email", campo("email"));
    const std::string id = campo("id");
    // INI_FACEBOOK takes any value other than "NOONE" as a reason to reconnect at start-up, so an
    // id of the wrong form must not be stored as it is.
    ini.writeString("InfoBase", "FACEBOOK_id", social_user_id(id) ? id : "NOONE");
    for (const char* k : kCampi)
        if (std::string(k) != "email") ini.writeString("InfoBase", k, campo(k));
    ini.writeString("InfoBase", "DatiUserLocal", "1");
    ini.close();
    // Keeps the running value equal to the one just written to the file.
    g.DatiUserLocal = 1;
}

void CONNETTI_FACEBOOK::create() {
    engine().create<SCRIPT_VIEW_CENTRATA>(0, 0);
    setAlarm(Avvio, 1);
}

void CONNETTI_FACEBOOK::fail(Screen s) {
    global(*this).StanzaPrecedente = number_of(Screen::CONNETTI_FACEBOOK);
    engine().gotoScreen(s);
}

void CONNETTI_FACEBOOK::alarm(int i) {
    Engine& e = engine();
    ShellGlobals& g = global(e);
    SocialNetwork& social = *e.services().social;
    switch (i) {
    case Avvio:
        // A user who is already logged in skips the login and goes straight to the profile; the
        // connection is then tested in Profilo.
        if (g.Auth == 1) {
            setAlarm(Profilo, 1);
        } else if (!e.services().device->online()) {
            fail(Screen::NESSUNA_CONNESSIONE);
        } else {
            social.login(kPermessi);
            setAlarm(Stato, 1);
        }
        break;
    case Stato: {
        // Only repeated logins count, not the first one made in Avvio. After 11 repeats the next
        // visit gives up. A status that is neither idle, authorised nor failed just looks again
        // and adds nothing to the count.
        if (richiesteLogin_ >= kMassimoRipetizioni) {
            fail(Screen::PROBLEMI_FACEBOOK);
            break;
        }
        const std::string s = social.status();
        if (s == SocialNetwork::kAuthorised) {
            g.Auth = 1;
            setAlarm(Profilo, 10);
        } else if (s == SocialNetwork::kIdle) {
            social.login(kPermessi);
            ++richiesteLogin_;
            setAlarm(Stato, kSecondo);
        } else if (s == SocialNetwork::kFailed || s == SocialNetwork::kDenied) {
            fail(Screen::PROBLEMI_FACEBOOK);
        } else {
            setAlarm(Stato, kSecondo);
        }
        break;
    }
    case Profilo:
        if (!e.services().device->online()) {
            fail(Screen::NESSUNA_CONNESSIONE);
        } else if (g.Auth != 1) {
            fail(Screen::PROBLEMI_FACEBOOK);
        } else {
            // Must be empty before the request, because Attesa takes a filled map as the sign that
            // the reply has come.
            profilo_.clear();
            richiesta_ = e.socialRequest(*this, "me", "GET", {{"fields", kCampiProfilo}});
            setAlarm(Attesa, kSecondo);
        }
        break;
    case Attesa:
        // Visits come 30 steps apart. The first 11 can each wait once more, and the twelfth gives
        // up, 360 steps after the request.
        if (attese_ >= kMassimoRipetizioni) {
            fail(Screen::PROBLEMI_FACEBOOK);
        } else if (!profilo_.empty()) {
            setAlarm(Salva, 1);
        } else {
            ++attese_;
            setAlarm(Attesa, kSecondo);
        }
        break;
    case Salva:
        GET_DATI_USER(e, profilo_);
        // The return to SETTING is held for 60 steps, to other screens for 30.
        setAlarm(Ritorno, g.RoomRitorno == number_of(Screen::SETTING) ? 2 * kSecondo : kSecondo);
        break;
    case Ritorno:
        e.gotoScreen(g.RoomRitorno);
        break;
    default:
        break;
    }
}

// The reply fills the profile map; a failed read leaves it empty.
void CONNETTI_FACEBOOK::async(const AsyncReply& r) {
    // The id ties the reply to the latest request; others are ignored. After a failed read the map
    // stays empty, so Attesa runs on to its limit and shows the problems prompt.
    if (r.kind != AsyncReply::Kind::Social || r.id != richiesta_ || r.status != 0) return;
    profilo_ = r.data;
}

void CONNETTI_FACEBOOK::drawOverlay(Canvas& c) { draw_loading_text(c, engine(), "Loading..."); }

TxtProblemiFacebook TXT_PROBLEMI_FACEBOOK(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Problemi con Facebook...", "Problemas con el Facebook...",
                      "Problems with Facebook..."}),
            testo(l, {"Per accedere alle funzioni Social è necessario connettersi tramite Facebook...",
                      "Para acceder a las redes Sociales debes conectarte a través de Facebook...",
                      "To use Social functions a Facebook connection is needed..."}),
            testo(l, {"VOGLIO RIPROVARE", "QUIERO PROBAR DE NUEVO", "TRY AGAIN"}),
            testo(l, {"PREFERISCO DI NO", "PREFIERO NO PROBARLO DE NUEVO", "NOT NOW"})};
}

void PROBLEMI_FACEBOOK::create() {
    PromptCard::create();
    Engine& e = engine();
    const TxtProblemiFacebook t = TXT_PROBLEMI_FACEBOOK(e);
    e.create<OVERLAY_NEW>(0, 0);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    e.create<BACK>(0, 0);
    layoutFixed(t.TxtProblemiFacebook, t.TxtPerAccedere, t.TxtRiprova, t.TxtNo, 250, 30, 70);
}

void PROBLEMI_FACEBOOK::first() { engine().gotoScreen(Screen::CONNETTI_FACEBOOK); }
void PROBLEMI_FACEBOOK::second() { engine().gotoScreen(Screen::MAIN_SOCIAL); }

std::string TXT_LOADING(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return testo(l, {"Connessione a Facebook...", "Conexión a Facebook...", "Connecting to Facebook..."});
}

void LOADING::drawOverlay(Canvas& c) {
    // Picture and caption move together: the caption starts at 410 when logged in and at 50 when
    // not.
    const double px = global(*this).Auth == 1 ? 360 : 0;
    c.picture("SPINNER", 0, px, 0);
    TextStyle st;
    st.font = FontCorpo;
    st.color = kBlack;
    c.text(px + 50, 600, TXT_LOADING(engine()), st);
}

void GET_USERDATAoff::create() {
    // The request is made only here, so the login state at creation decides whether it goes out.
    if (global(*this).Auth == 1)
        richiesta_ = engine().socialRequest(*this, "me", "GET", {{"fields", kCampiVecchi}});
    setAlarm(0, kSecondo);
}

void GET_USERDATAoff::alarm(int) {
    // An empty map means no usable reply yet, so the alarm arms itself again; the object ends only
    // after the fields are stored.
    if (profilo_.empty()) {
        setAlarm(0, kSecondo);
        return;
    }
    GET_DATI_USER(engine(), profilo_);
    destroy();
}

void GET_USERDATAoff::async(const AsyncReply& r) {
    if (r.kind == AsyncReply::Kind::Social && r.id == richiesta_ && r.status == 0) profilo_ = r.data;
}

}  // namespace fortivo
