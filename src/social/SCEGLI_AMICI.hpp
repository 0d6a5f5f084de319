#pragma once
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"
#include "social/coach_widgets.hpp"

namespace fortivo {

struct TxtInterfacciaScegliAmici {
    std::string TxtScegli, TxtPrimaAmici, TxtAmiciGiaUsano, TxtChiudi, TxtInvita, TxtNessunAmico;
};
TxtInterfacciaScegliAmici TXT_INTERFACCIA_SCEGLI_AMICI(Engine& e);

// The loader of the choose-coaches screen: logged in, it opens the screen one frame later;
// otherwise it logs in first and comes back.
class CONTA_AMICI : public Object {
public:
    void create() override;
    void alarm(int i) override;
    void drawOverlay(Canvas& c) override;
};

// Screen 33: the friends who use the app, to select as coaches; INVITE asks every selected
// friend, "+" invites friends who do not use it yet. The buttons of the bottom bar act on the
// press.
class SCEGLI_AMICI : public Object {
public:
    static constexpr double kBandaH = 250, kStrisciaH = 60, kBarraH = 80;
    static constexpr int kAttesaInvita = 5;

    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;

    const TxtInterfacciaScegliAmici& texts() const { return txt_; }
    // The top of the bottom bar, in screen units.
    double barTop() const;

private:
    enum Allarme { Invita };
    TxtInterfacciaScegliAmici txt_;
};

// Reads the friends and lays one row each; grows the screen once when they need it.
// The friends of a me/friends reply, one per entry with a digit id (a number id is taken as
// its digits), in the reply's order; every friend is kept.
struct Amico {
    std::string id, nome;
};
std::vector<Amico> read_friends(const std::string& body);

class LISTA_AMICI : public LetturaGraph {
public:
    static constexpr double kPrimaRiga = 360, kFraRighe = 59;
    // The screen height n rows need: the last one can be scrolled above the bottom bar.
    static double altezza(Engine& e, int righe);

    void create() override;
    void alarm(int i) override;
    int rows() const { return righe_; }

protected:
    void arrived(const std::string& body) override;

private:
    enum { Avvio = 2 };
    int righe_ = -1;
};

// Keeps ListaAmiciDaInvitare equal to the selection.
class LISTA_SCELTI : public Object {
public:
    void create() override { step(); }
    void step() override;
};

// One friend: its two-frame picture and name; a release over it toggles the friend.
class PULSANTE_SCELGO : public TapArea {
public:
    static constexpr const char* kFigura = "PULSANTE_SCELGO";
    std::string AmicoCliccato = "0000000";
    std::string NomeAmicoCliccato = "nessuno";
    int Selezionato = 0;

    void create() override;
    void step() override;
    void draw(Canvas& c) override;
    Rect rect() const override {
        return {x - figura_.w / 2, y - figura_.h / 2, x + figura_.w / 2, y + figura_.h / 2};
    }

private:
    void segui();
    Size figura_{};
};

}  // namespace fortivo
