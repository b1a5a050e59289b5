/*
 * Draws a tube from what its rules say, partly late and partly smoothed. Each late frame observes
 * the tube, swaps that moment into a ring and takes out the one from ten frames before. The liquid
 * follows the old moment; the glass follows it too while it pours, and otherwise heads for the
 * present one. When the rules finish a pour that is still on show, settle() drops the delay. The
 * shadow comes last, as it depends on where the mouth and liquid ended up.
 */
#include "games/tubesort/tube_view.hpp"

#include "games/tubesort/readerjsons.hpp"

namespace games::tubesort {
namespace {

constexpr float appear_seconds = 0.35f, appear_drop = 3;
// Per frame.
constexpr float glide = 0.27f, reveal_pace = 0.07f, stream_pace = 0.25f, spill_pace = 0.2f;
// A glass hangs from its mouth, so on its way home it stands up faster than it travels: it arrives upright.
constexpr float straighten = 0.45f;
// The slosh is a damped spring: a pull back to level, the share of speed kept per frame, and the
// push from the glass's movement.
constexpr float slosh_stiffness = 0.09f, slosh_kept = 0.9f, slosh_push = 0.6f;
constexpr float max_slosh = 5, at_rest = 0.003f;

// Covers a share of the gap per frame: at 0.27 a gap of 10 shrinks to 7.3, then to about 5.3. Such
// steps would never quite arrive, so a gap under at_rest is closed at once.
float glided(float from, float to, float rate = glide) {
    return std::abs(to - from) < at_rest ? to : blend(from, to, rate);
}

Vec2 turned(Vec2 vector, float degrees) {
    return Vec2(euler(0, 0, degrees) * Vec3(vector, 0));
}

}  // namespace

// Without the fill, the first ten frames would show default moments. Covers are copied outright,
// or they would creep into place at reveal_pace.
void TubeView::on_start() {
    history_.fill(observe());
    for (std::size_t i = 0; i < tube_capacity; ++i) glass->liquids[i].cover = tube->liquids[i].is_covered;
    // An added tube has no place of its own until the board is laid out again.
    if (Readerjsons::tubescounttosiable > 0) age_ = -Readerjsons::rearrange_delay - 2 * frame_seconds;
}

void TubeView::on_late_frame() {
    const Moment live = observe();
    // Must come before the exchange below: it fills the ring with the present, so this very frame
    // already shows it.
    if (is_pouring_shown() && !live.is_pouring && !live.inflow) settle(live);
    const Moment shown = std::exchange(history_[oldest_], live);
    oldest_ = (oldest_ + 1) % lag_frames;
    age_ += game_time().delta();

    object().get<Fade>().opacity = smooth_step(0, appear_seconds / 2, age_);
    // After a pour the glass stays tipped until its stream has run dry.
    if (shown.is_pouring || glass->spill == 0) pose_ = shown.is_pouring ? shown : live;
    move_glass(pose_);
    show_liquids(shown);
    show_shadow();
}

bool TubeView::is_pouring_shown() const {
    return pose_.is_pouring || std::ranges::any_of(history_, [](const Moment& moment) {
               return moment.is_pouring || moment.inflow;
           });
}

// Puts mouth and angle on their goals, so that move_glass() finds no gap to glide over. Clearing
// the spill also releases the pose that a running stream would hold.
void TubeView::settle(const Moment& live) {
    history_.fill(live);
    pose_ = live;
    glass->spill = glass->inflow = 0;
    mouth_ = Vec2(object().position()) + Vec2{0, Glass::mouth};
    angle_ = live.angle;
}

// While colour is being added the tube must hold at least one layer, since the inflow takes the
// colour of the top one.
TubeView::Moment TubeView::observe() const {
    const Vec3 up = object().up();
    return {.slots = tube->liquids,
            .colours = tube->tubecolors,
            .inflow = tube->boolisAddingColor ? std::optional(tube->layers().back()) : std::nullopt,
            .is_pouring = tube->Spritepour.has_value(),
            .lip = Vec2(object().position()) - Vec2{ManagerTube::pour_offset.x, 0},
            .angle = angle_difference(90, angle_of(Vec2(up)))};
}

void TubeView::move_glass(const Moment& pose) {
    // Goes from the lip on the lower side to the middle of the mouth. Tipped by 90 degrees, the
    // middle lies one inner radius straight above the lip, so the stream's starting point stays
    // put as the glass turns.
    const Vec2 lip_to_mouth = turned({std::copysign(Glass::inner_radius, pose.angle), 0}, pose.angle);
    const float drop = appear_drop * (1 - ease(Ease::OutBack, age_ / appear_seconds));
    const Vec2 goal =
        pose.is_pouring ? pose.lip + lip_to_mouth : Vec2(object().position()) + Vec2{0, Glass::mouth + drop};

    const Vec2 before = mouth_;
    // In its first two frames, and while it waits, the mouth jumps to its goal. It would otherwise
    // glide in from the world's origin.
    mouth_ = age_ < 2 * frame_seconds ? goal : Vec2{glided(mouth_.x, goal.x), glided(mouth_.y, goal.y)};
    angle_ = glided(angle_, pose.angle, pose.is_pouring ? glide : straighten);
    glass->object()
        .set_position(Vec3(mouth_ - turned({0, Glass::mouth}, angle_), 0))
        .set_euler({0, 0, angle_});
    // A glass tipped by more than one degree is drawn in the UI layer, so that it passes in front
    // of its neighbours.
    tube->sorting->sorting_layer = std::abs(angle_) > 1 ? SortingLayer::UI : SortingLayer::Default;

    const Vec2 moved = age_ < 2 * frame_seconds ? Vec2{} : mouth_ - before;
    // From rest, a move of one unit gives a speed of 0.6 times 0.9, or 0.54.
    slosh_speed_ =
        (slosh_speed_ + (moved.x + moved.y) * slosh_push - glass->slosh * slosh_stiffness) * slosh_kept;
    glass->slosh = std::clamp(glass->slosh + slosh_speed_, -max_slosh, max_slosh);
    if (std::abs(glass->slosh) + std::abs(slosh_speed_) < at_rest) glass->slosh = slosh_speed_ = 0;
}

void TubeView::show_liquids(const Moment& shown) {
    for (std::size_t i = 0; Liquid & liquid : glass->liquids) {
        const Slot& slot = shown.slots[i];
        // The index moves on inside the braces, after the slot was taken, so colour and slot
        // match. A cover needs 15 frames at 0.07 to lift.
        liquid = {shown.colours[i++], slot.is_shown ? slot.fullness : 0,
                  move_towards(liquid.cover, slot.is_covered, reveal_pace)};
    }
    glass->spill = move_towards(glass->spill, shown.is_pouring, spill_pace);
    glass->inflow = move_towards(glass->inflow, shown.inflow.has_value(), stream_pace);
    // The colour is kept when the inflow ends, so the stream can thin out over its last four
    // frames in the right one.
    if (!shown.inflow) return;
    glass->inflow_colour = *shown.inflow;
    splash->emit_at(glass->object().to_world({0, glass->surface(), 0}), 1, shown.inflow->lighter(0.3f));
}

void TubeView::show_shadow() {
    const Vec2 home(tube->position);
    // Is 1 with the mouth at home, 0.5 at 2.5 units and 0 from 5 units on: the shadow stays behind
    // and fades as the glass leaves.
    const float nearness = smooth_step(5, 0, glm::distance(mouth_, home + Vec2{0, Glass::mouth}));
    const Liquid& lowest = glass->liquids.front();
    shadow->colour.a = nearness * 0.75f;
    caustic->colour = lowest.colour.with_alpha(nearness * lowest.amount * (1 - lowest.cover) * 0.7f);
    // The shadow is a child of the root, so its place and turn are set anew each frame to keep it
    // flat at home while the root moves and tips.
    shadow->object().set_position(Vec3(home + Vec2{0, Glass::foot}, 0)).set_rotation(no_rotation);
}

}  // namespace games::tubesort
