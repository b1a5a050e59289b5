#pragma once

#include "games/common/game.hpp"

namespace games::luckfinder {

/// Ten guesses at which of three pictures is the hidden one.
class luckFinderManager : public GatedGame {
public:
    static constexpr int rounds = 10;
    static inline Ref<luckFinderManager> lfminstance;

    /// The parent of each has the animator that shows it.
    Ref<SpriteRenderer> firstSR, secondSR, thirdSR, finalSR;
    std::vector<Sprite> allsprites;
    /// A place for each round: child 0 is its tick, child 1 its cross.
    std::vector<Ref<Object>> questions;
    Ref<Object> resultPanel;
    Ref<Text> resultshow;
    /// Its width fills the screen.
    Ref<SpriteRenderer> sr;
    Ref<Animator> questionmark;
    Ref<AudioSource> finalsource;
    Sound correctclip, wrongclip;

    /// The hidden picture's place, and the one that was tapped: 0 to 2.
    int randomFinal = 0, numberfromclick = 0;
    bool clickenable = false;
    Event<> dealt;
    Event<int> guessed;
    Event<bool> judged;

    void finalCheck();
    void beforefinalresult();
    void enableTaptoContinue();
    void tapToContinue();
    void tapagain();
    Routine delaystart();

    void on_start() override;

private:
    int questionsCounter = 0, rightquestionsCounter = 0;
    bool finalresult = false;
};

class clickeventscript : public Behaviour {
public:
    explicit clickeventscript(int place) : myNumber(place) {}

    void on_press() override;

private:
    int myNumber;
};

}  // namespace games::luckfinder
