#include "engine/render/drawable.hpp"

namespace engine {

void SortingGroup::open(DrawScope& scope) {
    if (scope.group) return;
    scope.group = Sorting{sorting_layer, order};
    scope.mask_number = 0;  // the queue gives it a fresh one
}

Bounds drawn_bounds(const Object& object) {
    Bounds all;
    for (const Drawable* drawable : object.find_below<Drawable>()) {
        if (drawable->is_live()) all.include(drawable->bounds());
    }
    return all;
}

}  // namespace engine
