#pragma once

#include "app/app.hpp"
#include "device/motion.hpp"
#include "device/phone.hpp"
#include "engine/engine.hpp"
#include "tools/playtest/scratch_folder.hpp"

namespace playtest {

using namespace engine;

class Recorder;

struct DriverDef {
    std::uint64_t seed = 1;
    IVec2 size{540, 960};
    /// Empty: a fresh temporary folder.
    Path data;
    app::Channel channel = app::Channel::Test;
    /// Runs before the app boots, to set the phone or the stored settings up.
    std::function<void(desktop::Phone&)> prepare;

    Path film;
    Path wav;
    bool is_timed = false;
};

/// The real app with no display, on simulated time, played through the same input path as a finger.
/// It is at the menu once constructed. Points are logical screen pixels.
class Driver {
public:
    explicit Driver(const DriverDef& def = {});
    ~Driver();

    void run_frame();
    void wait(float real_seconds);
    /// False when the condition still does not hold after so long.
    bool wait_until(const std::function<bool()>& condition, float real_seconds = 30);
    void open(int game);

    /// Takes effect in the next frame.
    void touch(int finger, TouchPhase phase, Vec2 point);
    /// Ends or cancels a touch where it is.
    void lift(int finger, TouchPhase phase = TouchPhase::Ended);
    void tap(Vec2 point);
    /// These two aim at an object's centre on screen.
    void tap(const Object& object) { tap(centre_of(object)); }
    void tap(std::string_view name) { tap(get(name)); }
    /// One finger along the points at an even pace.
    void drag(const std::vector<Vec2>& path, float real_seconds);
    void press_back();
    desktop::Motion motion;

    /// An active object by its name or the end of its path, looked for in the running game first.
    Object* find(std::string_view name) const;
    /// Throws when there is none.
    Object& get(std::string_view name) const;
    bool is_shown(std::string_view name) const { return find(name) != nullptr; }
    /// Of the first `Text` on or below the object.
    std::string text(std::string_view name) const;

    /// From fractions of the screen, counted from its top left as in a screenshot.
    /// In double precision, so that the fraction of a whole pixel names exactly that pixel.
    static Vec2 at(double x, double y) { return Vec2(glm::dvec2{x, 1 - y} * glm::dvec2(screen().size())); }
    static Rect screen_area_of(const Object& object);
    /// Where the main camera shows a point of the world.
    static Vec2 on_screen(Vec3 world_point);
    static Vec2 centre_of(const Object& object) { return screen_area_of(object).centre(); }
    /// 0 at the menu.
    static int running_game();

    desktop::Phone& phone() { return phone_; }
    Recorder& recorder() { return *recorder_; }
    Bitmap screenshot();

private:
    /// Only for a run that was given no data folder.
    std::optional<ScratchFolder> scratch_;
    desktop::Phone phone_;
    Runtime runtime_;
    std::unique_ptr<Recorder> recorder_;
    std::map<int, Vec2> fingers_;
};

}  // namespace playtest
