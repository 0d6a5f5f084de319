/*
 * Builds a tall scrolling page of buttons that play the voice clips named after catalogue entries.
 * TESTA_SUONI::create() walks the entries, composes possible clip names, asks the audio service
 * which exist and places a button for each hit, then the picture where there is one. One running
 * position, qx and qy, is shared by both kinds of widget and also gives the final page height.
 * After that the widgets work alone: a button plays its stored clip on a tap, and both kinds skip
 * drawing outside the view.
 */
#include "TESTA_SUONI.hpp"

#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "programmes/programmes.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/widgets/tap_area.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr Color kVerde{76, 175, 80}, kBlu{33, 150, 243};
constexpr double kInizio = 20, kSotto = 200;
// The gap between two buttons, 150 - 140 = 10, is also kept free at the right edge when wrapping.
constexpr double kMargineDestro = TESTA_SUONI::kPasso - PULSANTE_TEST_SOUND::kW;
constexpr double kImmagineDx = 70, kImmagineDy = 45, kScalaImmagine = 0.9;
constexpr double kTestoDx = 10, kTestoDy = 10;
constexpr int kPriorita = 10;
constexpr const char* kLingue[] = {"en", "es", "it"};
constexpr const char* kClip[] = {"_NOME_", "_SENONCELAFAI_", "_CONSIGLIO_A_", "_CONSIGLIO_B_"};

// Only what the view shows is drawn: the tester is thousands of units tall.
bool in_vista(Engine& e, double y, double h) {
    const View& v = e.view();
    return y + h >= v.y && y <= v.y + v.h;
}
}  // namespace

void PULSANTE_TEST_SOUND::create() {
    content = true;
    // The clip name is read at tap time, so the page can fill in AudioDaRiprodurre after the
    // button has been created.
    onTap = [this](Engine& e) {
        Audio& a = *e.services().audio;
        a.stopAll();
        a.play(AudioDaRiprodurre, kPriorita, false);
        colore = kVerde;
    };
}

// The secondary button is the developer's mark, under no tap gate; the primary one taps.
void PULSANTE_TEST_SOUND::release(const Touch& t) {
    if (t.secondary && hit(t.x, t.y)) colore = kBlu;
    TapArea::release(t);
}

void PULSANTE_TEST_SOUND::draw(Canvas& c) {
    if (!in_vista(engine(), y, kH)) return;
    c.rect(x, y, x + kW, y + kH, colore);
    c.text(x + kTestoDx, y + kTestoDy, Testo, TextStyle{.font = FontCorpo, .color = kWhite});
}

void IMMAGINE_TEST_SOUND::draw(Canvas& c) {
    const Size s = c.pictureSize(Immagine);
    // The tested range runs one unscaled height above and below y, wider than the 0.45 on either
    // side that the scaled picture takes around its centre.
    if (!in_vista(engine(), y - s.h, 2 * s.h)) return;
    c.picture(Immagine, 0, x, y, PictureStyle{.xscale = kScalaImmagine, .yscale = kScalaImmagine});
}

void TESTA_SUONI::create() {
    Engine& e = engine();
    ListBuilder(*this).chrome({Chrome::View});
    e.create<BACK_HOME>(0, 0);
    Audio& audio = *e.services().audio;
    Canvas& canvas = e.canvas();
    IniFile cat(content_file(e, kCatalogueFile));
    const int n = static_cast<int>(cat.readReal("INFO", "NumeroElementi", 0));
    // A button or picture that would cross the right edge starts a new line instead.
    const double larghezza = e.canvasSize().w;
    // Buttons start at 20, 170 and 320 on a canvas 600 wide. A fourth at 470 would need 470 + 140
    // + 10 = 620, so it wraps to 20, one row lower. The qx > kInizio test keeps an item too wide
    // for any line from leaving an empty row.
    double qx = kInizio, qy = kInizio;
    const auto a_capo = [&](double destra) {
        if (qx > kInizio && destra > larghezza) {
            qx = kInizio;
            qy += kRigaH;
        }
    };
    for (int i = 1; i <= n; ++i) {
        const std::string s = std::to_string(i);
        // An entry without a Tipo counts as an exercise; only titles are passed over.
        if (cat.readString(s, "Tipo", "Esercizio") == "Titolo") continue;
        const std::string id = cat.readString(s, "IdEsercizio", "none");
        for (const char* l : kLingue) {
            for (const char* k : kClip) {
                // Id 12 gives names such as E12_NOME_en.
                const std::string clip = "E" + id + k + l;
                if (!audio.exists(clip)) continue;
                a_capo(qx + PULSANTE_TEST_SOUND::kW + kMargineDestro);
                auto* b = e.create<PULSANTE_TEST_SOUND>(qx, qy);
                b->AudioDaRiprodurre = clip;
                b->Testo = "E" + id + " " + l;
                qx += kPasso;
            }
            const std::string picture = "E" + id + "_ICONA";
            if (canvas.exists(picture)) {
                a_capo(qx + kImmagineDx + kScalaImmagine * canvas.pictureSize(picture).w / 2);
                // The offsets are half a button's width and height, which centres the picture in
                // the next button cell.
                e.create<IMMAGINE_TEST_SOUND>(qx + kImmagineDx, qy + kImmagineDy)->Immagine = picture;
            }
            // Runs once per language even when no clip was found, so such a language still takes
            // one row.
            qx = kInizio;
            qy += kRigaH;
        }
    }
    AltezzaRoom = qy + kSotto;
    ListBuilder(*this).finish(AltezzaRoom, Fit::Tall);
}

}  // namespace fortivo
