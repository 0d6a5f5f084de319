/*
 * Lists the app's configuration values as lines of text, rebuilt at every step and drawn only
 * where the view shows them. The listing switches the language global, reads the tables and puts
 * the language back before returning, so the rest of the frame sees no change. Positions are
 * computed while the lines are built, and drawing only reads them.
 */
#include "DEBUG_TOTALE.hpp"

#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"
#include "social/sharing.hpp"

namespace fortivo {

namespace {
constexpr Color kRosso{255, 0, 0}, kBlu{0, 0, 128};
constexpr double kX = 25, kInizioY = 60;
constexpr double kPasso = 35, kFineGruppo = 15;
constexpr double kScala = 0.6, kScalaLunga = 0.5;
constexpr const char* kAnalytics = "ANALYTICS";
constexpr const char* kLingue[] = {"en", "es", "it"};

// The back key leads to the settings screen, whichever screen opened the viewer.
class BACK_SETTING : public Object {
public:
    void backKey() override {
        engine().services().audio->stopAll();
        engine().gotoScreen(Screen::SETTING);
    }
};

// The running y of the listing: a line 35 below the last, a group's end 15 more.
struct Elenco {
    // Refers to the caller's vector, so an Elenco must not outlive it.
    std::vector<DEBUG_TOTALE::Riga>& righe;
    double y = kInizioY;

    void riga(std::string testo, double scala = kScala, Color colore = kBlack) {
        righe.push_back({std::move(testo), y, scala, colore});
        y += kPasso;
    }
    // The label, and the value on its own line below.
    void sotto(std::string etichetta, std::string valore) {
        // Two lines give a long value the full width, and they advance y by 70.
        riga(std::move(etichetta));
        riga(std::move(valore));
    }
    void fine() { y += kFineGruppo; }
};

void vista_analytics(const ModGlobalData& app, std::vector<DEBUG_TOTALE::Riga>& righe) {
    // These few lines have fixed places and full scale, without the running y of the listing.
    righe.push_back({"ANALYTICS_ID", 60, 1, kBlack});
    righe.push_back({"TXT_ANDROID_TRACK_ID:", 110, 1, kBlack});
    righe.push_back({app.TXT_ANDROID_TRACK_ID, 150, 1, kRosso});
    righe.push_back({"TXT_IOS_TRACK_ID:", 200, 1, kBlack});
    righe.push_back({app.TXT_IOS_TRACK_ID, 240, 1, kRosso});
}

// The tables answer for the language in GlobalLingua, so the caller must set it first; lingua only
// labels the headings. A section is 31 lines and three group ends, 1130 in height. With the first
// one starting at 195, the third ends at 3585, within kAltezza.
void sezione(Engine& e, Elenco& l, const std::string& lingua) {
    const DatiCondivisione c = DATI_CONDIVISIONE(e);
    const DataLinkEsterni d = DATA_LINK_ESTERNI(e);
    const DataSendInvite inv = DATA_SEND_INVITE(e);

    l.riga("DATA_LINK_ESTERNI - " + lingua, kScala, kBlu);
    l.riga("- LinkTermini: " + d.LinkTermini);
    l.riga("- LinkPrivacy: " + d.LinkPrivacy);
    l.sotto("- LinkQuestaAppToStore: ", d.app.LinkQuestaAppToStore);
    l.sotto("- JsonArticoli: ", d.JsonArticoli);
    l.sotto("- TxtLinkSitoAppCondividi: ", d.app.TxtLinkSitoAppCondividi);
    l.sotto("- TxtPictureAppCondividi: ", d.app.TxtPictureAppCondividi);
    l.riga("- TxtCaption: " + d.TxtCaption);
    l.riga("- TxtPortale: " + d.TxtPortale);
    l.riga("- TxtLinkPortale: " + d.TxtLinkPortale);
    l.sotto("- TxtLinkYoutube: ", d.TxtLinkYoutube);
    l.sotto("- TxtLinkGoogle: ", d.TxtLinkGoogle);
    l.sotto("- TxtLinkFacebook: ", d.TxtLinkFacebook);
    l.riga("- TxtLinkTwitter: " + d.TxtLinkTwitter);
    l.riga("- LinkToForm: " + d.LinkToForm);
    l.fine();

    l.riga("DATI_CONDIVISIONE - " + lingua, kScala, kBlu);
    l.riga("- TxtNomeApp: " + c.TxtNomeApp);
    l.riga("- TxtGrazie: " + c.TxtGrazie);
    l.riga("- FraseViraleAppicazione: " + c.app.FraseViraleAppicazione, kScalaLunga);
    l.fine();

    l.riga("DATA_SEND_INVITE - " + lingua, kScala, kBlu);
    l.riga("- TxtNomeApp: " + inv.TxtNomeApp);
    l.riga("- TxtVuoiCoach: " + inv.TxtVuoiCoach, kScalaLunga);
    l.sotto("- TxtPictureAppCondividi: ", inv.app.TxtPictureAppCondividi);
    l.fine();
}
}  // namespace

void DEBUG_TOTALE_RIGHE(Engine& e, std::vector<DEBUG_TOTALE::Riga>& righe) {
    // The same vector comes back at every step; without this the listing would grow by a full copy
    // each frame.
    righe.clear();
    ShellGlobals& g = global(e);
    const ModGlobalData app = MOD_GLOBAL_DATA(e);
    // In this mode the language is never touched, as the ids are the only values shown.
    if (g.VariabileTemporanea == kAnalytics) {
        vista_analytics(app, righe);
        return;
    }
    Elenco l{righe};
    // The heading stands at 60 and the Android id at 95; a group end then puts the iOS id at 145
    // rather than 130.
    l.riga("- ANALYTICS_ID");
    l.riga("TXT_ANDROID_TRACK_ID: " + app.TXT_ANDROID_TRACK_ID);
    l.fine();
    l.riga("TXT_IOS_TRACK_ID: " + app.TXT_IOS_TRACK_ID);
    l.fine();
    // The global's exact text is kept, not a mapped form of it, so the user's setting comes back
    // unchanged.
    const std::string propria = g.GlobalLingua;
    for (const char* lingua : kLingue) {
        g.GlobalLingua = lingua;
        sezione(e, l, lingua);
    }
    g.GlobalLingua = propria;
}

void DEBUG_TOTALE::create() {
    Engine& e = engine();
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::Close});
    e.create<BACK_SETTING>(0, 0);
    // The viewer opens at the scroll position held for the settings sheet, not at the top.
    e.view().y = global(e).GlobalYviewSetting;
    MOD_GLOBAL_DATA(e);
    b.finish(kAltezza);
}

// create adds no lines, so there is nothing to draw until the first step has run.
void DEBUG_TOTALE::step() { DEBUG_TOTALE_RIGHE(engine(), righe_); }

void DEBUG_TOTALE::draw(Canvas& c) {
    const View& v = engine().view();
    TextStyle st{.font = FontTitolo};
    for (const Riga& r : righe_) {
        // Skips a line only when its whole 35 band is out of sight: for a view at 100 with height
        // 800, lines with y from 65 to 900 are drawn.
        if (r.y + kPasso < v.y || r.y > v.y + v.h) continue;
        // One style serves all the lines, so colour and scale are set for each; otherwise a blue
        // heading would tint what follows.
        st.color = r.colore;
        st.xscale = st.yscale = r.scala;
        c.text(kX, r.y, r.testo, st);
    }
}

}  // namespace fortivo
