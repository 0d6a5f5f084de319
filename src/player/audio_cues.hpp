#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// Stand-ins for the voice cues: they take their fields and stay silent. The music object
// already names the programme's track, which the command bar's switches play and stop.
class AUDIO_PREPARATI : public Object {
public:
    int SecondiPausa = 0;
    void create() override;
};

class AUDIO_ESECUZIONE : public Object {
public:
    int SecondiEsecuzione = 0;
    int NumeroRipetizioni = 0;
    std::string TipoEsecuzione = "Tempo";
    int FrasiAudio = 0;
    std::string lato = "nessuno";
    void create() override;
};

class AUDIO_MUSICA : public Object {
public:
    std::string TipoEsecuzione = "Tempo";
    std::string lato = "none";
    void create() override;
};

}  // namespace fortivo
