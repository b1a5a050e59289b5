#pragma once

#include <deque>

#include "device/java/java_side.hpp"
#include "engine/scene/object.hpp"

namespace desktop {

inline constexpr const char* rewarded_ad_type = "reward";

struct Ad {
    std::string type;
    std::string placement;

    bool is_rewarded() const { return type == rewarded_ad_type; }
};

void send_ad_event(const Ad& ad, const char* event);

/// Plays interstitials and videos as stand-in cards, one after another. Each ends in a close event.
class AdPlayer {
public:
    explicit AdPlayer(JavaSide& side) : side_(side) {}

    void request(const Ad& ad);
    void skip_video();
    bool is_showing() const { return showing_.has_value(); }

    void begin_frame();

private:
    void show_next();
    void close();

    JavaSide& side_;
    std::deque<Ad> waiting_;
    std::optional<Ad> showing_;
    double ends_at_ = 0;
    engine::Ref<engine::Object> card_;
};

}  // namespace desktop
