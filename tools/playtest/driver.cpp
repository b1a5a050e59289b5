/*
 * Boots the app in this process and plays it one simulated frame at a time, through touches, keys
 * and motion fed to its input. After the boot, time passes in run_frame, which waits for worker
 * threads, feeds the motion and has the recorder wrap the runtime's frame. A gesture is therefore
 * a touch followed by frames, and a touch with no frame after it has no effect yet. Lookups search
 * the active objects, and the screen areas worked out from them tell taps where to land.
 */
#include "tools/playtest/driver.hpp"

#include "engine/core/handed_work.hpp"
#include "shell/menu_hub.hpp"
#include "tools/playtest/recorder.hpp"

namespace playtest {
namespace {

constexpr int frames_in_a_tap = 3;
/// Far longer than any work that a game hands to a thread of its own takes.
constexpr float longest_handed_work = 30;

// A cheap test on the object's own name comes before its path is built. The added slashes make a
// match start at a whole part of the path: for Menu/Panel/Play, the name Panel/Play fits but
// nel/Play does not.
bool answers_to(const Object& object, std::string_view name) {
    if (!name.ends_with(object.name)) return false;
    return name == object.name || ("/" + object.path()).ends_with("/" + std::string(name));
}

// Prefers the collider, since that is what a touch in the world has to hit. An object with nothing
// to measure gets a box of no size at its position, so it still has a centre.
Bounds own_bounds(const Object& object) {
    if (const auto* collider = object.try_get<Collider>()) return collider->bounds();
    const auto* drawable = object.try_get<Drawable>();
    const Bounds bounds = drawable ? drawable->bounds() : Bounds{};
    return bounds.is_empty() ? Bounds{object.position(), object.position()} : bounds;
}

}  // namespace

// The runtime takes the scratch folder's path, so scratch_ must stay declared before runtime_. The
// recorder comes last, which keeps the frames spent reaching the menu out of films and timings.
Driver::Driver(const DriverDef& def)
    : scratch_(def.data.empty() ? std::make_optional<ScratchFolder>() : std::nullopt),
      runtime_(
          {locate_assets(), scratch_ ? scratch_->path() : def.data, def.size, def.seed, app::is_saved_file}) {
    if (def.prepare) def.prepare(phone_);
    app::boot(runtime_, def.channel);
    app::skip_to_menu(runtime_);
    recorder_ = std::make_unique<Recorder>(def);
}

// Defined here because the header only declares Recorder, and unique_ptr needs the complete type
// to delete it.
Driver::~Driver() = default;

void Driver::run_frame() {
    // On a phone the frames go by while a worker decodes, but simulated ones would outrun it.
    if (!wait_for_handed_work(longest_handed_work))
        log_error("Work handed to another thread is still not done after {} s", longest_handed_work);
    motion.feed_input();
    recorder_->record([this] { runtime_.run_frame(); });
}

void Driver::wait(float real_seconds) {
    // Rounds to whole frames, so a wait of less than half a frame runs none.
    for (int left = round_to_int(real_seconds / frame_seconds); left > 0; --left) run_frame();
}

bool Driver::wait_until(const std::function<bool()>& condition, float real_seconds) {
    // A condition that already holds costs no frame. It is asked once more at the end, so it must
    // bear repeated calls.
    for (int left = round_to_int(real_seconds / frame_seconds); left > 0 && !condition(); --left) run_frame();
    return condition();
}

void Driver::open(int game) {
    recorder_->note_opening();
    app::open_game(game);
    run_frame();
}

void Driver::touch(int finger, TouchPhase phase, Vec2 point) {
    fingers_[finger] = point;
    input().feed_touch(finger, phase, point);
}

// Reuses the last point given to touch for this finger.
void Driver::lift(int finger, TouchPhase phase) {
    touch(finger, phase, fingers_[finger]);
}

// A path of one point: one frame for the press, three held still and two after the lift, six in
// all.
void Driver::tap(Vec2 point) {
    drag({point}, frames_in_a_tap * frame_seconds);
}

void Driver::drag(const std::vector<Vec2>& path, float real_seconds) {
    constexpr int own_finger = -1;  // apart from any that a script holds down
    // The distance from the start to each point, which lets the pace stay even over legs of
    // different lengths.
    std::vector<float> travelled{0};
    for (std::size_t i = 1; i < path.size(); ++i)
        travelled.push_back(travelled.back() + glm::distance(path[i - 1], path[i]));

    // An empty path throws here, before any finger is down.
    touch(own_finger, TouchPhase::Began, path.at(0));
    run_frame();
    const float frames = std::max(std::nearbyint(real_seconds / frame_seconds), 1.0f);
    std::size_t leg = 0;
    for (float frame = 1; frame <= frames; ++frame) {
        // For points (0,0), (30,0), (30,10) the distances are 0, 30, 40. Over four frames the
        // finger is at 10, 20, 30 and 40; only the last exceeds 30, so it moves to the second leg
        // and ends exactly on the last point.
        const float distance = travelled.back() * frame / frames;
        while (leg + 2 < path.size() && travelled[leg + 1] < distance) ++leg;
        // Stays inside the path when a tap gives a single point.
        const std::size_t next = std::min(leg + 1, path.size() - 1);
        touch(own_finger, TouchPhase::Moved,
              blend(path[leg], path[next], fraction_between(travelled[leg], travelled[next], distance)));
        run_frame();
    }
    lift(own_finger);
    run_frame();
    run_frame();
}

void Driver::press_back() {
    input().feed_key(Key::Back);
    run_frame();
}

Object* Driver::find(std::string_view name) const {
    // A match in the running game wins at once; the first one outside it is kept only as a
    // fallback. At the menu the first match is taken.
    const Object* game = shell::TavelSVManager::instance->GameOnPlay.get();
    Object* elsewhere = nullptr;
    for (Object* object : active_objects()) {
        if (!answers_to(*object, name)) continue;
        if (!game || object->is_within(*game)) return object;
        if (!elsewhere) elsewhere = object;
    }
    return elsewhere;
}

Object& Driver::get(std::string_view name) const {
    Object* object = find(name);
    if (!object) throw std::runtime_error(fmt::format("no active object \"{}\"", name));
    return *object;
}

std::string Driver::text(std::string_view name) const {
    const std::vector<Text*> texts = get(name).find_below<Text>();
    if (texts.empty()) throw std::runtime_error(fmt::format("\"{}\" has no text", name));
    return texts.front()->text;
}

Rect Driver::screen_area_of(const Object& object) {
    if (const auto* rect = object.try_get<UiRect>()) return rect->screen_area();
    const Bounds bounds = own_bounds(object);
    if (object.find_above<Canvas>()) return {Vec2(bounds.min), Vec2(bounds.max)};

    // The bits of corner choose the low or high side on each axis: 5 is high x, low y, high z.
    Rect area = Rect::nothing();
    for (int corner = 0; corner < 8; ++corner)
        area.include(on_screen(bounds.min + bounds.size() * Vec3{corner & 1, corner >> 1 & 1, corner >> 2}));
    // Perspective can shift the middle of the projected corners, so the area is centred on the
    // projected centre instead, where a tap should land.
    return Rect::around(on_screen(bounds.centre()), area.size());
}

Vec2 Driver::on_screen(Vec3 world_point) {
    return Vec2(main_camera().world_to_screen(world_point));
}

int Driver::running_game() {
    const shell::TavelSVManager& hub = *shell::TavelSVManager::instance;
    return hub.GameOnPlay ? hub.GameonScreen : 0;
}

Bitmap Driver::screenshot() {
    return recorder_->renderer().screenshot();
}

}  // namespace playtest
