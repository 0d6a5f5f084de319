#include "texts.hpp"

namespace fortivo {

std::string lingua_tabella(const std::string& GlobalLingua) {
    return GlobalLingua == "it" || GlobalLingua == "es" ? GlobalLingua : "en";
}

}  // namespace fortivo
