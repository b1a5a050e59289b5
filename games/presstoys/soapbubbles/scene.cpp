/*
 * Dresses the shared flock as soap bubbles over a bath. The film on each bubble is painted in
 * code, pixel by pixel, and kept as one of a few shared textures. When a bubble pops, its callback
 * sends a ring of droplets and a swelling copy of the film from the spot, through two emitters
 * that serve the whole flock. Those emitters are therefore built before the flock is.
 */
#include "games/presstoys/soapbubbles/scene.hpp"

#include "games/presstoys/soapbubbles/flock.hpp"
#include "games/presstoys/soapbubbles/sounds.hpp"

namespace games::soapbubbles {
namespace {

constexpr int film_kinds = 3, film_pixels = 224;
/// A bubble's pictures have a clear margin round its radius of 1.
constexpr float picture_side = 2.08f;
const std::vector<Colour> film_colours{rgb(0xFFB8EC), rgb(0xB8FFF0), rgb(0xFFF3B0), palette::white};

/// Thin-film colours: the hue follows the path of light through a swirling film, longest at the rim.
Colour film_colour(Vec2 uv, float seed) {
    // Maps the picture to -1.04 to 1.04 on each axis, so the bubble's edge at radius 1 falls just
    // inside it.
    const Vec2 point = (uv - 0.5f) * picture_side;
    const float radius = glm::length(point);
    if (radius >= 1) return palette::clear;
    // Facing is the depth of a unit sphere at this point, and slant runs from 0 in the middle to 1
    // at the rim. A radius of 0.6 gives 0.8 and 0.2. The return above keeps the root's argument
    // positive.
    const float facing = std::sqrt(1 - radius * radius), slant = 1 - facing;
    // Dividing by 1 + facing halves the coordinates in the middle and leaves them whole at the
    // rim, so the swirls crowd together towards the edge as they would on a ball.
    const Vec2 on_sphere = point / (1 + facing) * 1.5f + seed;
    // Noise shifted by other noise, which bends plain blotches into swirls.
    const float swirl = noise(on_sphere + noise(on_sphere * 1.7f + 9.0f) * 0.7f);
    const float path = slant * 1.1f + swirl * 0.95f + seed;
    // One unit of path runs once through the colours. The three offsets make red, green and blue
    // peak at different path lengths, which gives the bands their hues.
    const Vec3 hue = 0.8f + 0.28f * glm::cos(tau * (path + Vec3{0, 0.36f, 0.62f}));
    // Nearly clear in the middle, at 0.14, and densest at the rim, where a swirl of 0 gives about
    // 0.86. The last factor on the next line fades the outermost 0.02 of the radius for a soft
    // edge.
    const float alpha = 0.14f + 0.85f * std::pow(slant, 0.9f) * (0.85f + 0.45f * swirl);
    return {hue.r, hue.g, hue.b, alpha * smooth_step(1, 0.98f, radius)};
}

Sprite film_sprite(int kind) {
    const float seed = 3.37f * static_cast<float>(kind + 1);
    // The texture is shared under a name made from the kind alone, so whatever shapes the picture
    // must follow from the kind too, as the seed does.
    return {shared_texture(fmt::format("soapbubbles/film{}", kind), IVec2{film_pixels}, [seed] {
        return Bitmap::painted(IVec2{film_pixels}, [seed](Vec2 uv) { return film_colour(uv, seed); });
    })};
}

void add_pictures(Object& bubble, int index) {
    Object& film =
        add_sprite(bubble, "Film", {.sprite = film_sprite(index % film_kinds), .size = Vec2{picture_side}})
            .object();
    // Three films and two directions give six different looks, so index 6 is the first to repeat
    // the pairing of index 0.
    const float turn = index % 2 == 0 ? 360.0f : -360.0f;
    film.add<Animator>(Clip::looping(9).rotation(film, {{0, Vec3{}}, {9, {0, 0, turn}, Ease::Linear}}))
        .speed = decoration_rng().between(0.5f, 1.2f);
    add_sprite(bubble, "Shine",
               {.sprite = load_sprite("soapbubbles/shine"), .size = Vec2{picture_side}, .order = 1});
}

/// The film tears into a ring of droplets where the bubble was.
void scatter_film(Particles& droplets, Particles& ghosts, const Object& bubble) {
    constexpr int count = 26;
    const float radius = bubble.local_scale().x;
    for (int i = 0; i < count; ++i) {
        // The emitter's direction is changed before each single droplet. The 26 directions lie
        // about 13.8 degrees apart, and the emitter's own spread blurs them into an unbroken ring.
        droplets.direction = Vec3(direction_at(360.0f * static_cast<float>(i) / count), 0);
        droplets.emit_at(bubble.position() + droplets.direction * radius * 0.9f, 1);
    }
    // A particle's size is the side of its picture, not its radius: a bubble scaled to 0.5 needs
    // 1.04 for its ghost to cover it. The scale includes the pulse of the moment.
    ghosts.size = radius * picture_side;
    ghosts.emit_at(bubble.position(), 1);
}

void add_bath(Object& root) {
    add_full_width(root, "Foam", load_sprite("soapbubbles/foam"), scenery_order);
    Object& duck =
        add_sprite(root, "Duck",
                   {.sprite = load_sprite("soapbubbles/duck"), .size = {1.75f, 0}, .order = foreground_order},
                   {1.25f, scene_floor + 1.75f, 0})
            .object();
    duck.add<Animator>(
        Clip::looping(3.4f).rotation(duck, {{0, {0, 0, -5}}, {1.7f, {0, 0, 5}}, {3.4f, {0, 0, -5}}}));
    // Above the duck, which sits in the tub, and like the duck in front of the bubbles; the foam
    // stays behind them.
    add_full_width(root, "Tub", load_sprite("soapbubbles/tub"), foreground_order + 1);
    root.add_child("Fizz", {0, scene_floor + 1.3f, 0})
        .add<Particles>({.sprites = {load_sprite("soapbubbles/shine")},
                         .rate = 6,
                         .life = {2, 4},
                         .size = {0.07f, 0.2f},
                         .speed = {0.3f, 0.8f},
                         .spread = 15,
                         .flat = true,
                         .area = {scene_width, 0, 0},
                         .sway = 0.15f,
                         .order = scenery_order});
}

}  // namespace

void build(Object& root) {
    auto& droplets = root.add_child("Droplets")
                         .add<Particles>({.sprites = {sprites::disc()},
                                          .colours = film_colours,
                                          .life = {0.3f, 0.7f},
                                          .size = {0.035f, 0.09f},
                                          .speed = {0.8f, 2.6f},
                                          .spread = 14,
                                          .flat = true,
                                          .gravity = {0, -4, 0},
                                          .drag = 3,
                                          .end_size = 0.5f,
                                          .order = burst_order});
    auto& ghosts = root.add_child("Ghosts").add<Particles>({.sprites = {film_sprite(0)},
                                                            .life = 0.18f,
                                                            .speed = 0,
                                                            .end_size = 1.35f,
                                                            .fade_out = 1,
                                                            .order = burst_order});
    const auto dress = [&](ScriptBubble& bubble, int index) {
        add_pictures(bubble.object(), index);
        // The emitters are references to components under the root, so the handler can go on using
        // them after build has returned.
        bubble.popped.subscribe(
            droplets, [&droplets, &ghosts, &bubble] { scatter_film(droplets, ghosts, bubble.object()); });
    };
    add_flock(root, {.backdrop = "soapbubbles/bathroom",
                     .name = "Bubble",
                     .density = 2.7f,
                     .radius = {0.36f, 0.88f},
                     .rise_speed = {0.45f, 0.85f},
                     .pulse_speed = {1.5f, 2.6f},
                     .pop = plip_sound(),
                     .burst = {.sprites = {sprites::sparkle()},
                               .colours = film_colours,
                               .burst = 6,
                               .life = {0.3f, 0.6f},
                               .size = {0.15f, 0.34f},
                               .speed = {0.6f, 2.4f},
                               .flat = true,
                               .drag = 5,
                               .end_size = 0.3f,
                               .order = burst_order},
                     .dress = dress});
    add_bath(root);
    root.add_child("Water").add<AudioSource>({.sound = bath_sound(), .loops = true, .plays_on_enable = true});
}

}  // namespace games::soapbubbles
