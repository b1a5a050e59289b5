#pragma once

#include "shell/shell.hpp"

namespace shell {

struct ShowToast {
    /// A short toast, made on the Android UI thread.
    static void showToastMessage(const std::string& text);
    static void showToast(const JavaRef& activity, const std::string& text);
};

/// A long toast, made on the calling thread.
void show_long_toast(const std::string& text);

struct SocialNetworks {
    static void ShareURL(const std::string& title, const std::string& url);
};

}  // namespace shell
