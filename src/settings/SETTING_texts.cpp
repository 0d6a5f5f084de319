#include "SETTING_texts.hpp"

#include "shell/app_identity.hpp"

namespace fortivo {

TxtSetting TXT_SETTING(Engine& e) {
    return {testo(lingua_tabella(global(e).GlobalLingua), {"CHIUDI", "CIERRA", "CLOSE"})};
}

}  // namespace fortivo
