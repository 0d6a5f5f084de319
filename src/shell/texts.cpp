#include "texts.hpp"

namespace fortivo {

Lingua lingua_tabella(const std::string& GlobalLingua) {
    if (GlobalLingua == "it") return Lingua::It;
    if (GlobalLingua == "es") return Lingua::Es;
    return Lingua::En;
}

}  // namespace fortivo
