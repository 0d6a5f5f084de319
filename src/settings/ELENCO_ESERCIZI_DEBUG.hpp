#pragma once
#include <string>
#include <vector>

#include "programmes/ELENCO_ESERCIZI.hpp"
#include "programmes/ITEM_ANTEPRIMA_ELENCO.hpp"

namespace fortivo {

// The exercise list's card for developers: opens nothing, and carries a button for each of its
// exercise's English voice clips, found one frame after its creation.
class ITEM_ANTEPRIMA_ELENCO_DEBUG : public ITEM_ANTEPRIMA_ELENCO {
public:
    static constexpr double kPulsante = 50;
    Color ColoreHeader = kBlack;

    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;

    const std::vector<std::string>& clips() const { return clip_; }
    // Button i on the content layer: its left and top.
    double buttonX(std::size_t i) const;
    double buttonY() const;

private:
    std::vector<std::string> clip_;
    std::vector<Handle> pulsanti_;  // one per clip kind
};

// The developer exercise list: the exercise list with these cards 400 apart, each with its
// plain picture. No screen of the app opens it.
class ELENCO_ESERCIZI_DEBUG : public ELENCO_ESERCIZI {
public:
    static constexpr double kPasso = 400;

protected:
    double passo() const override { return kPasso; }
    double carta(Engine& e, int numero, const std::string& id, double y) override;
};

}  // namespace fortivo
