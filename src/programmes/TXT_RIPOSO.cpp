/*
 * Gives the rest day's two texts in the app's language, filled in field order: first the message
 * for the screens, then the label for the bar.
 */
#include "programmes/TXT_RIPOSO.hpp"

#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/texts.hpp"

namespace fortivo {

TxtRiposo TXT_RIPOSO(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Oggi riposati, torna domani.", "Descansa hoy, vuelve mañana",
                      "Rest today, see you tomorrow."}),
            testo(l, {"Ok, a domani!", "Ok, nos vemos mañana!", "Ok, see you tomorrow!"})};
}

}  // namespace fortivo
