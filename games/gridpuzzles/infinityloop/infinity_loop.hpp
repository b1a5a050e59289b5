#pragma once

#include "games/common/item_row.hpp"

namespace games::infinityloop {

/// One tile of a picture: it turns by quarter turns towards `rotate`, and shows its `empty` marker
/// while it stands upright.
class GridScript : public Behaviour {
public:
    /// Of the way to the target, each frame.
    float rotationSpeed = 0.2f;
    /// From a turn to its upright check.
    float invokespeed = 0.5f;
    /// Degrees anticlockwise; it grows or shrinks by 90 a turn, without wrapping.
    float rotate = 0;
    Ref<Object> empty;
    bool check = false;
    bool hasrotate = true;

    void myfunction();
    void randroatation();
    /// Its target is a whole number of turns.
    bool is_upright() const;
    /// The tile's angle now, 0 to 360.
    float angle() const;

    void on_start() override;
    void on_frame() override;
};

/// Turns the tile under a tap or a sideways swipe.
class Detector : public Behaviour {
public:
    static inline Ref<Detector> instance;

    Vec2 touchStartPos{}, touchEndPos{};
    /// Screen pixels; anything shorter is a tap.
    float minSwipeDistance = 40;

    void CheckSwipe();

    void on_create() override { instance = this; }
    void on_late_frame() override;
};

/// The pictures, the win, and the rewarded unlock of pictures 4 to 9.
class InfinityLoop_Manager : public GatedGame {
public:
    static inline Ref<InfinityLoop_Manager> instance;
    static inline bool isinfinityloopreward = false;
    static inline const ItemLocks locks{"infloop", 4, 10, &TavelSVManager::myboolforinfinityloopreward};

    std::vector<Ref<Object>> winobj, img;
    int numofGrid = 16;
    int numofobj = 0;
    Ref<Object> detector;
    std::vector<Template> Objprefabs;
    Ref<Object> obj, parentobj, winparts, allbuttons, loading;
    bool check = false;
    Ref<AudioSource> swipesound;
    /// The picture buttons, with their selection frames and lock covers.
    Ref<ItemRow> pictures;
    Ref<Text> scoretxt;
    int score = 0;
    int infinityLoopPicNumber = 0;
    Event<> won;

    void selectedbutton(int indx);
    void selectedbuttonwithoutad(int indx);
    void ilrewardedbutton(int ilpic);
    void givereward();
    void afterreward() { pictures->afterreward(); }
    void norewardedvideos() { pictures->norewardedvideos(); }
    void selectedimage() { pictures->highlight(numofobj); }
    void finalcheck();
    void callloading() { loading->set_active(true); }
    void objdstry();
    void objinstantiate();
    void run_gate() { myintfunc(); }

    void on_start() override;

private:
    void show_picture(int indx);
    Detector& detector_behaviour() const { return detector->get<Detector>(); }
};

}  // namespace games::infinityloop
