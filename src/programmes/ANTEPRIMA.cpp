/*
 * Shows one exercise before it is done: animation and voice clips on a fixed panel, name and
 * description in the scrolling page below. create loads the exercise, works out the clip buttons,
 * measures the texts, asks the registry for an animation and sizes the page; draw and drawOverlay
 * then paint from those stored results. The elenco_ flag switches the source from the current day
 * to the catalogue, adds the name clip and makes a tap silence other sounds.
 */
#include "programmes/ANTEPRIMA.hpp"

#include "platform/engine.hpp"
#include "programmes/calendar_plan.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/widgets/tap_area.hpp"
#include "shell/analytics.hpp"
#include "shell/app_identity.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/globals.hpp"
#include "shell/registry.hpp"
#include "shell/navigation.hpp"

namespace fortivo {

namespace {
constexpr double kPannelloY = 40, kPannelloH = 300, kAnimazioneY = 190;
constexpr double kTastoX = 10, kPrimoTasto = 60, kPassoTasti = 60, kLatoTasto = 50;
constexpr double kTestoX = 40, kTitoloY = 365, kSottoTitolo = 15;
constexpr double kMargineTesto = 80, kInterlinea = 35;
constexpr double kAltezzaFissa = 495;  // 365 above the title, 15 between, 115 below the text
constexpr double kAlfaPremuto = 0.7;
constexpr Color kPiastraTasto{229, 229, 229};
constexpr Color kVerdeTitolo{0, 128, 0};
constexpr const char* kIconaClip = "ICONA_AUDIO";
}  // namespace

// Existence is asked through the callback, so the layout can be worked out without an audio
// device. The y comes from the number of buttons kept, not from the clip's place in the list, so a
// missing clip leaves no gap: if only the second is absent, the first sits at 60 and the third at
// 120.
std::vector<TastoClip> tasti_clip(const ExerciseAssets& a, const std::string& lang, bool elenco,
                                  double x, const std::function<bool(const std::string&)>& esiste) {
    std::vector<std::string> clips = {a.SENONCELAFAI_clip(lang), a.CONSIGLIO_A(lang),
                                      a.CONSIGLIO_B(lang)};
    if (elenco) clips.push_back(a.NOME(lang));
    std::vector<TastoClip> out;
    for (const std::string& clip : clips) {
        if (!esiste(clip)) continue;
        const double y = kPrimoTasto + kPassoTasti * static_cast<double>(out.size());
        out.push_back({clip, x, y, false});
    }
    return out;
}

int ANTEPRIMA::idEsercizio() const {
    const ShellGlobals& g = global(*this);
    const Content content = Content::of(engine());
    const std::string lang = lingua_tabella(g.GlobalLingua);
    if (elenco_) return content.catalogueElement(g.GlobalNumeroEsercizio, lang).IdEsercizio;
    return content.dayEntry(g.GlobalProgrammaCorrente, g.GlobalGiornoCorrente, g.GlobalNumeroEsercizio)
        .IdEsercizio;
}

void ANTEPRIMA::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    const std::string lang = lingua_tabella(g.GlobalLingua);
    // The id goes into the global before anything else is built, because the lookups below read it
    // back from there, and the animation player takes its own id from GlobalIdEsercizio at
    // creation.
    global<ProgrammesGlobals>(e).GlobalIdEsercizio = idEsercizio();
    ex_ = Content::of(e).exercise(global<ProgrammesGlobals>(e).GlobalIdEsercizio, lang, kCardTexts);
    g.Respiro = ex_.Respiro;
    testo_ = ex_.Descrizione + " " + ex_.Consigli;
    left_ = g.Larghezza / 2 - g.GlobalMezzoOverlay;

    const ExerciseAssets assets(global<ProgrammesGlobals>(e).GlobalIdEsercizio);
    Audio& audio = *e.services().audio;
    tasti_ = tasti_clip(assets, lang, elenco_, left_ + kTastoX,
                        [&audio](const std::string& clip) { return audio.exists(clip); });

    const MisuraTesto misura = misura_testo(e.canvas());
    titoloH_ = misura(ex_.Nome, g.GlobalOverlayW - kMargineTesto, kInterlinea);
    const double testoH = misura(testo_, g.GlobalOverlayW - kMargineTesto, kInterlinea);
    // The page height depends on how the texts wrap: with a title 35 high, a description 350 high
    // and no bottom bar it is 495 + 35 + 350 = 880.
    const double altezza = kAltezzaFissa + titoloH_ + testoH + g.BarraSottoH;
    // With no animation registered, the preview still opens, just without the moving picture.
    if (g.registry && g.registry->views.find(ViewHook::ExerciseAnimation)) {
        AnimazioneRichiesta q;
        q.Animazione = ex_.Animazione;
        q.Strip = assets.hostStrip(ex_.split());
        q.ContrazioneFine = ex_.SecondiContraiFine;
        q.ContrazioneInizio = ex_.SecondiContraiInizio;
        q.TipoRespiro = ex_.Respiro;
        q.OrdineRespiro = ex_.OrdineRespiro;
        q.alpha = 1;
        q.scala = 1;  // the animation's own default is 1.5
        // A split exercise is previewed on one side only.
        if (ex_.split()) q.lato = "dx";
        g.registry->views.run(ViewHook::ExerciseAnimation, e, g.Larghezza / 2, kAnimazioneY, q);
    }
    e.create<OVERLAY_NEW>(0, 0)->ColorOvelay = g.ColoreHeader;
    ListBuilder b(*this);
    b.chrome({Chrome::Close, Chrome::View, Chrome::Back});
    tastiClip();
    // When finish returns false, create ends here and no screen view is reported.
    if (!b.finish(altezza, Fit::Tall)) return;
    ANALYTICS_SCREEN_VIEW(e);
}

// The buttons stay in place on the display while the text scrolls; a press shows on one until
// the finger lifts.
void ANTEPRIMA::tastiClip() {
    // The press handler keeps the button's index into tasti_, so the vector must not be reordered
    // or shortened once the areas exist. The clip name is copied into the tap handler instead.
    for (std::size_t i = 0; i < tasti_.size(); ++i) {
        const TastoClip& b = tasti_[i];
        auto* a = engine().create<TapArea>(0, 0);
        a->area = {b.x, b.y, b.x + kLatoTasto, b.y + kLatoTasto};
        a->onPress = [this, i](Engine&) { tasti_[i].premuto = true; };
        a->onTap = [this, clip = b.clip](Engine& en) {
            Audio& audio = *en.services().audio;
            if (elenco_) audio.stopAll();
            audio.play(clip, 1, false);
        };
    }
}

void ANTEPRIMA::step() {
    // Every highlight is cleared as soon as no finger is down, so a press that slides off its
    // button and never becomes a tap doesn't leave it dimmed.
    if (engine().fingerDown()) return;
    for (TastoClip& b : tasti_) b.premuto = false;
}

void ANTEPRIMA::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    TextStyle st;
    st.font = FontCorpo;
    st.color = kVerdeTitolo;
    // Wrap width and line spacing must equal those used for measuring in create; otherwise
    // titoloH_ would no longer match the drawn title and the description would overlap it or drift
    // away.
    st.wrapWidth = g.GlobalOverlayW - kMargineTesto;
    st.lineSep = kInterlinea;
    c.text(left_ + kTestoX, kTitoloY, ex_.Nome, st);
    st.color = kBlack;
    c.text(left_ + kTestoX, kTitoloY + titoloH_ + kSottoTitolo, testo_, st);
}

void ANTEPRIMA::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.rect(left_, kPannelloY, left_ + g.GlobalOverlayW, kPannelloY + kPannelloH, kWhite);
    for (const TastoClip& b : tasti_) {
        const double alfa = b.premuto ? kAlfaPremuto : 1;
        c.rect(b.x, b.y, b.x + kLatoTasto, b.y + kLatoTasto, kPiastraTasto, alfa);
        c.pictureStretched(kIconaClip, 0, b.x, b.y, kLatoTasto, kLatoTasto, kWhite, alfa);
    }
}

}  // namespace fortivo
