#pragma once

#include <future>
#include <memory>
#include <vector>

namespace engine {

inline constexpr int sample_rate = 48000;

/// One or more takes of a mono sound. Its length is known at once; its samples may still be in
/// the making. See `synth.hpp`.
class SoundClip {
public:
    using Takes = std::vector<std::vector<float>>;

    SoundClip(float seconds, int take_count, std::shared_future<Takes> takes);
    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    float seconds() const { return seconds_; }
    int take_count() const { return take_count_; }
    bool is_ready() const { return takes_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    /// Waits for the samples if need be.
    const std::vector<float>& samples(int take) const {
        return takes_.get().at(static_cast<std::size_t>(take));
    }

    static int living_count();

private:
    float seconds_;
    int take_count_;
    std::shared_future<Takes> takes_;
};

using Sound = std::shared_ptr<const SoundClip>;

}  // namespace engine
