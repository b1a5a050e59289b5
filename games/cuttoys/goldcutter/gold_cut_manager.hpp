#pragma once

#include "games/common/game.hpp"

namespace games::goldcutter {

/// Keeps the three bars, and swaps each for a shorter one and a falling slice as it is cut.
class GoldCutManager : public Behaviour {
public:
    static inline Ref<GoldCutManager> instance;

    /// Where each cut bar is put back, and where its slice starts to fall.
    Ref<Object> pos1, pos2, pos3, fallpos1, fallpos2, fallpos3;
    /// Each has an animator that feeds it forward once it is enabled.
    Ref<Object> Gold1, Gold2, Gold3;
    Template slicefallprefab, slicenormalprefab;
    Sound gold;
    /// The cutting markers.
    std::vector<Ref<Object>> triggers;

    Event<> bars_fed;
    Event<Object&> slice_cut;

    void ReadyAnimation();
    void ActivateColliders();
    void Cutting1() { cut(Gold1, *pos1, *fallpos1); }
    void Cutting2() { cut(Gold2, *pos2, *fallpos2); }
    void Cutting3() { cut(Gold3, *pos3, *fallpos3); }
    void PlayGoldFallingSound();

    void on_start() override { instance = this; }

private:
    void cut(Ref<Object>& bar, const Object& bar_place, const Object& slice_place);
};

/// The surface that sounds when a slice first lands on it.
class fallingsound : public Behaviour {
public:
    void on_contact(const Contact& contact) override;
};

/// Removes the slices that reach it.
class GoldDestroyer : public Behaviour {
public:
    Event<Vec3> caught;

    void on_contact(const Contact& contact) override;
};

}  // namespace games::goldcutter
