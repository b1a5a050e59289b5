/*
 * Runs the game from level to level. instantiateobj makes a level object; GameManagerConnect picks
 * the level from the stored "win" number, and ConnctDots_GameplayManger copies that level, builds
 * the board and turns drags into links. Each link attempt from a drag ends in CheckWin. A win
 * stores the level number, and after a delay againinstantiate destroys p and sets a flag that
 * makes instantiateobj build the next object. The classes reach each other through static
 * instances, which must be set before use.
 */
#include "games/gridpuzzles/connectdots/gameplay_manager.hpp"

namespace games::connectdots {
namespace {

constexpr float loading_delay = 0.5f, gate_delay = 0.5f, replace_delay = 2.5f;
constexpr float highlight_alpha = 0.4f;

}  // namespace

void GameManagerConnect::on_create() {
    // A manager that is still active in the scene keeps its place and the newcomer destroys
    // itself; one that has left the scene is replaced.
    if (Instance && Instance->object().is_active_in_scene()) {
        destroy(object());
        return;
    }
    Instance = this;
    Init();
}

void GameManagerConnect::Init() {
    // A stored number outside the levels starts again from the first.
    const int won = settings().get_int("win");
    // Won 4 gives level 5. Winning the last level gives 1 again, because the comparison with
    // level_count is strict.
    const int level = won >= 1 && won < level_count ? won + 1 : 1;
    // The three numbers are equal only until the board is built: SpawnBoard and SpawnNodes
    // overwrite the two stage numbers with a grid size, while CurrentLevel keeps the level.
    CurrentStage = CurrentStage1 = CurrentLevel = level;
    again();
}

void GameManagerConnect::again() {
    Levels.clear();
    // When two levels share a name, the later one wins.
    for (const Data_Levels& level : _allLevels->Levels) Levels.insert_or_assign(level.LevelName, level);
}

// The result refers into Levels or _allLevels, and again() clears the former, so on_start keeps a
// copy. The fallback needs at least one level in the list.
const Data_Levels& GameManagerConnect::GetLevel() const {
    const std::string name = fmt::format("Level{}{}", CurrentStage, CurrentLevel);
    log_info("{}", name);
    const auto found = Levels.find(name);
    if (found != Levels.end()) return found->second;
    log_warning("there is no level named {}; playing the first", name);
    return _allLevels->Levels.front();
}

void ConnctDots_GameplayManger::on_start() {
    Instance = this;
    // The level must be fetched before SpawnBoard changes CurrentStage. For level 5 the name is
    // "Level55"; afterwards it would come out as "Level35".
    CurrentLevelData = GameManagerConnect::Instance->GetLevel();
    SpawnBoard();
    SpawnNodes();
}

void ConnctDots_GameplayManger::SpawnBoard() {
    GameManagerConnect& levels = *GameManagerConnect::Instance;
    // The stage goes in as a level number and comes out as the last cell index, so a second run
    // would shrink the board: 5 becomes 3, then 2.
    const int s = levels.CurrentStage = size_step(levels.CurrentStage);
    // For level 5, s is 3, n is 4 and h is 2: the cells have their centres from 0.5 to 3.5, the
    // board is centred on (2, 2) and the camera size is 6.
    const float n = static_cast<float>(s + 1), h = n * 0.5f;
    instantiate(_boardPrefab, {h, h, 0}, no_rotation, parentobj.get()).get<SpriteRenderer>().size =
        Vec2{n + 0.08f};
    for (int i = 0; i <= s; ++i)
        for (int j = 0; j <= s; ++j)
            instantiate(_bgCellPrefab, {static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f, 0},
                        no_rotation, parentobj.get());
    Camera& camera = main_camera();
    camera.size = n + 2;
    camera.object().set_position({h, h, -10});
    _clickHighlight->size = Vec2{n * 0.25f};
    _clickHighlight->object().set_position({});
    _clickHighlight->object().set_active(false);
}

void ConnctDots_GameplayManger::SpawnNodes() {
    _nodes.clear();
    _nodeGrid.clear();
    GameManagerConnect& levels = *GameManagerConnect::Instance;
    const int s = levels.CurrentStage1 = size_step(levels.CurrentStage1);
    for (int i = 0; i <= s; ++i) {
        for (int j = 0; j <= s; ++j) {
            Object& made =
                instantiate(_nodePrefab, {static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f, 0},
                            no_rotation, parentobj.get());
            auto& node = made.get<convergence>();
            // Init hides the dot, so it has to come before SetColorForPoint.
            node.Init();
            if (const int colour = GetColorId(i, j); colour != -1) node.SetColorForPoint(colour);
            _nodes.emplace_back(node);
            _nodeGrid[{i, j}] = node;
            made.name = fmt::format("{}{}", i, j);
            node.Pos2D = {i, j};
        }
    }
    // Neighbours are joined in a second pass, when every cell exists and has its Pos2D. Cells on
    // the border simply get fewer entries.
    for (const auto& [cell, node] : _nodeGrid) {
        for (const IVec2 offset : {IVec2{0, 1}, IVec2{0, -1}, IVec2{-1, 0}, IVec2{1, 0}}) {
            if (convergence* neighbour = node_at(node->Pos2D + offset)) node->SetEdge(offset, *neighbour);
        }
    }
}

convergence* ConnctDots_GameplayManger::node_at(IVec2 cell) const {
    const auto found = _nodeGrid.find({cell.x, cell.y});
    return found == _nodeGrid.end() ? nullptr : found->second.get();
}

// The colour of a dot is the index of its path in the level, so both ends of a path get the same
// one; -1 marks a cell that is no dot.
int ConnctDots_GameplayManger::GetColorId(int i, int j) const {
    const auto& edges = CurrentLevelData.Edges;
    for (std::size_t k = 0; k < edges.size(); ++k) {
        if (edges[k].StartPoint() == IVec2{i, j} || edges[k].EndPoint() == IVec2{i, j})
            return static_cast<int>(k);
    }
    return -1;
}

Colour ConnctDots_GameplayManger::node_colour(int colorID) const {
    return NodeColors[static_cast<std::size_t>(colorID) % NodeColors.size()];
}

Colour ConnctDots_GameplayManger::GetHighLightColor(int colorID) const {
    return node_colour(colorID).with_alpha(highlight_alpha);
}

// A drag alternates between two steps: a held frame picks up the cell under the pointer, and a
// later one links it to the next cell and lets go. The cell just entered is then picked up as the
// new start, so one stroke can draw a whole path.
void ConnctDots_GameplayManger::on_frame() {
    const Vec3 pointer(main_camera().screen_to_plane(input().pointer()), 0);
    const auto node_under_pointer = [&pointer]() -> convergence* {
        Object* hit = physics2d().overlap_point(Vec2(pointer));
        return hit ? hit->try_get<convergence>() : nullptr;
    };
    if (input().pointer_pressed()) {
        startNode = nullptr;
    } else if (input().pointer_held() && !startNode) {
        convergence* node = node_under_pointer();
        if (node && node->IsClickable()) {
            startNode = node;
            _clickHighlight->object().set_position(pointer);
            _clickHighlight->object().set_active(true);
            _clickHighlight->colour = GetHighLightColor(node->colorId);
        }
    } else if (input().pointer_held()) {
        _clickHighlight->object().set_position(pointer);
        convergence* node = node_under_pointer();
        // A dot of another colour is refused and the start cell stays held, so the finger can go
        // round it. Any other cell is passed to UpdateInput, which ignores those that are not
        // neighbours.
        if (node && node != startNode.get() && !(node->colorId != startNode->colorId && node->IsEndNode())) {
            startNode->UpdateInput(*node);
            CheckWin();
            startNode = nullptr;
        }
    }
    // This stands apart from the chain above so that a release counts whatever else the frame did.
    if (input().pointer_released()) {
        startNode = nullptr;
        _clickHighlight->object().set_active(false);
    }
}

void ConnctDots_GameplayManger::CheckWin() {
    // Highlights are refreshed before the early return, so they also follow links that change
    // after the win.
    for (const Ref<convergence>& node : _nodes) node->SolveHighlight();
    if (won_ || !std::ranges::all_of(_nodes, [](const Ref<convergence>& node) { return node->IsWin(); }))
        return;
    // A level is won once, though the board takes touches until it goes.
    won_ = true;
    log_info("win");
    instantiateobj& game = *instantiateobj::instance;
    game.obj1->child(0).set_active(false);
    game.winparticles->set_active(false);
    // Switching off first makes this a fresh start even if the particles are still on from an
    // earlier win.
    game.winparticles->set_active(true);
    game.score->set_number(++game.numofscore);
    // Stored at once, since the next level object reads this number to choose its level.
    settings().set_int("win", GameManagerConnect::Instance->CurrentLevel);
    _clickHighlight->object().set_active(false);
    solved.raise();
    // All three delays count from the win, so the loading screen shows at 0.5 s and the level goes
    // at 2.5 s.
    call_after(loading_delay, &ConnctDots_GameplayManger::callloading);
    call_after(gate_delay, &ConnctDots_GameplayManger::callads);
    call_after(replace_delay, &ConnctDots_GameplayManger::againinstantiate);
}

void ConnctDots_GameplayManger::callloading() {
    instantiateobj::instance->loading->set_active(true);
}

void ConnctDots_GameplayManger::againinstantiate() {
    instantiateobj& game = *instantiateobj::instance;
    game.loading->set_active(false);
    game.win = true;
    destroy(p);
}

void instantiateobj::on_start() {
    instance = this;
    again1();
    // The score is reset only here, so it counts wins across levels until the game is opened
    // again.
    numofscore = 0;
    score->set_number(0);
}

void instantiateobj::on_frame() {
    if (!win) return;
    again();
    // Clearing the flag keeps later frames from scheduling more level objects.
    win = false;
}

void instantiateobj::again1() {
    obj1 = instantiate(obj, parent.get());
}

}  // namespace games::connectdots
