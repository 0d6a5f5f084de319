#pragma once
#include "programmes/ITEM_ANTEPRIMA.hpp"

namespace fortivo {

// A catalogue card: the exercise's name, read one frame after creation, and its id tag.
class ITEM_ANTEPRIMA_ELENCO : public ExerciseCard {
public:
    std::string TitoloEsercizio;

    void create() override;
    void alarm(int i) override;

protected:
    int anteprima() const override;
    void drawTesti(Canvas& c) override;

private:
    TextStyle stileTitolo_;  // fitted to the name once it is read
};

}  // namespace fortivo
