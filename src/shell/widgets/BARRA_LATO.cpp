#include "BARRA_LATO.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "shell/widgets/ICONA_SETTING.hpp"
#include "shell/app_identity.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "shell/screen_ids.hpp"
#include "shell/transitions/transitions.hpp"

namespace fortivo {

namespace {
constexpr double kAltezzaStatisticheEn = 1071;
constexpr double kLarghezzaScalaPiena = 530;
constexpr double kScalaLarga = 0.7, kScalaStretta = 0.5;

constexpr int S(Screen s) { return number_of(s); }

// The diet entry runs the action its owner registered instead of changing screen.
void (*azione_menu(Engine& e, Screen s))(Engine&) {
    const AppRegistry* r = global(e).registry;
    if (!r) return nullptr;
    auto it = r->menuActions.find(s);
    return it == r->menuActions.end() ? nullptr : it->second;
}

// The shirts entry is for the regions the shop serves.
bool regione_magliette(const std::string& r) {
    constexpr std::array<std::string_view, 6> kRegioni{"US", "USA", "GB", "GBR", "DE", "DEU"};
    return std::find(kRegioni.begin(), kRegioni.end(), r) != kRegioni.end();
}
}  // namespace

std::vector<VoceMenu> MOD_MENU_LATO(Engine& e) {
    const ShellGlobals& g = global(e);
    const double A = g.Altezza;
    const std::string lang = lingua_tabella(g.GlobalLingua);
    const auto dieta = azione_menu(e, Screen::DIETA_INGRESSO);
    if (lang == "it")
        return {{"HOME", nullptr, S(Screen::MAIN_HOME), A},
                {"CONSIGLI", nullptr, S(Screen::TIPS), A},
                {"SOCIAL", nullptr, S(Screen::MAIN_SOCIAL), A},
                {"DIETA", dieta},
                {"ARTICOLI", nullptr, S(Screen::MAIN_ARTICOLI), A},
                {"RISORSE", nullptr, S(Screen::MAIN_RISORSE), A},
                {"VIDEO", nullptr, S(Screen::YOUTUBE), A}};
    if (lang == "es")
        return {{"INICIO", nullptr, S(Screen::MAIN_HOME), A},
                {"CONSEJOS", nullptr, S(Screen::TIPS), A},
                {"SOCIAL", nullptr, S(Screen::MAIN_SOCIAL), A},
                {"DIETA", dieta},
                {"ESTAD", nullptr, S(Screen::MAIN_STATISTICHE), A},
                {"RECURSOS", nullptr, S(Screen::MAIN_RISORSE), A},
                {"VIDEO", nullptr, S(Screen::YOUTUBE), A}};
    std::vector<VoceMenu> v{{"HOME", nullptr, S(Screen::MAIN_HOME), A},
                            {"TIPS", nullptr, S(Screen::TIPS), A},  // not a screen name: the label
                            {"SOCIAL", nullptr, S(Screen::MAIN_SOCIAL), A},
                            {"DIET", dieta},
                            {"STATISTICS", nullptr, S(Screen::MAIN_STATISTICHE), kAltezzaStatisticheEn},
                            {"RESOURCES", nullptr, S(Screen::MAIN_RISORSE), A},
                            {"VIDEO", nullptr, S(Screen::YOUTUBE), A}};
    if (regione_magliette(e.services().device->region()) || g.GlobalDebug == 1)
        v.push_back({"SHIRTS", nullptr, S(Screen::LOADING_SHIRTS), A});
    return v;
}

void BARRA_LATO::create() {
    voci_ = MOD_MENU_LATO(engine());
    engine().create<ICONA_SETTING>(0, 0);
}

double BARRA_LATO::entryHeight() const {
    const ShellGlobals& g = global(*this);
    return (g.Altezza - BarraSuH - g.BarraSottoH) / static_cast<double>(voci_.size());
}

constexpr double kMargineEtichetta = 3;

double BARRA_LATO::labelScale() const {
    return global(*this).Larghezza > kLarghezzaScalaPiena ? kScalaLarga : kScalaStretta;
}

void BARRA_LATO::release(const Touch& t) {
    ShellGlobals& g = global(*this);
    if (g.PulsantiAttivi != 1 || g.Disattivato != 0) return;
    Engine& e = engine();
    const View& v = e.view();
    if (t.x > v.x + g.AreaSinistra) {
        const double h = entryHeight();
        for (std::size_t i = 0; i < voci_.size(); ++i) {
            const double top = v.y + BarraSuH + h * static_cast<double>(i);
            if (!strictly_inside(t.y, top, top + h)) continue;
            const VoceMenu voce = voci_[i];
            g.GlobalYview = 0;
            if (voce.Azione) {
                voce.Azione(e);
            } else {
                e.setScreenSize(voce.Stanza, e.screenSize(voce.Stanza).w, voce.Altezza);
                MENU_TOUCH(e, voce.Stanza, ColoreVerdeMenu);
            }
            break;
        }
    }
    PREMI_ANGOLO_SETTING(e, t);
}

void BARRA_LATO::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double w = g.Larghezza - g.AreaSinistra, h = entryHeight();
    const double altezza = h * static_cast<double>(voci_.size());
    c.rect(g.AreaSinistra, BarraSuH, g.AreaSinistra + w, BarraSuH + altezza, kBlack, 0.6);
    TextStyle st;
    st.font = FontTitolo;
    st.color = g.ColoreScritteMenu;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    st.xscale = st.yscale = labelScale();
    for (std::size_t i = 0; i < voci_.size(); ++i) {
        const double top = BarraSuH + h * static_cast<double>(i);
        // The backing shows through the unit left below each band as a separator.
        c.rect(g.AreaSinistra, top, g.AreaSinistra + w, top + h - 1, g.ColoreBarraMenu, 0.9);
        // A label wider than the narrow column of a tall phone is shrunk to fit it.
        TextStyle label = st;
        const double width = c.measureText(voci_[i].Etichetta, st).w;
        if (width > w - kMargineEtichetta * 2)
            label.xscale = label.yscale = st.xscale * (w - kMargineEtichetta * 2) / width;
        c.text(g.AreaSinistra + w / 2, top + h / 2, voci_[i].Etichetta, label);
    }
    c.rect(g.AreaSinistra, BarraSuH, g.AreaSinistra + 1, BarraSuH + altezza, kBlack, 0.3);
}

}  // namespace fortivo
