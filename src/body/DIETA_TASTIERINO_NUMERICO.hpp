#pragma once
#include <functional>
#include <string>

#include "body/tastierino_layout.hpp"
#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/button.hpp"

namespace fortivo {

// A screen controller that opens a keypad keeps its own controls quiet through this flag:
// 1 from just before the keypad is created until the screen is rebuilt.
struct OspiteTastierino {
    int PulsantiOff = 0;
};

// The label of the keypads' "Edit Units" box.
struct TxtTastierino {
    std::string TxtCambiaUnita;
};
TxtTastierino TXT_TASTIERINO(Engine& e);

// The narrow metric keypad, and the base of its family: a caption and the number typed over
// a dark veil, with a digit grid and a point, OK, RESET, a close box and "Edit Units" as
// buttons that answer every release: the keypad freezes nothing and reads none of the tap
// gates. OK writes CosaModifico into the body-data record and leaves the screen.
class DIETA_TASTIERINO_NUMERICO : public Object {
public:
    DIETA_TASTIERINO_NUMERICO() : DIETA_TASTIERINO_NUMERICO(false, false) {}

    std::string CosaModifico;  // "PesoInKg", "AltezzaInCm" or "EtaInAnni"
    std::string Testo;         // the caption
    std::string Numero;        // what was typed
    double SpazioDisponibile = 0;

    void create() override;
    void drawOverlay(Canvas& c) override;

    const LayoutTastierino& layout() const { return layout_; }
    bool imperiale() const { return imperiale_; }
    // The last OK found no number in the text; it shows red until the next key.
    bool rifiutato() const { return rifiutato_; }

protected:
    DIETA_TASTIERINO_NUMERICO(bool pienaLarghezza, bool imperiale)
        : piena_(pienaLarghezza), imperiale_(imperiale) {}

    virtual LayoutTastierino calcola_layout(double W, double A, double B) const;
    virtual void crea_campi() {}
    virtual void aggiungi(char ch) { Numero += ch; }
    virtual void azzera() { Numero.clear(); }
    // Writes the typed value; false when the text is refused and the keypad stays.
    virtual bool conferma();
    virtual void nuovo_tasto() { rifiutato_ = false; }
    virtual bool mostra_numero() const { return true; }

    // One of the keypad's buttons, running `azione` on this keypad while it lives.
    Button* tasto(const Rect& r, Color fondo, const std::string& label,
                  std::function<void(DIETA_TASTIERINO_NUMERICO&)> azione);

    bool rifiutato_ = false;

private:
    void lascia_dopo_ok();

    bool piena_;
    bool imperiale_;
    LayoutTastierino layout_;
};

// The narrow keypad on which a weight is typed in pounds.
class DIETA_TASTIERINO_NUMERICO_ANGLO : public DIETA_TASTIERINO_NUMERICO {
public:
    DIETA_TASTIERINO_NUMERICO_ANGLO() : DIETA_TASTIERINO_NUMERICO(false, true) {}
};

// The full-width keypads of the weight chart, in kilograms and in pounds.
class DIETA_TASTIERINO_NUMERICO_BIG : public DIETA_TASTIERINO_NUMERICO {
public:
    DIETA_TASTIERINO_NUMERICO_BIG() : DIETA_TASTIERINO_NUMERICO(true, false) {}
};
class DIETA_TASTIERINO_NUMERICO_ANGLO_BIG : public DIETA_TASTIERINO_NUMERICO {
public:
    DIETA_TASTIERINO_NUMERICO_ANGLO_BIG() : DIETA_TASTIERINO_NUMERICO(true, true) {}
};

// The weight chart's stored action: quietens the host and opens the full-width weight
// keypad of the units mode, captioned from the form's text table.
void CREA_TASTIERINO_BIG(Engine& e, OspiteTastierino& ospite);

}  // namespace fortivo
