#pragma once
#include <string>
#include <vector>

#include "platform/object.hpp"
#include "platform/types.hpp"
#include "shell/widgets/tap_area.hpp"
#include "shell/widgets/text_fit.hpp"

namespace fortivo {

// The two-button question card: a green title band with the title and the trainer, the body,
// a grey plate with two stacked buttons and, in some uses, two link rows to the terms and the
// privacy pages between body and buttons. It lives on the overlay layer; the view stays at the
// origin, so overlay and touch positions are the same units.
class PromptCard : public Object {
public:
    static constexpr Color kVerde{146, 217, 97};
    static constexpr Color kRosa{221, 86, 130};
    static constexpr Color kBlu{66, 103, 178};
    static constexpr Color kPlacca{229, 229, 229};
    static constexpr double kMargineSopra = 40, kPlaccaVerdeH = 100, kMargineSotto = 40;
    static constexpr double kInizioCorpo = kMargineSopra + kPlaccaVerdeH;  // 140
    static constexpr double kStrisciaLink = 150;
    static constexpr const char* kTrainer = "TRAINER_BIG_BIG";
    static constexpr double kMargineTrainer = 70;  // the fixed card's texts beside the trainer

    enum class Layout { Fixed, Fitted };

    // Set by the card's user before the layout step.
    std::string TestoSopra, TestoMedio, PulsanteOK, PulsanteNO;
    Color PULSANTE_A_COLOR = kVerde, PULSANTE_B_COLOR = kRosa;
    Layout layout = Layout::Fixed;
    double SpazioTxtSopraH = 250;           // body height, fixed layout
    double TESTO_MEDIO_SPAZIO_SCALE = 1;    // body scale
    double TESTO_MEDIO_LINE_HEIGHT = 30;    // body line spacing
    double LarghezzaTitolo = 0, LarghezzaCorpo = 0;  // wrap widths
    double TrainerY = 70;                   // fixed layout; the fitted layout places it
    bool MOSTRA_PRIVACY_TERMINI = false;    // fitted layout only
    std::string TerminiCondizioni, PrivacyPolicy;
    double QuotaPrimo = 0.6;                // first button's share, fitted layout
    // Ask dialogs draw and take taps only from their layout step to their answer.
    bool Cancello = true;

    int PUOI_DISEGNARE = 0;
    int PUOI_PREMERE = 0;
    int Loading = 0;

    // What the layout step computed.
    struct Geometria {
        double margineSx = 0, corpo = 0, P = 0, placcaH = 0, K = 0, trainerY = 0;
        Rect primo, secondo;
    };

    void create() override;
    void drawOverlay(Canvas& c) override;
    void destroyed() override;

    // The layout step: fits the title into its band and the body into its space (a body that
    // cannot fit at the readable size makes its space taller and the plate shorter), places
    // everything, opens drawing and taps.
    void layoutCard();
    // A fixed card without a gate, laid out at once: the four texts, title and body wrapped
    // beside the trainer, the body `corpo` high with lines `riga` apart, the trainer at trainerY.
    void layoutFixed(const std::string& titolo, const std::string& corpoTesto, const std::string& ok,
                     const std::string& no, double corpo, double riga, double trainerY);
    // The answer whose screen change comes later: link rows go, the loading cover shows,
    // no further taps.
    void answerState();
    void removeLinkRows();

    const Geometria& geometry() const { return g_; }
    // The title and the body as the layout step fitted them.
    const BloccoAdattato& titleFit() const { return titolo_; }
    const BloccoAdattato& bodyFit() const { return corpo_; }
    bool laidOut() const { return disposta_; }
    const std::vector<Handle>& linkRows() const { return righe_; }

protected:
    virtual void first() {}
    virtual void second() {}

private:
    void drawButton(Canvas& c, const Rect& r, Color colore, const std::string& testo) const;
    void armButtons();
    TextStyle titleStyle() const;
    TextStyle bodyStyle() const;
    void fitFixedBody(Canvas& c);

    Geometria g_;
    BloccoAdattato titolo_, corpo_;
    bool disposta_ = false;
    Size trainer_{};
    std::vector<Handle> righe_;
    std::vector<Handle> pulsanti_;
};

}  // namespace fortivo
