#pragma once

#include "device/java/ad_player.hpp"

// What the publisher's SDK supplies.
namespace desktop {

JavaMethods publisher_activity_methods(JavaSide& side);
engine::JavaRef make_ad_bridge_class(JavaSide& side, AdPlayer& ads);

}  // namespace desktop
