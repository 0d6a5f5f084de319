#pragma once
#include <string>

namespace fortivo {

// The language a text table is read in: "it" and "es" as they are, any other the English column.
enum class Lingua { It, Es, En };

// Resolves GlobalLingua once, at the top of a text table.
Lingua lingua_tabella(const std::string& GlobalLingua);

// One entry of a text table in its three languages, Italian, Spanish and English:
//   t.TxtChiudi = testo(l, {"CHIUDI", "CIERRA", "CLOSE"});
struct Testo {
    const char* it;
    const char* es;
    const char* en;
};

// The entry's text in the table's language.
inline const char* testo(Lingua l, const Testo& t) {
    return l == Lingua::It ? t.it : l == Lingua::Es ? t.es : t.en;
}

// The language's code, "it", "es" or "en", where content files are read by language.
inline const char* codice_lingua(Lingua l) { return testo(l, {"it", "es", "en"}); }

}  // namespace fortivo
