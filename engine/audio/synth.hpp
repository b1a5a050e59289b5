#pragma once

#include <functional>
#include <span>

#include "engine/audio/sound.hpp"
#include "engine/core/random.hpp"

// Times are seconds. A `decay` is how long a sound takes to fall by 60 dB.
namespace engine {

/// A pitched voice that may glide: pops, drops, thumps, whistles, pads.
struct Tone {
    float at = 0;
    float hz = 440;
    float to_hz = hz;
    /// About how long the glide takes.
    float glide = 0.05f;
    float gain = 1;
    float attack = 0.002f;
    float hold = 0;
    float decay = 0.3f;
    /// The strengths of the second, third, ... harmonics.
    std::vector<float> overtones;
    /// As a fraction of the pitch.
    float vibrato = 0;
    float vibrato_hz = 5.5f;
};

/// A struck object: damped modes at multiples of a pitch, the higher ones fainter and shorter.
struct Strike {
    float at = 0;
    float hz = 440;
    std::vector<float> modes{1};
    float gain = 1;
    float decay = 0.3f;
    /// The strength of each mode against the one before.
    float brightness = 0.6f;
};

namespace modes {
inline const std::vector<float> wood{1, 1.59f, 2.57f, 4.1f};
inline const std::vector<float> marimba{1, 3.99f, 9.2f};
inline const std::vector<float> bell{1, 2.76f, 5.4f, 8.93f};
inline const std::vector<float> glass{1, 2.32f, 4.25f, 6.63f, 9.38f};
inline const std::vector<float> ceramic{1, 1.47f, 2.09f, 2.56f, 3.37f, 4.41f, 5.63f};
inline const std::vector<float> tin{1, 1.28f, 1.73f, 2.41f, 2.93f, 3.78f, 4.6f, 5.9f};
inline const std::vector<float> plastic{1, 1.83f, 2.7f, 3.9f};
}  // namespace modes

enum class Filter { LowPass, BandPass, HighPass };

/// Filtered noise whose centre may sweep: cracks, whooshes, hiss, rumble.
struct Hiss {
    float at = 0;
    float hz = 2000;
    float to_hz = hz;
    float resonance = 0.8f;
    Filter filter = Filter::BandPass;
    float gain = 1;
    float attack = 0.001f;
    float hold = 0;
    float decay = 0.1f;
};

/// A cloud of tiny events at random: crunch, fizz, rain, water.
struct Grains {
    float at = 0;
    float seconds = 0.3f;
    int count = 30;
    float low_hz = 1000;
    float high_hz = 5000;
    float decay = 0.015f;
    float gain = 1;
    /// Above 1 the grains crowd towards the start and fade; 1 spreads them evenly.
    float thinning = 2;
    /// 0 makes bursts of noise. Otherwise they are tones that glide by this factor: 1.5 for bubbles.
    float chirp = 0;
};

/// A plucked string.
struct Pluck {
    float at = 0;
    float hz = 220;
    float gain = 1;
    float decay = 1.5f;
    float brightness = 0.5f;
};

/// One take in the making. In a looping sound, whatever runs past the end comes round to the start.
class Wave {
public:
    Wave(float seconds, bool loops, int take_number, int take_count);

    /// Differs from take to take.
    Random random;
    const int take;

    float seconds() const { return static_cast<float>(samples_.size()) / sample_rate; }
    /// `value`, give or take a fraction of it.
    float vary(float value, float fraction) { return value * (1 + random.between(-fraction, fraction)); }

    void tone(const Tone& def);
    void strike(const Strike& def);
    void hiss(const Hiss& def);
    void grains(const Grains& def);
    void pluck(const Pluck& def);
    /// Noise of even strength from end to end, which has no seam in a loop.
    void steady_hiss(Hiss def);
    /// Adds any function of time. In a loop, give it a whole number of cycles.
    void add(const std::function<float(float time)>& signal);

    /// These work on all that is there so far.
    void shape(const std::function<float(float time)>& gain_at);
    void filter(Filter kind, float hz, float resonance = 0.7f);
    void room(float amount, float decay = 0.5f);

    std::vector<float> finish(float level) &&;

private:
    template <class Signal>
    void mix(float at, float seconds, Signal&& next_sample);
    template <class Process>
    void process(Process&& effect);

    std::vector<float> samples_;
    bool loops_;
};

struct SoundDef {
    float seconds = 0.3f;
    int takes = 1;
    bool loops = false;
    /// Every sound is brought to one loudness, times this: about 0.4 for music and steady loops.
    float level = 1;
};

/// Runs `recipe` once for each take, on another thread: it must capture by value and touch
/// nothing but its wave.
Sound synthesise(const SoundDef& def, std::function<void(Wave&)> recipe);

/// One sound for all who ask by the same key, for as long as any of them keeps it.
Sound shared_sound(const std::string& key, const SoundDef& def, std::function<void(Wave&)> recipe);

/// The pitch so many semitones above middle C.
float note(float semitones);
/// The pitch so many steps up the major pentatonic scale from middle C; five steps are an octave.
float pentatonic(int step);

}  // namespace engine
