#pragma once
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

struct TxtVuoi {
    std::string TxtAccetto, TxtRifiuto, TxtMancaDestinatario, TxtMessage;
};
TxtVuoi TXT_VUOI(Engine& e);
struct TxtAccettato {
    std::string TxtConferma, TxtCoachInserito, TxtCoachPresente;
};
TxtAccettato TXT_ACCETTATO(Engine& e);
struct TxtValuta {
    std::string Txt1Punto, Txt2Punti, Txt3Punti, TxtMancaDestinatario;
};
TxtValuta TXT_VALUTA(Engine& e);
std::string TXT_PUNTI(Engine& e);
std::string TXT_LETTO(Engine& e);

// The action band under a request card: buttons from x 15, 10 apart, each a tap area of the
// content that takes taps clear of the top bar and the CLOSE band; where any tap on the band
// acts, the whole band is one. Handling the card deletes the request once; ending leaves the
// read band in its place.
class ActionBand : public Object {
public:
    static constexpr double kAltezza = 60;
    std::string IdMittente, RichiestaId;

    void create() final;
    void destroyed() override;
    void draw(Canvas& c) override;

    struct Tasto {
        double x1 = 0, x2 = 0;
        Color colore;
        std::string testo;
    };
    // Laid out at the first look, so that a test sees them as drawn.
    const std::vector<Tasto>& tasti();

protected:
    // The texts, before the buttons are laid out.
    virtual void prepara() {}
    // k: the button tapped, -1 for the whole band.
    virtual void tocco(int k) = 0;
    virtual void disponi(std::vector<Tasto>& t) = 0;
    virtual bool tuttaLaBanda() const { return false; }
    void elimina();
    void termina();
    // n buttons of width w from x 15, 10 apart.
    static void fila(std::vector<Tasto>& t, double w, std::initializer_list<Tasto> colori);

private:
    std::vector<Tasto> tasti_;
    std::vector<Handle> aree_;
    bool disposti_ = false;
    bool eliminata_ = false;
};

// Accept answers "accettato" 10 frames later; Reject ends at once. Both delete.
class VUOI : public ActionBand {
public:
    void alarm(int i) override;

protected:
    void prepara() override;
    void tocco(int k) override;
    void disponi(std::vector<Tasto>& t) override;

private:
    TxtVuoi txt_;
};

// Confirm (any tap on the band) adds the sender as a coach.
class ACCETTATO : public ActionBand {
protected:
    void prepara() override;
    bool tuttaLaBanda() const override { return true; }
    void tocco(int k) override;
    void disponi(std::vector<Tasto>& t) override;

private:
    TxtAccettato txt_;
};

// The ratings 1, 2, 3; the answer goes 10 frames after the last tap.
class VALUTA : public ActionBand {
public:
    int Valutazione = 0;

    void alarm(int i) override;

protected:
    void prepara() override;
    void tocco(int k) override;
    void disponi(std::vector<Tasto>& t) override;

private:
    TxtValuta txt_;
};

// "Earn Points!" (any tap on the band) adds Punti to PuntiUP.
class PUNTI : public ActionBand {
public:
    int Punti = 1;

protected:
    bool tuttaLaBanda() const override { return true; }
    void tocco(int k) override;
    void disponi(std::vector<Tasto>& t) override;
};

// The grey "read" band over a handled card.
class LETTO : public Object {
public:
    static constexpr double kAltezza = 230;
    // Its top lies this far above the top of the action band that ended.
    static constexpr double kSopraAzione = 153;

    void create() override;
    void draw(Canvas& c) override;

private:
    std::string TxtLetto;
};

}  // namespace fortivo
