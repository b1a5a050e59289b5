#pragma once

#include "games/gridpuzzles/match3/item.hpp"

namespace games::match3 {

/// One finger: the touchable under it when it goes down is held, and told of the drag and the lift.
class TouchSystem : public Utilities::Singletonscript<TouchSystem> {
public:
    /// The last touch in the world, z = 0.
    static inline Vec3 touchPosition{};
    /// While set, touches are not looked at.
    static inline bool cancel = false;

    static void ClearElementClicked();
    static void ClearElementClicked(ITouchable* other);

    void on_frame() override;

private:
    ITouchable* held() const;

    Ref<Component> elementClicked;
};

}  // namespace games::match3
