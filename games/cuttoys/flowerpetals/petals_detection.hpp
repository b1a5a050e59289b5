#pragma once

#include "games/common/item_row.hpp"

namespace games::flowerpetals {

/// The flower in play: taps let its petals fall, twelve caught pluck it, and a new one grows in.
/// The colour row chooses the petals' colour; colours 4 to 9 may need a rewarded video.
class petalsdetection : public Behaviour {
public:
    static constexpr int petal_count = 12;
    static inline const ItemLocks locks{"flowercolor", 4, 10, &TavelSVManager::myboolforflowerpetalsreward};
    static inline Ref<petalsdetection> instance;
    static inline bool isflowerspetalsreward = false;

    /// A flower was just plucked; taps wait for the next.
    bool finished = false;
    /// Flowers plucked since the game opened.
    int counter = 0;
    Ref<Text> counttext;
    std::vector<Colour> allcolors;
    /// The colour row, which marks the chosen colour and holds the lock buttons.
    Ref<ItemRow> selectors;
    /// Petals of this flower caught so far.
    int count = 0;
    int selectednumber = 0;
    Ref<AudioSource> sound;
    Template prefabs;
    Ref<Object> parentobj;
    Ref<Object> obj;
    int colornumber = 0;
    /// Hidden from a plucked flower until taps are taken again.
    Ref<Object> allpetalsobj;

    void colorselection(int a);
    void colorselection_withoutad(int a) { colorselection(a); }
    void colorrewardedbutton(int flowercolornumber);
    void givereward();
    void afterreward() { selectors->afterreward(); }
    void norewardedvideos() { selectors->norewardedvideos(); }
    void againstart();
    void callafterdelay() { call_after(1, &petalsdetection::respawn); }
    void respawn();
    void finishedfalse();
    void MobileControl();
    void PcControl();
    void printfblogs() {}

    /// The catcher has a petal.
    void catch_petal(Object& petal);

private:
    void on_create() override { instance = *this; }
    void on_start() override;
    void on_frame() override;

    void grow_flower();
    void colour_flower();
    void tap_at(Vec2 screen_point);
};

/// The catcher below the flower: every petal that reaches it is gone.
class destroypetals : public Behaviour {
    void on_trigger_enter(Object& other) override;
};

}  // namespace games::flowerpetals
