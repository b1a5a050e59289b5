#pragma once

#include "engine/ui/control.hpp"

namespace engine {

/// Lets a finger move a child that is larger than its own rectangle, with momentum and elastic ends.
/// The child is anchored so that at position zero its left, or top, edge meets the view's.
class ScrollView : public Control {
public:
    enum class Direction { Horizontal, Vertical };

    ScrollView(UiRect& content, Direction direction) : content_(content), direction_(direction) {}

    /// Glides until an object of the content is as near the middle as the ends allow.
    void reveal(const Object& item);

    void on_pointer_down(const PointerEvent&) override { speed_ = 0; }
    bool takes_drags() const override { return limit() > 0; }
    void on_drag_begin(const PointerEvent&) override;
    void on_drag(const PointerEvent& event) override;
    void on_drag_end(const PointerEvent&) override { is_held_ = false; }
    void on_late_frame() override;

private:
    void on_disable() override { is_held_ = false; }
    /// The way that the content moves as it scrolls on.
    Vec2 onwards() const { return direction_ == Direction::Horizontal ? Vec2{-1, 0} : Vec2{0, 1}; }
    float limit() const;
    void coast();

    Ref<UiRect> content_;
    Direction direction_;
    float scrolled_ = 0;
    float shown_ = 0;
    float speed_ = 0;  // pixels a frame
    bool is_held_ = false;
    std::optional<float> destination_;
};

struct GridDef {
    Vec2 cell{100, 100};
    Vec2 spacing{};
    Vec2 padding{};
    /// 0 puts everything in one row.
    int columns = 0;
};

/// Places its active children in reading order, and sizes its own rectangle round them.
class Grid : public Behaviour, public GridDef {
public:
    using Def = GridDef;

    explicit Grid(const Def& def) : Def(def) {}

    void arrange();
    void on_late_frame() override { arrange(); }

private:
    void on_enable() override { arrange(); }

    std::vector<Ref<Object>> arranged_;
};

}  // namespace engine
