#pragma once

#include <functional>
#include <string>

#include "engine/core/service.hpp"
#include "engine/platform/java.hpp"
#include "engine/storage/files.hpp"

namespace engine {

enum class Haptic { Selection, Light, Medium, Heavy, Success, Failure, Vibration };
enum class Reachability { None, Carrier, LocalNetwork };

/// What the phone supplies. `device/` implements it.
class Device : public Service<Device> {
public:
    virtual ~Device() = default;

    virtual bool is_android() const = 0;
    virtual JavaBridge& java() = 0;
    virtual Reachability reachability() const = 0;
    /// The same on every run.
    virtual std::string unique_id() = 0;

    virtual void play_haptic(Haptic pattern) = 0;
    virtual void keep_screen_awake(bool awake) = 0;
    virtual void show_keyboard(bool shown) = 0;
    /// Only http and https addresses are opened.
    virtual void open_url(const std::string& url) = 0;
    struct ShareDef {
        std::string subject, text, link;
        /// With the share sheet's result and the app that the player chose.
        std::function<void(const std::string& result, const std::string& target)> reported;
    };
    virtual void share_file(const Path& file, const ShareDef& share) = 0;
    virtual void quit() = 0;

    /// Called at the start of each frame, before messages are delivered.
    virtual void begin_frame() = 0;
};

inline Device& device() {
    return Device::current();
}

}  // namespace engine
