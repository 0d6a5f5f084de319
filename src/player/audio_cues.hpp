#pragma once
#include <array>
#include <bitset>
#include <limits>
#include <optional>
#include <string>

#include "platform/object.hpp"

namespace fortivo {

class Audio;

// The side an execution plays: none, the right side ("destra") or the left side ("sinistra").
enum class LatoVoce { Nessuno, Destra, Sinistra };
LatoVoce lato_di(const std::string& lato);

// When the three advice phrases of an execution speak: the easier-variant phrase, advice A
// and advice B. Timed, a phrase speaks once t <= its moment; counted, while d equals it.
inline constexpr int kMai = std::numeric_limits<int>::min();
struct MomentiConsigli {
    int facile = kMai, a = kMai, b = kMai;
    friend bool operator==(const MomentiConsigli&, const MomentiConsigli&) = default;
};
// Timed entries from 15 to 60 seconds; any other length has no execution cues at all.
std::optional<MomentiConsigli> momenti_a_tempo(int S, LatoVoce lato);
MomentiConsigli momenti_a_ripetizioni(int N, LatoVoce lato);

// The rest's voice: the next exercise, its name, three, two, one (rests above 7 seconds) and
// go, each once, at moments fixed from the rest as the day file gives it.
class AUDIO_PREPARATI : public Object {
public:
    int SecondiPausa = 0;
    void create() override;
    void alarm(int i) override;
    void step() override;

private:
    enum Cue { Prossimo, Nome, Tre, Due, Uno, Via, kCue };
    std::bitset<kCue> fatti_;
    std::string lang_, nome_;
    int R_ = 0;
    bool armato_ = false;
};

// The execution's voice: the count to the end, stop or change side, and up to three advice
// phrases of the exercise, which alone obey the voice setting.
class AUDIO_ESECUZIONE : public Object {
public:
    int SecondiEsecuzione = 0;
    int NumeroRipetizioni = 0;
    std::string TipoEsecuzione = "Tempo";
    int FrasiAudio = 0;
    std::string lato = "nessuno";
    int Ceccato = 0;  // 1 once the moments are set

    void create() override;
    void alarm(int i) override;
    void step() override;

    // Whether one of its advice phrases is speaking (the music is lowered under it).
    bool consiglioInCorso(Audio& audio) const;

private:
    enum Cue { Cinque, Quattro, Tre, Due, Uno, CambiaLato, Stop, Facile, A, B, kCue };
    void conta(Audio& audio, Cue cue, bool quando, const char* stem);
    void frasi(Audio& audio, const std::array<bool, 3>& dovute);
    std::bitset<kCue> fatti_;
    std::string lang_, facile_, a_, b_;  // the advice clips looked up; "" when none
    std::optional<MomentiConsigli> momenti_;  // none: no execution cues
    bool aTempo_ = true;
};

// The programme's music under an execution: looped from its start, stopped at the end of a
// timed entry (not on the right side), lowered while an advice phrase speaks.
class AUDIO_MUSICA : public Object {
public:
    std::string TipoEsecuzione = "Tempo";
    std::string lato = "none";
    void create() override;
    void alarm(int i) override;
    void step() override;

private:
    bool avviata_ = false;
};

}  // namespace fortivo
