#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace fortivo {

// The column a text table is read in: "it" and "es" as they are, "en" for any other language.
// A table resolves it once, at its top.
std::string lingua_tabella(const std::string& GlobalLingua);

// A display text from outside (a feed title, a friend's name, a request's message) is kept to
// kTestoEsternoMax bytes, cut at a character and ended with "…": more than any screen shows of
// it, and short enough to be laid out once in a frame. Never for links, ids, tags or tokens.
inline constexpr std::size_t kTestoEsternoMax = 300;
std::string testo_esterno(std::string text);

// One entry of a text table in its three languages, Italian, Spanish and English:
//   const std::string l = lingua_tabella(g.GlobalLingua);
//   t.TxtChiudi = testo(l, {"CHIUDI", "CIERRA", "CLOSE"});
struct Testo {
    const char* it;
    const char* es;
    const char* en;
};

// The entry's text in the column lingua_tabella gave.
inline const char* testo(std::string_view lingua, const Testo& t) {
    return lingua == "it" ? t.it : lingua == "es" ? t.es : t.en;
}

}  // namespace fortivo
