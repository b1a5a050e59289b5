#include "device/java/ad_card.hpp"

#include "engine/scene/world.hpp"

namespace desktop {

engine::Object& show_interstitial_card() {
    engine::Object& card = engine::create_object("StandInAd");
    card.keep_across_scenes();
    return card;
}

engine::Object& show_video_card(engine::Action) {
    return show_interstitial_card();
}

}  // namespace desktop
