/*
 * Connects the player to the app shell. register_player offers the exercise animation, the three
 * bars and the workout start to the registry's hooks and gives it the controllers of the player's
 * screens, so other code can ask the registry for them without naming a player class, as the
 * exercise preview does for its animation.
 */
#include "player/register_player.hpp"

#include "player/BARRA_START.hpp"
#include "player/ESECUZIONE.hpp"
#include "player/FINALE.hpp"
#include "player/PREPARATI.hpp"
#include "player/RIPETI_ALLENAMENTO.hpp"
#include "player/player.hpp"
#include "shell/registry.hpp"

namespace fortivo {

namespace {
Handle animazione(Engine& e, double x, double y, const AnimazioneRichiesta& q) {
    ANIMAZIONE* a = create_animation(e, q.Animazione, x, y);
    // A kind outside 1..4 yields no object, and the caller gets handle 0.
    if (!a) return 0;
    // Only the fields carried by the request are set here; others, such as IdEsercizio, Lingua and
    // SequenzaInversa, stay as create_animation leaves them.
    a->Strip = q.Strip;
    a->ContrazioneInizio = q.ContrazioneInizio;
    a->ContrazioneFine = q.ContrazioneFine;
    a->TipoRespiro = q.TipoRespiro;
    a->OrdineRespiro = q.OrdineRespiro;
    a->alpha = q.alpha;
    a->xscale = a->yscale = q.scala;
    a->lato = q.lato;
    return a->handle();
}

template <class B>
void barra(Engine& e, int TargetRoom) {
    e.create<B>(0, 0)->TargetRoom = TargetRoom;
}
}  // namespace

void register_player(AppRegistry& r) {
    r.views.offer(ViewHook::ExerciseAnimation, animazione);
    r.bars.offer(BarHook::Start, barra<BARRA_START>);
    r.bars.offer(BarHook::StartBig, barra<BARRA_START_BIG>);
    r.bars.offer(BarHook::Riposato, barra<BARRA_RIPOSATO>);
    r.hooks.offer(Hook::StartAllenamento, START_ALLENAMENTO);
    r.screen(Screen::PREPARATI, controller<PREPARATI>());
    r.screen(Screen::ESECUZIONE, controller<ESECUZIONE>());
    r.screen(Screen::ESECUZIONE_DX, controller<ESECUZIONE_DX>());
    r.screen(Screen::ESECUZIONE_SX, controller<ESECUZIONE_SX>());
    r.screen(Screen::FINALE, controller<FINALE>());
    r.screen(Screen::RIPETI_ALLENAMENTO, controller<RIPETI_ALLENAMENTO>());
    r.screen(Screen::POST_ALLENAMENTO, controller<POST_ALLENAMENTO>());
}

}  // namespace fortivo
