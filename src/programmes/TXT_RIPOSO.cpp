#include "programmes/TXT_RIPOSO.hpp"

#include "shell/app_identity.hpp"
#include "shell/globals.hpp"

namespace fortivo {

TxtRiposo TXT_RIPOSO(Engine& e) {
    const std::string lang = lingua_tabella(global(e).GlobalLingua);
    if (lang == "it") return {"Oggi riposati, torna domani.", "Ok, a domani!"};
    if (lang == "es") return {"Descansa hoy, vuelve mañana", "Ok, nos vemos mañana!"};
    return {"Rest today, see you tomorrow.", "Ok, see you tomorrow!"};
}

}  // namespace fortivo
