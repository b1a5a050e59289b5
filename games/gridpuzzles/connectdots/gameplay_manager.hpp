#pragma once

#include <map>

#include "games/gridpuzzles/connectdots/convergence.hpp"
#include "games/gridpuzzles/connectdots/level.hpp"

namespace games::connectdots {

/// Chooses the level of a level object, and looks levels up by name.
class GameManagerConnect : public Behaviour {
public:
    static inline Ref<GameManagerConnect> Instance;

    int CurrentStage = 1, CurrentStage1 = 1, CurrentLevel = 1;
    const List_Levels* _allLevels = nullptr;
    std::map<std::string, Data_Levels, std::less<>> Levels;

    void Init();
    /// The level of the current numbers; the first level should that name be missing.
    const Data_Levels& GetLevel() const;
    void again();

protected:
    void on_create() override;
};

/// Builds a level's board and nodes, follows the finger and checks for the win.
class ConnctDots_GameplayManger : public GatedGame {
public:
    static inline Ref<ConnctDots_GameplayManger> Instance;

    Ref<SpriteRenderer> _clickHighlight;
    Ref<Object> parentobj, p;
    Template _boardPrefab, _bgCellPrefab, _nodePrefab;
    Data_Levels CurrentLevelData;
    std::vector<Ref<convergence>> _nodes;
    std::map<std::pair<int, int>, Ref<convergence>> _nodeGrid;
    std::vector<Colour> NodeColors;
    /// A mark for each colour, drawn on its dots.
    std::vector<Sprite> NodeMarks;
    Ref<convergence> startNode;
    /// Raised when a link is made, and when a level is solved.
    Event<> linked, solved;

    void SpawnBoard();
    void SpawnNodes();
    int GetColorId(int i, int j) const;
    Colour GetHighLightColor(int colorID) const;
    Colour node_colour(int colorID) const;
    convergence* node_at(IVec2 cell) const;
    void CheckWin();
    void callloading();
    void callads() { myintfunc(); }
    void againinstantiate();

    void on_start() override;
    void on_frame() override;

private:
    bool won_ = false;
};

/// Lives as long as the game is open: makes each level object, and the next one after a win.
class instantiateobj : public Behaviour {
public:
    static inline Ref<instantiateobj> instance;

    Template obj;
    Ref<Object> obj1, parent, loading, winparticles;
    Ref<AudioSource> pointsound;
    Ref<Text> score;
    bool win = false;
    int numofscore = 0;

    void again() { call_after(0.1f, &instantiateobj::again1); }
    void again1();

    void on_start() override;
    void on_frame() override;
};

}  // namespace games::connectdots
