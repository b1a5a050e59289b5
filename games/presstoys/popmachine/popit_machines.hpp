#pragma once

#include "games/common/item_row.hpp"

namespace games::popmachine {

/// Which of the eight machines is on show, and which are unlocked.
class popitmachines : public GatedGame {
public:
    static inline const ItemLocks locks{"popitmac", 3, 8, &TavelSVManager::myboolforpopitmachinereward};
    static inline Ref<popitmachines> instance;
    static inline bool ispopitmachinereward = false;

    std::vector<Ref<Object>> allpopitmachines;
    Ref<ItemRow> selectors;

    void selectMachine(int a);
    void selectMachine_withoutad(int a);
    /// On to the next machine that is available.
    void restartgame();

    void popitmachinerewardedbutton(int macnumber);
    void givereward();
    void afterreward() { selectors->afterreward(); }
    void norewardedvideos() { selectors->norewardedvideos(); }

    void on_start() override;

private:
    /// Where the automatic advance counts from. Picking a machine by hand does not move it.
    int machinenumber = 0;
    int machine_to_unlock_ = 0;
};

}  // namespace games::popmachine
