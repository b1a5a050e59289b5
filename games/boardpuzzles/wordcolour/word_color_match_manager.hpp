#pragma once

#include "games/common/game.hpp"

namespace games::wordcolour {

/// A minute of finding the one colour name that is written in another ink.
class wordColorMatchManager : public GatedGame {
public:
    static constexpr float timeGiven = 60;
    static inline Ref<wordColorMatchManager> instance;

    Ref<Object> startSelectionPanel, timerPanel, selectdifficultypanel, resultPanel, fetchresultPanel,
        easyPanel, hardPanel;
    /// Nine different inks, and their names.
    std::vector<Colour> allcolors;
    std::vector<std::string> allColorsNames;
    /// Each label's parent is its button, with an image and an animator.
    std::vector<Ref<Text>> easyBtns, hardbtns;
    Ref<Image> timerImage;
    Ref<Text> timerText, resultshow, resultshow1, resultshow2, correcttext, wrongtext;
    Ref<AudioSource> rightsource, wrongsource;
    /// The odd button of the question on show.
    int finalrandom = 0;
    Event<> asked;

    void easyModeBtn() { start_round(easy); }
    void hardModeBtn() { start_round(hard); }
    void clickEventOfBtn(int value);
    void backbtn();
    void playagain() { backbtn(); }
    void nextquestion();
    void enableTaptoContinue();

    void on_start() override;
    void on_frame() override;

private:
    /// Values of the stored "mode".
    static constexpr int easy = 0, hard = 1;

    void start_round(int mode);
    void ask(const std::vector<Ref<Text>>& labels);
    void show_panels(std::optional<int> mode);
    void show_clock();
    void show_counts();

    float currentTime = timeGiven;
    bool clickenable = false;
    bool timerstart = false;
    int rightquestionsCounter = 0, wrongquestionsCounter = 0;
};

}  // namespace games::wordcolour
