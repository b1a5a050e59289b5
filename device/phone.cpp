#include "device/phone.hpp"

#include <random>

#include "device/java/java_stand_in.hpp"
#include "device/toast.hpp"
#include "engine/core/log.hpp"

namespace desktop {

Phone::Phone() : java_(std::make_unique<JavaStandIn>(*this)) {}

Phone::~Phone() = default;

engine::JavaBridge& Phone::java() {
    return *java_;
}

std::string Phone::unique_id() {
    const engine::Path file = engine::folders().data / device_id_file;
    // An empty file counts as no id, so a new one is made and written over it.
    if (const auto stored = engine::read_file(file); stored && !stored->empty()) return *stored;

    std::random_device entropy;
    // Four 32-bit numbers at eight hex digits each make 32 characters, with leading zeros kept.
    const std::string id =
        fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    // An id that can't be stored would differ at the next call, so a fixed text is given instead.
    return engine::write_file(file, id) ? id : "unknown-device";
}

void Phone::open_url(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        return engine::log_warning("not opened, since it is no web address: {}", url);
    }
    // Recorded before the attempt, so the record also holds addresses that no browser opened.
    record_.opened_urls.push_back(url);
    if (!open_in_browser(url)) show_toast("No browser could be opened", false);
}

void Phone::share_file(const engine::Path& file, const ShareDef& share) {
    record_.shared.push_back(file.string());
    const bool copied = put_on_clipboard(file.string());
    show_toast(copied ? "The file's path is on the clipboard" : "The clipboard is not available", false);
    // The callback is optional and runs before this method returns.
    if (share.reported) share.reported(copied ? "success" : "failure", "clipboard");
}

void Phone::share_text(const std::string& text) {
    record_.shared.push_back(text);
    show_toast(put_on_clipboard(text) ? "Copied to the clipboard" : "The clipboard is not available", false);
}

void Phone::show_toast(const std::string& text, bool is_long) {
    record_.toasts.push_back(text);
    draw_toast(text, is_long);
}

void Phone::begin_frame() {
    java_->begin_frame();
}

}  // namespace desktop
