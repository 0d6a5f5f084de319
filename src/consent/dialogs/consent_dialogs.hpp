#pragma once
#include <string>

#include "consent/PromptCard.hpp"
#include "shell/globals.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

struct AppRegistry;

// The texts of one ask dialog for GlobalLingua.
struct TestiDialogo {
    std::string titolo, corpo, primo, secondo;
};
// "it", "es", anything else English.
TestiDialogo testi_dialogo(Dialog d, const std::string& GlobalLingua);
struct TestiLink {
    std::string TerminiCondizioni, PrivacyPolicy;
};
TestiLink testi_link(const std::string& GlobalLingua);

// An ask dialog of the dialog host: a prompt card that sets itself up one frame after its
// creation and leaves the host by itself as its answer says.
class ConsentDialog : public PromptCard {
public:
    void create() override;
    void alarm(int i) override;
    void roomStart() override;

    Dialog dialog() const { return dialog_; }
    int PROSSIMA_STANZA = kNone;

protected:
    enum Alarm { Setup = 0, Leave = 1, Check = 2 };
    explicit ConsentDialog(Dialog d) : dialog_(d) {}
    // Layout and colours of the member.
    virtual void configure() = 0;
    // The terms dialog keeps an unset StanzaPrecedente; the others send it home.
    virtual bool homeWhenUnset() const { return true; }
    virtual bool capturesNext() const { return false; }
    virtual void leave() {}
    virtual void check() {}

    void fitted(double scala, double interlinea, double corpoExtra, bool link, double quota);
    void fixedBody();
    // Goes to StanzaPrecedente, home when that is unset or names the host.
    void goPrevious();
    void goNext();
    void event(const char* action);
    void writeRefusal(const char* key);

private:
    Dialog dialog_;
};

class GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI : public ConsentDialog {
public:
    GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI() : ConsentDialog(Dialog::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI) {}

protected:
    void configure() override;
    void first() override;
    void second() override;
    void leave() override { goPrevious(); }
};

class GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI : public ConsentDialog {
public:
    GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI()
        : ConsentDialog(Dialog::GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI) {}

protected:
    void configure() override;
    void first() override;
    void second() override;
    void leave() override;
};

class GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI : public ConsentDialog {
public:
    GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI()
        : ConsentDialog(Dialog::GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI) {}

protected:
    void configure() override;
    void first() override;
    void second() override;
    bool homeWhenUnset() const override { return false; }
    bool capturesNext() const override { return true; }
    void check() override;
};

class GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI : public ConsentDialog {
public:
    GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI()
        : ConsentDialog(Dialog::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI) {}

protected:
    void configure() override;
    void first() override;
    void second() override;
    void leave() override;
};

class GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI : public ConsentDialog {
public:
    GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI()
        : ConsentDialog(Dialog::GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI) {}

protected:
    void configure() override;
    void first() override;
    void second() override;
    void leave() override;
};

class GDPR_RESETTA_APP_CHIEDI : public ConsentDialog {
public:
    GDPR_RESETTA_APP_CHIEDI() : ConsentDialog(Dialog::GDPR_RESETTA_APP_CHIEDI) {}
    void create() override;

protected:
    void configure() override;
    void first() override;
    void second() override;
    bool capturesNext() const override { return true; }
    void leave() override { goNext(); }
};

// The six dialogs in the dialog host.
void register_consent_dialogs(AppRegistry& r);

}  // namespace fortivo
