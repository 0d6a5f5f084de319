/*
 * Gathers bytes into a word until a space or newline, then copies it whole or cuts it into lines
 * that fit; the separators pass through unchanged.
 */
#include "text_breaks.hpp"

namespace fortivo {

std::string break_long_words(Canvas& c, const std::string& text, const TextStyle& style, double width) {
    TextStyle st = style;
    st.wrapWidth = -1;
    std::string out, word;
    const auto flush = [&] {
        if (c.measureText(word, st).w <= width) {
            out += word;
            word.clear();
            return;
        }
        std::string line;
        for (std::size_t i = 0; i < word.size();) {
            const std::size_t n = code_point_size(word, i);  // a character stays whole
            const std::string ch = word.substr(i, n);
            // An empty line takes its character even when that alone is too wide, so the loop
            // moves on without blank lines. At 10 per character and width 25, "abcde" becomes
            // "ab", "cd", "e".
            if (!line.empty() && c.measureText(line + ch, st).w > width) {
                out += line + "\n";
                line.clear();
            }
            line += ch;
            i += n;
        }
        out += line;
        word.clear();
    };
    for (char ch : text) {
        if (ch == ' ' || ch == '\n') {
            flush();
            out += ch;
        } else {
            word += ch;
        }
    }
    // The last word has no separator after it to flush it.
    flush();
    return out;
}

}  // namespace fortivo
