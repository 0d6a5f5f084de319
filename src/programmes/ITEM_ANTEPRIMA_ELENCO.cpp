#include "programmes/ITEM_ANTEPRIMA_ELENCO.hpp"

#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "shell/screen_ids.hpp"
#include "programmes/programmes.hpp"
#include "shell/app_identity.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kTestoDx = 20, kRiga1 = 11;
constexpr double kTitoloScala = 0.8, kTitoloMargine = 200, kTitoloInterlinea = 30;
constexpr double kTagX = 10, kTagSu = 30, kTagScala = 0.5;
constexpr Color kBlu{74, 139, 245}, kGrigioChiaro{192, 192, 192};
}  // namespace

void ITEM_ANTEPRIMA_ELENCO::create() {
    ExerciseCard::create();
    setAlarm(0, 1);
}

void ITEM_ANTEPRIMA_ELENCO::alarm(int) {
    const IniFile ini(Content::of(engine()).dir() / exercise_file(IdEsercizio));
    TitoloEsercizio = ini.readString("Nome", lingua_tabella(global(*this).GlobalLingua), "none");
}

int ITEM_ANTEPRIMA_ELENCO::anteprima() const { return number_of(Screen::ANTEPRIMA_ELENCO); }

void ITEM_ANTEPRIMA_ELENCO::drawTesti(Canvas& c) {
    TextStyle st;
    st.font = FontCorpo;
    st.color = kBlu;
    st.halign = HAlign::Right;
    st.xscale = st.yscale = kTitoloScala;
    st.wrapWidth = w_ - kTitoloMargine;
    st.lineSep = kTitoloInterlinea;
    c.text(x + w_ - kTestoDx, y + kRiga1, TitoloEsercizio, st);
    TextStyle tag;
    tag.font = FontCorpo;
    tag.color = kGrigioChiaro;
    tag.xscale = tag.yscale = kTagScala;
    c.text(x + kTagX, y + altezza - kTagSu, "E" + IdEsercizio, tag);
}

}  // namespace fortivo
