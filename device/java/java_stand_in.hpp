#pragma once

#include <map>
#include <set>

#include "engine/platform/java.hpp"
#include "engine/storage/files.hpp"

namespace desktop {

class Phone;

/// Answers the app's Java calls as a phone with the publisher's SDK would, without leaving the
/// machine. Replies come in a later frame, on real time.
class JavaStandIn : public engine::JavaBridge {
public:
    /// What it answers, and the ways in which it can be made to misbehave.
    struct Switches {
        /// Off: the flags read false, and an advertisement that is asked for fails and closes.
        bool ads_ready = true;
        /// Calls are taken, but nothing shows and no reply comes.
        bool silent = false;
        /// Real seconds until a reply comes or an advertisement shows.
        float reply_delay = 0.1f;
        /// Every method throws, or only those named.
        bool throwing = false;
        std::set<std::string> throwing_methods;
        /// Methods that give these results and do nothing else.
        std::map<std::string, engine::JavaValue> results;

        std::string remote_config = "{}";
        /// The asset packs that can be delivered, with their folders.
        std::map<std::string, engine::Path> packs;
    };

    struct Call {
        std::string method;
        std::vector<std::string> arguments;

        bool operator==(const Call&) const = default;
    };

    struct TrackedEvent {
        std::string name;
        /// Texts as they are, numbers as JSON writes them.
        std::map<std::string, std::string> data;
        int level = 0;
    };

    /// How long the card of an interstitial or a video stays, in real seconds.
    static constexpr float ad_seconds = 1.5f;

    explicit JavaStandIn(Phone& phone);
    ~JavaStandIn() override;

    engine::JavaRef current_activity() override;
    engine::JavaRef find_class(const std::string& name) override;
    engine::JavaRef construct(const std::string& class_name, const engine::JavaArguments& arguments) override;

    void begin_frame();

    /// Sends the app a message such as "OnAdResult" in the next frame, whatever the switches say.
    void send(const std::string& method, const std::string& text);
    bool is_showing_ad() const;
    /// What the card's "SkipAd" button does: the video closes without its reward.
    void skip_video();

    /// Every call so far, also those that threw.
    const std::vector<Call>& calls() const;
    /// Such as `count("showInterstitialAd")`.
    int count(std::string_view method) const;
    /// The analytics events so far: all, or those of one name.
    std::vector<TrackedEvent> tracked_events(std::string_view name = {}) const;

    Switches switches;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace desktop
