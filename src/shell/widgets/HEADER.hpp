#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/screen_ids.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

// The header band under the top bar, with its back arrow and title. The arrow turns upright
// and fades in with the title when the screen is built; its zone is a tap area.
class HEADER : public Object {
public:
    std::string TitoloHeader = "Titolo Header";
    double LarghezzaHeader = 0;  // AreaSinistra; a screen without the side menu gives Larghezza

    void create() override;
    void step() override;
    void drawOverlay(Canvas& c) override;

    double arrowAlpha() const { return alfa_; }
    double arrowRotation() const { return rotazione_; }

private:
    double alfa_ = 0;
    double rotazione_ = 90;
    std::string freccia_;
};

// The header looks the screens share, created where they are called so that they draw in the
// order the screen builds. Given a colour, it becomes the screen's header colour first.
// A screen with the side menu: the header spans the left area.
HEADER* side_menu_header(Engine& e, const std::string& titolo);
HEADER* side_menu_header(Engine& e, const std::string& titolo, Color colore);
// A screen without the side menu: the header spans the whole width.
HEADER* full_width_header(Engine& e, const std::string& titolo, Color colore);
// The side-menu header with the round info button on its lower edge, opening `scheda`.
HEADER* info_header(Engine& e, const std::string& titolo, Color colore, Screen scheda);

// The back arrow of a header a screen draws itself: a tap area over the arrow zone that starts
// the back slide with the header's colour of the moment and the given title.
TapArea* FRECCIA_BACK(Engine& e, const std::string& titolo);

}  // namespace fortivo
