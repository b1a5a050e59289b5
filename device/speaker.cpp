/*
 * Opens the default sound device and lets SDL pull samples from the mixer, on SDL's own audio
 * thread. The engine is connected to that mixer only while a device is open.
 */
#include "device/speaker.hpp"

#include <SDL.h>

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"

namespace desktop {
namespace {

constexpr Uint16 buffer_frames = 512;  // under 11 ms

void fill_buffer(void* mixer, Uint8* bytes, int count) {
    // SDL counts bytes and the mixer floats: 4096 bytes are 1024 samples across all channels.
    static_cast<engine::Mixer*>(mixer)->render({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

}  // namespace

Speaker::Speaker() {
    const SDL_AudioSpec format{.freq = engine::sample_rate,
                               .format = AUDIO_F32SYS,
                               .channels = engine::Mixer::channels,
                               .samples = buffer_frames,
                               .callback = fill_buffer,
                               .userdata = &mixer_};
    // No changes to the format are allowed, so SDL converts for the hardware and the callback can
    // rely on floats.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        output_ = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
    // Still 0 if either step failed.
    if (output_ == 0) {
        engine::log_info("No sound device; playing without sound ({})", SDL_GetError());
        return;
    }
    // A device opens paused, so the engine is connected before the first buffer is asked for.
    engine::audio().connect(&mixer_);
    SDL_PauseAudioDevice(output_, false);
}

Speaker::~Speaker() {
    // The engine lets go of the mixer first; closing the device then ends the callbacks before the
    // mixer is destroyed.
    engine::audio().connect(nullptr);
    if (output_ != 0) SDL_CloseAudioDevice(output_);
}

}  // namespace desktop
