/*
 * Declares the bundles of display strings used by the player's screens and the functions that fill
 * them for a language. The structs are plain aggregates initialised by position, so adding or
 * moving a field needs the same change in the matching return list.
 */
#pragma once
#include <string>

namespace fortivo {

struct TestiPreparati {
    std::string TxtPreparati, TxtIstruzioni;
};
// Italian has its own; every other language, Spanish included, the English words.
TestiPreparati TXT_PREPARATI(const std::string& GlobalLingua);

struct TestiAumentaPausa {
    std::string TxtAumentaPausa, TxtRiduciEfficacia;
};
TestiAumentaPausa TXT_AUMENTA_PAUSA(const std::string& GlobalLingua);

struct TestiEsecuzioneDx {
    std::string TxtCambiaLato;
};
TestiEsecuzioneDx TXT_ESECUZIONE_DX(const std::string& GlobalLingua);

struct TestiBarraComandi {
    std::string TxtStop, TxtPause, TxtStart;
};
TestiBarraComandi TXT_BARRA_COMANDI(const std::string& GlobalLingua);

struct TestiVuoiAbbandonare {
    std::string TxtVuoiAbbandonare, TxtNo, TxtSi;
};
TestiVuoiAbbandonare TXT_VUOI_ABBANDONARE(const std::string& GlobalLingua);

}  // namespace fortivo
