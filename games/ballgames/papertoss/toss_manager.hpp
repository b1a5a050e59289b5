#pragma once

#include "games/common/flick_throw.hpp"

namespace games::papertoss {

/// Rolls the paper balls in, and looks after the basket.
class TossManager : public FlickThrow {
public:
    static inline Ref<TossManager> instance;

    /// The parent of the balls that have been collected.
    Ref<Object> papercontainer;
    Ref<Animator> basket;
    Ref<MeshRenderer> BasketBody;
    std::array<MaterialPtr, 6> BasketMaterials;
    Event<> emptied;

    /// The next colour, and the collected balls are gone.
    void ChangeBasketColor();

    void on_start() override { instance = this; }

private:
    void charge_ball() override;
    void check_flick() override;

    std::size_t colorcounter = 0;
};

/// On every ball that has not been collected.
class Toss : public FlickBall {
public:
    void Destroyball() { destroy(object()); }

    void on_contact(const Contact& contact) override;
};

/// Collects and counts the balls that enter the basket.
class TossTrigger : public Behaviour {
public:
    /// Throwing is paused while the basket is emptied.
    static inline bool Dontshoot = false;

    int score = 0;
    Event<> scored;

    void EmptyBasket();
    void Restartit() { score = 0; }

    void on_start() override { AllowShoot(); }
    void on_trigger_enter(Object& other) override;

private:
    void playAnim();
    void Emptyp2() { TossManager::instance->ChangeBasketColor(); }
    void AllowShoot() { Dontshoot = false; }
};

class ScoreToss : public Behaviour {
public:
    Ref<TossTrigger> TossTriggerPoint;
    Ref<Text> textScore;

    void PushedResetButton();

    void on_frame() override;

private:
    int tempScore = 0;
};

}  // namespace games::papertoss
