/*
 * Places each rectangle within its parent's. `refresh` works out the size and anchor point from
 * the parent's area and then does the same for the children, so a change near the root, such as a
 * canvas fitted to a new screen, flows down the tree. It stops at a child with no `UiRect`.
 */
#include "engine/ui/ui_rect.hpp"

#include "engine/platform/screen.hpp"
#include "engine/scene/live_list.hpp"

namespace engine {

void UiRect::on_attach() {
    object().set_local_position(Vec3(layout_.at, 0));
    refresh();
}

void UiRect::refresh() {
    const UiRect* parent = object().parent() ? object().parent()->try_get<UiRect>() : nullptr;
    const Rect room = parent && !object().try_get<Canvas>() ? parent->area() : Rect{};
    // Along the top of a parent 1080 wide the anchor spans 1080, and a size of -80 leaves 1000. On
    // a canvas, or with no parent rectangle, the room is empty and the size is the layout's alone.
    const Rect anchored{room.at(layout_.anchor.min), room.at(layout_.anchor.max)};
    size_ = anchored.size() + layout_.size;
    object().set_anchor_point(Vec3(anchored.at(layout_.pivot), 0));
    for (int i = 0; i < object().child_count(); ++i) {
        if (auto* child = object().child(i).try_get<UiRect>()) child->refresh();
    }
}

void UiRect::set_size(Vec2 size) {
    if (std::exchange(layout_.size, size) != size) refresh();
}

void UiRect::set_pivot(Vec2 pivot) {
    layout_.pivot = pivot;
    refresh();
}

void UiRect::set_anchor(const Rect& anchor) {
    layout_.anchor = anchor;
    refresh();
}

Rect UiRect::screen_area() const {
    const Bounds bounds = Bounds{Vec3(area().min, 0), Vec3(area().max, 0)}.transformed(object().matrix());
    return {Vec2(bounds.min), Vec2(bounds.max)};
}

// The first test is against the upright box round the rectangle, which is larger when the object
// is turned; the second settles it in the object's own space.
bool UiRect::contains(Vec2 screen_point) const {
    return screen_area().contains(screen_point) &&
           area().contains(Vec2(object().to_local(Vec3(screen_point, 0))));
}

Object& add_rect(Object& parent, std::string name, const Layout& layout) {
    Object& child = parent.add_child(std::move(name));
    child.add<UiRect>(layout);
    return child;
}

void Canvas::on_attach() {
    object().ignore_parent_pose();
    object().add<UiRect>({.size = screen().size(), .pivot = {0, 0}});
}

void Canvas::on_enable() {
    LiveList<Canvas>::add(this);
    fit_to_screen();
}

void Canvas::on_disable() {
    LiveList<Canvas>::remove(this);
}

// `set_size` does nothing for an unchanged size, so repeated calls cost no refresh.
void Canvas::fit_to_screen() {
    object().get<UiRect>().set_size(screen().size());
}

void Canvas::open(DrawScope& scope) {
    scope = {.on_screen = true,
             .overlaid = overlaid,
             .group = Sorting{sorting_layer, order},
             .opacity = scope.opacity};
}

Object& add_canvas(Object& parent, std::string name, const CanvasDef& def) {
    Object& child = parent.add_child(std::move(name));
    child.add<Canvas>(def);
    return child;
}

}  // namespace engine
