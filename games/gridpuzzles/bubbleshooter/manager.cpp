#include "games/gridpuzzles/bubbleshooter/manager.hpp"

#include "games/gridpuzzles/bubbleshooter/bubble_manager.hpp"

#include "engine/physics/physics2d.hpp"
#include "engine/storage/files.hpp"

namespace games::bubbleshooter {
namespace {

/// Half a touch target, in pixels.
constexpr float finger_reach = 65;

}  // namespace

void BubbleStore::Set(Index index, BubbleController& bubble) {
    BubbleGrid::Set(index, bubble);
    if (!bubble.object().try_get<Collider2D>())
        bubble.object().add<Collider2D>({.shape = shape::Circle{26}, .is_trigger = true});
}

void BubbleStore::Remove(Index index) {
    BubbleGrid::Remove(index);
    CheckClean();
}

void BubbleStore::Rebuild(const WHRectangle& rect) {
    _tmpGrids.clear();
    for (int row = 0; row < row_count(); ++row) {
        for (int col = 0; col < col_count(); ++col) {
            if (BubbleController* bubble = Get(row, col)) _tmpGrids.emplace_back(*bubble);
            BubbleGrid::Remove({row, col});
        }
    }
    for (const Ref<BubbleController>& bubble : _tmpGrids) {
        const Index cell = IndxPosition::PositionToIndex(rect, Vec2(bubble->object().position()));
        if (cell.row < 0 || cell.row >= row_count() || cell.col < 0 || cell.col >= col_count()) continue;
        if (BubbleController* occupant = Get(cell)) {
            log_info("==> Added Bubble");
            destroy(occupant->object());
        }
        Set(cell, *bubble);
    }
    Recalculate(rect);
}

void managerBS::on_create() {
    instance = this;
}

void managerBS::on_start() {
    fit_camera();
    objinstantiate();
    second_store.emplace(_rows, cols);
    score = 0;
    levelSelect = 0;
    show_score();
    levelscore->text = "1";
}

void managerBS::fit_camera() const {
    // The player aims from the launcher's height upwards, so a whole fingertip there must lie above the
    // band at the bottom of the screen where touches are ignored.
    const float aim_floor = static_cast<float>(BubbleManager::bottom_band()) + finger_reach;
    const float launcher = BubbleManager::GetShooterPosition().y;
    const float height = screen().height();

    // The background's width fills the screen; where that leaves the board too tall, its height decides.
    Camera& camera = main_camera();
    const float per_pixel = std::max({background_width / screen().width(),
                                      board_view.size().y / (height - clear_top - clear_bottom),
                                      (board_view.max.y - launcher) / (height - clear_top - aim_floor)});
    camera.size = height * per_pixel * 0.5f;
    // The board in the middle of the free room, raised where that would leave the launcher too low.
    float middle = (clear_bottom + height - clear_top) / 2;
    const float launcher_at = middle + (launcher - board_view.centre().y) / per_pixel;
    middle += std::max(0.0f, aim_floor - launcher_at);
    Object& eye = camera.object();
    const Vec3 at = eye.position();
    eye.set_position({at.x, board_view.centre().y - (middle - height / 2) * per_pixel, at.z});
}

void managerBS::Load() {
    if (_loaded) return;
    _levels.emplace();
    if (!data) data = engine::read_resource("bubbleshooter/leveldata");
    if (!data) {
        log_info("[Levels] level data is null!");
        return;
    }
    *_levels = parse_levels(*data);
    log_info("level count {}", _levels->size());
    _loaded = true;
}

const LevelData* managerBS::GetLevel(int number) {
    if (!_loaded) Load();
    if (!_levels || number < 0 || number >= std::ssize(*_levels)) return nullptr;
    return &(*_levels)[static_cast<std::size_t>(number)];
}

void managerBS::objinstantiate() {
    obj = instantiate(prefab, {}, no_rotation, parent.get());
}

void managerBS::objdestroy() {
    if (obj) obj->set_active(false);
    destroy(obj);
}

void managerBS::Restrt() {
    objdestroy();
    objinstantiate();
}

void managerBS::show_score() {
    scoremultiple->set_number(score);
}

}  // namespace games::bubbleshooter
