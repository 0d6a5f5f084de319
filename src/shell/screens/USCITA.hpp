#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/app_identity.hpp"
#include "shell/widgets/button.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

// The texts of the exit screens, with the external links loaded first.
struct TxtRoomEnd {
    DataLinkEsterni link;
    std::string TxtTitoSeguici, TxtChiudi, TxtRitorna, TxtGrazie, TxtYoutube, TxtGoogle,
        TxtFacebook, TxtTwitter, TxtUtile, TxtConsiglia;
};
TxtRoomEnd TXT_ROOM_END(Engine& e);

// The exit screen's texts: the social screen's, its own, then the settings screen's.
struct TxtUscita : TxtRoomEnd {
    std::string TxtInvitaAmici;
};

// Builds the exit screen's titles and rows on the builder's running y.
void USCITA_LISTA(Engine& e, ListBuilder& b, const TxtUscita& txt);

// Screen 79: a last list of ways to stay in touch, and CLOSE (ends the app) and DON'T CLOSE
// (home). The back key ends the app.
class USCITA : public Object {
public:
    static constexpr double kListaY = 350;
    static constexpr double kSottoLista = 270;

    void create() override;
    void backKey() override;
    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;

    const TxtUscita& texts() const { return txt_; }
    double AltezzaRoom = 0;

    // The two buttons, on the display.
    Rect buttonClose() const;
    Rect buttonStay() const;

private:
    TxtUscita txt_;
};

}  // namespace fortivo
