/*
 * Draws a programme card of fixed height with a fixed picture, and opens its screen directly on a
 * tap. The picture name is set by an alarm one frame after creation, and draw() leaves the picture
 * out while the named one does not exist.
 */
#include "home/ITEM_HOME_FANPAGE.hpp"

#include "platform/engine.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr double kAltezza = 250, kPlacca = 150;
constexpr double kTitoloX = 20, kTitoloY = 165;
constexpr Color kGrigioScuro{64, 64, 64};
constexpr const char* kPicture = "ICONA_PAGINA_SOCIAL";
}  // namespace

void ITEM_HOME_FANPAGE::create() {
    HomeTile::create();
    altezza = kAltezza;
    setAlarm(0, 1);
}

// Runs after the creator has filled in the tile, so it overrides a SpriteProgramma given there.
void ITEM_HOME_FANPAGE::alarm(int) { SpriteProgramma = kPicture; }

void ITEM_HOME_FANPAGE::draw(Canvas& c) {
    c.rect(x, y, x + w_, y + altezza, kWhite);
    c.rect(x, y, x + w_, y + kPlacca, ColoreRettangolo);
    if (c.exists(SpriteProgramma)) draw_centred(c, SpriteProgramma, x + w_ / 2, y + kPlacca / 2, 1, kWhite);
    if (TestoPrincipale != "none") {
        TextStyle st;
        st.font = FontCorpo;
        st.color = kGrigioScuro;
        c.text(x + kTitoloX, y + kTitoloY, TestoPrincipale, st);
    }
    drawCornice(c, true);
}

void ITEM_HOME_FANPAGE::tocca() {
    Engine& e = engine();
    global(*this).GlobalProgrammaCorrente = IdProgramma;
    // The target's height is set before the switch, so the screen opens at AltezzaRoom; its width
    // is kept.
    e.setScreenSize(IdRoom, e.screenSize(IdRoom).w, AltezzaRoom);
    e.gotoScreen(IdRoom);
}

}  // namespace fortivo
