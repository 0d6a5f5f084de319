#pragma once
#include <string>

#include "consent/account_protocol.hpp"
#include "platform/object.hpp"
#include "shell/screen_ids.hpp"
#include "shell/widgets/button.hpp"

namespace fortivo {

struct TxtRichiedeFacebookLogin {
    std::string TxtNeedLogin, TxtPrivacy, TxtTerms, TxtLogin, TxtChiudi, TxtCliccando, TextOptOut;
};
TxtRichiedeFacebookLogin TXT_RICHIEDE_FACEBOOK_LOGIN(Engine& e);

// Screen 75: asks for consent to personalised tips and messages. It waits for the client IP
// and the document versions; then the login button records the consent and logs in.
class RICHIEDE_FACEBOOK_LOGIN : public Object {
public:
    static constexpr const char* kNull = "null";
    static constexpr int kVersoLogin = 3;  // frames from the login tap to the connection screen

    void create() override;
    void async(const AsyncReply& r) override;
    void alarm(int i) override;
    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;

    const std::string& ipText() const { return ip_; }
    const std::string& versionText() const { return versione_; }
    int RoomDefinita = number_of(Screen::MAIN_HOME);

    // The buttons' rectangles on the display.
    Rect privacyArea() const;
    Rect termsArea() const;
    Rect loginArea() const;
    Rect refuseArea() const;

private:
    void showButtons();
    Rect buttonAt(double top, double height) const;
    // The styles of the texts the reply shows.
    TextStyle questionStyle() const;
    TextStyle legalStyle() const;
    static TextStyle linkStyle();
    static TextStyle answerStyle();
    std::string legalText() const { return txt_.TxtCliccando + " " + txt_.TextOptOut; }

    TxtRichiedeFacebookLogin txt_;
    AwaitedRequest query_;
    std::string body_;
    std::string ip_ = kNull, versione_ = kNull;
    bool risposta_ = false;
    bool accettato_ = false;
    double v_ = 0;
};

}  // namespace fortivo
