#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/button.hpp"

namespace fortivo {

struct TxtNessunaConnessione {
    std::string TxtNessunaConnessione, TxtAttivala, TxtRiprova, TxtChiudiApplicazione;
};
TxtNessunaConnessione TXT_NESSUNA_CONNESSIONE(Engine& e);

// Screen 70: the network is missing; restart the app or end it.
class NESSUNA_CONNESSIONE : public Object {
public:
    void create() override;
    void drawOverlay(Canvas& c) override;

    // The buttons' layout on the display, fixed when the screen is created.
    const Rect& buttonRetry() const { return riprova_; }
    const Rect& buttonClose() const { return chiudi_; }

private:
    TxtNessunaConnessione txt_;
    double L_ = 0, W_ = 0, H_ = 0, P_ = 0, Q_ = 0;
    Rect riprova_, chiudi_;
};

}  // namespace fortivo
