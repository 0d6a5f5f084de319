#pragma once
#include <string>

#include "platform/object.hpp"
#include "shell/app_identity.hpp"

namespace fortivo {

// The links step of the jump screens.
DataLinkEsterni TXT_YOUTUBE(Engine& e);

// A jump screen: a plain coloured page with "Loading..." that reports the visit, opens its
// link in the same browser window and comes back to the previous screen a second later, or
// at a tap or the back key from its second frame on.
class SCHERMO_SALTO : public Object {
public:
    int Chiudibile = 0;

    void create() override;
    void alarm(int i) override;
    void release(const Touch& t) override;
    void backKey() override;
    void drawOverlay(Canvas& c) override;

protected:
    virtual std::string link(Engine& e, const DataLinkEsterni& d) const = 0;
    virtual const char* evento() const = 0;

private:
    void esci();
};

// Screen 68: the maker's video channel for the user's language.
class YOUTUBE : public SCHERMO_SALTO {
protected:
    std::string link(Engine& e, const DataLinkEsterni& d) const override;
    const char* evento() const override { return "ApertoCanaleYoutube"; }
};

// Screen 69: the maker's shirts in the shop of the device's region.
class LOADING_SHIRTS : public SCHERMO_SALTO {
protected:
    std::string link(Engine& e, const DataLinkEsterni& d) const override;
    const char* evento() const override { return "APRI_LINK_AMAZON_SHIRT"; }
};

// The shop listing for a device region: the British shop for "GB" and "GBR", the German one
// for "DE" and "DEU", the American one for every other region.
std::string LINK_AMAZON_SHIRT(const std::string& regione);

inline constexpr Color SfondoYoutube{214, 76, 77}, SfondoShirts{35, 47, 62};

}  // namespace fortivo
