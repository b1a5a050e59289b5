#pragma once

#include "games/common/flick_throw.hpp"
#include "games/common/item_row.hpp"

namespace games::paintball {

/// Hands out paint balls, and keeps the splashes that they leave on the wall.
class ThrowballManager : public FlickThrow {
public:
    static inline const ItemLocks locks{"splashball", 4, 6, &TavelSVManager::myboolforpaintsplashreward};
    static inline Ref<ThrowballManager> instance;
    static inline bool issplashpaintreward = false;

    Ref<AudioSource> ballthrow, SplashSound;
    Ref<Object> spawningpoint;
    /// One of each for every colour number. A splash sorts by its root's `SortingGroup`.
    std::vector<MaterialPtr> colors;
    std::vector<Template> splashes;
    Ref<Text> counttext;
    Ref<ItemRow> selectors;

    /// A new ball may be made.
    bool ballready = true;
    /// Oldest first.
    std::vector<Ref<Object>> splasheslist;
    /// With the colour number.
    Event<Object&, int> splashed;
    Event<> wall_cleared;

    void colorselection(int n);
    void colorselection_withoutad(int n) { colorselection(n); }
    void splashpaintrewardedbutton(int n);
    void givereward();
    void afterreward() { selectors->afterreward(); }
    void norewardedvideos() { selectors->norewardedvideos(); }

    void add_splash(Vec3 point, int colour_number);
    /// Clears the wall; the count goes on.
    void restartftn();
    void ballreadytrue() { ballready = true; }
    /// These two take the waiting ball away. The next comes after the usual pause, or at once.
    void ball();
    void diedball();
    void objball2dstry() { destroy(objball2); }

    void on_start() override;

private:
    void charge_ball() override;
    void check_flick() override;
    void end_flick() override;
    void colour_ball();

    /// The ball of the last flick, also once it is thrown.
    Ref<Object> objball2;
    int selectcolor = 0;
    /// The colour last picked, or being unlocked.
    int ballnumber = 0;
    int counter = 0;
};

class BallManager : public FlickBall {
public:
    int Ballnumber = 0;

    void balldestroy() { destroy(object()); }
    void Destroyball();

    void on_contact(const Contact& contact) override;
    void on_trigger_enter(Object& other) override;
};

}  // namespace games::paintball
