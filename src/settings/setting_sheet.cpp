/*
 * Draws and lays out the frame that the settings sheets share. A derived sheet calls startSheet(),
 * adds its rows through list(), then calls finishList(), which places CLOSE and derives the height
 * from where the rows ended. draw() paints the parts that belong to the scrolled room, while
 * drawOverlay() paints the header strip and bottom plate at display positions. Both take their
 * sides from left() and the overlay width, so the parts stay aligned.
 */
#include "setting_sheet.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr int kDepth = 100;  // under the rows, over the sheet's backdrop
constexpr double kDisplay = 1024;
constexpr double kMargineX = 25;

constexpr double kBandaY = 90, kBandaH = 250, kIngranaggioY = 215, kSfondoY = 340;
constexpr const char* kIngranaggio = "ICONA_INGRANAGGIO";
constexpr Color kGrigioLinea{192, 192, 192};

constexpr double kTestaY = 50, kTestaH = 44;
constexpr double kPlacca = 140, kPlaccaH = 100;
constexpr double kChiudiDalBordo = 15, kChiudiSopraFondo = 125, kChiudiH = 70;
}  // namespace

void save_sheet_position(Engine& e) { global(e).GlobalYviewSetting = e.view().y; }

double SettingSheet::left() const {
    const ShellGlobals& g = global(*this);
    return g.Larghezza / 2 - g.GlobalMezzoOverlay;
}

void SettingSheet::startSheet(double viewTop, bool roomDefinita) {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    depth = kDepth;
    // Creates the builder that list() and finishList() dereference, so neither may be called
    // earlier.
    list_.emplace(*this);
    list_->chrome({Chrome::View, Chrome::Close, Chrome::Sheet});
    // A room 1500 high can scroll to 1500 - 1024 = 476. A shorter one gives 0 instead of a
    // negative limit, as std::clamp needs its upper bound to be no less than its lower.
    const double massimo = std::max(0.0, e.screenSize(e.currentScreen()).h - kDisplay);
    e.view().y = std::clamp(viewTop, 0.0, massimo);
    centro = g.Larghezza / 2;
    list_->at(left() + kMargineX, kListaY);
    if (roomDefinita) {
        // After a restart the previous screen can be this very one, and going back to it would
        // never leave the sheet, so home takes its place.
        const int self = e.currentScreen();
        RoomDefinita = g.StanzaPrecedente == self || g.StanzaPrecedente == kNone
                           ? number_of(Screen::MAIN_HOME)
                           : g.StanzaPrecedente;
    }
}

bool SettingSheet::finishList(const std::string& TxtChiudi, double margin,
                              std::function<void(Engine&)> close) {
    // Must be read after the last row, since the builder's y is still moving until then.
    AltezzaRoom = list_->y() + margin;
    list_->button(closeArea(), ColoreRosaChiudi, TxtChiudi, std::move(close));
    return list_->finish(AltezzaRoom, Fit::Tall);
}

Rect SettingSheet::closeArea() const {
    const ShellGlobals& g = global(*this);
    // With Altezza 1024 and no bottom bar the button spans 899 to 969. The plate in drawOverlay()
    // spans 884 to 984, leaving 15 above and below.
    const double B = g.Altezza - g.BarraSottoH, L = left();
    return {L + kChiudiDalBordo, B - kChiudiSopraFondo, L + g.GlobalOverlayW - kChiudiDalBordo,
            B - kChiudiSopraFondo + kChiudiH};
}

// The band moves at half the speed of the list, which slides over it.
void SettingSheet::draw(Canvas& c) {
    if (!PUOI_DISEGNARE) return;
    const ShellGlobals& g = global(*this);
    // At v = 200 the band's top is at 90 + 100 = 190 in the room, which is -10 on the display: it
    // has moved up 100 while the rows moved 200.
    const double v = engine().view().y, L = left(), R = L + g.GlobalOverlayW;
    c.rect(L, kBandaY + v / 2, R, kBandaY + v / 2 + kBandaH, Giallo);
    draw_icon(c, kIngranaggio, centro, kIngranaggioY + v / 2, 1, kWhite, 1, v / 2);
    // Painted after the band and the gear, so it covers them where they overlap.
    c.rect(L, kSfondoY, R, kSfondoY + AltezzaRoom, GrigioSfondo);
    c.line(L, kSfondoY, R, kSfondoY, kGrigioLinea);
}

void SettingSheet::drawOverlay(Canvas& c) {
    if (!PUOI_DISEGNARE) return;
    const ShellGlobals& g = global(*this);
    const double L = left(), R = L + g.GlobalOverlayW;
    const double B = g.Altezza - g.BarraSottoH;
    c.rect(L, kTestaY, R, kTestaY + kTestaH, kWhite);
    c.line(L, kTestaY + kTestaH, R, kTestaY + kTestaH, kGrigioLinea);
    c.rect(L, B - kPlacca, R, B - kPlacca + kPlaccaH, kWhite);
    c.line(L, B - kPlacca, R, B - kPlacca, kGrigioLinea);
}

}  // namespace fortivo
