/*
 * Builds the dialogs that lie over the menu: the welcome, name and reason steps, the rating
 * request and the question on leaving. Each builder makes a dialog with the kit, stores its panel
 * in a field of the hub, and binds its buttons to hub methods or to plain showing and hiding.
 * Controls that change after construction are stored in the hub too, so those fields must be
 * filled before a handler that reads them can run. The code keeps no state of its own between
 * calls.
 */
#include "shell/scene/parts.hpp"

namespace shell {
namespace {

using Hub = TavelSVManager;

// Shared by the input fields, the tick boxes and the unlit stars.
constexpr Colour well_colour = rgb(0xEEEBFA);
const TextStyle body_style{
    .size = 44, .colour = palette::ink.with_alpha(0.75f), .bold = false, .overflow = Overflow::Wrap};

// Takes y as a distance down from the parent's top edge and negates it, since positive y points
// up: from_top(340) gives at {0, -340}.
Layout from_top(float y, Vec2 size = {}, float x = 0) {
    return {.anchor = anchor::top, .at = {x, -y}, .size = size};
}
// The counterpart for the bottom edge. Here y already points into the parent, so it keeps its
// sign.
Layout from_bottom(float y, Vec2 size = {}, float x = 0) {
    return {.anchor = anchor::bottom, .at = {x, y}, .size = size};
}

// Closes a panel without telling the hub. Where the hub has to react to the closing, bind one of
// its methods instead.
Action hides(Object& panel) {
    return action(panel, &Object::set_active, false);
}

Object& add_well(Object& card, const char* name, const Layout& layout) {
    return add_image(card, name, layout, {.sprite = sprites::rounded(), .colour = well_colour, .border = 44})
        .object();
}

// The prompt and the typed text fill the same inset area of the well, so they lie over each other.
// The field gets the typed text to write to and the prompt as an object. A long entry shrinks to
// fit instead of wrapping.
InputField& add_field(Object& card, const char* name, const Layout& layout, const char* prompt) {
    Object& well = add_well(card, name, layout);
    Text& placeholder = add_text(well, "Prompt", Layout::fill(36), prompt,
                                 {.colour = palette::ink.with_alpha(0.35f), .alignment = align::left});
    Text& typed = add_text(well, "Typed", Layout::fill(36), "",
                           {.alignment = align::left, .overflow = Overflow::Shrink});
    return well.add<InputField>(typed, placeholder.object());
}

// Rows count from zero and are one touch_size apart, so row 2 lies at 270 + 2 * touch_size below
// the card's top. The toggle sits on the whole line, which makes the label tappable along with the
// box.
Toggle& add_reason(Object& card, Hub& hub, int row, const char* name, const char* label) {
    Object& line = add_rect(
        card, name, from_top(270 + kit::touch_size * static_cast<float>(row), {780, kit::touch_size}));
    // Used for both the well and the tick, so that the tick lies exactly over its box.
    const Layout box{.anchor = anchor::left, .at = {50, 0}, .size = Vec2{88}};
    add_well(line, "Box", box);
    add_text(line, "Label", {.anchor = anchor::left, .at = {126, 0}}, label, {.alignment = align::left});
    auto& toggle = line.add<Toggle>(kit::add_badge(line, "Tick", box, kit::Icon::Tick, palette::mint));
    toggle.pressed_scale = 0.97f;
    // Neither hub method is told which row changed or its new value, so the hub has to read the
    // toggles stored in its fields. Both run for a tick as well as for its removal.
    toggle.changed.subscribe(hub, [&hub, tap = kit::tap_sound()](bool) {
        audio().play(tap);
        hub.checktoggle();
        hub.OtherToggle();
    });
    return toggle;
}

// The first step. Its cross calls the hub's Startbtn, whereas the crosses of the name and reason
// steps just hide their panel.
void add_welcome_panel(Object& canvas, Hub& hub) {
    const kit::Dialog dialog = kit::add_dialog(canvas, "StartPanel", {900, 920}, "Hello there");
    hub.StartPanel = dialog.panel;
    add_close_button(dialog, action(hub, &Hub::Startbtn));
    add_image(dialog.card, "Logo", from_top(340, Vec2{300}), {.sprite = load_sprite("shell/logo")});
    add_text(dialog.card, "Body", from_top(580, {740, 0}),
             "Two small questions, just for you. Your answers are not kept.", body_style);
    // NamePanel is not yet built when this handler is made. That works because the hub's fields
    // are read at the tap, by which time add_name_panel has filled them.
    kit::add_text_button(dialog.card, "BeginButton", from_bottom(130), "Begin", [hub = Ref(hub)] {
        hub->StartPanel->set_active(false);
        hub->NamePanel->set_active(true);
    });
}

void add_name_panel(Object& canvas, Hub& hub) {
    const kit::Dialog dialog = kit::add_dialog(canvas, "NamePanel", {900, 640}, "What is your name?");
    hub.NamePanel = dialog.panel;
    add_close_button(dialog, hides(dialog.panel));
    hub.nameinput = add_field(dialog.card, "NameInput", from_top(290, {760, 140}), "Your name");
    // The new text is not passed on; the hub can read it through nameinput, which is why that
    // field is assigned first.
    hub.nameinput->changed.subscribe(hub, [&hub](const std::string&) { hub.OnNameField_changed(); });
    hub.namescreennext =
        kit::add_text_button(dialog.card, "NameNext", from_bottom(130), "Next", action(hub, &Hub::NameNext));
    // The field starts empty, so Next starts disabled. Enabling it is left to the hub, which holds
    // the button for that.
    hub.namescreennext->interactable = false;
}

// The last step. The five reasons take rows 0 to 4, and the free text field has its own place
// below them, 950 down on a card 1280 high.
void add_reason_panel(Object& canvas, Hub& hub) {
    const kit::Dialog dialog = kit::add_dialog(canvas, "ReasonPanel", {900, 1280}, "What weighs on you?");
    hub.ReasonPanel = dialog.panel;
    add_close_button(dialog, hides(dialog.panel));
    hub.togglenotime = add_reason(dialog.card, hub, 0, "NoTime", "No time for myself");
    hub.toggleRelationship = add_reason(dialog.card, hub, 1, "Relationship", "A relationship");
    hub.toggleConflict = add_reason(dialog.card, hub, 2, "Conflict", "A quarrel");
    hub.togglelovedones = add_reason(dialog.card, hub, 3, "LovedOnes", "Worry for loved ones");
    hub.toggleothers = add_reason(dialog.card, hub, 4, "Others", "Something else");
    // Stored as an object and not as an input field, because the hub shows and hides it as a
    // whole.
    hub.inputOther =
        add_field(dialog.card, "OtherInput", from_top(950, {760, kit::touch_size}), "In your own words")
            .object();
    hub.stressscreennext = kit::add_text_button(dialog.card, "ReasonNext", from_bottom(130), "Done",
                                                action(hub, &Hub::ReasonpNext))
                               .object();
    // No reason is ticked at the start, so the text field and the Done button are both hidden
    // until the hub shows them.
    hub.inputOther->set_active(false);
    hub.stressscreennext->set_active(false);
}

// Makes the text itself the button. Its area is touch_size high, taller than the 40 point letters
// need, so that it is easy to hit. The x offset counts from the middle of the card.
Object& add_link(Object& card, const char* name, float x, const char* label, Action handler) {
    Text& link = add_text(card, name, from_bottom(100, {380, kit::touch_size}, x), label,
                          {.size = 40, .colour = palette::violet.deeper(0.2f)});
    return kit::make_button(link.object(), std::move(handler)).object();
}

}  // namespace

// The handler decides what closing means, so one cross serves panels that merely hide and panels
// that report to the hub. The negative offsets move it inward from the corner.
void add_close_button(const kit::Dialog& dialog, Action handler) {
    kit::add_icon_button(dialog.card, "CloseButton", {.anchor = anchor::top_right, .at = {-30, -30}},
                         kit::Icon::Close, std::move(handler), palette::coral);
}

void add_onboarding_panels(Object& canvas, Hub& hub) {
    add_welcome_panel(canvas, hub);
    add_name_panel(canvas, hub);
    add_reason_panel(canvas, hub);
}

// The cross calls DeactivateRateus, a tap on a star passes its number to RateUsLogic, and Submit
// is a separate step with its own handler.
void add_rating_panel(Object& canvas, Hub& hub) {
    constexpr int star_count = 5;
    constexpr float star_side = 150;
    const kit::Dialog dialog = kit::add_dialog(canvas, "ReviewPanel", {900, 740}, "Enjoying Serevo?");
    hub.ReviewPanel = dialog.panel;
    add_close_button(dialog, action(hub, &Hub::DeactivateRateus));
    add_text(dialog.card, "Body", from_top(215, {760, 0}), "Tap a star to tell us.", body_style);

    const Sprite stars = load_sprite("shell/stars");
    // The same picture is laid down twice over a row of 5 * 150 = 750 units: pale here, and sunny
    // in a child that fills it. The hub keeps the upper one, so it can change the lit part and
    // leave the pale row alone.
    Object& row = add_image(dialog.card, "Stars", from_top(380, {star_side * star_count, star_side}),
                            {.sprite = stars, .colour = well_colour})
                      .object();
    hub.filledimage = add_image(row, "Filled", Layout::fill(),
                                {.sprite = stars, .colour = palette::sun, .bottom_shade = rgb(0xFFC8A0)});
    // Tap areas without a picture of their own, one over each star. Star 1 is placed at 0.5 * 150
    // = 75 and star 5 at 4.5 * 150 = 675 from the row's left edge. The handler gets the number
    // counted from 1.
    for (int star = 1; star <= star_count; ++star) {
        const Layout place{.anchor = anchor::left,
                           .at = {(static_cast<float>(star) - 0.5f) * star_side, 0},
                           .size = Vec2{star_side}};
        kit::make_button(add_rect(row, fmt::format("Star{}", star), place),
                         action(hub, &Hub::RateUsLogic, star));
    }
    hub.rateusbutton = kit::add_text_button(dialog.card, "SubmitRating", from_bottom(130), "Submit",
                                            action(hub, &Hub::rateusbuttonclicked));
}

// Needs the ad controller as well as the hub, since the two links at the bottom are stored in the
// controller's placeholder fields while their taps go to the hub.
void add_quit_panel(Object& canvas, Hub& hub, GoogleAdMobController& ads) {
    const kit::Dialog dialog = kit::add_dialog(canvas, "QuitPanel", {900, 860}, "Leaving already?");
    hub.QuitPanel = dialog.panel;
    add_image(dialog.card, "Logo", from_top(330, Vec2{300}), {.sprite = load_sprite("shell/logo")});
    // The two buttons are 410 apart and 370 wide, which leaves a gap of 40 between them.
    kit::add_text_button(dialog.card, "QuitYes", from_bottom(260, {370, 140}, -205), "Exit",
                         action(hub, &Hub::YesExit), palette::coral);
    kit::add_text_button(dialog.card, "QuitNo", from_bottom(260, {370, 140}, 205), "Stay",
                         action(hub, &Hub::ExitNo));
    ads.adplaceholder =
        add_link(dialog.card, "OtherAppLink", -205, "Our other app", action(hub, &Hub::CpExit));
    ads.adplaceholder1 =
        add_link(dialog.card, "MoreGamesLink", 205, "More games", action(hub, &Hub::OurMoreGames));
}

}  // namespace shell
