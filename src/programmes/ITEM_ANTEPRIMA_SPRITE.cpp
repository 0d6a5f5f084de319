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
