#pragma once

#include "games/common/item_row.hpp"
#include "games/common/pop_reader.hpp"

namespace games::bubblewrap {

/// Five sheets of bubble wrap, one on show at a time.
class PopupManager : public GatedGame, public PopReceiver {
public:
    static inline const ItemLocks locks{"wrapper", 2, 5, &TavelSVManager::myboolforwrapperreward};
    static inline Ref<PopupManager> instance;
    static inline bool iswrapperreward = false;
    /// Bubbles popped since the toy was opened.
    static inline int popcounter = 0;

    std::array<Sprite, 2> poped;
    /// A bubble is whole exactly while it shows this.
    Sprite unpoped;
    Ref<Text> counter;
    /// Its width fills the screen.
    Ref<SpriteRenderer> rink;
    /// For each screen: what is shown, and the parent of its bubbles.
    std::vector<Ref<Object>> popsshapes, popsscreen;
    Ref<ItemRow> screen_buttons;
    Event<Object&> bubble_popped;
    Event<> sheet_finished;

    void changesprite(Object& bubble) override;
    /// On to the next screen that is available.
    void Resetpops();
    void selectwrappeer(int a);
    void selectwrappeer_withoutad(int a) { selectwrappeer(a); }

    void wrapperrewardedbutton(int wrappernumber);
    void givereward();
    void afterreward() { screen_buttons->afterreward(); }
    void norewardedvideos() { screen_buttons->norewardedvideos(); }

    void on_start() override;

private:
    void on_enable() override;
    void show_fresh_screen(int number);

    int currentpopscreen = 0;
    int totalpops = 0;
    /// Bubbles popped on the screen on show.
    int resetcounter = 0;
    int screen_to_unlock_ = 0;
};

/// The bubble wrap's touch reader.
class poptouch : public PopReader {
public:
    void on_frame() override;
};

}  // namespace games::bubblewrap
