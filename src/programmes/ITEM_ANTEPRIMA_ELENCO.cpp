#include "programmes/ITEM_ANTEPRIMA_ELENCO.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "shell/screen_ids.hpp"
#include "programmes/programmes.hpp"
#include "shell/app_identity.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/text_fit.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kTestoDx = 20, kRiga1 = 11;
constexpr double kTitoloScala = 0.8, kTitoloMargine = 200, kTitoloInterlinea = 30;
constexpr double kTagX = 10, kTagSu = 30, kTagScala = 0.5;
constexpr Color kBlu{74, 139, 245}, kGrigioChiaro{192, 192, 192};

TextStyle stile_titolo(double larghezza) {
    TextStyle st;
    st.font = FontCorpo;
    st.color = kBlu;
    st.halign = HAlign::Right;
    st.xscale = st.yscale = kTitoloScala;
    st.wrapWidth = larghezza - kTitoloMargine;
    st.lineSep = kTitoloInterlinea;
    return st;
}
}  // namespace

void ITEM_ANTEPRIMA_ELENCO::create() {
    ExerciseCard::create();
    stileTitolo_ = stile_titolo(w_);
    setAlarm(0, 1);
}

// The name wraps at width minus 200 at its scale, but never into the strip and the picture left
// of it: on a narrow card it wraps in the room right of the strip, and shrinks to stay on the card.
void ITEM_ANTEPRIMA_ELENCO::alarm(int) {
    const IniFile ini(Content::of(engine()).dir() / exercise_file(IdEsercizio));
    TitoloEsercizio = ini.readString("Nome", lingua_tabella(global(*this).GlobalLingua), "none");
    const double parte = (w_ - kTitoloMargine) * kTitoloScala;
    const double spazio = w_ - StrisciaX - StrisciaW - kTestoDx;
    stileTitolo_ = fit_block(engine().canvas(), TitoloEsercizio, stileTitolo_, std::min(parte, spazio),
                             altezza - 2 * kRiga1)
                       .stile(stileTitolo_);
}

int ITEM_ANTEPRIMA_ELENCO::anteprima() const { return number_of(Screen::ANTEPRIMA_ELENCO); }

void ITEM_ANTEPRIMA_ELENCO::drawTesti(Canvas& c) {
    c.text(x + w_ - kTestoDx, y + kRiga1, TitoloEsercizio, stileTitolo_);
    TextStyle tag;
    tag.font = FontCorpo;
    tag.color = kGrigioChiaro;
    tag.xscale = tag.yscale = kTagScala;
    c.text(x + kTagX, y + altezza - kTagSu, "E" + IdEsercizio, tag);
}

}  // namespace fortivo
