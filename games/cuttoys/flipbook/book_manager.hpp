#pragma once

#include "games/cuttoys/flipbook/book_script.hpp"

namespace games::flipbook {

/// Fills the book, counts its spreads, rustles at every turn and moves the page-edge markers.
class BookManager : public Behaviour {
public:
    static constexpr int page_count = 102;

    std::vector<Ref<AudioSource>> audioSources;
    Ref<BookScript> book;
    Ref<Text> mytext;
    std::vector<Sound> audioClips;
    Ref<Object> downPosition, upPosition, leftPosition, rightPosition;
    Sprite bookCover, firstpage, secondpage, thirdpage, fourthpage, endCover;

    void CreateBook();
    void FlipPage();
    void Play(const Sound& clip, float pitch, float randomPitch, float volume, int channel,
              bool waitForComplete);

private:
    void on_create() override;
};

}  // namespace games::flipbook
