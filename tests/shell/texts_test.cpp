/*
 * Checks that language codes are matched whole and by case: "it" and "es" pick their own text,
 * while a code such as "IT" or "it_IT" falls to the English one, as an unknown one does.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/texts.hpp"

namespace fortivo {
namespace {

TEST(Texts, ATableIsReadInItalianSpanishOrEnglishForAnyOtherLanguage) {
    struct Case {
        const char* GlobalLingua;
        const char* expected;
    };
    const Case cases[] = {{"it", "CHIUDI"}, {"es", "CIERRA"}, {"en", "CLOSE"},
                          {"de", "CLOSE"},  {"none", "CLOSE"}, {"", "CLOSE"},
                          {"IT", "CLOSE"},  {"it_IT", "CLOSE"}};
    constexpr Testo kChiudi{"CHIUDI", "CIERRA", "CLOSE"};
    for (const Case& c : cases)
        EXPECT_EQ(std::string(testo(lingua_tabella(c.GlobalLingua), kChiudi)), c.expected)
            << '"' << c.GlobalLingua << '"';
}

}  // namespace
}  // namespace fortivo
