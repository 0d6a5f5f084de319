#pragma once
#include <string>

#include "platform/engine.hpp"
#include "programmes/programmes.hpp"

namespace fortivo {

// What the day screens share.

// The view at the saved scroll position, kept within a screen of height `altezza`;
// GlobalYview itself stays as it was read.
void vista_da_yview(Engine& e, double altezza);

// A card of an exercise entry and its picture at (25, y).
struct CartaEsercizio {
    int numero = 0;
    std::string id = "none";
    double y = 0, altezza = 150, spriteY = 0;
    bool big = false;
    double scalaSprite = 1, spriteOffsetY = 75;
    bool elenco = false;  // a catalogue card
};
void crea_carta(Engine& e, const CartaEsercizio& c);

// A white band 71 high with its centred text and a faint line under it.
void draw_banda_titolo(Canvas& c, Engine& e, double y, const std::string& testo);
// The grey panel behind a list and its seven-line shadow.
void draw_pannello(Canvas& c, Engine& e, double top, double bottom);
// The rest picture and text under it, centred in the column.
void draw_riposo(Canvas& c, Engine& e, double centroY, double testoY, const std::string& testo);

// Text heights in the body font.
double altezza_testo(Engine& e, const std::string& testo, double wrap, double lineSep);

}  // namespace fortivo
