#include "programmes/ITEM_ANTEPRIMA_SPRITE.hpp"

#include "platform/engine.hpp"
#include "programmes/programmes.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kSpriteMargine = 180;
}  // namespace

void ITEM_ANTEPRIMA_SPRITE::create() {
    SpriteOffsetX = (global(*this).AreaSinistra - kSpriteMargine) / 2;
    setAlarm(0, 1);
}

void ITEM_ANTEPRIMA_SPRITE::roomStart() {
    // A picture in view is made ready with the screen: the next frame, which shows it, then
    // only copies it. Nothing is drawn differently.
    Engine& e = engine();
    if (NumeroEsercizio == 0 || e.rebuildPending()) return;
    Canvas& c = e.canvas();
    const std::string nome = ExerciseAssets(IdEsercizio).ICONA();
    if (!c.exists(nome)) return;
    const double h = c.pictureSize(nome).h * Sprite_H, cy = y + SpriteOffsetY;
    const View& v = e.view();
    if (cy + h <= v.y || cy - h >= v.y + v.h) return;
    c.preload(nome, Sprite_W);
}

void ITEM_ANTEPRIMA_SPRITE::alarm(int) {
    const std::string nome = ExerciseAssets(IdEsercizio).ICONA();
    if (engine().canvas().exists(nome))
        sprite_ = nome;
    else
        engine().services().messageBox->show("Manca: " + nome);
}

void ITEM_ANTEPRIMA_SPRITE::draw(Canvas& c) {
    if (NumeroEsercizio == 0) return;
    PictureStyle st;
    st.xscale = Sprite_W;
    st.yscale = Sprite_H;
    c.picture(sprite_, 0, x + SpriteOffsetX, y + SpriteOffsetY, st);
}

}  // namespace fortivo
