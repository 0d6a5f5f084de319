#include "ELENCO_ESERCIZI_DEBUG.hpp"

#include "platform/engine.hpp"
#include "programmes/ELENCO_ESERCIZI.hpp"
#include "programmes/ITEM_ANTEPRIMA_SPRITE.hpp"
#include "programmes/day_screen.hpp"
#include "programmes/programmes.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/rows/list_rows.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr int kAlarmClip = 0;
constexpr const char* kClip[] = {"_SENONCELAFAI_en", "_CONSIGLIO_A_en", "_CONSIGLIO_B_en", "_NOME_en"};
constexpr double kMargine = 10, kDistanza = 10;
constexpr int kPriorita = 10;
constexpr Color kBlu{33, 150, 243};
constexpr const char* kIconaPlay = "ICO_PLAY";
constexpr double kScalaIcona = 0.4;  // 80 units of art in a 50-unit button

constexpr double kSopra = 25, kTitolo = 60, kSotto = 70, kOltre = 10, kColonnaX = 25;
constexpr double kRiposoSotto = 50, kTestoSotto = 70;
constexpr Color kGrigio{229, 229, 229};
}  // namespace

void ITEM_ANTEPRIMA_ELENCO_DEBUG::create() {
    ITEM_ANTEPRIMA_ELENCO::create();
    setAlarm(kAlarmClip + 1, 1);
}

// The card's own alarm 0 reads its title; alarm 1 looks up the clips, once its fields are set.
void ITEM_ANTEPRIMA_ELENCO_DEBUG::alarm(int i) {
    if (i != kAlarmClip + 1) {
        ITEM_ANTEPRIMA_ELENCO::alarm(i);
        return;
    }
    Audio& a = *engine().services().audio;
    for (const char* k : kClip)
        if (const std::string clip = "E" + IdEsercizio + k; a.exists(clip)) clip_.push_back(clip);
}

// The row of buttons at the card's bottom right, inside the card.
double ITEM_ANTEPRIMA_ELENCO_DEBUG::buttonX(std::size_t i) const {
    return x + larghezza() - kMargine - (clip_.size() - i) * (kPulsante + kDistanza) + kDistanza;
}
double ITEM_ANTEPRIMA_ELENCO_DEBUG::buttonY() const { return y + altezza - kMargine - kPulsante; }

void ITEM_ANTEPRIMA_ELENCO_DEBUG::release(const Touch& t) {
    if (t.secondary || !row_taps_open(global(*this))) return;
    for (std::size_t i = 0; i < clip_.size(); ++i) {
        if (strictly_inside(t.x, buttonX(i), buttonX(i) + kPulsante) &&
            strictly_inside(t.y, buttonY(), buttonY() + kPulsante)) {
            Audio& a = *engine().services().audio;
            a.stopAll();
            a.play(clip_[i], kPriorita, false);
            return;
        }
    }
}

void ITEM_ANTEPRIMA_ELENCO_DEBUG::draw(Canvas& c) {
    ITEM_ANTEPRIMA_ELENCO::draw(c);
    for (std::size_t i = 0; i < clip_.size(); ++i) {
        const double bx = buttonX(i), by = buttonY();
        c.rect(bx, by, bx + kPulsante, by + kPulsante, kBlu);
        draw_centred(c, kIconaPlay, bx + kPulsante / 2, by + kPulsante / 2, kScalaIcona, kWhite);
    }
}

void ELENCO_ESERCIZI_DEBUG::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    ProgrammesGlobals& pg = global<ProgrammesGlobals>(*this);
    depth = 10;  // the grey background lies under the list
    g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
    const std::string titolo = TXT_ELENCO_ESERCIZI(e).TxtElencoEsercizi;
    riposo_ = TXT_RIPOSO(e);
    const Catalogue cat = Content::of(e).catalogue(lingua_tabella(g.GlobalLingua));
    pg.GlobalTitoloProgramma = titolo;
    pg.GlobalTotaleEsercizi = cat.GlobalTotaleEsercizi;
    vuoto_ = cat.GlobalTotaleEsercizi <= 0;

    double qy = BarraSuH + g.HeaderH + kSopra;
    if (!vuoto_)
        for (const CatalogueElement& el : cat.elementi) qy += el.isTitle() ? kTitolo : kPasso;
    const double altezza = qy + g.BarraSottoH + kSotto;
    vista_da_yview(e, altezza);

    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::SideMenu, Chrome::BottomBand, Chrome::TopBar});
    e.create<STANZA_PRECEDENTE>(0, 0);
    b.chrome({Chrome::Back});

    qy = BarraSuH + g.HeaderH + kSopra;
    fine_ = qy;
    if (!vuoto_) {
        for (std::size_t i = 0; i < cat.elementi.size(); ++i) {
            const CatalogueElement& el = cat.elementi[i];
            if (el.isTitle()) {
                auto* t = e.create<ITEM_TITOLO_SOCIAL>(kColonnaX, qy);
                t->TestoTitolo = el.Frase;
                t->AltezzaPlacca = kTitolo;
                fine_ = qy + kTitolo + kOltre;
                qy += kTitolo;
                continue;
            }
            auto* card = e.create<ITEM_ANTEPRIMA_ELENCO_DEBUG>(kColonnaX, qy);
            card->NumeroEsercizio = static_cast<int>(i) + 1;
            card->IdEsercizio = el.IdEsercizioText;
            card->ColoreHeader = g.ColoreHeader;
            auto* p = e.create<ITEM_ANTEPRIMA_SPRITE>(kColonnaX, qy);
            p->NumeroEsercizio = card->NumeroEsercizio;
            p->IdEsercizio = el.IdEsercizioText;
            fine_ = qy + card->altezza + kOltre;
            qy += kPasso;
        }
    }
    auto* header = e.create<HEADER>(0, 0);
    header->TitoloHeader = titolo;
    header->LarghezzaHeader = g.AreaSinistra;
    if (!b.finish(altezza, Fit::Tall)) return;
    ANALYTICS_SCREEN_VIEW(e);
}

void ELENCO_ESERCIZI_DEBUG::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    if (!vuoto_) {
        c.rect(0, BarraSuH + g.HeaderH, g.AreaSinistra, fine_, kGrigio);
        return;
    }
    const double h = c.pictureSize("RIPOSO_ESECUZIONE").h;
    draw_riposo(c, engine(), BarraSuH + h / 2 + kRiposoSotto, BarraSuH + h + kTestoSotto,
                riposo_.TxtTornaDomani);
}

}  // namespace fortivo
