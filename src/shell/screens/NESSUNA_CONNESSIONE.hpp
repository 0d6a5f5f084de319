#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

struct TxtNessunaConnessione {
    std::string TxtNessunaConnessione, TxtAttivala, TxtRiprova, TxtChiudiApplicazione;
};
TxtNessunaConnessione TXT_NESSUNA_CONNESSIONE(Engine& e);

// Screen 70: the network is missing; restart the app or end it.
class NESSUNA_CONNESSIONE : public Object {
public:
    void create() override;
    void release(const Touch& t) override;
    void drawOverlay(Canvas& c) override;

    // The layout, fixed when the screen is created.
    struct Pulsante {
        double x1, y1, x2, y2;
    };
    const Pulsante& buttonRetry() const { return riprova_; }
    const Pulsante& buttonClose() const { return chiudi_; }

private:
    TxtNessunaConnessione txt_;
    double L_ = 0, W_ = 0, H_ = 0, P_ = 0, Q_ = 0;
    Pulsante riprova_{}, chiudi_{};
};

}  // namespace fortivo
