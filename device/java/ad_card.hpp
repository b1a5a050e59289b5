#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/object.hpp"

namespace desktop {

/// These cover the screen with a plainly labelled object "StandInAd", until it is destroyed.
engine::Object& show_interstitial_card();
/// With a button "SkipAd".
engine::Object& show_video_card(engine::Action skip);

}  // namespace desktop
