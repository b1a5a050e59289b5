/*
 * Builds the garden and hands the game what it needs to run. build fills the fields of
 * petalsdetection with the colours, the flower template, the sound and the controls, which must be
 * there before its on_start grows the first flower. Each flower brings its own petals, whose
 * Tumble waits until a tap frees the body, and a GrowIn that opens it. The catcher reports petals
 * back to the game, and PluckedChime watches the game's counter.
 */
#include "games/cuttoys/flowerpetals/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/cuttoys/flowerpetals/petals_detection.hpp"
#include "games/cuttoys/flowerpetals/sounds.hpp"

namespace games::flowerpetals {
namespace {

/// Petals fall through one another.
constexpr int petal_layer = 6;
constexpr float petal_reach = 1.12f;
constexpr Vec2 petal_size{1.05f, 2.1f};
// From back to front: basket back 1, petals 2 and 3, centre 5, loose petals 6 (falling_order in
// petals_detection.cpp), basket front 8.
constexpr int petal_order = 2, centre_order = 5, basket_back_order = 1, basket_front_order = 8;
constexpr float basket_height = -4.35f;

// A colour's index here is its number in the row, in the locks and in allcolors, so reordering the
// list changes which colours are locked.
const std::vector<Colour> colours{rgb(0xFFFFFF), rgb(0xFF6F91), rgb(0xFFD530), rgb(0xA070F5), rgb(0x35B4F5),
                                  rgb(0xFF9430), rgb(0x4FD672), rgb(0xE0344F), rgb(0xFFB3D1), rgb(0x6A5CFF)};

/// A petal let go falls slowly, tumbling and swaying like a real one.
class Tumble : public Behaviour {
public:
    void on_step() override {
        constexpr float sway_force = 6, sway_rate = 3.4f;
        auto& body = object().get<Body>();
        // A petal stays kinematic until it is tapped, so the first step to get past this line is
        // its release, and that step picks the random spin and sway.
        if (body.is_kinematic) return;
        if (!is_falling_) {
            is_falling_ = true;
            phase_ = rng().between(0, tau);
            body.angular_velocity = {rng().between(-2.5f, 2.5f), rng().between(-4, 4), rng().between(-2, 2)};
        }
        time_ += game_time().step;
        // Multiplying by the mass makes 6 the peak sideways acceleration whatever the petal
        // weighs. One full sway takes 2π / 3.4, about 1.85 s.
        body.add_force({std::sin(time_ * sway_rate + phase_) * sway_force * body.mass, 0, 0});
    }

private:
    bool is_falling_ = false;
    float phase_ = 0, time_ = 0;
};

/// A chime for each flower plucked.
class PluckedChime : public Behaviour {
public:
    explicit PluckedChime(Sound chime) : chime_(std::move(chime)) {}

    void on_frame() override {
        const int plucked = petalsdetection::instance->counter;
        // Both numbers start at 0, so nothing sounds until the first flower has been plucked.
        if (plucked != heard_) audio().play(chime_);
        heard_ = plucked;
    }

private:
    Sound chime_;
    int heard_ = 0;
};

/// The flower opens from a bud when it is made.
class GrowIn : public Behaviour {
public:
    explicit GrowIn(Sound bloom) : bloom_(std::move(bloom)) {}

    void on_create() override {
        // The flower must start small and turned, since the two animations below run from the
        // current pose to full size and no rotation.
        object().set_local_scale(Vec3{0.08f}).set_local_rotation(euler(0, 0, -70));
        scale_to(object(), Vec3{1}, {.seconds = 0.75f, .ease = Ease::OutBack});
        rotate_local_to(object(), no_rotation, {.seconds = 0.75f, .ease = Ease::OutCubic});
        audio().play(bloom_, 0.8f);
    }

private:
    Sound bloom_;
};

void add_petal(Object& petals, int number, const Sprite& picture) {
    // Twelve steps of 30 degrees close the circle. Petal 0 has angle 15, so it lies at 90 - 15 =
    // 75 degrees and its picture is turned by -15 to point outwards.
    const float angle = 30.0f * static_cast<float>(number) + 15;
    const Vec2 outwards = direction_at(90 - angle);
    Object& petal = petals.add_child(fmt::format("Petal{}", number),
                                     Vec3(outwards * petal_reach, 0.002f * static_cast<float>(number % 2)));
    petal.set_local_euler({0, 0, -angle});
    petal.tag = "petal";
    petal.layer = petal_layer;
    // Even petals get order 2 and odd ones 3, so neighbours never tie. The pattern closes round
    // the ring because the number of petals is even.
    petal.add<SpriteRenderer>(SpriteDef{.sprite = picture, .size = petal_size}).order =
        petal_order + number % 2;
    petal.add<Collider>({.shape = shape::Box{{petal_size.x * 0.85f, petal_size.y * 0.9f, 0.08f}},
                         .collides_with = all_layers & ~layer_bit(petal_layer)});
    // Kinematic and weightless, the petal hangs in place until tap_at flips both flags.
    petal.add<Body>(
        {.mass = 0.2f, .uses_gravity = false, .is_kinematic = true, .drag = 2.4f, .angular_drag = 0.6f});
    petal.add<Tumble>();
}

Template flower_template() {
    // The pictures and the sound are made once here and captured, so each new flower reuses them.
    return {"Flower", [petal = load_sprite("flowerpetals/petal"), centre = load_sprite("flowerpetals/centre"),
                       bloom = bloom_sound()](Object& flower) {
                // Must be added first, because colour_flower reaches the petals through child 0.
                Object& petals = flower.add_child("Petals");
                for (int number = 0; number < petalsdetection::petal_count; ++number)
                    add_petal(petals, number, petal);
                add_sprite(flower, "Centre", {.sprite = centre, .size = Vec2{1.5f}, .order = centre_order},
                           {0, 0, -0.01f});
                flower.add<GrowIn>(bloom);
            }};
}

void add_garden(Object& root) {
    add_backdrop(root, load_sprite("flowerpetals/garden"));
    add_sprite(root, "Stem", {.sprite = load_sprite("flowerpetals/stem"), .size = {1.6f, 4.8f}},
               {-0.75f, -2.1f, 0.05f});
    add_sprite(
        root, "BasketBack",
        {.sprite = load_sprite("flowerpetals/basket_back"), .size = {5.8f, 1.5f}, .order = basket_back_order},
        {-0.75f, basket_height + 0.55f, 0.04f});
    add_sprite(root, "BasketFront",
               {.sprite = load_sprite("flowerpetals/basket_front"),
                .size = {5.8f, 3.97f},
                .order = basket_front_order},
               {-0.75f, basket_height - 0.55f, -0.04f});
    // With its box it spans heights -4.8 to -4.3, behind the basket's front picture, so petals
    // vanish out of sight. The width of 14 leaves room for those that sway aside.
    Object& catcher = root.add_child("Catcher", {-0.75f, basket_height - 0.2f, 0});
    catcher.add<Collider>({.shape = shape::Box{{14, 0.5f, 6}}, .is_trigger = true});
    catcher.add<destroypetals>();
}

void add_controls(Object& root, petalsdetection& game) {
    Object& hud = add_hud(root);
    game.counttext = add_counter(hud, "Flowers", load_sprite("flowerpetals/centre"));
    ItemRowDef row{.name = "Colour",
                   .colours = colours,
                   .locks = petalsdetection::locks,
                   .on_pick = with_item(game, &petalsdetection::colorselection),
                   .on_lock = with_item(game, &petalsdetection::colorrewardedbutton)};
    row.pictures.assign(colours.size(), load_sprite("flowerpetals/petal"));
    game.selectors = add_item_row(hud, std::move(row));
    game.allpetalsobj = game.selectors->object();
    add_hint(hud, {.caption = "Tap a petal", .at = {0.5f, 0.72f}, .caption_height = ItemRow::height + 60});
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.target = {-0.75f, -1.35f, 0},
                      .distance = 30,
                      .orthographic = true,
                      .keeps_in_view = {6.6f, 10.6f},
                      .bottom_margin = ItemRow::height});
    add_garden(root);
    auto& game = root.add<petalsdetection>();
    game.allcolors = colours;
    game.prefabs = flower_template();
    game.parentobj = root.add_child("FlowerPlace");
    game.sound = root.add<AudioSource>({.sound = petal_sound()});
    add_controls(root, game);
    root.add<PluckedChime>(plucked_sound());
}

}  // namespace games::flowerpetals
