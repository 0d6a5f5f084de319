#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "social/coach_requests.hpp"
#include "social/coach_widgets.hpp"

namespace fortivo {

struct TxtRichiesteRicevute {
    std::string TxtChiudi, TxtNoConnesso, TxtNonLoggato;
};
TxtRichiesteRicevute TXT_RICHIESTE_RICEVUTE(Engine& e);
std::string TXT_POP_RICHIESTA(Engine& e);

// The inbox: one card per received request, 229 apart from y 79, under a CLOSE band. It holds
// the first kCarteMassime requests; the others wait on the network for a later visit, once
// these are handled, and are logged once.
// The inbox reads: no more requests than it has cards for.
FormFields inbox_limit();

class RICHIESTE_RICEVUTE : public LetturaGraph {
public:
    static constexpr double kPrimaCarta = 79, kPassoCarta = 229;
    static constexpr std::size_t kCarteMassime = 200;
    // The screen's height for n cards, when it exceeds Altezza.
    static double altezza(double n) { return kPassoCarta * n + 300; }

    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;

protected:
    void arrived(const std::string& body) override;
    bool reading() override;

private:
    enum { Leggi = 5 };
    TxtRichiesteRicevute txt_;
};

// One received request: the sender's name and message; 30 frames after its sender is known,
// the sender's picture and the action widget its tag opens.
class POP_RICHIESTA : public Object, public ReceivedRequest {
public:
    static constexpr double kAltezza = 230;
    static constexpr int kAttesa = 30;

    void create() override;
    void step() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;

private:
    std::string TxtScrive;
    bool visto_ = false;
};

}  // namespace fortivo
