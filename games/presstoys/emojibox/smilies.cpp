/*
 * Runs the emoji box rules. SmiliesManager keeps boxes in slots and sends in balls tagged with the
 * kinds on show; a ball slides in, drifts about on random kicks and, once its box is tapped, flies
 * there and adds one to the count. A full box reports to the manager from its own on_frame and is
 * swapped for a new kind. Removed objects linger, inactive, until the frame ends, so the searches
 * here have to look at is_active or at lists that are already updated.
 */
#include "games/presstoys/emojibox/smilies.hpp"

namespace games::emojibox {
namespace {

// A refill adds 100 balls once fewer than 50 are active, so there can be up to 149.
constexpr int balls_per_side = 50, fewest_balls = 50;
constexpr int nearest_start = 3, farthest_start = 6;
constexpr float start_height = 3.5f;
constexpr int taps_per_gate = 3;
// Sliding from x = 3 to 1 takes a second, and from 6 two and a half.
constexpr float slide_speed = 2, slide_end = 1, homing_speed = 13;
constexpr int strongest_push_x = 50, strongest_push_y = 100;
/// A homing ball outside this is lost.
const Rect field{{-2.5f, -5}, {2.5f, 5}};

/// Hidden at once, so that it cannot count or be counted again before the frame ends.
void remove(Object& object) {
    object.set_active(false);
    destroy(object);
}

}  // namespace

void SmiliesManager::on_enable() {
    IsPlayScreen = false;
    for (Object* ball : BallParent->children()) remove(*ball);
    // The list is emptied before new boxes are chosen, so that all kinds are open again.
    for (const Ref<Object>& box : std::exchange(GeneratedButtons, {})) remove(*box);
    // Boxes come before balls, because a ball takes its tag from a box on show.
    for (int i = 0; i < MaximumSmilies; ++i) GenNewButton();
    send_in_balls();
}

void SmiliesManager::on_frame() {
    if (std::ranges::count_if(BallParent->children(), &Object::is_active) < fewest_balls) send_in_balls();
}

void SmiliesManager::send_in_balls() {
    if (GeneratedButtons.empty()) return;
    genBalls(balls_per_side, "Left");
    genBalls(balls_per_side, "Right");
}

void SmiliesManager::genBalls(int ballsNum, std::string_view dir) {
    const bool goes_left = dir == "Left";
    for (int i = 0; i < ballsNum; ++i) {
        const Vec3 place{rng().integer(nearest_start, farthest_start + 1) * (goes_left ? 1 : -1),
                         rng().between(-start_height, start_height), 0};
        Object& ball = instantiate(SmileyObject, place, no_rotation, BallParent.get());
        ball.tag = rng().pick(GeneratedButtons)->name;
        auto& look = ball.get<SpriteRenderer>();
        look.order = index_of_kind(ball.tag);  // a kind is drawn in one call
        look.sprite = SmiliesSprites.at(look.order);
        // Off while it slides, or the tank's wall would stop it; Smilies turns it on again once
        // the ball is inside or called.
        ball.get<Collider2D>().set_enabled(false);
        ball.get<Smilies>().Isgoleft = goes_left;
        ball.get<Smilies>().Isgoright = !goes_left;
    }
    // A new batch ends the pause that a box tap began, for the old balls as well.
    IsPlayScreen = true;
}

// Puts up a box of a kind that is not on show. A finished box has already left GeneratedButtons,
// so its own kind may come straight back.
void SmiliesManager::GenNewButton() {
    std::vector<const Template*> AllButtons;
    for (const Template& box : SmiliesCollectors) {
        if (!box_of(box.name)) AllButtons.push_back(&box);
    }
    const Template& chosen = *rng().pick(AllButtons);
    // find_if takes the first match, so shuffling is what makes the slot random.
    rng().shuffle(ButtonsPos);
    const auto slot =
        std::ranges::find_if(ButtonsPos, [](const Ref<Object>& each) { return each->child_count() == 0; });
    // Two boxes can finish in one frame; the second then takes the place of one that is leaving.
    const auto leaving = std::ranges::find_if(ButtonsPos, [](const Ref<Object>& each) {
        return std::ranges::none_of(each->children(), &Object::is_active);
    });
    // With boxes in slots 0 to 3, the first to finish sends its successor to slot 4. If another
    // finishes in that frame, no slot is empty, and its successor joins a slot whose only child is
    // hidden. One such slot must exist here, since `leaving` is not checked.
    Object& box = instantiate(chosen, (slot != ButtonsPos.end() ? *slot : *leaving).get());
    box.name = chosen.name;
    GeneratedButtons.emplace_back(box);
}

// The order matters. Listeners get the box while it is still active; its balls go before it does,
// as they would have no home left; and it is erased and hidden before GenNewButton looks for a
// free kind and slot.
void SmiliesManager::complete(Object& box) {
    box_completed.raise(box);
    for (Object* ball : balls_of(box.name)) remove(*ball);
    std::erase(GeneratedButtons, Ref(box));
    remove(box);
    GenNewButton();
}

Object* SmiliesManager::box_of(std::string_view kind) const {
    const auto box = std::ranges::find_if(GeneratedButtons,
                                          [kind](const Ref<Object>& each) { return each->name == kind; });
    return box == GeneratedButtons.end() ? nullptr : box->get();
}

// Counts balls that are sliding in, drifting or flying home, but not those removed earlier in the
// frame.
std::vector<Object*> SmiliesManager::balls_of(std::string_view kind) const {
    std::vector<Object*> balls = BallParent->children();
    std::erase_if(balls, [kind](const Object* ball) { return ball->tag != kind || !ball->is_active(); });
    return balls;
}

void SmiliesBox::on_frame() {
    valueText->set_number(max_value - _value);
    // Several balls can land between two frames and overshoot, hence `>=`. max_value is 0 until
    // on_start draws it, and a frame before that would complete an empty box.
    if (_value >= max_value) SmiliesManager::instance->complete(object());
}

void SmiliesBox::on_press() {
    SmiliesManager& manager = *SmiliesManager::instance;
    for (Object* ball : manager.balls_of(object().name)) {
        ball->get<Smilies>().Ismove = true;
        ball->child(0).set_active(true);
        ball->get<Smilies>().called_home.raise();
    }
    // Balls that were not called get no more kicks until the next batch.
    manager.IsPlayScreen = false;
    pressed.raise();
    // Runs 1, 2, 0, so each third tap opens the gate. The count is the manager's, so taps on
    // different boxes add up.
    manager.abc = (manager.abc + 1) % taps_per_gate;
    if (manager.abc == 0) manager.myintfunc();
}

void Smilies::on_frame() {
    if (!Isgoleft && !Isgoright) return;
    const float heading = Isgoleft ? -1 : 1;
    // Multiplying by -heading turns both directions into one test: a ball going left from x = 3
    // and one going right from -3 both give 3, and stop at 1.
    if (-heading * object().position().x > slide_end)
        return object().move_by(object().right() * heading * slide_speed * game_time().delta());
    object().get<Collider2D>().set_enabled(true);
    Isgoleft = Isgoright = false;
}

void Smilies::on_step() {
    if (Ismove) return fly_home();
    if (SmiliesManager::instance->IsPlayScreen && !SmileyIsActive) kick();
}

// Gives a random push, first from on_step and then again at contacts while IsPlayScreen is on,
// which keeps the balls moving against their drag.
void Smilies::kick() {
    auto& body = object().get<Body2D>();
    body.is_kinematic = false;
    body.add_force(Vec2{rng().integer(-strongest_push_x, strongest_push_x),
                        rng().integer(-strongest_push_y, strongest_push_y)});
    SmileyIsActive = true;
}

void Smilies::fly_home() {
    // A ball may be called in mid-slide. Its slide must end, or on_frame would go on moving it,
    // and without a collider it could not touch its box.
    object().get<Collider2D>().set_enabled(true);
    Isgoleft = Isgoright = false;
    const Vec2 place(object().position());
    // A lost ball does not count. This includes one that is called while still beyond 2.5 to
    // either side.
    if (!field.contains(place)) return remove(object());
    const Object* box = SmiliesManager::instance->box_of(object().tag);
    if (box)
        object().set_position(
            move_towards(Vec3(place, 0), Vec3(Vec2(box->position()), 0), homing_speed * game_time().delta()));
}

void Smilies::on_contact(const Contact& contact) {
    if (SmiliesManager::instance->IsPlayScreen && !Ismove) kick();
    enter_if_home(contact.other);
}

// Contact start, stay and end all lead here, so a ball already touching its box when called still
// gets in. Matching name and tag shows that `other` is the right box, and hiding the ball
// afterwards ends its counting. The box notices that it is full in its own on_frame.
void Smilies::enter_if_home(Object& other) {
    if (!Ismove || other.name != object().tag) return;
    auto& box = other.get<SmiliesBox>();
    ++box._value;
    box.collected.raise();
    remove(object());
}

}  // namespace games::emojibox
