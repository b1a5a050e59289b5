#pragma once

#include "games/gridpuzzles/match3/item.hpp"

namespace games::match3 {

/// A gem that completes a match when swapped, with every neighbour that it can swap with for it.
struct HintInfo {
    Ref<Item> gem;
    std::vector<Ref<Item>> swaps;
    Ref<Item> currentSwap;
};

/// Lists every move after each board update, and shows one when the player has not made a
/// successful move for a while.
class Hint : public Utilities::Singletonscript<Hint> {
public:
    std::vector<std::shared_ptr<HintInfo>> hints;
    std::shared_ptr<HintInfo> currentHint;
    float hintDelay = 30;
    /// The timer cannot end while a move or an update runs.
    static inline bool paused = false;

    static bool hasHints() { return !instance()->hints.empty(); }
    static bool isShowing() { return instance()->currentHint != nullptr; }

    static void FindHints();
    static std::shared_ptr<HintInfo> GetHint(Item* gem, Item* otherGem);
    static void ShowHint();
    static void StartHinting();
    static void StopCurrentHint();
    static void StopHinting();

private:
    Routine IEStartHinting();
    std::shared_ptr<HintInfo> info_of(const Item& gem) const;

    std::optional<RoutineId> hinting;
};

}  // namespace games::match3
