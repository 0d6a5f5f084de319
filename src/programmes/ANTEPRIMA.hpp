#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/object.hpp"
#include "programmes/programmes.hpp"

namespace fortivo {

// A voice-clip button of the preview: a 50-unit square in the overlay layer.
struct TastoClip {
    std::string clip;
    double x = 0, y = 0;
    bool premuto = false;
};
// The buttons of the clips that exist, from y 60 down, 60 apart; the exercise list's preview
// also offers the exercise's name.
std::vector<TastoClip> tasti_clip(const ExerciseAssets& a, const std::string& lang, bool elenco,
                                  double x, const std::function<bool(const std::string&)>& esiste);

// Screen 40: the preview of entry GlobalNumeroEsercizio of the current day, with its
// animation over a fixed panel, its clip buttons, and its name and description below.
class ANTEPRIMA : public Object {
public:
    ANTEPRIMA() = default;
    void create() override;
    void step() override;
    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;

    const std::vector<TastoClip>& tasti() const { return tasti_; }
    const ExerciseInfo& esercizio() const { return ex_; }

protected:
    explicit ANTEPRIMA(bool elenco) : elenco_(elenco) {}

private:
    int idEsercizio() const;
    void tastiClip();

    bool elenco_ = false;
    ExerciseInfo ex_;
    std::string testo_;
    double left_ = 0, titoloH_ = 0;
    std::vector<TastoClip> tasti_;
};

// Screen 41: the same for element GlobalNumeroEsercizio of the exercise catalogue; a clip
// button stops every sound before it plays.
class ANTEPRIMA_ELENCO : public ANTEPRIMA {
public:
    ANTEPRIMA_ELENCO() : ANTEPRIMA(true) {}
};

}  // namespace fortivo
