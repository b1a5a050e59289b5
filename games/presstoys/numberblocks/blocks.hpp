#pragma once

#include "games/common/game.hpp"

namespace games::numberblocks {

/// Deals the numbers out to the blocks.
class NpManager : public Behaviour {
public:
    std::vector<Ref<Text>> cubettiText;
    std::vector<int> numeri;

    void RandomNumberAssign();
    void AssegnaNumeri();
    void OpenUrl(const std::string& url) { device().open_url(url); }
    void on_start() override { RandomNumberAssign(); }

    /// No element stays where it was.
    template <class T>
    static void ShuffleArray(std::vector<T>& array) {
        for (int i = static_cast<int>(array.size()) - 1; i > 0; --i)
            std::swap(array[i], array[rng().below(i)]);
    }
};

/// One sound at a time on each channel.
class SoundManager : public Behaviour {
public:
    static inline Ref<SoundManager> Instance;

    std::vector<Ref<AudioSource>> Soundsources;

    void Play(const Sound& clip, float pitch, float randomPitch, float volume, int channel,
              bool waitForComplete);
    void on_start() override { Instance = this; }
};

/// Carries a block's label along, upright, and makes its sounds.
class BlockScript : public Behaviour {
public:
    /// How far behind the block's plane the label is placed.
    static constexpr float label_depth = 0.2f;

    Ref<Body2D> rigid;
    Ref<Object> trans;
    /// Of the label above the block's centre.
    float Distance = 0;
    Sound BlockHit, BlockSlide;
    /// Seconds of sliding before that is heard.
    float SlidingValue = 0.18f;
    /// The slowest knock that is heard.
    float NoiseValue = 0.7f;

    void on_frame() override;
    void on_contact(const Contact& contact) override;
    void on_contact_stay(const Contact&) override;
    void on_contact_end(const Contact&) override { slideTime = 0; }

private:
    float slideTime = 0;
};

}  // namespace games::numberblocks
