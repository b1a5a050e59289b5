#pragma once

#include "device/java/java_side.hpp"

// What Android itself and the share plugin supply.
namespace desktop {

JavaMethods android_activity_methods(JavaSide& side);
engine::JavaRef make_string(JavaSide& side, const std::string& text);
engine::JavaRef make_toast_class(JavaSide& side);
engine::JavaRef make_share_class(JavaSide& side);

}  // namespace desktop
