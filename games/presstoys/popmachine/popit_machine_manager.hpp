#pragma once

#include "games/common/game.hpp"

namespace games::popmachine {

/// One machine's rounds: press the pops that are lit, and no other.
class popitMachineManager : public Behaviour {
public:
    /// A pop's state is which of these it shows.
    Sprite pressedSprite, unpressedSprite, lightedSprite;
    /// At least five, each on a button.
    std::vector<Ref<Image>> allpops;
    Ref<Text> gamecompletedtext;
    Ref<AudioSource> mainSource;
    Sound correctpop, wrongpop, winclip;
    Event<Object&> hit, missed;
    Event<> won;

    void buttonpressedfunc(Image& curimage);
    /// A new round.
    void restartgame();
    /// A new round, and on to the next machine.
    void restartfrommain();

    void on_start() override;

private:
    void count_hit(Object& pop);
    void count_miss(Object& pop);
    void set_interactable(bool interactable);

    int poptolight = 0;
    int popcounter = 0;
    int gamecompleted = 0;
};

}  // namespace games::popmachine
