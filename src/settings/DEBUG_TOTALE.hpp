#pragma once
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

// Screen 82, the configuration viewer: the analytics ids alone (VariabileTemporanea
// "ANALYTICS") or the ids and, per language, the links, the share and the invite texts. Every
// value is read again from its table at every frame.
class DEBUG_TOTALE : public Object {
public:
    static constexpr double kAltezza = 6500;
    struct Riga {
        std::string testo;
        double y = 0;
        double scala = 1;
        Color colore;
    };

    void create() override;
    void step() override;
    void draw(Canvas& c) override;
    const std::vector<Riga>& righe() const { return righe_; }

private:
    std::vector<Riga> righe_;
};

// The viewer's lines from the values as they are now; the full listing runs the tables in
// "en", "es" and "it" and leaves GlobalLingua as it found it.
void DEBUG_TOTALE_RIGHE(Engine& e, std::vector<DEBUG_TOTALE::Riga>& righe);

}  // namespace fortivo
