#pragma once

#include "shell/shell.hpp"

namespace shell {

/// Flips between pages that lie one screen width apart.
class PageSwiper : public Control {
public:
    float percentThreshold = 0.2f;
    float easing = 0.5f;
    int totalPages = 1;
    int currentPage = 1;
    Ref<AudioSource> swipesource;
    Sound swipeclip;
    std::vector<Ref<Object>> scrollbartik;

    void updatescrollbarpoint();

    void on_start() override { panelLocation = object().local_position(); }
    bool takes_drags() const override { return true; }
    void on_drag(const PointerEvent& event) override;
    void on_drag_end(const PointerEvent& event) override;

private:
    /// Opening a game ends a glide half way.
    void on_disable() override { object().set_local_position(panelLocation); }
    Routine SmoothMove(Vec3 from, Vec3 to, float duration);

    Vec3 panelLocation{};
};

/// Puts the game icons in a given order.
class ReorderChildrenLocal : public Behaviour {
public:
    static inline Ref<ReorderChildrenLocal> instance;

    Ref<Object> content;

    /// `newOrder[i]` is the present position of the child that goes to position i.
    void ReorderChildren(const std::vector<int>& newOrder);
    void on_start() override { instance = this; }
};

}  // namespace shell
