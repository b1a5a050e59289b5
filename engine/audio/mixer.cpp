/*
 * Turns a list of voices into sound with an OpenAL loopback device, which renders into memory
 * instead of playing. Each `update` matches the OpenAL sources to the voices it is given, and
 * `render` pulls the mixed result and limits its peaks. The two may run on different threads:
 * besides OpenAL itself they share the atomic `is_silent`, while the maps belong to `update` and
 * `limiter_gain` to `render`.
 */
#include "engine/audio/mixer.hpp"

#define AL_ALEXT_PROTOTYPES
#include <al.h>
#include <alext.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <stdexcept>

namespace engine {
namespace {

constexpr float ceiling = 0.87f;
// Per frame, 1/5760 of the way back to full gain, so 0.12 s leaves about 37% of the gap.
constexpr float limiter_recovery = 1.0f / (0.12f * sample_rate);
constexpr float centre_pan_makeup = 1.5f;
/// A voice that ends early is faded for this many frames first, so that it does not click.
constexpr int fade_out_frames = 3;

// Owns one OpenAL object. Both calls act on the current context, so a `Loopback` must outlive it.
template <void (*generate)(ALsizei, ALuint*), void (*release)(ALsizei, const ALuint*)>
struct Name {
    Name() { generate(1, &value); }
    Name(const Name&) = delete;
    ~Name() { release(1, &value); }

    ALuint value = 0;
};

struct Buffer {
    // Weak, so that a cached buffer does not keep its clip alive; once the clip expires, `update`
    // drops the buffer.
    std::weak_ptr<const SoundClip> clip;
    Name<alGenBuffers, alDeleteBuffers> name;
};

struct Playing {
    Sound sound;  // keeps the buffer from being swept
    Name<alGenSources, alDeleteSources> source;
    int frames_unlisted = 0;
    bool is_paused = false;
};

struct Loopback {
    Loopback() {
        const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sample_rate,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
        if (device) context.reset(alcCreateContext(device.get(), format));
        if (!context || !alcMakeContextCurrent(context.get()))
            throw std::runtime_error("cannot start OpenAL");
        alListenerf(AL_GAIN, centre_pan_makeup);
    }
    // Members are destroyed after this body, in reverse order: the context must no longer be
    // current when it goes, and it goes before its device.
    ~Loopback() { alcMakeContextCurrent(nullptr); }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{alcLoopbackOpenDeviceSOFT(nullptr),
                                                                 &alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, &alcDestroyContext};
};

}  // namespace

struct Mixer::State {
    ALuint buffer_for(const Voice& voice) {
        const auto [entry, is_new] = buffers.try_emplace({voice.sound.get(), voice.take});
        if (is_new) {
            entry->second.clip = voice.sound;
            const std::vector<float>& samples = voice.sound->samples(voice.take);
            alBufferData(entry->second.name.value, AL_FORMAT_MONO_FLOAT32, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(float)), sample_rate);
        }
        return entry->second.name.value;
    }

    void sound(const Voice& voice, bool paused) {
        const bool is_new = !playing.contains(voice.id);
        const bool is_ready = waits_for_sounds || voice.sound->is_ready();
        // A short one-shot that missed its start is dropped: a 0.3 s clip that was not ready in
        // time stays silent, while one of 2 s starts late, from its beginning.
        if (is_new && (!is_ready || !(voice.is_at_start || voice.loops || voice.sound->seconds() > 1)))
            return;

        Playing& entry = playing[voice.id];
        const ALuint source = entry.source.value;
        entry.frames_unlisted = 0;
        alSourcef(source, AL_GAIN, voice.gain);
        alSourcef(source, AL_PITCH, voice.pitch);
        alSourcei(source, AL_LOOPING, voice.loops);
        if (is_new) {
            entry.sound = voice.sound;
            alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer_for(voice)));
        }
        const bool holds = paused || voice.is_held;
        // Playing a source that already plays would restart it, so OpenAL is called only when the
        // state changes.
        if (is_new || entry.is_paused != holds) holds ? alSourcePause(source) : alSourcePlay(source);
        entry.is_paused = holds;
    }

    bool waits_for_sounds;
    // Declared before the maps, so that sources go first, then buffers, then the context they
    // need.
    Loopback loopback;
    std::map<std::pair<const SoundClip*, int>, Buffer> buffers;
    std::map<std::uint64_t, Playing> playing;
    std::atomic<bool> is_silent = true;
    float limiter_gain = 1;
};

Mixer::Mixer(bool waits_for_sounds) : state_(new State{waits_for_sounds}) {}

Mixer::~Mixer() = default;

void Mixer::update(const std::vector<Voice>& voices, bool paused) {
    State& state = *state_;
    std::erase_if(state.buffers, [](const auto& entry) { return entry.second.clip.expired(); });
    for (auto& [id, entry] : state.playing) ++entry.frames_unlisted;
    for (const Voice& voice : voices) state.sound(voice, paused);
    for (const auto& [id, entry] : state.playing) {
        // Silenced at the first update without its voice, a source lives through two more and is
        // erased at the fourth.
        if (entry.frames_unlisted == 1) alSourcef(entry.source.value, AL_GAIN, 0);
    }
    std::erase_if(state.playing,
                  [](const auto& entry) { return entry.second.frames_unlisted > fade_out_frames; });
    state.is_silent = state.playing.empty();
}

void Mixer::render(std::span<float> samples) {
    if (state_->is_silent) return std::fill(samples.begin(), samples.end(), 0.0f);
    alcRenderSamplesSOFT(state_->loopback.device.get(), samples.data(),
                         static_cast<ALCsizei>(samples.size() / channels));
    float& gain = state_->limiter_gain;
    for (std::size_t i = 0; i + 1 < samples.size(); i += channels) {
        // The ceiling is the least peak, so the gain never exceeds 1. A peak of 1.74 cuts it to
        // 0.5 at once, for both channels alike, and quieter frames then let it creep back.
        const float peak = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), ceiling});
        gain = std::min(gain + (1 - gain) * limiter_recovery, ceiling / peak);
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
}

}  // namespace engine
