/*
 * Looks a setting up in the environment under a name derived from its own, falling back to the
 * built-in value.
 */
#include "settings.hpp"

#include <cctype>
#include <cstdlib>

namespace fortivo {

std::string setting_env_name(const std::string& name) {
    std::string out = "FORTIVO_";
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Only a step from lower to upper case starts a new word, so a run of capitals stays
        // whole: "BaseURL" ends in BASE_URL.
        if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(name[i - 1])))
            out += '_';
        out += static_cast<char>(std::toupper(c));
    }
    return out;
}

std::string setting(const std::string& name, const std::string& builtIn) {
    const char* v = std::getenv(setting_env_name(name).c_str());
    // A variable set to empty text still overrides the built-in value.
    return v ? std::string(v) : builtIn;
}

}  // namespace fortivo
