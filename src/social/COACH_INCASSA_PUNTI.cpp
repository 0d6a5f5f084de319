/*
 * Lists the user's coaches and asks them for points. INCASSA_PUNTI::create() builds the buttons,
 * then leaves for another screen when the user is logged out or has no coach; otherwise it lays
 * one plate and one photo per coach. The globals hold the shared state: the workout count and the
 * first-time flag decide whether a tap counts, and create() stores the recipients' text that
 * alarm() sends later. Each plate gets its name through a chain of first step, read alarm, async
 * reply and polling alarm.
 */
#include "social/COACH_INCASSA_PUNTI.hpp"

#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/button.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "social/coach_requests.hpp"

namespace fortivo {

namespace {
constexpr int kAttesaRichiesta = 5;
constexpr double kPannelloH = 200, kPannelloSopra = 195, kTestoSopra = 145, kRiga = 33;
constexpr double kTastoSopra = 80, kTastoSotto = 20, kMargine = 20, kTastoTra = 10;
constexpr double kFotoDentro = 15, kNomeX = 90;
constexpr double kIdX = 50, kIdY = 20;
constexpr double kElencoX = 15, kElencoY = 71;
constexpr Color kColoreSocial{46, 46, 46};
enum { Richiesta = 0 };
}  // namespace

TxtIncassaPunti TXT_INCASSA_PUNTI(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"I Tuoi Scocial Coach!", "Tus Social Coach!", "Your Social Coaches!"}),
            testo(l, {"Chiedi ai tuoi coach i punti che ti spettano! Sei pronto?",
                      "¡Preguntale a tus entrenadores cuantos puntos te corresponden! Estás listo?",
                      "Ask your coaches how many points you deserve! Are you ready?"}),
            testo(l, {"Devi allenarti ancora un po' per poter richiedere le ricompense!",
                      "Tienes que entrenarte un poco más para poder reclamar las recompensas!",
                      "You have to train a little more in order to request your rewards!"}),
            testo(l, {"CHIUDI", "CIERRA", "CLOSE"}),
            testo(l, {"RICHIEDI", "SOLICITA", "REQUEST"}),
            coach_message(e, "valuta"),
            coach_title(e, "valuta")};
}

void INCASSA_PUNTI::create() {
    Engine& e = engine();
    ShellGlobals& g = global(e);
    txt_ = TXT_INCASSA_PUNTI(e);
    ListBuilder(*this).chrome({Chrome::View, Chrome::TopBar, Chrome::BottomBand, Chrome::Back});
    full_width_header(e, txt_.TxtEccoCoach, kColoreSocial);

    const double fondo = g.Altezza - g.BarraSottoH;
    auto* chiudi = e.create<Button>(0, 0);
    // Both buttons are 60 high, from 80 to 20 above the bottom band. At a width of 480 this one
    // spans 20 to 230 and REQUEST 250 to 460, each 10 away from the middle.
    chiudi->area = {kMargine, fondo - kTastoSopra, g.Larghezza / 2 - kTastoTra, fondo - kTastoSotto};
    chiudi->colour = ColoreRosaChiudi;
    chiudi->alpha = 0.8;
    chiudi->caption = txt_.TxtChiudi;
    chiudi->onTap = [](Engine& en) { en.gotoScreen(back_target(en)); };
    auto* richiedi = e.create<Button>(0, 0);
    richiedi->area = {g.Larghezza / 2 + kTastoTra, fondo - kTastoSopra, g.Larghezza - kMargine,
                      fondo - kTastoSotto};
    richiedi->colour = ColoreVerdeLoader;
    richiedi->alpha = 0.8;
    richiedi->caption = txt_.TxtRichiedi;
    // The tap tests puoiChiedere() itself, because step() shows the button on the workout count
    // alone, even while the first-time flag is still 1. The sending is left to alarm(), five
    // frames later.
    richiedi->onTap = [this](Engine& en) {
        if (!puoiChiedere()) return;
        set_raccolta_punti(en, 0);  // the collected workouts are spent at the tap
        setAlarm(Richiesta, kAttesaRichiesta);
    };
    richiedi_ = richiedi->handle();

    if (g.Auth != 1) {
        // Set before leaving, because CONNETTI_FACEBOOK goes to RoomRitorno once the profile is
        // stored.
        g.RoomRitorno = number_of(Screen::COACH_INCASSA_PUNTI);
        e.gotoScreen(Screen::CONNETTI_FACEBOOK);
        return;
    }
    if (g.ListaCoach.empty()) {
        e.gotoScreen(Screen::NESSUN_COACH);
        return;
    }
    // There is no return here: the recipients' text and the plates are still built after the other
    // screen has been asked for.
    if (g.PrimaRaccoltaPunti == 1 && g.RaccoltaPunti >= kMinimoAllenamenti)
        e.gotoScreen(Screen::PRIMA_RACCOLTA_PUNTI);
    g.StringaCoach = recipient_text(g.ListaCoach);
    double py = kPrimaPlacca;
    // The plate gets its id only after create() has returned, so it cannot use it in its own
    // creation. Plates 80 high start at 175, 265, 355 and so on, which leaves a gap of 10.
    for (const std::string& id : g.ListaCoach) {
        e.create<PLACCA_COACH>(kPlaccaX, py)->ID_amico_coach = id;
        e.create<FOTO_PROFILO>(kPlaccaX + kFotoDentro, py + kFotoDentro)->friendID = id;
        py += kPassoPlacca;
    }
    // Sets the visibility of REQUEST now rather than at the next step.
    step();
}

bool INCASSA_PUNTI::puoiChiedere() const {
    const ShellGlobals& g = global(*this);
    return g.PrimaRaccoltaPunti == 0 && g.RaccoltaPunti >= kMinimoAllenamenti;
}

void INCASSA_PUNTI::alarm(int) {
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    // The login is tested again because this runs some frames after the tap.
    if (g.Auth == 1) send_coach_request(e, "valuta", g.StringaCoach);
}

// REQUEST shows while the workouts are enough.
void INCASSA_PUNTI::step() {
    if (auto* b = engine().find<Button>(richiedi_))
        b->visible = global(*this).RaccoltaPunti >= kMinimoAllenamenti;
}

void INCASSA_PUNTI::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double fondo = g.Altezza - g.BarraSottoH;
    // The panel starts 195 above the bottom band and is 200 high, so it reaches 5 units into the
    // band.
    c.rect(0, fondo - kPannelloSopra, g.Larghezza, fondo - kPannelloSopra + kPannelloH, kBlack, 0.8);
    const bool pronto = g.RaccoltaPunti >= kMinimoAllenamenti;
    c.text(g.Larghezza / 2, fondo - kTestoSopra, pronto ? txt_.TxtChiediPunti : txt_.TxtAllenatiAncora,
           TextStyle{.font = FontCorpo,
                     .color = kWhite,
                     .halign = HAlign::Center,
                     .valign = VAlign::Middle,
                     .wrapWidth = g.Larghezza - 40,
                     .lineSep = kRiga});
}

// Arms the read once, at the first step, when the creator has already filled in ID_amico_coach.
void PLACCA_COACH::step() {
    if (primo_) return;
    primo_ = true;
    setAlarm(Leggi, kAttesaLettura);
}

// Leggi sends the request and starts the polling; Guarda looks every 30 frames for the answer that
// async() has stored. Until one comes the plate keeps its "loading..." text.
void PLACCA_COACH::alarm(int i) {
    if (finito_) return;
    if (i == Leggi) {
        ++letture_;
        richiesta_ = engine().socialRequest(*this, ID_amico_coach, "GET");
        setAlarm(Guarda, kGuarda);
        return;
    }
    if (!risposta_) {
        setAlarm(Guarda, kGuarda);
        return;
    }
    // A reply without a name is an error reply: the plate stops looking and shows the id.
    finito_ = true;
    // A missing name and an empty one both fall back to the coach's id, so the plate is not left
    // blank by an error reply.
    auto it = reply_.data.find("name");
    NomeCoach = it != reply_.data.end() && !it->second.empty() ? it->second : ID_amico_coach;
    reply_ = {};
}

// A failure on the way fills nothing; an answer of the network, error or not, fills the map.
void PLACCA_COACH::async(const AsyncReply& r) {
    // The test for 0 keeps out replies that come before the plate has sent its own request, while
    // richiesta_ still holds its starting value.
    if (r.kind != AsyncReply::Kind::Social || r.id != richiesta_ || richiesta_ == 0) return;
    if (r.status != 0 && r.httpCode == 0) return;
    risposta_ = true;
    reply_ = r;
}

void PLACCA_COACH::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    // With x at 30, a width of the screen less 60 leaves the same margin of 30 on the right.
    c.rect(x, y, x + g.Larghezza - 60, y + kAltezza, kWhite);
    c.text(x + kNomeX, y + kAltezza / 2, NomeCoach,
           TextStyle{.font = FontCorpo, .valign = VAlign::Middle});
}

void COACH_PROFILE::step() {
    // Hands the coach's id to the picture before the base step runs, and only while friendID still
    // has its default, so an id set by hand is kept.
    if (friendID == "0000" && IdCoach != "0000") friendID = IdCoach;
    FOTO_PROFILO::step();
}

void COACH_PROFILE::draw(Canvas& c) {
    FOTO_PROFILO::draw(c);
    c.text(x + kIdX, y + kIdY, IdCoach, TextStyle{.font = FontCorpo});
}

void ELENCO_COACH::create() {
    for (const std::string& id : global(*this).ListaCoach)
        engine().create<COACH_PROFILE>(kElencoX, kElencoY)->IdCoach = id;
}

void PICTURE::draw(Canvas& c) {
    c.pictureStretched(FOTO_PROFILO::kSegnaposto, 0, x, y, FOTO_PROFILO::kLato,
                       FOTO_PROFILO::kLato);
    c.text(x + kIdX, y + kIdY, IdMittente, TextStyle{.font = FontCorpo});
}

}  // namespace fortivo
