#pragma once
#include "player/proposta.hpp"

namespace fortivo {

TxtProposta TXT_RIPETI_ALLENAMENTO(Engine& e);
TxtProposta TXT_POST_ALLENAMENTO(Engine& e);

// The proposal to play the same day again at once.
class RIPETI_ALLENAMENTO : public Proposta {
public:
    void create() override;
    void backKey() override {}

protected:
    void sceltaA(Engine& e) override;
    void sceltaB(Engine& e) override;

private:
    int PropongoPostAllenamento_ = 0;
    std::string IdPostAllenamento_;
};

// The proposal of the cool-down programme, which is already the current one.
class POST_ALLENAMENTO : public Proposta {
public:
    void create() override;
    void backKey() override;

protected:
    void sceltaA(Engine& e) override;
    void sceltaB(Engine& e) override;
};

}  // namespace fortivo
