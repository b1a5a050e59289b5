#pragma once

#include "games/common/game.hpp"

namespace games::memory {

class MemoryCardManager;

/// One card. Its animator turns it: "flip" face up, "backflip" face down, "complete" a found pair.
class Picture : public Behaviour {
public:
    /// Shown while the card lies face down.
    Ref<Object> cardBack;
    Sprite image;
    Ref<MemoryCardManager> controller;
    Ref<Animator> cardanimator;
    /// The face side, and the card's own picture on it.
    Ref<Object> cardFace;
    Ref<SpriteRenderer> face;
    /// The part that turns over.
    Ref<Object> turner;
    bool back = true;

    int id() const { return _id; }
    void SetCard(int id, const Sprite& picture);
    void notShow();
    /// Switches the animator on and plays the turn that the three bools name.
    void turn(bool flip, bool backflip, bool complete);

    void on_start() override { back = true; }
    void on_press() override;
    void on_late_frame() override;

private:
    int _id = 0;
};

/// Eighteen cards, nine pictures twice; a pair stays face up and sings.
class MemoryCardManager : public GatedGame {
public:
    static constexpr int pairs = 9;
    static constexpr float x_sideoffSet = 3.5f, y_sideoffSet = 2.65f;
    static inline Ref<MemoryCardManager> instance;

    Ref<Picture> firstPicture;
    /// How the other cards are made: each is a copy of the first.
    Template card_copy;
    std::vector<Sprite> myPictures;
    int no_of_Rows = 6, no_of_Columns = 3;
    Ref<Picture> firstCardShow, secondCardShow;
    int donePairs = 0;
    Ref<Object> winimage;
    std::array<std::array<Ref<Picture>, 3>, 6> cardsarray;
    Ref<Object> startrotation;
    Ref<AudioSource> flip, win;
    std::vector<Sound> birdssounds;
    Ref<Object> mainparent;
    int counter = 0;
    Ref<Text> counterText;
    Ref<Object> loading;
    Ref<SpriteRenderer> sr;

    static std::vector<int> ShufflePictures(std::vector<int> pictures);
    bool canrotate() const { return !secondCardShow; }
    void pictureshow(Picture& card);
    Routine CheckPairing();
    void startagain();
    void callloading() { loading->set_active(true); }
    void callads() { myintfunc(); }
    /// There is no other scene to go to: a restart deals afresh.
    void Restart();

    void on_start() override;

private:
    void reset_deal();
    void lay_out();
};

}  // namespace games::memory
