#include "MAIN_BENVENUTO.hpp"

#include "platform/ini_file.hpp"
#include "shell/app_identity.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/rows/ITEM_SETTING.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/transitions/transitions.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr const char* kFile = "txt_benvenuto.ini";
constexpr const char* kTrainer = "TRAINER_BIG_BIG";
constexpr double kPlaccaY = 90, kPlaccaH = 300, kPrimaRiga = kPlaccaY + kPlaccaH + 20;
constexpr double kTitoloH = 70, kMargineRiga = 100, kWrapRiga = 270, kInterlinea = 30;
constexpr double kSottoRighe = 230;
constexpr Color kGrigioLinea{192, 192, 192};
constexpr Color kVerdeAccetta{76, 175, 80};

struct Geometria {
    double c, M, W, L, B;
};
Geometria geometria(const ShellGlobals& g) {
    const double c = g.Larghezza / 2;
    return {c, g.GlobalMezzoOverlay, g.GlobalOverlayW, c - g.GlobalMezzoOverlay, g.BarraSottoH};
}
}  // namespace

TxtMainBenvenuto TXT_MAIN_BENVENUTO(Engine& e) {
    const std::string lang = lingua_tabella(global(e).GlobalLingua);
    if (lang == "it")
        return {"Leggi avvertenze e condizioni:", "Termini del Servizio", "Norme sulla privacy",
                "ACCETTO E CONTINUO", "CHIUDI"};
    if (lang == "es")
        return {"Lee las advertencias y las condiciones:", "Condiciones Servicio",
                "Política de Privacidad", "ACEPTO Y CONTINUO", "CIERRA"};
    return {"Read terms and conditions:", "Terms of Service", "Privacy Policy", "AGREE AND CONTINUE",
            "CLOSE"};
}

void MAIN_BENVENUTO::create() {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    depth = 10;  // the plate and the grey area lie under the rows
    txt_ = TXT_MAIN_BENVENUTO(e);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    e.create<BACK>(0, 0);
    const DataLinkEsterni links = DATA_LINK_ESTERNI(e);
    e.create<OVERLAY_NEW>(0, 0);

    const IniFile ini(content_file(e, kFile));
    const std::string lang = lingua_tabella(g.GlobalLingua);
    Titolo = ini.readString(lang, "Titolo", "NessunTesto");
    TestoIntero = ini.readString(lang, "TestoIntero", "NessunTesto");

    const Geometria q = geometria(g);
    double ry = kPrimaRiga;
    auto* titolo = e.create<ITEM_TITOLO_SOCIAL>(q.L + 25, ry);
    titolo->TestoTitolo = txt_.Condizioni;
    titolo->AltezzaPlacca = kTitoloH;
    titolo->ColoreFont = kBlack;
    ry += kTitoloH;

    TextStyle misura;
    misura.font = FontLista;
    misura.wrapWidth = kWrapRiga;
    misura.lineSep = kInterlinea;
    for (const auto& [testo, link] : {std::pair{txt_.TerminiCondizioni, links.LinkTermini},
                                      std::pair{txt_.PrivacyPolicy, links.LinkPrivacy}}) {
        const double h = e.canvas().measureText(testo, misura).h;
        auto* r = e.create<ITEM_SETTING>(q.L + 25, ry);
        r->TestoItem = testo;
        r->AltezzaTesto = h;
        r->MargineSopraSotto = kMargineRiga;
        r->ScriptDaEseguire = "URL_OPEN";
        r->QualeUrlAprire = link;
        r->RoomGoto = kNone;
        r->IconaColor = kGrigioLinea;
        ry += h + kMargineRiga;
    }

    const double altezza = ry + kSottoRighe;
    if (altezza > g.Altezza) {
        const int n = e.currentScreen();
        if (e.screenSize(n).h != altezza) {
            e.setScreenSize(n, e.screenSize(n).w, altezza);
            e.rebuildScreen();
        }
        e.create<SCROLL_MAIN>(0, 0);
    }
}

void MAIN_BENVENUTO::release(const Touch& t) {
    ShellGlobals& g = global(*this);
    if (g.PulsantiAttivi != 1 || g.Disattivato != 0) return;
    const Geometria q = geometria(g);
    const double top = engine().view().y + g.Altezza - q.B - 125;
    if (!strictly_inside(t.x, q.L + 10, q.c + q.M - 10) || !strictly_inside(t.y, top, top + 70)) return;
    g.Benvenuto = 2;
    IniFile ini(data_file(engine(), g.IniPrincipale));
    ini.writeReal("InfoBase", "Benvenuto", 2);
    if (!ini.close()) engine().log().write({"BENVENUTO", "SALVATAGGIO NON RIUSCITO"});
    RIPPLE_TOUCH_START(engine(), number_of(Screen::MAIN_HOME), kAccetta);
}

void MAIN_BENVENUTO::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const Geometria q = geometria(g);
    // The plate, the trainer and the text move at half speed and slide under the grey area.
    const double s = engine().view().y / 2;
    c.rect(q.L, kPlaccaY + s, q.L + q.W, kPlaccaY + kPlaccaH + s, kPlacca);
    const double P = c.pictureSize(kTrainer).w;
    c.picture(kTrainer, 0, q.c + q.M - P - 10, kPlaccaY + s, PictureStyle{});
    TextStyle st;
    st.color = kWhite;
    st.valign = VAlign::Middle;
    st.wrapWidth = q.W - P - 70;
    st.lineSep = kInterlinea;
    c.text(q.L + 30, 240 + s, TestoIntero, st);
    const double sotto = kPlaccaY + kPlaccaH;
    c.rect(q.L, sotto, q.L + q.W, engine().screenSize(engine().currentScreen()).h, OVERLAY_NEW::kSfondo);
    c.line(q.L, sotto, q.L + q.W, sotto, kGrigioLinea);
}

void MAIN_BENVENUTO::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const Geometria q = geometria(g);
    c.rect(q.L, 50, q.L + q.W, 94, kWhite);
    TextStyle st;
    st.color = kBlack;
    c.text(q.L + 20, 50, Titolo, st);
    c.line(q.L, 94, q.L + q.W, 94, kGrigioLinea);

    const double pannello = g.Altezza - q.B - 140;
    c.rect(q.L, pannello, q.L + q.W, pannello + 100, kWhite);
    c.line(q.L, pannello, q.L + q.W, pannello, kGrigioLinea);
    const double bottone = g.Altezza - q.B - 125;
    c.rect(q.L + 15, bottone, q.L + q.W - 15, bottone + 70, kVerdeAccetta);
    TextStyle b;
    b.font = FontTitolo;
    b.color = kWhite;
    b.halign = HAlign::Center;
    b.valign = VAlign::Middle;
    c.text(q.c, g.Altezza - q.B - 90, txt_.Accetto, b);
}

}  // namespace fortivo
