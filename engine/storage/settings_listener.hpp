#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Hears the key of every setting that is read, for as long as it lives. One at a time.
class SettingsListener {
public:
    using Callback = std::function<void(std::string_view key)>;

    explicit SettingsListener(Callback callback) { callback_ = std::move(callback); }
    ~SettingsListener() { callback_ = nullptr; }
    SettingsListener(const SettingsListener&) = delete;
    SettingsListener& operator=(const SettingsListener&) = delete;

    static void tell(std::string_view key) {
        if (callback_) callback_(key);
    }

private:
    static inline Callback callback_;
};

}  // namespace engine
