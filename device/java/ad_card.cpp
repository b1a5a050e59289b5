#include "device/java/ad_card.hpp"

#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace desktop {
namespace {

using namespace engine;

constexpr int above_the_app = 900'000;
// Half the tag's height of 112, so that its ends are fully round.
constexpr float corner_radius = 56;

Object& add_pill(Object& parent, std::string name, const Layout& layout, Colour colour) {
    const ImageDef look{.sprite = sprites::rounded(), .colour = colour, .border = corner_radius};
    return add_image(parent, std::move(name), layout, look).object();
}

/// The dimmed screen with a card on it. Gives the card.
Object& show_card(const char* title, const char* message, float height) {
    Object& canvas = add_canvas(world().root(), "StandInAd", {.order = above_the_app});
    // Without this, a scene change during the ad would remove the card while its player still
    // counts it as showing.
    canvas.keep_across_scenes();
    Image& cover = add_image(canvas, "Cover", Layout::fill(), {.colour = palette::ink.with_alpha(0.92f)});
    // Keeps touches from reaching the game under the cover.
    cover.object().get<UiRect>().blocks_touches = true;

    Object& card = add_pill(canvas, "Card", {.size = {880, height}}, palette::white);
    Object& tag = add_pill(card, "Tag", {.anchor = anchor::top, .size = {380, 112}}, palette::sun);
    add_text(tag, "Label", Layout::fill(), "STAND-IN", {.size = 52});
    add_text(card, "Title", {.anchor = anchor::top, .at = {0, -170}}, title, {.size = 76});
    add_text(card, "Message", {.anchor = anchor::top, .at = {0, -310}}, message, {.size = 44, .bold = false});
    return card;
}

}  // namespace

Object& show_interstitial_card() {
    return show_card("Interstitial", "An advertisement would show here.\nIt closes by itself.", 460).top();
}

Object& show_video_card(Action skip) {
    Object& card =
        show_card("Rewarded video", "An advertisement would play here.\nWait a moment for the reward.", 660);
    Object& button = add_pill(card, "SkipAd", {.anchor = anchor::bottom, .at = {0, 140}, .size = {560, 140}},
                              palette::coral);
    add_text(button, "Label", Layout::fill(), "Skip, no reward", {.size = 52, .colour = palette::white});
    // The action runs on a later press, so whatever it refers to must live as long as the button.
    button.add<Button>(std::move(skip));
    return card.top();
}

}  // namespace desktop
