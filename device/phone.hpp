#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/device.hpp"

namespace desktop {

class JavaStandIn;

/// The files that the phone and its Java stand-in save at the top of the data folder.
inline constexpr std::string_view device_id_file = "device-id";
inline constexpr std::string_view saved_game_file = "stand-in-snapshot";

/// Stands in for an Android phone. By itself it touches nothing outside the process and only keeps
/// a record, which is what playtests want; `WindowPhone` adds the real desktop.
class Phone : public engine::Device {
public:
    struct Record {
        int haptics = 0;
        bool screen_kept_awake = false;
        bool quit_requested = false;
        std::vector<std::string> toasts;
        std::vector<std::string> opened_urls;
        std::vector<std::string> shared;
    };

    Phone();
    ~Phone() override;

    bool is_android() const override { return true; }
    engine::JavaBridge& java() override;
    engine::Reachability reachability() const override { return network; }
    std::string unique_id() override;
    void play_haptic(engine::Haptic) override { ++record_.haptics; }
    void keep_screen_awake(bool awake) override { record_.screen_kept_awake = awake; }
    void show_keyboard(bool) override {}
    void open_url(const std::string& url) final;
    /// The desktop's share sheet is the clipboard, which takes the file's path.
    void share_file(const engine::Path& file, const ShareDef& share) final;
    void quit() final { record_.quit_requested = true; }
    void begin_frame() override;

    void show_toast(const std::string& text, bool is_long);
    void share_text(const std::string& text);

    JavaStandIn& java_stand_in() { return *java_; }
    const Record& record() const { return record_; }

    engine::Reachability network = engine::Reachability::LocalNetwork;

protected:
    virtual bool open_in_browser(const std::string&) { return true; }
    virtual bool put_on_clipboard(const std::string&) { return true; }

private:
    Record record_;
    std::unique_ptr<JavaStandIn> java_;
};

}  // namespace desktop
