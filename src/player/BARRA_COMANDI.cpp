/*
 * Runs the workout's command bar, the pause cover and the leave dialog. The bar lays invisible tap
 * areas over what it draws, so drawing and touch share the same position constants. EXIT and PAUSE
 * both pause the audio and freeze the other objects, and the object they create undoes both when
 * it is dismissed. The switches change the shell globals, save them to the main settings file and
 * start or stop clips to match.
 */
#include "player/BARRA_COMANDI.hpp"

#include <functional>
#include <vector>

#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "player/fase.hpp"
#include "player/player_globals.hpp"
#include "player/player_texts.hpp"
#include "programmes/programmes.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

namespace {
constexpr Color kGrigioBanda{238, 238, 238};
constexpr Color kLineaBanda{211, 211, 211};
constexpr Color kVerdeStart{76, 175, 80};
constexpr Color kGialloPausa{240, 180, 0};
// Opacity of the five one-unit rows of shadow under a plate, fading downwards.
constexpr double kOmbre[] = {0.3, 0.2, 0.1, 0.05, 0.02};
constexpr double kAltezza = 1024;
constexpr int kPrioritaMusica = 1, kPrioritaMusicaRiaccesa = 2, kPrioritaRespiro = 4;
constexpr const char* kRespiri[] = {"ESPIRA_PINGPONG", "INSPIRA_PINGPONG", "RESPIRO_VELOCE",
                                    "RESPIRO_PROFONDO"};
constexpr double kDomandaY = 312, kDomandaW = 220, kDomandaInterlinea = 35;

void piastra(Canvas& c, double x, double y, double w, double h, Color colore, const std::string& testo) {
    c.rect(x, y, x + w, y + h, colore);
    for (int i = 0; i < 5; ++i) c.rect(x, y + h + i, x + w, y + h + i + 1, kBlack, kOmbre[i]);
    TextStyle st;
    st.font = FontTitolo;
    st.color = kWhite;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    c.text(x + w / 2, y + h / 2, testo, st);
}
}  // namespace

void BARRA_COMANDI::create() {
    const TestiBarraComandi t = TXT_BARRA_COMANDI(global(*this).GlobalLingua);
    TxtStop = t.TxtStop;
    TxtPause = t.TxtPause;
    TxtStart = t.TxtStart;
    pulsanti();
}

// The plates and the switches take every release, under no tap gate; under the leave dialog
// they stand frozen with the rest. A release on a plate is not a switch's too.
void BARRA_COMANDI::pulsanti() {
    // The callbacks get the engine as an argument; the plates' and switches' callbacks also
    // capture the bar, so they rely on it outliving its tap areas.
    Engine& e = engine();
    const double w = global(*this).Larghezza / 4;
    const auto area = [&](Rect r, std::function<void(Engine&)> azione) {
        auto* a = e.create<TapArea>(0, 0);
        a->area = r;
        a->gated = false;
        a->onTap = std::move(azione);
    };
    area({esciX(), kPiastraY, esciX() + w, kPiastraY + kPiastraH}, [this](Engine& en) {
        // Marks this frame, so that a switch area under the same release ignores it. The areas can
        // overlap: at a width of 480 the PAUSE plate starts at 210, while the voice strip runs to
        // 221.
        piastra_ = en.frameCount();
        en.services().audio->pauseAll();
        // Both answers of the dialog set this back to 0.
        global(*this).Disattivato = 1;
        auto* d = en.create<VUOI_ABBANDONARE>(0, 0);
        d->depth = depth - 10;  // over the bar, which stays awake under it
        dialogo_ = d->handle();
        // The dialog's tap areas are objects of their own and would freeze without being listed.
        // The bar is listed too, as its backKey() is what closes the dialog.
        std::vector<Handle> svegli{handle(), dialogo_};
        for (Handle h : d->aree()) svegli.push_back(h);
        en.freezeAllExcept(svegli);
    });
    area({pausaX(), kPiastraY, pausaX() + w, kPiastraY + kPiastraH}, [this](Engine& en) {
        piastra_ = en.frameCount();
        Audio& audio = *en.services().audio;
        // On a guide page this plate is START: it silences the guide and sets PASSAGGIO on the
        // current phase. With no current phase, only the sound stops.
        if (Attesa != -1) {
            audio.pauseAll();
            en.create<PAUSA_RESTART>(0, 0);
            return;
        }
        audio.stopAll();
        if (FaseAllenamento* f = fase_corrente(en)) f->PASSAGGIO = 1;
    });
    if (!interruttori()) return;
    for (double sx : {kMusicaX, kRespiroX, kVoceX}) {
        area({sx, kInterruttoreY, sx + kStrisciaW, kAltezza}, [this, sx](Engine& en) {
            // Passes the middle of the strip, not the touched point, so the strict bounds in
            // interruttore() match exactly one strip: 40 for music, 113 for breathing, 186 for
            // voice.
            if (piastra_ != en.frameCount()) interruttore(sx + kStrisciaW / 2);
        });
    }
}

// The plates are a quarter of the width each, 20 from the right edge and 10 apart. At a width of
// 480, EXIT covers 340 to 460 and PAUSE 210 to 330.
double BARRA_COMANDI::esciX() const {
    const double w = global(*this).Larghezza;
    return w - 20 - w / 4;
}
double BARRA_COMANDI::pausaX() const {
    const double w = global(*this).Larghezza;
    return w - 30 - w / 2;
}

// Asked both when the tap areas are made and when the icons are drawn, so the two agree.
bool BARRA_COMANDI::interruttori() const { return !engine().onScreen(Screen::PREPARATI); }


void BARRA_COMANDI::salva(const char* chiave, int valore) {
    IniFile ini(main_settings_file(engine()));
    ini.writeReal("InfoBase", chiave, valore);
    ini.close();
}

// Toggles the switch whose strip holds px. A state of 1 is on, and anything else counts as off and
// becomes 1.
void BARRA_COMANDI::interruttore(double px) {
    ShellGlobals& g = global(*this);
    Audio& audio = *engine().services().audio;
    const std::string& traccia = global<PlayerGlobals>(*this).TracciaMusicale;
    if (strictly_inside(px, kMusicaX, kMusicaX + kStrisciaW)) {
        if (g.StatoMusica == 1) {
            // Without a track name the state still changes and is saved, but no clip is touched.
            if (!traccia.empty()) audio.stopClip(traccia);
            g.StatoMusica = 0;
        } else {
            g.StatoMusica = 1;
            if (!traccia.empty()) audio.play(traccia, kPrioritaMusicaRiaccesa, true);
        }
        salva("StatoMusica", g.StatoMusica);
    } else if (strictly_inside(px, kRespiroX, kRespiroX + kStrisciaW)) {
        if (g.StatoRespiro == 1) {
            g.StatoRespiro = 0;
            salva("StatoRespiro", 0);
            // Whichever breathing clip is running has to stop, so all four are named.
            for (const char* clip : kRespiri) audio.stopClip(clip);
        } else {
            g.StatoRespiro = 1;
            salva("StatoRespiro", 1);
            // Only the values 2 and 3 of Respiro have a clip to bring back here; for others the
            // switch just changes state. The isPlaying() test keeps a second copy from starting
            // over the first.
            const char* loop = g.Respiro == 2 ? "RESPIRO_VELOCE" : g.Respiro == 3 ? "RESPIRO_PROFONDO" : nullptr;
            if (loop && !audio.isPlaying(loop)) audio.play(loop, kPrioritaRespiro, false);
        }
    } else if (strictly_inside(px, kVoceX, kVoceX + kStrisciaW)) {
        if (g.StatoVoce == 1) {
            g.StatoVoce = 0;
            salva("StatoVoce", 0);
            // This stops the music along with the voice, so the music is started again if its
            // switch is on. Turning the voice back on plays nothing by itself.
            audio.stopAll();
            if (g.StatoMusica == 1 && !traccia.empty()) audio.play(traccia, kPrioritaMusica, true);
        } else {
            g.StatoVoce = 1;
            salva("StatoVoce", 1);
        }
    }
}

void BARRA_COMANDI::backKey() {
    // The handle may be 0 or name a dialog already closed; then the key does nothing here.
    if (auto* d = engine().find<VUOI_ABBANDONARE>(dialogo_)) d->no();
}

void BARRA_COMANDI::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double w = g.Larghezza;
    c.rect(0, kBandaY, w, kAltezza, kGrigioBanda);
    c.rect(0, kBandaY, w, kBandaY + 1, kLineaBanda);
    if (interruttori()) {
        draw_centred(c, g.StatoMusica == 1 ? "MUSIC_ON" : "MUSIC_OFF", kMusicaX + kStrisciaW / 2, kIconaY, 1, kWhite);
        draw_centred(c, g.StatoRespiro == 1 ? "ICONA_RESPIRO_ON" : "ICONA_RESPIRO_OFF",
                     kRespiroX + kStrisciaW / 2, kIconaY, 1, kWhite);
        draw_centred(c, g.StatoVoce == 1 ? "ICONA_VOCE_ON" : "ICONA_VOCE_OFF", kVoceX + kStrisciaW / 2,
                     kIconaY, 1, kWhite);
    }
    piastra(c, esciX(), kPiastraY, w / 4, kPiastraH, ColoreRosaChiudi, TxtStop);
    // Attesa is read at each draw, so the plate follows a change between guide and exercise.
    if (Attesa == -1) piastra(c, pausaX(), kPiastraY, w / 4, kPiastraH, kVerdeStart, TxtStart);
    else piastra(c, pausaX(), kPiastraY, w / 4, kPiastraH, kGialloPausa, TxtPause);
}

// With everything else frozen, the cover is what receives the next release.
void PAUSA_RESTART::create() { engine().freezeAllExcept({handle()}); }

// Undoes the two steps of the PAUSE plate, the freeze and the paused audio, then removes the
// cover.
void PAUSA_RESTART::release(const Touch&) {
    engine().unfreezeAll();
    engine().services().audio->resumeAll();
    destroy();
}

void PAUSA_RESTART::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.rect(0, 0, g.Larghezza, kAltezza, g.ColoreHeader);
    draw_centred(c, "CERCHIO_PULITO", g.Larghezza / 2, kAltezza / 2, 1, kWhite);
    draw_centred(c, "ICO_PLAY", g.Larghezza / 2, kAltezza / 2, 1, g.ColoreHeader);
}

void VUOI_ABBANDONARE::create() {
    // Brings the view back to the top, where the dialog's fixed positions are laid out.
    engine().view().y = 0;
    const TestiVuoiAbbandonare t = TXT_VUOI_ABBANDONARE(global(*this).GlobalLingua);
    TxtVuoiAbbandonare = t.TxtVuoiAbbandonare;
    TxtNo = t.TxtNo;
    TxtSi = t.TxtSi;
    // NO and YES take any release, under no tap gate.
    const double px = global(*this).Larghezza / 2 - kW / 2;
    for (const bool si : {false, true}) {
        auto* a = engine().create<TapArea>(0, 0);
        const double py = si ? kSiY : kNoY;
        a->area = {px, py, px + kW, py + kH};
        a->gated = false;
        // Holds the dialog's handle, not a pointer, so a tap that comes after the dialog is gone
        // finds nothing and returns.
        a->onTap = [h = handle(), si](Engine& en) {
            auto* d = en.find<VUOI_ABBANDONARE>(h);
            if (!d) return;
            if (si) d->si();
            else d->no();
        };
        aree_.push_back(a->handle());
    }
}

// Reverses what the EXIT plate did: the freeze, the paused audio and Disattivato.
void VUOI_ABBANDONARE::no() {
    engine().unfreezeAll();
    engine().services().audio->resumeAll();
    global(*this).Disattivato = 0;
    destroy();
}

// Puts exercise and cycle back to 1, so the abandoned position does not carry over. The audio is
// stopped, not resumed, and the freeze is lifted before the screen changes.
void VUOI_ABBANDONARE::si() {
    ShellGlobals& g = global(*this);
    g.GlobalNumeroEsercizio = 1;
    g.GlobalCicloCorrente = 1;
    g.Disattivato = 0;
    engine().services().audio->stopAll();
    engine().unfreezeAll();
    engine().gotoScreen(back_target(engine()));
}

// The tap areas do not go with the dialog by themselves; left behind, they would still take
// releases. One already gone is skipped.
void VUOI_ABBANDONARE::destroyed() {
    for (Handle h : aree_)
        if (Object* a = engine().find(h)) a->destroy();
}

void VUOI_ABBANDONARE::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.rect(0, 0, g.Larghezza, kAltezza, kWhite);
    TextStyle st;
    st.font = FontCorpo;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    st.wrapWidth = kDomandaW;
    st.lineSep = kDomandaInterlinea;
    c.text(g.Larghezza / 2, kDomandaY, TxtVuoiAbbandonare, st);
    // The same left edge as in create(); the two must change together or the plates and their tap
    // areas part. At a width of 480 it is 165.
    const double px = g.Larghezza / 2 - kW / 2;
    piastra(c, px, kNoY, kW, kH, {76, 175, 80}, TxtNo);
    piastra(c, px, kSiY, kW, kH, ColoreRosaChiudi, TxtSi);
}

}  // namespace fortivo
