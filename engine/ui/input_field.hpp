#pragma once

#include "engine/ui/control.hpp"
#include "engine/ui/text.hpp"

namespace engine {

/// One line of typed text, shown in `label`. It takes the keyboard while it is selected.
class InputField : public Control {
public:
    InputField(Text& label, Object& placeholder) : label_(label), placeholder_(placeholder) {}

    Event<const std::string&> changed;
    std::size_t max_length = 24;

    const std::string& text() const { return text_; }
    /// In characters.
    std::size_t length() const { return decode_utf8(text_).size(); }
    void set_text(std::string text);

    void on_frame() override;
    void on_selection_change(bool selected) override;

private:
    void on_disable() override;

    Ref<Text> label_;
    Ref<Object> placeholder_;
    std::string text_;
    bool is_editing_ = false;
};

}  // namespace engine
