/*
 * Turns a table of firework designs into templates that TouchFireworks can instantiate. A design
 * names a function that lays out its stars, and that function runs when a blast is made, so random
 * turns and tilts differ from one blast to the next. The star positions are where the stars end up
 * and Starburst does the flying, so a figure opens out evenly from a point and keeps its shape.
 */
#include "games/presstoys/sparklers/blasts.hpp"

#include "games/presstoys/sparklers/sounds.hpp"
#include "games/presstoys/sparklers/starburst.hpp"

namespace games::sparklers {
namespace {

using Stars = std::vector<Starburst::Star>;

constexpr Colour gold = rgb(0xFFA526), rose = rgb(0xFF4F9A), aqua = rgb(0x3FE0FF), lime = rgb(0x6BFF8A),
                 lilac = rgb(0xB07BFF);
// The flash's sparkles use the next order up, so 10 and 11 both have to lie between the scene's
// shore at 1 and its sticks at 20.
constexpr int blast_order = 10;

/// A hollow ball of stars as it is seen from afar, evenly spread by the golden angle.
void add_ball(Stars& stars, int count, float radius, Colour colour) {
    // One turn serves the whole ball. A separate turn for each star would break the even spread.
    const Quat turn = decoration_rng().rotation();
    for (int i = 0; i < count; ++i) {
        // Equal steps in height cut a sphere into bands of equal area. The half step keeps stars
        // off the poles: with 110 stars the heights run from about 0.991 to -0.991.
        const float height = 1 - 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const Vec2 around = direction_at(137.5f * static_cast<float>(i)) * std::sqrt(1 - height * height);
        // Dropping the depth after the turn crowds the stars towards the rim, which is what makes
        // the ball look hollow.
        stars.push_back({Vec2(turn * Vec3(around, height)) * radius, colour});
    }
}

void add_figure(Stars& stars, const Outline& figure, float spacing, Colour colour) {
    for (const Vec2 point : resample(figure, spacing)) stars.push_back({point, colour});
}

Stars peony() {
    Stars stars;
    add_ball(stars, 110, 3.7f, rose);
    add_ball(stars, 40, 1.7f, aqua);
    return stars;
}

Stars willow() {
    Stars stars;
    add_ball(stars, 100, 3.4f, gold);
    return stars;
}

Stars planet() {
    Stars stars;
    add_ball(stars, 70, 2.1f, aqua);
    const float tilt = decoration_rng().between(-35, 35);
    // Before the tilt the ring reaches 4 sideways and 1.44 up, against a ball of 2.1, so it
    // crosses the ball and sticks out at both sides.
    add_figure(stars, transformed(circle_outline(4), {1, 0.36f}, {}, tilt), 0.3f, gold);
    return stars;
}

Stars heart() {
    const Outline figure =
        svg_outline("M0 -4C4 -11 12 -7 10 -1C9 3 4 6 0 10C-4 6 -9 3 -10 -1C-12 -7 -4 -11 0 -4Z");
    Stars stars;
    add_figure(stars, fitted(figure, Vec2{6.6f}), 0.3f, palette::coral);
    add_figure(stars, fitted(figure, Vec2{3.6f}), 0.34f, rgb(0xFFA6D8));
    return stars;
}

Stars star() {
    Stars stars;
    add_figure(stars, star_outline(5, 3.8f, 1.7f), 0.3f, lime);
    add_ball(stars, 30, 1.2f, palette::sun);
    return stars;
}

Stars pinwheel() {
    constexpr int stars_per_arm = 18;
    Stars stars;
    for (float arm = 0; const Colour colour : palette::rainbow) {
        for (int i = 1; i <= stars_per_arm; ++i) {
            const float along = static_cast<float>(i) / stars_per_arm;
            // The last star of an arm lies 130 degrees round from the arm's start at radius 3.8.
            // The first is at about 0.68, which leaves the middle open.
            stars.push_back({direction_at(arm + 130 * along) * (0.5f + 3.3f * along), colour});
        }
        // Steps of 60 degrees close the circle after six arms.
        arm += 60;
    }
    return stars;
}

struct Firework {
    // Called anew for each blast. A row left out of the table would still compile and leave this
    // null, so the table needs one row for each of the blast_count entries.
    Stars (*stars)();
    Colour flash;
    // Its seconds also decide when the whole blast is destroyed.
    Starburst::Style style;
    bool crackles;
};

constexpr Firework fireworks[TouchFireworks::blast_count] = {
    {peony, rose, {.seconds = 2, .tail_seconds = 0.8f, .fall = 0.5f}, false},
    {willow, gold, {.seconds = 3, .tail_seconds = 1.6f, .fall = 1.1f}, true},
    {planet, aqua, {.seconds = 2, .tail_seconds = 0.5f, .fall = 0.35f}, false},
    {heart, rose, {.seconds = 2, .tail_seconds = 0.35f, .fall = 0.25f}, false},
    {star, lime, {.seconds = 2, .tail_seconds = 0.35f, .fall = 0.25f}, true},
    {pinwheel, lilac, {.seconds = 2.2f, .tail_seconds = 0.5f, .fall = 0.35f}, true},
};

void add_flash(Object& blast, Colour colour) {
    blast.add<Particles>({.sprites = {sprites::glow()},
                          .colours = {colour.with_alpha(0.6f)},
                          .burst = 1,
                          .life = 0.8f,
                          .size = 6,
                          .speed = 0,
                          .end_size = 1.7f,
                          .fade_out = 1,
                          .additive = true,
                          .follows_object = true,
                          .order = blast_order});
    // The longest-lived sparkle lasts 1.8 seconds, within the 2 seconds of the shortest blast, so
    // its removal cuts none of them short.
    blast.add<Particles>({.sprites = {sprites::sparkle()},
                          .colours = {palette::white, colour.lighter(0.6f)},
                          .burst = 50,
                          .life = {0.6f, 1.8f},
                          .size = {0.15f, 0.42f},
                          .speed = {2, 13},
                          .flat = true,
                          .gravity = {0, -1.5f, 0},
                          .drag = 3.2f,
                          .end_size = 0.4f,
                          .additive = true,
                          .follows_object = true,
                          .order = blast_order + 1});
}

}  // namespace

std::array<Template, TouchFireworks::blast_count> blast_templates(float depth) {
    const Sound boom = boom_sound(false), crackling_boom = boom_sound(true);
    std::array<Template, TouchFireworks::blast_count> templates;
    std::ranges::transform(fireworks, templates.begin(), [&](const Firework& firework) {
        // The inner function copies the firework, depth and sound, because it runs long after this
        // call's locals are gone.
        return Template{"Blast",
                        [firework, depth, sound = firework.crackles ? crackling_boom : boom](Object& blast) {
                            blast.add<AudioSource>({.sound = sound, .plays_on_enable = true});
                            // The picture alone moves back by the depth. The blast itself stays
                            // where the finger lifted.
                            Object& shown = blast.add_child("Stars", {0, 0, depth});
                            shown.add<Starburst>(firework.stars(), firework.style).order = blast_order;
                            add_flash(shown, firework.flash);
                            // The boom is 1.8 seconds long and plays on this object, so a style
                            // shorter than that would cut it off.
                            destroy_after(blast, firework.style.seconds);
                        }};
    });
    return templates;
}

}  // namespace games::sparklers
