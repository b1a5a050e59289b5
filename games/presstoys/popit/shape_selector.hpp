#pragma once

#include "games/common/item_row.hpp"

namespace games::popit {

/// Shows one board of a game at a time, and moves on when that is finished.
class ShapeSelector : public GatedGame {
public:
    const ItemLocks locks;
    std::vector<Ref<Object>> pops;
    Ref<ItemRow> Buttons;
    /// The shape on show or, just after a completion, the one to show next.
    int currentshapeint = 0;
    Event<> completed;

    /// Makes no lock test: a locked shape's button is covered by its lock.
    void SelectPopfrombutton(int a) { SelectPopFfornonvid(a); }
    /// Skips ahead past locked shapes.
    void SelectPopF(int a) { SelectPopFfornonvid(locks.first_available_from(a)); }
    void SelectPopFfornonvid(int a);

    void Completed();
    void AfterFail() { SelectPopF(currentshapeint); }
    void AfterFailnonvid() { SelectPopFfornonvid(currentshapeint); }

    void poprewardedbutton(int popno);
    void givereward();
    void afterreward();
    void norewardedvideos();

protected:
    ShapeSelector(ItemLocks own_locks, bool& reward_flag)
        : locks(std::move(own_locks)), reward_flag_(reward_flag) {}

    void on_create() override;

private:
    bool& reward_flag_;
    /// The shape that the last video was asked for.
    int popnumber = 0;
};

/// Gives each of the three games its own static instance and reward-pending flag.
template <class Game>
class PublishedSelector : public ShapeSelector {
public:
    static constexpr int free_shapes = 4;
    static inline Ref<Game> instance;
    static inline bool ispopreward = false;

protected:
    PublishedSelector(std::string key_prefix, int shape_count, bool TavelSVManager::*reward_switch)
        : ShapeSelector({std::move(key_prefix), free_shapes, shape_count, reward_switch}, ispopreward) {}

    void on_create() override {
        instance = static_cast<Game*>(this);
        ShapeSelector::on_create();
    }
};

struct NextPopit : PublishedSelector<NextPopit> {
    NextPopit() : PublishedSelector("poop", 14, &TavelSVManager::myboolforpopitonereward) {}
};

struct NextPopittwo : PublishedSelector<NextPopittwo> {
    NextPopittwo() : PublishedSelector("pooop", 6, &TavelSVManager::myboolforpopittworeward) {}
};

struct NextPopitthree : PublishedSelector<NextPopitthree> {
    NextPopitthree() : PublishedSelector("poooop", 7, &TavelSVManager::myboolforpopitthreereward) {}
};

}  // namespace games::popit
