/*
 * Builds the object tree of one empty tube. The root carries the rules, the tap area and the view,
 * and its "Glass" child carries what must move and tip with the drawn glass: splash, cap and
 * confetti. Cap and confetti are built switched off, and showing them later is what sets off their
 * sounds. Pictures and sounds are fetched once for the template and handed to each tube that it
 * builds.
 */
#include "games/tubesort/tube_template.hpp"

#include "games/tubesort/sounds.hpp"
#include "games/tubesort/tube_view.hpp"
#include "games/tubesort/widgets.hpp"

namespace games::tubesort {
namespace {

// Counts up from -3, so the cap gets -1, just below glass_order at 0, and the effects get 1, just
// above it.
enum Order { shadow_order = -3, caustic_order, cap_order, glass_order, effect_order };

struct TubeParts {
    Sprite cap = cap_picture(0), glow = sprites::glow(), drop = sprites::disc();
    Sound cork = cork_sound(), chime = chime_sound(), fizz = fizz_sound();
};

// The cap is a child of the glass, seated at its mouth, so it follows the glass wherever the view
// draws it.
void add_cap(Object& glass, ManagerTube& tube, const TubeParts& parts) {
    constexpr float landing = 0.12f, settled = 0.6f;
    const Vec3 seat{0, Glass::mouth, 0};
    tube.currentcap =
        add_sprite(glass, "Cap", {.sprite = parts.cap, .size = Vec2{5.6f}, .order = cap_order}, seat);
    Object& cap = tube.currentcap->object();
    tube.cap = cap;
    cap.set_active(false);
    // The cap falls 3.5 units in 0.12 seconds and lands at full size. It is squashed to 1.1 by 0.7
    // at 0.17 seconds, then springs back until 0.6, which is also the clip's length.
    cap.add<Animator>(Clip(settled)
                          .position(cap, {{0, seat + axis::up * 3.5f}, {landing, seat, Ease::InQuad}})
                          .scale(cap, {{0, {0.5f, 0.9f, 1}},
                                       {landing, Vec3{1}},
                                       {landing + 0.05f, {1.1f, 0.7f, 1}},
                                       {settled, Vec3{1}, Ease::OutElastic}}));
    tube.sounds.emplace_back(cap.add<AudioSource>({.sound = parts.cork}));
    // The chime has a child object of its own, because SoundWhenShown looks up one source on its
    // object. As a child of the cap it still starts when the cap shows.
    tube.sounds.emplace_back(cap.add_child("Chime").add<AudioSource>({.sound = parts.chime}));
}

// One burst of 44 pieces from the mouth, each gone within 1.6 seconds. The fizz shares its object,
// so it sounds as the burst appears.
void add_confetti(Object& glass, ManagerTube& tube, const TubeParts& parts) {
    Object& confetti = glass.add_child("TubeConfetti", {0, Glass::mouth, 0});
    tube.confetti = confetti;
    confetti.set_active(false);
    confetti.add<Particles>({.sprites = {Sprite{}, parts.drop},
                             .colours = {std::begin(palette::rainbow), std::end(palette::rainbow)},
                             .burst = 44,
                             .life = {0.9f, 1.6f},
                             .size = {0.4f, 0.75f},
                             .speed = {10, 36},
                             .spread = 28,
                             .flat = true,
                             .gravity = {0, -24, 0},
                             .drag = 3,
                             .spin = {200, 600},
                             .tumbles = true,
                             .order = effect_order});
    tube.sounds.emplace_back(confetti.add<AudioSource>({.sound = parts.fizz}));
}

/// Sounds once when its object first shows. Playing on enabling would also sound whenever the
/// player switches the sound back on.
class SoundWhenShown : public Behaviour {
public:
    void on_start() override { object().get<AudioSource>().play(); }
};

void build_tube(Object& root, const TubeParts& parts) {
    auto& tube = root.add<ManagerTube>();
    tube.sorting = root.add<SortingGroup>();
    // The tap area belongs to the root, which the rules move, and not to the glass, which glides
    // along behind.
    tube.tap_target =
        root.add<Collider2D>({.shape = shape::Rectangle{{6, 17}}, .centre = {0, -2.2f}, .is_trigger = true});
    // Starts unseen. TubeView raises the opacity from the tube's age, which lets an added tube
    // wait out of sight.
    root.add<Fade>(0.0f);

    auto& view = root.add<TubeView>();
    view.tube = tube;
    view.shadow =
        add_sprite(root, "Shadow",
                   {.sprite = parts.glow, .size = {7, 1.5f}, .order = shadow_order, .colour = rgb(0x6A2C3C)});
    // Hangs under the shadow, so that placing the shadow each frame carries it along.
    view.caustic =
        add_sprite(view.shadow->object(), "Caustic",
                   {.sprite = parts.glow, .size = {4.6f, 1}, .order = caustic_order}, {0.5f, -0.2f, 0});
    Object& glass = root.add_child("Glass");
    view.glass = glass.add<Glass>();
    // Has no burst of its own: TubeView emits single drops at the liquid's surface while something
    // runs in.
    view.splash = glass.add_child("Splash").add<Particles>({.sprites = {parts.drop},
                                                            .life = {0.2f, 0.34f},
                                                            .size = {0.22f, 0.46f},
                                                            .speed = {6, 12},
                                                            .spread = 24,
                                                            .flat = true,
                                                            .gravity = {0, -34, 0},
                                                            .order = effect_order});
    add_cap(glass, tube, parts);
    add_confetti(glass, tube, parts);
    // Has to follow add_cap() and add_confetti(), which fill the list. A source added to it later
    // would get no SoundWhenShown and stay silent when shown.
    for (const auto& source : tube.sounds) source->object().add<SoundWhenShown>();
}

}  // namespace

// The parts are made here, once, and live in the closure, so building a tube fetches none of them
// again.
Template tube_template() {
    return {"Tube", [parts = TubeParts{}](Object& root) { build_tube(root, parts); }};
}

}  // namespace games::tubesort
