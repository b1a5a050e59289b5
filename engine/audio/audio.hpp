#pragma once

#include <list>

#include "engine/audio/sound.hpp"
#include "engine/core/event.hpp"
#include "engine/core/service.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Mixer;

struct AudioSourceDef {
    Sound sound;
    /// These four also act on what is already playing.
    float volume = 1;
    float pitch = 1;
    bool loops = false;
    bool muted = false;
    bool plays_on_enable = false;
};

/// Plays sounds, picking a take at random. It falls silent when it is switched off.
class AudioSource : public Component, public AudioSourceDef {
public:
    using Def = AudioSourceDef;

    explicit AudioSource(const Def& def = {}) : Def(def) {}

    /// `sound`, from its beginning.
    void play();
    /// On top of whatever is playing.
    void play_once(const Sound& other, float gain = 1, float pitch_factor = 1);
    void play_once() { play_once(sound); }
    void stop();
    /// Holds `sound` where it has reached, unheard, until `resume`.
    void pause();
    /// Carries `sound` on from where `pause` held it, or plays it from its beginning.
    void resume();
    /// Not while paused.
    bool is_playing() const;

private:
    void on_enable() override;
    void on_disable() override { stop(); }
};

/// Keeps track of what is playing on the app's own clock, so that a run goes the same way with or
/// without a loudspeaker.
class Audio : public Service<Audio> {
public:
    /// Silences everything. Loops hold their place; other sounds run out unheard.
    bool paused = false;

    /// A sound that plays to its end, whatever becomes of the object that asked for it.
    void play(const Sound& sound, float volume = 1, float pitch = 1);
    int sounds_played() const { return sounds_played_; }
    /// Each sound as it starts, for whoever listens for a particular one.
    Event<const Sound&> started;

    /// Null disconnects the mixer.
    void connect(Mixer* mixer);
    void advance(float real_seconds);

private:
    friend class AudioSource;

    struct Voice {
        std::uint64_t id;
        Sound sound;
        int take;
        Ref<AudioSource> source;
        bool is_main;  // started by its source's `play`
        float gain;
        float pitch;
        float played = 0;
        bool is_held = false;  // by its source's `pause`

        bool loops() const { return is_main && source && source->loops; }
    };

    void start(const Sound& sound, AudioSource* source, bool is_main, float gain, float pitch);

    std::list<Voice> voices_;
    Mixer* mixer_ = nullptr;
    int sounds_played_ = 0;
};

inline Audio& audio() {
    return Audio::current();
}

}  // namespace engine
