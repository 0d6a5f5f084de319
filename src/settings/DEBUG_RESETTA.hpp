#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// The counters editor: five bars that lower (left half) or raise (right half) the vote flag,
// the completed workouts, programme P5's counter and the points, each written at once, and
// "ESCI" to home. Its bars take every primary release: no tap gate holds them.
class DEBUG_RESETTA : public Object {
public:
    static constexpr double kBarraX = 20, kBarraH = 60;
    static constexpr double kBarreY[] = {20, 90, 160, 230, 300};

    void create() override;
    void step() override;
    void drawOverlay(Canvas& c) override;

    std::string contatore;  // QUALE_CONTATORE's key

private:
    int contatoreLetto_ = 0;
    int letto(const char* section, const std::string& key);
    void scrivi(const char* section, const std::string& key, int value);
};

// The counter key the editor changes: programme P5's finished workouts.
std::string QUALE_CONTATORE();

}  // namespace fortivo
