/*
 * Lays out a content screen from shared parts: the standard chrome, the tips title in a coloured
 * header and the daily video tile. create computes QuiY from the header's height, and draw later
 * hands the same field to the panel behind the tile.
 */
#include "NOTIFICHE_PUSH_REMOTE_LANDING.hpp"

#include "home/TIPS.hpp"
#include "home/daily_tiles.hpp"
#include "platform/engine.hpp"
#include "programmes/day_screen.hpp"
#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr int kDepth = 10;  // the grey column lies under the tile
constexpr double kSopra = 25;
constexpr Color kColoreHeader{69, 97, 157};
}  // namespace

void NOTIFICHE_PUSH_REMOTE_LANDING::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    depth = kDepth;
    TitoloStanza = TXT_TIPS(e).TitoloStanza;
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::TopBar, Chrome::BottomBand, Chrome::SideMenu});
    // Must precede the tile and finish, which both take their position from QuiY.
    QuiY = BarraSuH + g.HeaderH + kSopra;
    VIDEO_ZANTEO_DEL_GIORNO(e, QuiY);
    side_menu_header(e, TitoloStanza, kColoreHeader);
    // When finish returns false, create stops here and no screen view is reported.
    if (!b.finish(QuiY + g.BarraSottoH, Fit::Tall)) return;
    ANALYTICS_SCREEN_VIEW(e);
}

// The grey column under the header, with its seven-line shadow.
void NOTIFICHE_PUSH_REMOTE_LANDING::draw(Canvas& c) {
    draw_pannello(c, engine(), BarraSuH + global(*this).HeaderH, QuiY);
}

}  // namespace fortivo
