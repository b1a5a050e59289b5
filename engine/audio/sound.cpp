/*
 * Counts the clips alive in a plain int, so clips are to be made and destroyed on one thread.
 */
#include "engine/audio/sound.hpp"

namespace engine {
namespace {

int living_clips = 0;

}  // namespace

SoundClip::SoundClip(float seconds, int take_count, std::shared_future<Takes> takes)
    : seconds_(seconds), take_count_(take_count), takes_(std::move(takes)) {
    ++living_clips;
}

SoundClip::~SoundClip() {
    --living_clips;
}

int SoundClip::living_count() {
    return living_clips;
}

}  // namespace engine
