#include "engine/runtime.hpp"

#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/settings.hpp"

namespace engine {

struct Runtime::Services {
    explicit Services(const RuntimeDef& def)
        : folders(def.assets, def.data),
          settings(def.data / "settings.json"),
          screen(def.display_pixels),
          chance(def.seed) {}

    Folders folders;
    Settings settings;
    Screen screen;
    Chance chance;
    GameTime time;
    Input input;
    Scheduler scheduler;
    World world;
};

Runtime::Runtime(const RuntimeDef& def) : services_(std::make_unique<Services>(def)) {}

Runtime::~Runtime() = default;

void Runtime::run_frame() {
    Services& s = *services_;
    s.time.begin_frame();
    device().begin_frame();
    s.world.run_posted_work();
    s.input.begin_frame();
    s.world.run(&Behaviour::on_frame);
    s.scheduler.run_due_calls();
    s.scheduler.resume_after_frame();
    s.world.run(&Behaviour::on_late_frame);
    s.scheduler.resume_waiting_for(Wait::Kind::EndOfFrame);
    s.world.run_starts();
    s.world.run_destructions();
    s.settings.advance(frame_seconds);
}

}  // namespace engine
