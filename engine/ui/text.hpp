#pragma once

#include "engine/render/text_style.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

/// Words within the object's `UiRect`. With no rectangle they are aligned about the object's
/// origin, which also serves outside a canvas, in world units.
class Text : public Drawable {
public:
    explicit Text(std::string initial_text, const TextStyle& initial_style = {})
        : text(std::move(initial_text)), style(initial_style) {}

    std::string text;
    TextStyle style;

    void set_number(long long number) { text = std::to_string(number); }

    void draw(DrawQueue& queue) override { layout().draw(queue, style); }
    Bounds bounds() const override;

private:
    struct LaidOut {
        std::string text;
        TextStyle style;
        Rect box;
        TextLayout layout;
    };

    void on_attach() override { rect_ = object().try_get<UiRect>(); }
    const TextLayout& layout() const;

    Ref<UiRect> rect_;
    mutable LaidOut laid_out_;
};

Text& add_text(Object& parent, std::string name, const Layout& layout, std::string text,
               const TextStyle& style = {});

}  // namespace engine
