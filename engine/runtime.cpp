/*
 * Builds the services as one block and drives them through a fixed frame: clock, input, physics,
 * then the game's callbacks. Physics comes first so that `on_frame` sees bodies already moved, and
 * timed calls and tweens fall between `on_frame` and `on_animate`. Sound and settings advance
 * last, outside game time.
 */
#include "engine/runtime.hpp"

#include "engine/animation/tween.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/presses.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/memory.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/settings.hpp"
#include "engine/ui/ui.hpp"

namespace engine {
namespace {

constexpr std::string_view settings_file = "settings.json";

// Copies `saved`, so the result can outlive the definition. An empty `saved` admits only the
// settings file.
SavedNames with_settings(const SavedNames& saved) {
    return [saved](std::string_view name) { return name == settings_file || (saved && saved(name)); };
}

}  // namespace

struct Runtime::Services {
    explicit Services(const RuntimeDef& def)
        : folders(def.assets, def.data, with_settings(def.saved_names)),
          settings(def.data / settings_file),
          screen(def.display_pixels),
          chance(def.seed) {}

    void take_input() {
        device().begin_frame();
        world.run_posted_work();
        input.begin_frame();
        ui.dispatch();
        presses.dispatch();
    }

    void step_physics() {
        world.run_starts();
        // A frame adds 1/60 s and a step takes 0.02 s by default: the first frame owes none, the
        // second owes one and leaves about 0.013 s. The final false answer also puts `delta` back
        // to the frame's.
        while (time.take_step()) {
            world.run(&Behaviour::on_step);
            physics.step(time.step);
            physics2d.step(time.step);
        }
    }

    void interpolate_bodies() {
        physics.interpolate(time.step_fraction());
        physics2d.interpolate(time.step_fraction());
    }

    Folders folders;
    Settings settings;
    Screen screen;
    Chance chance;
    GameTime time;
    Input input;
    Fonts fonts;
    Ambience ambience;
    Audio audio;
    Physics physics;
    Physics2D physics2d;
    Ui ui;
    Presses presses;
    Tweens tweens;
    Scheduler scheduler;
    World world;  // last, so that objects can use everything else as they go
};

Runtime::Runtime(const RuntimeDef& def) : services_(std::make_unique<Services>(def)) {
    keep_freed_memory();
}

Runtime::~Runtime() = default;

void Runtime::run_frame() {
    Services& s = *services_;
    s.time.begin_frame();
    s.take_input();
    s.step_physics();
    s.interpolate_bodies();

    s.world.run(&Behaviour::on_frame);
    s.scheduler.run_due_calls();
    s.scheduler.resume_after_frame();
    s.tweens.advance();
    s.world.run(&Behaviour::on_animate);
    s.world.run(&Behaviour::on_late_frame);
    s.scheduler.resume_waiting_for(Wait::Kind::EndOfFrame);
    // A second round, for behaviours that the callbacks above have made.
    s.world.run_starts();
    s.world.run_destructions();

    // Real seconds, so a game `scale` of 0 does not hold these up.
    s.audio.advance(frame_seconds);
    s.settings.advance(frame_seconds);
}

}  // namespace engine
