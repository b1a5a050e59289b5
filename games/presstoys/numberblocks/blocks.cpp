/*
 * Deals shuffled numbers to the block labels and turns the blocks' contacts into sound.
 * BlockScript gathers sliding time in its contact callbacks, spends it in on_frame, and plays
 * through SoundManager::Instance, which has to be set before the first contact.
 */
#include "games/presstoys/numberblocks/blocks.hpp"

namespace games::numberblocks {
namespace {

// These index Soundsources, which therefore needs at least two entries. With a channel each, a
// slide does not cut off a knock.
constexpr int knock_channel = 0, slide_channel = 1;
constexpr float knock_pitch_spread = 0.28f, loudest_knock = 5;
constexpr float slide_pitch_spread = 0.2f, slide_volume = 0.3f;
/// A block slides while it turns slower, and moves faster, than this.
constexpr float sliding_spin = 1, sliding_speed = 1;

}  // namespace

void NpManager::RandomNumberAssign() {
    ShuffleArray(numeri);
    AssegnaNumeri();
}

void NpManager::AssegnaNumeri() {
    // There must be at least as many numbers as labels, or `at` throws; spare numbers are ignored.
    for (std::size_t i = 0; i < cubettiText.size(); ++i) cubettiText[i]->set_number(numeri.at(i));
}

void SoundManager::Play(const Sound& clip, float pitch, float randomPitch, float volume, int channel,
                        bool waitForComplete) {
    AudioSource& source = *Soundsources.at(channel);
    if (waitForComplete && source.is_playing()) return;
    source.pitch = pitch + decoration_rng().between(-randomPitch, randomPitch);
    source.volume = volume;
    source.sound = clip;
    source.play();
}

void BlockScript::on_frame() {
    if (trans) trans->set_position(object().drawn_position() + Vec3{0, Distance, label_depth});
    // Starting again from zero makes a long slide sound again after each further SlidingValue
    // seconds.
    if (slideTime <= SlidingValue) return;
    SoundManager::Instance->Play(BlockSlide, 1, slide_pitch_spread, slide_volume, slide_channel, false);
    slideTime = 0;
}

void BlockScript::on_contact(const Contact& contact) {
    const float speed = glm::length(contact.relative_velocity);
    // With the default NoiseValue, a knock just above 0.7 plays at volume 0.14, and one at speed 5
    // plays at 1.
    if (speed > NoiseValue)
        SoundManager::Instance->Play(BlockHit, 1, knock_pitch_spread, speed / loudest_knock, knock_channel,
                                     false);
    slideTime = 0;
}

void BlockScript::on_contact_stay(const Contact&) {
    if (std::abs(rigid->angular_velocity) < sliding_spin && glm::length(rigid->velocity) > sliding_speed)
        slideTime += game_time().delta();
}

}  // namespace games::numberblocks
