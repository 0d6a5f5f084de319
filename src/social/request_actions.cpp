/*
 * Puts answer buttons under a request card, carries out the tap and leaves a grey "read" band
 * behind. ActionBand::create has the derived class load its texts, then makes tap areas that pass
 * a button index to tocco. The derived classes do the actual work, calling elimina to delete the
 * request and termina to swap the band for LETTO. Accepting in VUOI and rating in VALUTA delete at
 * once but answer from an alarm 10 frames later; the other actions finish within the tap.
 */
#include "social/request_actions.hpp"

#include <algorithm>

#include "shell/globals.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "social/coach_requests.hpp"

namespace fortivo {

namespace {
constexpr double kPrimoX = 15, kTraTasti = 10;
// A tap counts only below the top bar and above the CLOSE band, on the display.
constexpr double kSottoBarra = 79, kSopraFondo = 174, kBandaChiudi = 100;
constexpr int kAttesaRisposta = 10;
constexpr Color kVerde = ColoreVerdeLoader;
constexpr Color kRosa = ColoreRosaChiudi;
constexpr Color kBlu{74, 139, 245};
constexpr Color kGiallo{238, 186, 40};
constexpr Color kGrigioLetto{229, 229, 229};
// Indexed by rating minus one, so the order must stay 1, 2, 3.
const char* const kTagPunti[] = {"uno", "due", "tre"};

// Width for two buttons side by side: on 640 it gives 300, so they span 15 to 315 and 325 to 625,
// with 15 left over on the right.
double mezza(const ShellGlobals& g) { return g.Larghezza / 2 - 20; }
}  // namespace

TxtVuoi TXT_VUOI(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Accetto", "Acepto", "Accept"}), testo(l, {"Rifiuto", "Rechazo", "Reject"}),
            testo(l, {"Manca il Destinatario!", "Falta el Destinatario!", "Missing Recipient!"}),
            coach_message(e, "accettato")};
}

TxtAccettato TXT_ACCETTATO(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Conferma", "confirmación", "Confirm"}),
            testo(l, {"COACH INSERITO", "ENTRENADOR INTRODUCIDO", "COACH ADDED"}),
            testo(l, {"COACH PRESENTE", "ENTRENADOR PRESENTE", "COACH ALREADY IN THE DATABASE"})};
}

TxtValuta TXT_VALUTA(Engine& e) {
    return {coach_message(e, "uno"), coach_message(e, "due"), coach_message(e, "tre"),
            TXT_VUOI(e).TxtMancaDestinatario};
}

std::string TXT_PUNTI(Engine& e) {
    return testo(lingua_tabella(global(e).GlobalLingua),
                 {"Incassa i punti!", "Ganar puntos!", "Earn Points!"});
}

std::string TXT_LETTO(Engine& e) {
    return testo(lingua_tabella(global(e).GlobalLingua),
                 {"MESSAGGIO LETTO!", "El mensaje ha sido leído!", "The message has been read!"});
}

const std::vector<ActionBand::Tasto>& ActionBand::tasti() {
    if (!disposti_) {
        // Set before disponi runs, so a disponi that asked for tasti() would get the list so far
        // instead of starting the layout again.
        disposti_ = true;
        disponi(tasti_);
    }
    return tasti_;
}

void ActionBand::fila(std::vector<Tasto>& t, double w, std::initializer_list<Tasto> colori) {
    double x1 = kPrimoX;
    // Taken by value because list elements are const; the zero positions given by the callers are
    // filled in on the copy.
    for (Tasto c : colori) {
        c.x1 = x1;
        c.x2 = x1 + w;
        t.push_back(c);
        x1 = c.x2 + kTraTasti;
    }
}

void ActionBand::create() {
    // Must come first, as disponi copies the loaded texts into the buttons.
    prepara();
    const ShellGlobals& g = global(*this);
    // The higher of the two limits wins. With a height of 1024 and a bottom bar of 100 it is
    // min(850, 824) = 824; with a bar of 60 it is min(850, 864) = 850.
    const double basso = std::min(g.Altezza - kSopraFondo, g.Altezza - g.BarraSottoH - kBandaChiudi);
    const auto area = [&](double x1, double x2, int k) {
        auto* a = engine().create<TapArea>(0, 0);
        a->content = true;
        a->band = {kSottoBarra, basso};
        a->area = {x1, y, x2, y + kAltezza};
        // Holds a handle instead of a pointer, so a tap that comes after the band is gone finds
        // nothing and does nothing.
        a->onTap = [h = handle(), k](Engine& en) {
            if (ActionBand* b = en.find<ActionBand>(h)) b->tocco(k);
        };
        aree_.push_back(a->handle());
    };
    if (tuttaLaBanda()) {
        // Spans the full width although the painted button covers about half of it.
        area(0, g.Larghezza, -1);
        return;
    }
    const auto& ts = tasti();
    for (std::size_t i = 0; i < ts.size(); ++i) area(ts[i].x1, ts[i].x2, static_cast<int>(i));
}

// The tap areas are objects of their own and would outlive the band, so they are removed with it.
// One that is already gone is skipped.
void ActionBand::destroyed() {
    for (Handle h : aree_)
        if (Object* a = engine().find(h)) a->destroy();
}

void ActionBand::draw(Canvas& c) {
    for (const Tasto& t : tasti()) {
        c.rect(t.x1, y, t.x2, y + kAltezza, t.colore);
        c.text((t.x1 + t.x2) / 2, y + kAltezza / 2, t.testo, EtichettaBianca);
    }
}

void ActionBand::elimina() {
    // A band can be tapped again while it waits for its alarm, and the second call must not send
    // another delete.
    if (eliminata_) return;
    eliminata_ = true;
    delete_coach_request(engine(), RichiestaId);
}

void ActionBand::termina() {
    // Starts 153 above the band and is 230 high, so it reaches 77 below the band's top and covers
    // its 60. It is made before destroy, while y is still certain to be valid.
    engine().create<LETTO>(0, y - LETTO::kSopraAzione);
    destroy();
}

void VUOI::prepara() { txt_ = TXT_VUOI(engine()); }

void VUOI::disponi(std::vector<Tasto>& t) {
    fila(t, mezza(global(*this)), {{0, 0, kVerde, txt_.TxtAccetto}, {0, 0, kRosa, txt_.TxtRifiuto}});
}

void VUOI::tocco(int k) {
    if (k == 0) {
        elimina();
        // The band stays in place until the alarm sends the answer and ends it.
        setAlarm(0, kAttesaRisposta);
    } else if (k == 1) {
        elimina();
        termina();
    }
}

// Without a sender the band stays.
void VUOI::alarm(int) {
    Engine& e = engine();
    // Login is tested when the answer is due, not at the tap, since it may have changed in
    // between.
    if (global(e).Auth != 1) return;
    if (!social_user_id(IdMittente)) {
        e.services().messageBox->show(txt_.TxtMancaDestinatario);
        return;
    }
    send_coach_request(e, "accettato", IdMittente);
    termina();
}

void ACCETTATO::prepara() { txt_ = TXT_ACCETTATO(engine()); }

void ACCETTATO::disponi(std::vector<Tasto>& t) {
    fila(t, mezza(global(*this)), {{0, 0, kVerde, txt_.TxtConferma}});
}

void ACCETTATO::tocco(int) {
    Engine& e = engine();
    // A refused coach shows no message, but the request is deleted and the band ends as in the
    // other two cases.
    switch (add_coach(e, IdMittente)) {
    case AddCoach::Added: e.services().messageBox->show(txt_.TxtCoachInserito); break;
    case AddCoach::AlreadyThere: e.services().messageBox->show(txt_.TxtCoachPresente); break;
    case AddCoach::Refused: break;
    }
    elimina();
    termina();
}

void VALUTA::prepara() { txt_ = TXT_VALUTA(engine()); }

void VALUTA::disponi(std::vector<Tasto>& t) {
    // On a width of 640 this gives 610 / 3 - 7, about 196.3, so the three buttons and their gaps
    // run from 15 to 624.
    const double w = (global(*this).Larghezza - 30) / 3 - 7;
    fila(t, w, {{0, 0, kBlu, "1"}, {0, 0, kGiallo, "2"}, {0, 0, kVerde, "3"}});
}

void VALUTA::tocco(int k) {
    if (k < 0) return;
    // Buttons 0 to 2 become ratings 1 to 3. A later tap replaces the rating as long as the alarm
    // has not fired.
    Valutazione = k + 1;
    elimina();
    setAlarm(0, kAttesaRisposta);
}

// Without a sender the card ends all the same.
void VALUTA::alarm(int) {
    Engine& e = engine();
    // Valutazione is a public field, so its range is checked before it is used as an index into
    // the tags.
    if (global(e).Auth != 1 || Valutazione < 1 || Valutazione > 3) return;
    if (social_user_id(IdMittente)) send_coach_request(e, kTagPunti[Valutazione - 1], IdMittente);
    else e.services().messageBox->show(txt_.TxtMancaDestinatario);
    termina();
}

void PUNTI::disponi(std::vector<Tasto>& t) {
    fila(t, mezza(global(*this)), {{0, 0, kVerde, TXT_PUNTI(engine())}});
}

void PUNTI::tocco(int) {
    // Needs no sender and no wait: the points are added before the request is deleted.
    add_punti_up(engine(), Punti);
    elimina();
    termina();
}

void LETTO::create() { TxtLetto = TXT_LETTO(engine()); }

void LETTO::draw(Canvas& c) {
    const double w = global(*this).Larghezza;
    // This kAltezza is LETTO's own 230, not the 60 of the action band.
    c.rect(0, y, w, y + kAltezza, kGrigioLetto);
    c.text(w / 2, y + kAltezza / 2, TxtLetto,
           TextStyle{.font = FontCorpo, .halign = HAlign::Center, .valign = VAlign::Middle});
}

}  // namespace fortivo
