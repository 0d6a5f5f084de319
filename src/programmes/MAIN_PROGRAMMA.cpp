/*
 * Builds and paints the calendar of a programme. create() loads the programme named in the shared
 * globals and the unlocked day from the settings file, and plan_calendar() turns them into rows,
 * bands, placard and a choice of dialog. Each planned row becomes a heading or a day object, and a
 * day that is tapped leads on to the day screen. draw() paints the head picture, strip,
 * introduction and list background beneath the rows from the same plan, so both must keep to its
 * coordinates.
 */
#include "programmes/MAIN_PROGRAMMA.hpp"

#include "platform/ini_file.hpp"
#include "programmes/DIALOG_AVANZA.hpp"
#include "programmes/ITEM_GIORNO_PROGRAMMA.hpp"
#include "programmes/ITEM_TITOLO_PROGRAMMA.hpp"
#include "shell/screen_ids.hpp"
#include "programmes/striscia_frequenza.hpp"
#include "shell/widgets/DRAW_IMMAGINE_HEAD.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/ITEM_NEUTRO_SCRIPT.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/analytics.hpp"
#include "shell/app_identity.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"

namespace fortivo {

namespace {
constexpr Color kSfondoIntro{46, 46, 46};
constexpr Color kSfondoLista{229, 229, 229};
constexpr double kIntroMargine = 60, kIntroInterlinea = 30;
// Opacity of the seven shadow lines under the list, from the darkest to the faintest; draw()
// indexes it with 0 to 6, so the loop there and this table must have the same length.
constexpr double kOmbra[] = {0.3, 0.25, 0.2, 0.15, 0.1, 0.05, 0.02};
constexpr int kDepthPlacca = 5;  // between the screen's bands (10) and the rows (0)
}  // namespace

TxtMainProgramma TXT_MAIN_PROGRAMMA(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    // Weekday letters from Monday to Sunday, in Italian, Spanish and English order; entry k has to
    // be the day that recommended(k) answers for.
    constexpr Testo kGiorni[7] = {{"L", "L", "M"}, {"M", "M", "T"}, {"M", "M", "W"},
                                  {"G", "J", "T"}, {"V", "V", "F"}, {"S", "S", "S"},
                                  {"D", "D", "S"}};
    TxtMainProgramma t;
    t.TxtFrequenza =
        testo(l, {"Frequenza Settimanale", "Frecuencia semanal", "Training Frequency"});
    for (int i = 0; i < 7; ++i) t.TxtGiorni[i] = testo(l, kGiorni[i]);
    t.TxtNextLevelPlacca = testo(l, {"Sei pronto a passare al livello successivo?",
                                     "¿Estás listo para pasar al siguiente nivel?",
                                     "Are you ready to move on to the next level?"});
    t.TxtMsgAvanza = testo(
        l, {"Hai completato il ciclo sei pronto a passare al livello successivo?",
            "Has finalizado el ciclo. ¿Estás listo para pasar al siguiente nivel?",
            "You have completed the course. Are you ready to move on to the next level?"});
    t.TxtMsgResetta =
        testo(l, {"Complimenti! Hai completato il ciclo. Vuoi ripeterlo?",
                  "Enhorabuena! Has finalizado el ciclo. Repite el ejercicio!",
                  "You have completed the course. Are you ready to repeat the program?"});
    t.TxtResettaGiorni = testo(l, {"NON ANCORA", "TODAVÍA NO", "NOT YET"});
    t.TxtAvanza = testo(l, {"SONO PRONTO", "ESTOY LISTO", "I'M READY"});
    return t;
}

void MAIN_PROGRAMMA::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    // The strip and the bands lie under the rows.
    depth = 10;
    txt_ = TXT_MAIN_PROGRAMMA(e);
    const std::string code = g.GlobalProgrammaCorrente;
    info_ = Content::of(e).programme(code, lingua_tabella(g.GlobalLingua));
    // The unlocked day is read here once and kept in u_, so the plan and all the day rows work
    // from one value. Progress saved later shows when the screen is created again.
    u_ = progress_unlocked_day(IniFile(main_settings_file(e)), code);
    g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
    global<ProgrammesGlobals>(e).GlobalTitoloProgramma = info_.GlobalTitoloProgramma;

    // The plan measures the phrases with the canvas, so it already knows the row heights and the
    // end of the list before any object exists.
    plan_ = plan_calendar(info_, u_, CalendarGeometry{g.AreaSinistra, g.HeaderH, g.BarraSottoH},
                          misura_testo(e.canvas()), txt_.TxtNextLevelPlacca);
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::SideMenu, Chrome::TopBar, Chrome::BottomBand});
    e.create<STANZA_PRECEDENTE>(0, 0);
    b.chrome({Chrome::Back});
    info_header(e, info_.GlobalTitoloProgramma, info_.colore, Screen::INFO_NEW);

    for (const CalendarRow& row : plan_.rows) {
        // row.n counts from 1, so row 1 is elementi[0]. An n of 0 would wrap round to a huge
        // index.
        const ProgrammeElement& el = info_.elementi[static_cast<std::size_t>(row.n - 1)];
        // A heading needs just its phrase; the continue skips the day fields, which would mean
        // nothing for it.
        if (row.titolo) {
            auto* t = e.create<ITEM_TITOLO_PROGRAMMA>(0, row.y);
            t->Frase = el.Frase;
            continue;
        }
        auto* d = e.create<ITEM_GIORNO_PROGRAMMA>(0, row.y);
        // The number shown and compared with the unlocked day and the id used to look up the
        // content both come from IdGiorno.
        d->NumeroGiorno = el.IdGiorno;
        d->IdGiorno = el.IdGiorno;
        d->IdProgramma = el.IdProgramma;
        d->EsecizioSingolo = el.EsecizioSingolo;
        // This is the position among all elements, headings included. If element 1 is a heading
        // and element 2 is day 1, the row has ElementoCorrente 2 and NumeroGiorno 1.
        d->ElementoCorrente = row.n;
        d->Frase = el.Frase;
        // The row adds this measured height to MargineItem in its alarm, so both have to be the
        // plan's values for the row to fit the place planned for it.
        d->AltezzaFrase = row.AltezzaFrase;
        d->GiornoSbloccato = u_;
        d->ColoreHeader = info_.colore;
        d->Durata = el.Durata;
        d->MargineItem = MargineItem;
    }

    if (plan_.placca) {
        auto* p = e.create<ITEM_NEUTRO_SCRIPT>(0, plan_.placcaY);
        // Behind the rows, as on the day screens: the band shows under the last row at the
        // calendar's end and never covers a row.
        p->depth = kDepthPlacca;
        p->Versione = "Scalino";
        p->TestoPrincipale = txt_.TxtNextLevelPlacca;
        p->AltezzaTesto = plan_.placcaTesto;
        p->ColoreBlend = info_.colore;
        // The code of the next level travels with the placard, whose script is
        // GOTO_PROSSIMO_LIVELLO.
        p->ProgrammaCorrente = info_.ProssimoLivello;
        p->ScriptDaEseguire = GOTO_PROSSIMO_LIVELLO;
    }

    // The final build alone opens the dialog and reports the view.
    if (!b.finish(plan_.contentHeight, Fit::Tall)) return;
    // openCycleEndDialog() treats whatever is not Resetta as Avanza, so None has to be ruled out
    // before the call.
    if (plan_.dialog != CycleEndDialog::None) openCycleEndDialog();
    ANALYTICS_SCREEN_VIEW(e);
}

// The two dialogs differ here in type and message. Buttons, colour and next level go through the
// common base, so a change to those lines affects both.
void MAIN_PROGRAMMA::openCycleEndDialog() {
    ShellGlobals& g = global(*this);
    g.Disattivato = 1;
    CycleEndDialogBase* d = nullptr;
    if (plan_.dialog == CycleEndDialog::Resetta) {
        d = engine().create<DIALOG_RESETTA>(0, 0);
        d->TxtMessaggio = txt_.TxtMsgResetta;
    } else {
        d = engine().create<DIALOG_AVANZA>(0, 0);
        d->TxtMessaggio = txt_.TxtMsgAvanza;
    }
    d->TxtButtonSx = txt_.TxtResettaGiorni;
    d->TxtButtonDx = txt_.TxtAvanza;
    d->ColoreUI = kWhite;
    d->ProssimoLivello = info_.ProssimoLivello;
}

void MAIN_PROGRAMMA::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    ImmagineHeadData head;
    // Without a head picture the data keeps its defaults, and DRAW_IMMAGINE_HEAD is still called
    // with them.
    if (info_.hasHeadPicture()) {
        head.ImmagineHead = info_.ImmagineHead;
        head.AltezzaImmagineHead = info_.AltezzaImmagineHead;
        head.ColoreImmagineHead = g.ColoreHeader;
    }
    DRAW_IMMAGINE_HEAD(c, engine(), head);
    drawStrip(c);

    // An introduction height of 0 means no band and no text. The text is centred in the band and
    // wraps 60 short of the width, so an area 600 wide leaves lines of up to 540.
    if (plan_.introH > 0) {
        c.rect(0, plan_.introTop, g.AreaSinistra, plan_.introTop + plan_.introH, kSfondoIntro);
        TextStyle st;
        st.color = kWhite;
        st.halign = HAlign::Center;
        st.valign = VAlign::Middle;
        st.wrapWidth = g.AreaSinistra - kIntroMargine;
        st.lineSep = kIntroInterlinea;
        c.text(g.AreaSinistra / 2, plan_.introTop + plan_.introH / 2, info_.FraseIntroduttiva, st);
    }
    c.rect(0, plan_.listTop, g.AreaSinistra, plan_.listEnd, kSfondoLista);
    // Seven lines one unit high fade out downwards from the end of the list, from an opacity of
    // 0.3 to 0.02.
    for (int i = 0; i < 7; ++i)
        c.rect(0, plan_.listEnd + i, g.AreaSinistra, plan_.listEnd + i + 1, kBlack, kOmbra[i]);
}

// Position comes from the plan, colour from the shared header colour, and letters and recommended
// days from what create() loaded.
void MAIN_PROGRAMMA::drawStrip(Canvas& c) {
    StrisciaFrequenza s;
    s.top = plan_.stripTop;
    s.colore = global(*this).ColoreHeader;
    s.titolo = txt_.TxtFrequenza;
    for (int k = 0; k < 7; ++k) {
        s.lettere[static_cast<std::size_t>(k)] = txt_.TxtGiorni[k];
        s.consigliati[static_cast<std::size_t>(k)] = info_.recommended(k);
    }
    DRAW_STRISCIA_FREQUENZA(c, engine(), s);
}

}  // namespace fortivo
