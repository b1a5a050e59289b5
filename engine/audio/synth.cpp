/*
 * Builds sounds from arithmetic. `synthesise` starts a thread that runs the recipe on a fresh
 * `Wave` for each take, and returns a clip that holds the future result. Layers are summed into
 * the wave's samples and effects rework what is there, so their order matters; `finish` then sets
 * the loudness. `Envelope`, `Resonator` and `Echo` carry state from one call to the next, so they
 * must be given their samples once each and in order.
 */
#include "engine/audio/synth.hpp"

#include <array>
#include <complex>
#include <map>
#include <numeric>

namespace engine {
namespace {

constexpr float sample_seconds = 1.0f / sample_rate;
// This is 20160 Hz, under half the sample rate. Partials above it are left out, as they could
// alias, and `tune` stops there because its tangent runs to infinity at 24000 Hz.
constexpr float highest_hz = 0.42f * sample_rate;
constexpr float sixty_decibels = 6.9f;  // as a natural logarithm

std::size_t to_samples(float seconds) {
    return static_cast<std::size_t>(std::max(seconds, 0.0f) * sample_rate);
}

/// What to multiply by at each sample to fall 60 dB in `decay`.
float fall_per_sample(float decay) {
    // At 0.3 s the factor is about 0.99952, and 14400 of them make 0.001. The minimum avoids
    // dividing by a decay of zero.
    return std::exp(-sixty_decibels * sample_seconds / std::max(decay, 1e-4f));
}

class Envelope {
public:
    Envelope(float attack, float hold, float decay)
        : attack_(attack), until_decay_(attack + hold), fall_(fall_per_sample(decay)) {}

    float next(float time) { return time < until_decay_ ? smooth_step(0, attack_, time) : level_ *= fall_; }

private:
    float attack_, until_decay_, fall_;
    float level_ = 1;
};

/// A state-variable filter, which stays stable while its centre sweeps.
class Resonator {
public:
    Resonator(Filter kind, float resonance) : kind_(kind), damping_(1 / resonance) {}

    void tune(float hz) { pace_ = std::tan(pi * std::min(hz, highest_hz) * sample_seconds); }
    float next(float input) {
        // This sample's three outputs depend on one another, so `high` is solved for first. Until
        // `tune` is called `pace_` is 0, and the low and band outputs stay silent.
        const float high = (input - (damping_ + pace_) * band_ - low_) / (1 + pace_ * (damping_ + pace_));
        const float band = pace_ * high + band_, low = pace_ * band + low_;
        band_ = pace_ * high + band;
        low_ = pace_ * band + low;
        return kind_ == Filter::LowPass ? low : kind_ == Filter::HighPass ? high : band * damping_;
    }

private:
    Filter kind_;
    float damping_;
    float pace_ = 0, band_ = 0, low_ = 0;
};

/// Makes a narrow band of noise about as strong as a tone of the same gain.
float noise_makeup(const Hiss& def) {
    const float band = def.filter == Filter::HighPass  ? highest_hz - def.hz
                       : def.filter == Filter::LowPass ? def.hz
                                                       : def.hz / def.resonance;
    // A band 2500 Hz wide gets 0.6 * sqrt(24000 / 2500), about 1.86. The minimum of 30 Hz bounds
    // the gain and covers a high-pass set above `highest_hz`.
    return 0.6f * std::sqrt(sample_rate / 2.0f / std::max(band, 30.0f));
}

class Echo {
public:
    Echo(float seconds, float decay)
        : line_(to_samples(seconds)), feedback_(std::exp(-sixty_decibels * seconds / decay)) {}

    float next(float input) {
        // The slot holds what was written one line length ago. Softening it before it is fed back
        // makes high frequencies die sooner than low ones.
        float& slot = line_[place_++ % line_.size()];
        softened_ += (slot - softened_) * 0.55f;
        return std::exchange(slot, input + softened_ * feedback_);
    }

private:
    std::vector<float> line_;
    float feedback_;
    float softened_ = 0;
    std::size_t place_ = 0;
};

/// The strongest 50 ms, which is near enough to how loud a short sound seems.
float loudness_of(const std::vector<float>& samples) {
    const std::size_t window = to_samples(0.05f);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

}  // namespace

// The seed comes from the take and the length alone, so a take is seeded alike on each run: take 1
// of 3 at 0.3 s gives 7919 + 3 + 14400. At least one sample is kept, as `mix` takes a remainder by
// the size.
Wave::Wave(float seconds, bool loops, int take_number, int take_count)
    : random(static_cast<std::uint64_t>(take_number * 7919 + take_count) + to_samples(seconds)),
      take(take_number),
      samples_(std::max<std::size_t>(to_samples(seconds), 1)),
      loops_(loops) {}

// `next_sample` gets the time since the layer began, once per sample in order. In a 1 s loop, a
// layer at 0.9 s lasting 0.3 s fills the last tenth and then the first two; without looping it is
// cut off at the end.
template <class Signal>
void Wave::mix(float at, float seconds, Signal&& next_sample) {
    std::size_t place = to_samples(at);
    if (loops_) place %= samples_.size();
    for (std::size_t i = 0, count = to_samples(seconds); i < count && place < samples_.size(); ++i) {
        samples_[place] += next_sample(static_cast<float>(i) * sample_seconds);
        if (++place == samples_.size() && loops_) place = 0;
    }
}

// A loop's end goes through the effect first, so that its start already carries the tail.
template <class Process>
void Wave::process(Process&& effect) {
    constexpr float longest_tail = 4;
    const std::size_t warm_up = loops_ ? std::min(samples_.size(), to_samples(longest_tail)) : 0;
    for (std::size_t i = samples_.size() - warm_up; i < samples_.size(); ++i) effect(samples_[i]);
    for (float& sample : samples_) sample = effect(sample);
}

void Wave::tone(const Tone& def) {
    Envelope envelope(def.attack, def.hold, def.decay);
    // The gap to the final pitch falls 60 dB in twice the glide, so about 3% of it is left after
    // one glide.
    const float glide_fall = fall_per_sample(2 * def.glide);
    float phase = 0, gap = def.hz - def.to_hz;
    mix(def.at, def.attack + def.hold + def.decay, [&](float time) {
        gap = std::abs(gap) < 1e-3f ? 0 : gap * glide_fall;
        const float hz = (def.to_hz + gap) *
                         (def.vibrato == 0 ? 1 : 1 + def.vibrato * std::sin(tau * def.vibrato_hz * time));
        // Adding up the phase keeps the wave unbroken while the pitch moves. Wrapping at whole
        // cycles does not disturb the overtones, as they are whole multiples.
        phase = glm::fract(phase + hz * sample_seconds);
        float value = std::sin(tau * phase), harmonic = 1;
        for (const float strength : def.overtones) {
            if (++harmonic * hz < highest_hz) value += strength * std::sin(tau * phase * harmonic);
        }
        return value * envelope.next(time) * def.gain;
    });
}

void Wave::strike(const Strike& def) {
    constexpr float contact = 0.0004f;
    float gain = def.gain;
    for (const float ratio : def.modes) {
        const float hz = def.hz * ratio, decay = def.decay / std::pow(ratio, 0.7f);
        if (hz > highest_hz) continue;
        // Each multiplication turns the phasor by one sample's angle and shrinks it, so its
        // imaginary part is a decaying sine without a call to `sin`.
        const std::complex<double> turn =
            std::polar<double>(fall_per_sample(decay), tau * hz * sample_seconds);
        std::complex<double> phasor = gain;
        mix(def.at, decay, [&](float time) {
            return static_cast<float>((phasor *= turn).imag()) * std::min(time / contact, 1.0f);
        });
        gain *= def.brightness;
    }
}

void Wave::hiss(const Hiss& def) {
    constexpr int samples_per_tuning = 32;
    const float length = def.attack + def.hold + def.decay, gain = def.gain * noise_makeup(def);
    Envelope envelope(def.attack, def.hold, def.decay);
    Resonator resonator(def.filter, def.resonance);
    int count = 0;
    mix(def.at, length, [&](float time) {
        const float swept = clamp01(time / (length - def.decay / 2));  // the last of the decay is not heard
        // The sweep is even in pitch: halfway from 2000 to 500 Hz lies 1000 Hz. Retuning every 32
        // samples saves costly calls, and the first call tunes before any sample is filtered.
        if (count++ % samples_per_tuning == 0) resonator.tune(def.hz * std::pow(def.to_hz / def.hz, swept));
        return resonator.next(random.between(-1, 1)) * envelope.next(time) * gain;
    });
}

void Wave::steady_hiss(Hiss def) {
    // A separate layer, since `filter` would also change what this wave already holds. Its noise
    // is drawn from this wave's `random`, which is seeded by take.
    Wave layer(seconds(), loops_, 0, 0);
    layer.samples_.resize(samples_.size());
    for (float& sample : layer.samples_) sample = random.between(-1, 1);
    layer.filter(def.filter, def.hz, def.resonance);
    const float gain = def.gain * noise_makeup(def);
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] += layer.samples_[i] * gain;
}

void Wave::grains(const Grains& def) {
    for (int i = 0; i < def.count; ++i) {
        // With a thinning of 2, half of the grains land in the first quarter, since 0.5 squared is
        // 0.25.
        const float when = std::pow(random.fraction(), def.thinning);
        const float at = def.at + when * def.seconds;
        const float hz = def.low_hz * std::pow(def.high_hz / def.low_hz, random.fraction());
        const float gain = def.gain * random.between(0.25f, 1) * (def.thinning > 1 ? 1 - 0.75f * when : 1);
        const float decay = vary(def.decay, 0.4f);
        if (def.chirp > 0) {
            tone({.at = at,
                  .hz = hz,
                  .to_hz = hz * def.chirp,
                  .glide = decay,
                  .gain = gain,
                  .attack = 0.001f,
                  .decay = decay});
        } else {
            hiss({.at = at, .hz = hz, .resonance = 2.5f, .gain = gain, .attack = 0.0003f, .decay = decay});
        }
    }
}

void Wave::pluck(const Pluck& def) {
    constexpr int harmonic_count = 10;
    std::vector<float> harmonics(harmonic_count);
    std::iota(harmonics.begin(), harmonics.end(), 1.0f);
    strike({def.at, def.hz, harmonics, def.gain, def.decay, blend(0.35f, 0.85f, def.brightness)});
    hiss({.at = def.at, .hz = def.hz * 6, .gain = def.gain * 0.15f * def.brightness, .decay = 0.02f});
}

void Wave::add(const std::function<float(float)>& signal) {
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] += signal(static_cast<float>(i) * sample_seconds);
}

void Wave::shape(const std::function<float(float)>& gain_at) {
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] *= gain_at(static_cast<float>(i) * sample_seconds);
}

void Wave::filter(Filter kind, float hz, float resonance) {
    Resonator resonator(kind, resonance);
    resonator.tune(hz);
    process([&](float sample) { return resonator.next(sample); });
}

void Wave::room(float amount, float decay) {
    std::vector<Echo> echoes;
    for (const float delay : {0.0113f, 0.0191f, 0.0253f, 0.0307f, 0.0371f, 0.0437f})
        echoes.emplace_back(delay * (0.7f + decay * 0.6f), decay);
    process([&](float sample) {
        float wet = 0;
        // The echoes run side by side on the dry sample, and alternate in sign so that they do not
        // pile up.
        for (Echo& echo : echoes) wet = echo.next(sample) - wet;
        return sample + wet * amount * 0.4f;
    });
}

std::vector<float> Wave::finish(float level) && {
    constexpr float rumble_hz = 25, fade_in = 0.0003f, longest_fade_out = 0.03f;
    constexpr float standard_loudness = 0.16f, highest_peak = 0.7f;
    // Goes first, so that inaudible lows do not count towards the peak and loudness below.
    filter(Filter::HighPass, rumble_hz);
    if (!loops_) {
        const float end = seconds() - sample_seconds, fade_out = std::min(longest_fade_out, end / 4);
        shape([&](float time) {
            return smooth_step(0, fade_in, time) * smooth_step(end, end - fade_out, time);
        });
    }
    float peak = 0;
    for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
    if (peak > 0) {
        // The smaller of two gains wins: at level 1 a loudness of 0.1 asks for 1.6, but a peak of
        // 0.5 allows only 1.4.
        const float gain = std::min(standard_loudness * level / loudness_of(samples_),
                                    highest_peak * std::min(level, 1.0f) / peak);
        for (float& sample : samples_) sample *= gain;
    }
    return std::move(samples_);
}

Sound synthesise(const SoundDef& def, std::function<void(Wave&)> recipe) {
    const auto make_takes = [def, recipe = std::move(recipe)] {
        SoundClip::Takes takes;
        for (int take = 0; take < def.takes; ++take) {
            Wave wave(def.seconds, def.loops, take, def.takes);
            recipe(wave);
            takes.push_back(std::move(wave).finish(def.level));
        }
        return takes;
    };
    // The clip is returned while its takes are being made. Dropping the last reference early waits
    // for that thread, as futures from `std::async` do, and an exception in the recipe comes out
    // of `samples`.
    return std::make_shared<SoundClip>(def.seconds, def.takes, std::async(std::launch::async, make_takes));
}

Sound shared_sound(const std::string& key, const SoundDef& def, std::function<void(Wave&)> recipe) {
    static std::map<std::string, std::weak_ptr<const SoundClip>> cache;
    // While a sound lives, later callers get it and their `def` and `recipe` are ignored. Nothing
    // locks the map, so calls belong on one thread.
    Sound sound = cache[key].lock();
    if (!sound) cache[key] = sound = synthesise(def, std::move(recipe));
    return sound;
}

float note(float semitones) {
    return 261.626f * std::exp2(semitones / 12);
}

float pentatonic(int step) {
    constexpr std::array<int, 5> scale{0, 2, 4, 7, 9};
    // Rounding down handles steps below middle C: step -1 is octave -1 and degree 4, so 9 - 12 =
    // -3 semitones, or 220 Hz.
    const int octave = floor_to_int(static_cast<float>(step) / 5);
    return note(static_cast<float>(12 * octave + scale[static_cast<std::size_t>(step - 5 * octave)]));
}

}  // namespace engine
