#include "SETTING_texts.hpp"

#include "shell/app_identity.hpp"

namespace fortivo {

TxtSetting TXT_SETTING(Engine& e) {
    const std::string lang = lingua_tabella(global(e).GlobalLingua);
    if (lang == "it") return {"CHIUDI"};
    if (lang == "es") return {"CIERRA"};
    return {"CLOSE"};
}

}  // namespace fortivo
