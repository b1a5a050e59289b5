/*
 * Keeps the player's drawings as PNG files beside a JSON list of entries, and runs the panel that
 * shows them. A new save writes the picture first and the list second, while a delete writes the
 * list first and removes the file last. `isnew` and the "lastone" setting together decide whether
 * a save may replace an earlier file. The panel's grid holds items only for the rows near the
 * visible part, keyed by their index in `entries`, so a change that shifts those indices has to
 * clear the grid.
 */
#include <ctime>
#include <set>

#include "engine/core/log.hpp"
#include "games/cuttoys/drawingboard/board_drawing.hpp"
#include "games/cuttoys/drawingboard/thumbnails.hpp"
#include "shell/android_bridges.hpp"

namespace games::drawingboard {
namespace {

// fill_grid centres the columns with a fixed -1, which suits three: columns 0, 1 and 2 land at -1,
// 0 and 1 column widths.
constexpr int grid_columns = 3;
/// Rows of the drawings panel, in its own units.
constexpr float grid_row_height = 240;
/// From this many drawings on, the grid grows to hold them all.
constexpr int grid_growth_from = 5;
constexpr const char* failed_save_text = "Drawing not saved!";
/// The drawing popup's preview is shown small, so it is kept no larger than this.
constexpr int picture_side = 480;

// Local time, month first: 5 March 2024 at 14:07:09 gives "03052024_140709". Names therefore do
// not sort by date across years.
std::string time_stamp(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m%d%Y_%H%M%S", &local);
    return text;
}

}  // namespace

void BoardDrawing::show_toast(const std::string& text) {
    shell::ShowToast::showToastMessage(text);
}

bool BoardDrawing::is_listed(const std::string& name) const {
    return std::ranges::any_of(entries, [&](const InputEntry& entry) { return entry.DrawingName == name; });
}

// Moves FILENAME on a second at a time until the name is neither listed nor on disk, so a second
// save within 14:07:09 is named for 14:07:10. The list is asked too, because an entry keeps its
// name even when its file is gone. If the disk check itself fails, `exists` returns false and the
// name counts as free there.
std::string BoardDrawing::free_drawing_name() {
    for (;; FILENAME += std::chrono::seconds(1)) {
        std::string name = "D_" + time_stamp(FILENAME) + ".png";
        std::error_code failure;
        if (!is_listed(name) && !std::filesystem::exists(FileHandler::GetPath(name), failure)) return name;
    }
}

// A drawing saved before opens the popup, where SaveasUpdate or SaveAsNew finishes the job; a new
// one is saved at once.
void BoardDrawing::SaveToFile() {
    if (!clicked) return;
    if (!isnew) {
        Savepopup->set_active(true);
        return;
    }
    save_new("Drawing Saved!");
}

void BoardDrawing::save_new(const char* saved_text) {
    const std::optional<int> number = next_drawing_number();
    if (!number) {
        log_warning("The drawing is not saved: no drawing number is left above {}",
                    settings().get_int("dno"));
        show_toast(failed_save_text);
        return;
    }
    FILENAME = std::chrono::system_clock::now();
    const std::string name = free_drawing_name();
    if (!textureDrawingAux->SaveToFile(name)) {
        show_toast(failed_save_text);
        return;
    }
    // Stored only once the picture is written, so a failed picture write uses up no number.
    settings().set_int("dno", *number);
    entries.emplace_back(name, *number);
    if (!FileHandler::SaveToJSON(entries, filename)) {
        // Without its entry the file would be lost to the panel, so the save is undone whole.
        entries.pop_back();
        std::error_code failure;
        std::filesystem::remove(FileHandler::GetPath(name), failure);
        show_toast(failed_save_text);
        return;
    }
    // Reached only when picture and list are both written, so a failed save leaves the earlier
    // drawing as the one an update replaces.
    drawingname = name;
    settings().set_string("lastone", name);
    isnew = false;
    show_toast(saved_text);
    drawing_saved.raise();
}

void BoardDrawing::SaveasUpdate() {
    Savepopup->set_active(false);
    const std::string last = settings().get_string("lastone");
    // Only the listed drawing that is on the canvas is ever replaced.
    if (isnew || !is_listed(last)) return save_new("Drawing Saved!");
    drawingname = last;
    // The cached thumbnail shows the picture about to be overwritten. The list needs no rewrite,
    // as name and number stay the same.
    thumbnails_->forget(drawingname);
    if (!textureDrawingAux->SaveToFile(drawingname)) return show_toast(failed_save_text);
    show_toast("Drawing Updated!");
    drawing_saved.raise();
}

void BoardDrawing::SaveAsNew() {
    save_new("Drawing Saved as new!");
    Savepopup->set_active(false);
}

void BoardDrawing::CloseSavepopup() {
    Savepopup->set_active(false);
}

// Hides the game buttons, which CloseDrawingpanel has to bring back.
void BoardDrawing::OpenDrawingpanel() {
    DrawingsPanel->set_active(true);
    TavelSVManager::instance->GameButtonsPanel->set_active(false);
    UpdateDrawingList();
}

void BoardDrawing::UpdateDrawingList() {
    UiRect& content = parentobj->get<UiRect>();
    const auto count = static_cast<int>(entries.size());
    // Rounds up: 7 drawings give (7 + 2) / 3 = 3 rows, 720 units high. Below five drawings the
    // height is left alone, as two rows already fit the size the scene gives the content.
    const int rows = (count + grid_columns - 1) / grid_columns;
    if (count >= grid_growth_from) content.set_size({0, static_cast<float>(rows) * grid_row_height});
    fill_grid();
    nodrawing->set_active(entries.empty());
}

// Makes the items that have come near the view and destroys those that have left it. With 30
// drawings, scrolled by 500 in a view 1000 high, the first row is 2 - 1 = 1 and the end row 7 + 1
// = 8, so items 3 to 23 exist.
void BoardDrawing::fill_grid() {
    const auto count = static_cast<int>(entries.size());
    const float scrolled = parentobj->local_position().y;
    const float view_height = parentobj->parent()->get<UiRect>().size().y;
    // A row either side as well, since the view scrolls after this frame's look.
    const int first =
        std::clamp(static_cast<int>(std::floor(scrolled / grid_row_height)) - 1, 0, count) * grid_columns;
    const int end = std::clamp(
        (static_cast<int>(std::ceil((scrolled + view_height) / grid_row_height)) + 1) * grid_columns, first,
        count);
    std::erase_if(grid_items_, [&](const auto& item) {
        const bool is_out = item.first < first || item.first >= end;
        if (is_out && item.second) destroy(*item.second);
        return is_out;
    });
    const float column_width = parentobj->get<UiRect>().size().x / grid_columns;
    for (int i = first; i < end; ++i) {
        if (grid_items_.contains(i)) continue;
        Object& item = instantiate(imageprefab, &*parentobj);
        // Item 4 is in column 1 of row 1: x is 0, and y is -1.5 * 240 = -360, the middle of the
        // second row counted down from the top.
        item.set_local_position({(static_cast<float>(i % grid_columns) - 1) * column_width,
                                 -(static_cast<float>(i / grid_columns) + 0.5f) * grid_row_height, 0});
        const std::string& name = entries[static_cast<std::size_t>(i)].DrawingName;
        item.find("Picture")->get<Image>().sprite = thumbnails_->find(name, FileHandler::GetPath(name));
        item.set_local_scale(1);
        item.get<DrawingButton>().buttonno = i;
        grid_items_.emplace(i, item);
    }
}

void BoardDrawing::show_made_thumbnails() {
    const std::vector<std::string> made = thumbnails_->take_made();
    if (made.empty()) return;
    // The views point into `made`, which has to outlive this set.
    const std::set<std::string_view> names(made.begin(), made.end());
    for (const auto& [number, item] : grid_items_) {
        if (number >= std::ssize(entries)) continue;
        const std::string& name = entries[static_cast<std::size_t>(number)].DrawingName;
        if (item && names.contains(name))
            item->find("Picture")->get<Image>().sprite = thumbnails_->find(name, FileHandler::GetPath(name));
    }
}

// An empty path, an unreadable file and bytes that do not decode all give nullopt, so callers have
// one failure to test.
std::optional<Bitmap> BoardDrawing::read_drawing(const std::string& path) const {
    if (path.empty()) return std::nullopt;
    const std::optional<std::string> bytes = read_drawing_file(path);
    return bytes ? Bitmap::from_png(*bytes, largest_drawing) : std::nullopt;
}

Sprite BoardDrawing::LoadSprite(const std::string& path) const {
    const std::optional<Bitmap> picture = read_drawing(path);
    if (!picture) return {};
    return {std::make_shared<engine::Texture>(shrunk(*picture, picture_side))};
}

// Remembers the index that Edit, Delete and ShareDrawing act on later.
void BoardDrawing::GetEditnumber(int a) {
    if (a < 0 || a >= std::ssize(entries)) return;
    Imagenumbertoedit = a;
    EditoptionImage->sprite =
        LoadSprite(FileHandler::GetPath(entries[static_cast<std::size_t>(a)].DrawingName).string());
    EditOptionPopup->set_active(true);
}

// Items and map go together: fill_grid skips each index still in the map, so leftover keys would
// leave gaps.
void BoardDrawing::clear_grid() {
    for (Object* item : parentobj->children()) destroy(*item);
    grid_items_.clear();
}

void BoardDrawing::CloseDrawingpanel() {
    DrawingsPanel->set_active(false);
    TavelSVManager::instance->GameButtonsPanel->set_active(true);
    clear_grid();
}

void BoardDrawing::LoadClickedDrawing(int number) {
    if (number < 0 || number >= std::ssize(entries)) return;
    const std::string& name = entries[static_cast<std::size_t>(number)].DrawingName;
    const std::optional<Bitmap> picture = read_drawing(FileHandler::GetPath(name).string());
    if (picture) {
        // Centres the picture: 600 wide on a canvas of 1000 starts at 500 - 300 = 200. A picture
        // wider than the canvas gets a negative start.
        textureDrawingAux->DrawTexture(textureDrawingAux->Width() / 2 - picture->width() / 2,
                                       textureDrawingAux->Height() / 2 - picture->height() / 2, *picture);
        // The canvas now holds another drawing than the one saved last, which must not be replaced.
        isnew = true;
    } else {
        log_warning("The drawing {} cannot be read", name);
    }
    CloseDrawingpanel();
}

void BoardDrawing::Edit() {
    LoadClickedDrawing(Imagenumbertoedit);
    EditOptionPopup->set_active(false);
}

// Works on a copy, so a list that cannot be written leaves `entries` and the file as they were. A
// file that cannot be removed afterwards stays unlisted, and free_drawing_name still avoids its
// name.
void BoardDrawing::Delete() {
    if (Imagenumbertoedit < 0 || Imagenumbertoedit >= std::ssize(entries)) return;
    std::vector<InputEntry> kept = entries;
    const std::string name = kept[static_cast<std::size_t>(Imagenumbertoedit)].DrawingName;
    kept.erase(kept.begin() + Imagenumbertoedit);
    if (!FileHandler::SaveToJSON(kept, filename)) return show_toast("Drawing not deleted!");
    entries = std::move(kept);
    thumbnails_->forget(name);
    std::error_code failure;
    std::filesystem::remove(FileHandler::GetPath(name), failure);
    // With its file gone, an update would bring it back unlisted: the next save is a new one.
    if (name == settings().get_string("lastone")) isnew = true;
    // Later drawings move down one index, so after deleting 2 the old 3 is 2. Without clearing,
    // fill_grid would keep the old items under the wrong numbers.
    clear_grid();
    UpdateDrawingList();
    EditOptionPopup->set_active(false);
    show_toast("Drawing Deleted!");
}

void BoardDrawing::ShareDrawing() {
    if (Imagenumbertoedit < 0 || Imagenumbertoedit >= std::ssize(entries)) return;
    // Captures nothing, so the report does not depend on the board still being there.
    const auto reported = [](const std::string& result, const std::string& target) {
        log_info("Share result: {}, selected app: {}", result, target);
    };
    device().share_file(
        FileHandler::GetPath(entries[static_cast<std::size_t>(Imagenumbertoedit)].DrawingName),
        {.subject = "Serevo Game", .text = "My Drawing Via", .link = share_link, .reported = reported});
}

void BoardDrawing::Close() {
    EditOptionPopup->set_active(false);
}

void DrawingButton::on_create() {
    thisbutton = object().get<Button>();
    thisbutton->clicked.subscribe(*this, [this] { ClickMethod(); });
}

}  // namespace games::drawingboard
