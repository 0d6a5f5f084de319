#include "player/audio_cues.hpp"

#include "platform/engine.hpp"
#include "player/player_globals.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/globals.hpp"

namespace fortivo {

void AUDIO_PREPARATI::create() { engine().log().write({"AUDIO_PREPARATI", "SILENT"}); }

void AUDIO_ESECUZIONE::create() { engine().log().write({"AUDIO_ESECUZIONE", "SILENT"}); }

void AUDIO_MUSICA::create() {
    const std::string& nome = global<ProgrammesGlobals>(*this).GlobaMusicaCorrente;
    Audio& audio = *engine().services().audio;
    global<PlayerGlobals>(*this).TracciaMusicale = !nome.empty() && audio.exists(nome) ? nome : "";
    engine().log().write({"AUDIO_MUSICA", "SILENT"});
}

}  // namespace fortivo
