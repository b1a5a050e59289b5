/*
 * Tracks playing sounds as voices in a list ordered by start. Source methods add, hold or remove
 * the voices that name them, while advance ages the voices, hands the audible ones to the mixer
 * and then drops the finished. Ageing uses the time passed in and not the mixer, so sounds also
 * end when none is connected.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

namespace engine {
namespace {

constexpr std::size_t max_voices = 40;
// Above zero, so that a sound which is not held keeps moving towards its end.
constexpr float lowest_pitch = 0.05f;
constexpr float highest_pitch = 8;

}  // namespace

void AudioSource::play() {
    // Leaves at most one main voice per source; sounds from play_once go on.
    audio().voices_.remove_if(
        [this](const Audio::Voice& voice) { return voice.is_main && voice.source == this; });
    if (is_live()) audio().start(sound, this, true, 1, 1);
}

void AudioSource::play_once(const Sound& other, float gain, float pitch_factor) {
    if (is_live()) audio().start(other, this, false, gain, pitch_factor);
}

void AudioSource::stop() {
    audio().voices_.remove_if([this](const Audio::Voice& voice) { return voice.source == this; });
}

void AudioSource::pause() {
    for (Audio::Voice& voice : audio().voices_)
        if (voice.is_main && voice.source == this) voice.is_held = true;
}

void AudioSource::resume() {
    const auto held = std::ranges::find_if(audio().voices_, [this](const Audio::Voice& voice) {
        return voice.is_main && voice.is_held && voice.source == this;
    });
    // Only the hold flag changes on a real resume, so the position is kept and the sound is not
    // counted or announced again.
    if (held == audio().voices_.end() || !is_live()) return play();
    held->is_held = false;
}

bool AudioSource::is_playing() const {
    return std::ranges::any_of(audio().voices_, [this](const Audio::Voice& voice) {
        return voice.source.get() == this && !voice.is_held;
    });
}

void AudioSource::on_enable() {
    if (plays_on_enable) play();
}

void Audio::play(const Sound& sound, float volume, float pitch) {
    start(sound, nullptr, false, volume, pitch);
}

void Audio::start(const Sound& sound, AudioSource* source, bool is_main, float gain, float pitch) {
    if (!sound) return;
    if (voices_.size() >= max_voices) {
        // When the list is full, the oldest sound that does not loop makes room, and a loop is
        // given up only if there is nothing else.
        const auto oldest = std::ranges::find_if_not(voices_, &Voice::loops);
        voices_.erase(oldest == voices_.end() ? voices_.begin() : oldest);
    }
    const auto id = static_cast<std::uint64_t>(++sounds_played_);
    voices_.push_back({id, sound, decoration_rng().below(sound->take_count()), source, is_main, gain, pitch});
    started.raise(sound);
}

void Audio::connect(Mixer* mixer) {
    // The old mixer gets an empty list first, so it is not left with voices that nobody updates.
    // The pointer is not owned: disconnect before destroying the mixer.
    if (mixer_) mixer_->update({}, false);
    mixer_ = mixer;
}

void Audio::advance(float real_seconds) {
    std::vector<Mixer::Voice> heard;
    for (Voice& voice : voices_) {
        const AudioSource* source = voice.source.get();
        // A voice without a source keeps its own gain, so a one-shot outlives the object that
        // played it.
        const float gain = voice.gain * (!source ? 1 : source->muted ? 0 : clamp01(source->volume));
        const float pitch =
            std::clamp(voice.pitch * (source ? source->pitch : 1), lowest_pitch, highest_pitch);
        // A one-shot is withheld while paused, yet still ages below. The position is raised only
        // after the voice is listed, so a new voice is first seen at 0.
        if (!paused || voice.loops() || voice.is_held)
            heard.push_back({voice.id, voice.sound, voice.take, gain, pitch, voice.loops(), voice.played == 0,
                             voice.is_held});
        if (voice.is_held) continue;
        // Pitch shortens the life of a sound: at pitch 2, one second is over in half a second.
        voice.played += real_seconds * pitch;
        if (voice.loops() && voice.played > voice.sound->seconds()) voice.played -= voice.sound->seconds();
    }
    // Comes before the removal, so even a sound shorter than one frame reaches the mixer once.
    if (mixer_) guarded("sound", [&] { mixer_->update(heard, paused); });
    // A held sound whose source is gone is never resumed.
    voices_.remove_if([](const Voice& voice) {
        return voice.is_held ? !voice.source : !voice.loops() && voice.played >= voice.sound->seconds();
    });
}

}  // namespace engine
