/*
 * Lays words out lazily: drawing and measuring both go through one cached layout, built again only
 * when the text, style or box differs from the copy kept beside it, so the public fields can be
 * changed directly.
 */
#include "engine/ui/text.hpp"

namespace engine {

const TextLayout& Text::layout() const {
    const Rect box = rect_ ? rect_->area() : Rect{};
    if (laid_out_.text != text || laid_out_.style != style || laid_out_.box != box) {
        laid_out_ = {text, style, box, TextLayout(text, style, box)};
    }
    return laid_out_.layout;
}

Bounds Text::bounds() const {
    const Rect& area = layout().area();
    return Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.transformed(object().matrix());
}

Text& add_text(Object& parent, std::string name, const Layout& layout, std::string text,
               const TextStyle& style) {
    return add_rect(parent, std::move(name), layout).add<Text>(std::move(text), style);
}

}  // namespace engine
