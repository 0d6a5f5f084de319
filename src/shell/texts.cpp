/*
 * Maps a language to its table column and shortens overlong outside text.
 */
#include "texts.hpp"

namespace fortivo {

std::string lingua_tabella(const std::string& GlobalLingua) {
    return GlobalLingua == "it" || GlobalLingua == "es" ? GlobalLingua : "en";
}

std::string testo_esterno(std::string text) {
    if (text.size() <= kTestoEsternoMax) return text;
    constexpr std::string_view kPuntini = "\u2026";
    // The ellipsis takes 3 bytes in UTF-8, so at most 297 bytes of text remain.
    std::size_t end = kTestoEsternoMax - kPuntini.size();
    // Back to the first byte of a character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    text += kPuntini;
    return text;
}

}  // namespace fortivo
