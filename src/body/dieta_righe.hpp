#pragma once
#include <functional>
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"
#include "shell/widgets/text_fit.hpp"

namespace fortivo {

// The diet palette.
inline constexpr Color ColoreDietaViola{170, 71, 187};
inline constexpr Color ColoreDietaBlu{74, 139, 245};
inline constexpr Color ColoreDietaVerde{127, 192, 76};
inline constexpr Color ColoreDietaGiallo{223, 175, 47};
inline constexpr Color ColoreDietaRosa{221, 86, 130};
inline constexpr Color ColoreDietaSfondo{229, 229, 229};
inline constexpr Color ColoreDietaEtichetta{128, 128, 128};
inline constexpr Color ColoreDietaDivisore{211, 211, 211};

// The diet rows are tap areas that act on a lift only while taps are on (a dialog does not shut
// them), more than 30 below the header and above the bottom band.
void riga_dieta(TapArea& riga);

// The white band a day screen opens with under the header, its line and its caption; `L` is
// the header's lower edge in the layer it is drawn on.
void disegna_banda_giorno(Canvas& c, Engine& e, double L, const std::string& didascalia, double alpha = 1);

// A label and its value on a white plate, optionally opening a screen.
class DIETA_PERSONALIZZATA_ITEM_INFO : public TapArea {
public:
    std::string Testo;
    std::string Valore;
    Color ColoreScritta = kBlack;
    double AltezzaItem = 71;  // taken one frame after creation
    double LarghezzaItem = 0;  // AreaSinistra - 50 when created
    int RoomTarget = 0;
    int Icona = 1;
    std::string Transizione = "RippleSinistra";  // or "Overlay"
    std::function<void(Engine&)> OnClick;

    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;
    Rect rect() const override { return {x, y, x + LarghezzaItem, y + altezza_}; }

    double altezza() const { return altezza_; }

private:
    void tocca();
    double altezza_ = 71;
    RigaMemorizzata valore_;  // the value as fitted into the room its label leaves
};

// A day of a diet week: its weekday name, opening the day through ANIMA_GIORNO_DIETA.
class ITEM_DIETA_GIORNO : public TapArea {
public:
    std::string GiornoDieta;
    std::string TxtGiorno;
    Color ColoreScritta = kBlack;
    double AltezzaItem = 71;  // taken one frame after creation
    int RoomTarget = 0;

    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;
    Rect rect() const override { return {x, y, x + larghezza_, y + altezza_}; }

    double altezza() const { return altezza_; }
    double larghezza() const { return larghezza_; }

private:
    void tocca();
    double altezza_ = 71;
    double larghezza_ = 0;
};

// A food of a meal: the disc with its plus, what and how much, and the calories at the foot.
class DIETA_PERSONALIZZATA_ITEM_ALIMENTO : public Object {
public:
    std::string NomeAlimento;
    double Quantita = 0;
    std::string UnitaMisura;
    double Calorie = 0;
    double LarghezzaItem = 0;
    double AltezzaItem = 0;
    Color Colore = ColoreDietaVerde;

    void create() override;
    void draw(Canvas& c) override;

    // The food text and the look it is wrapped and drawn in.
    std::string testo_alimento() const;
    static TextStyle stile_alimento(double LarghezzaItem);
    std::string testo_calorie() const;

private:
    std::string TxtDi, TxtCalorie;
};

}  // namespace fortivo
