/*
 * Checks the drawing canvas pixel by pixel, and then the whole board inside a running app, with
 * real files in a data folder. The canvas tests call the drawing methods directly and count or
 * compare colours. The board tests draw strokes, save, and often damage or rewrite the stored
 * files by hand before they restart the app and open the board again, since the list of drawings
 * is read and repaired at that point. They then compare four records that must agree: the entries
 * in memory, the index on disk, the picture files, and the settings "dno" and "lastone". A restart
 * has to be followed by open() before the board is used again.
 */
#include <sys/stat.h>

#include "engine/storage/json.hpp"
#include "games/cuttoys/drawingboard/board_drawing.hpp"
#include "tests/support/app_test.hpp"

namespace games::drawingboard {
namespace {

using testing::ElementsAre;

// A new canvas is expected to be wholly white, so counting white pixels shows how much of it is
// untouched.
constexpr Pixel white{255, 255, 255, 255}, red{255, 0, 0, 255};

// Counts exact matches, alpha included, so a pixel that was blended to nearly this colour does not
// count.
int count_of(const TextureDrawingAux& canvas, Pixel colour) {
    return static_cast<int>(std::ranges::count(canvas.pixels().pixels(), colour));
}

// Half-transparent blue over white keeps 127 parts in 255 of the white: red and green fall from
// 255 to 127, blue stays at 255, and the alpha stays at 255. A pencil colour of alpha 0 changes
// nothing, while the eraser writes its colour as it stands, alpha 0 included.
TEST(PixelCanvas, BlendsOverThePixelAndNeverLowersItsAlpha) {
    struct Case {
        Pixel colour;
        bool eraser;
        Pixel expected;
    };
    const Case cases[] = {
        {red, false, red},
        {{0, 0, 255, 128}, false, {127, 127, 255, 255}},
        {{0, 0, 0, 0}, false, white},
        {{10, 20, 30, 0}, true, {10, 20, 30, 0}},
    };
    for (const Case& c : cases) {
        TextureDrawingAux canvas(8, 8, 1);
        // A radius of 0 must colour the centre pixel alone, which is why the neighbour at (5, 4)
        // is checked for white as well.
        canvas.DrawCircleFill(4, 4, 0, c.colour, c.eraser);
        EXPECT_EQ(canvas.pixels().at(4, 4), c.expected);
        EXPECT_EQ(canvas.pixels().at(5, 4), white);
    }
}

// The column heights pin the outline and not just the area: 1 + 7 + 5 * 9 + 7 + 1 = 61. The disc
// is not the same when turned a quarter, as five columns have the full height of 9 but the
// outermost ones hold a single pixel, so another circle formula could easily miss it.
TEST(PixelCanvas, ARadiusOfFourDrawsTheSixtyOnePixelDisc) {
    TextureDrawingAux canvas(20, 20, 1);
    canvas.DrawCircleFill(10, 10, 4, red, false);
    EXPECT_EQ(count_of(canvas, red), 61);
    std::vector<int> columns;
    for (int x = 6; x <= 14; ++x) {
        int height = 0;
        for (int y = 0; y < 20; ++y) height += canvas.pixels().at(x, y) == red;
        columns.push_back(height);
    }
    EXPECT_THAT(columns, ElementsAre(1, 7, 9, 9, 9, 9, 9, 7, 1));
}

TEST(PixelCanvas, DrawingOffTheCanvasIsClipped) {
    TextureDrawingAux canvas(16, 16, 1);
    const std::uint64_t shown = canvas.Texture()->stamp();
    // Both shapes lie wholly outside the canvas, beyond its edges by more than their radius, so
    // not one pixel may change. The new stamp shows that the texture counts as changed even so.
    canvas.DrawCircleFill(-20, 40, 4, red, false);
    canvas.DrawPencil({-30, -30}, {-10, -40}, 3, red, false);
    EXPECT_EQ(count_of(canvas, white), 16 * 16);
    EXPECT_NE(canvas.Texture()->stamp(), shown) << "the texture is told even so";

    // With its centre in the corner, the disc keeps the columns from x = 0 to 4 and of each the
    // part from y = 0 up. Heights of 9, 9, 9, 7 and 1 become 5, 5, 5, 4 and 1, which is 20 pixels.
    canvas.DrawCircleFill(0, 0, 4, red, false);
    EXPECT_EQ(count_of(canvas, red), 5 + 5 + 5 + 4 + 1);  // the columns of the disc that lie on the canvas
}

TEST(PixelCanvas, APencilStrokeIsUnbrokenAndCoincidingEndsDrawOneDisc) {
    TextureDrawingAux canvas(64, 64, 1);
    canvas.DrawPencil({10, 10}, {50, 40}, 3, red, false);
    // Samples the ideal line between the two ends; a gap between the discs that make up the stroke
    // would show as a white pixel at one of these points.
    for (float t = 0; t <= 1; t += 0.05f) {
        const Vec2 point = glm::mix(Vec2{10, 10}, Vec2{50, 40}, t);
        EXPECT_EQ(canvas.pixels().at(round_to_int(point.x), round_to_int(point.y)), red) << t;
    }
    // At x = 30 the line passes through y = 25, so this point is 15 pixels above it and far
    // outside the radius of 3. It rules out a stroke that fills too much.
    EXPECT_EQ(canvas.pixels().at(30, 40), white);

    // A stroke of no length has no direction, yet a tap must leave a mark: the same 61 pixels as a
    // disc of radius 4.
    TextureDrawingAux dot(32, 32, 1);
    dot.DrawPencil({16, 16}, {16, 16}, 4, red, false);
    EXPECT_EQ(count_of(dot, red), 61);
}

TEST(PixelCanvas, AStickerIsBlendedInWholeAndCutAtTheEdges) {
    Bitmap sticker({4, 4}, {0, 0, 255, 255});
    sticker.at(0, 0) = {0, 0, 0, 128};
    TextureDrawingAux canvas(10, 10, 1);
    // Placed at (-2, -2), only the sticker's pixels from 2 to 3 on each axis fall on the canvas.
    // The half-transparent pixel at its (0, 0) is cut off, so the four that remain are plain blue.
    canvas.DrawTexture(-2, -2, sticker);
    EXPECT_EQ(count_of(canvas, {0, 0, 255, 255}), 4);  // its top right quarter
    canvas.DrawTexture(4, 4, sticker);
    // A sticker blends the alpha like the colours, unlike the pencil, which keeps it at 255. Black
    // of alpha 128 over opaque white gives 255 * 127 / 255 = 127 for each colour, and 128 * 128 /
    // 255 + 127, about 191, for the alpha.
    EXPECT_EQ(canvas.pixels().at(4, 4), (Pixel{127, 127, 127, 191}));
    EXPECT_EQ(canvas.pixels().at(7, 7), (Pixel{0, 0, 255, 255}));
}

// Starts each test with the board already open. What a test changes on disk after that reaches the
// board's entries only through a restart and another open().
class DrawingBoard : public support::AppTest {
protected:
    DrawingBoard() { open(); }

    void open() {
        app->open(2);
        app->wait(0.2f);
    }
    static BoardDrawing& board() { return *BoardDrawing::instance; }
    // Draws one level stroke with the current tool. Strokes at different heights give different
    // pictures, which lets a test tell saved files apart by their contents.
    void scribble(float y = 0.4f) { app->drag({Driver::at(0.3f, y), Driver::at(0.7f, y)}, 0.3f); }
    // The clear comes first because a canvas that has already been saved would make the save ask
    // whether to update, instead of adding a drawing.
    void save_new_drawing(float y = 0.4f) {
        board().ClearCanvas();
        scribble(y);
        board().SaveToFile();
    }
    Path file(const std::string& name) const { return data.path() / name; }
    // Reads the index from disk without the repairs of ReadListFromJSON, so looking at it changes
    // nothing. A missing or unreadable index comes back as an empty list too, so a check for
    // emptiness alone does not prove that the file is sound.
    std::vector<InputEntry> stored_index() const {
        return JsonHelper::FromJson(read_file(file(board().filename)).value_or(""))
            .value_or(std::vector<InputEntry>{});
    }
    std::vector<std::string> drawing_files() const {
        std::vector<std::string> names = find_drawing_files();
        // The search returns files by their time of writing, which an update changes. Sorting by
        // name gives an order that rewriting a file does not disturb.
        std::ranges::sort(names);
        return names;
    }
    /// Toasts are made on the UI thread, which takes a frame.
    std::string last_toast() {
        app->run_frame();
        const std::vector<std::string>& toasts = app->phone().record().toasts;
        return toasts.empty() ? "" : toasts.back();
    }
    using Driver = playtest::Driver;
};

TEST_F(DrawingBoard, EveryClearAfterTheBoardHasOpenedIsHeard) {
    app->wait(0.3f);
    // Counts sounds started instead of asking whether one is playing, because the second clear
    // comes while the first sound may still be heard. The wait before it lets the opening settle.
    const int sounds = audio().sounds_played();
    board().ClearCanvas();
    board().ClearCanvas();
    EXPECT_EQ(audio().sounds_played(), sounds + 2);
}

TEST_F(DrawingBoard, ClearSoundsAndShakesThePaperButNotWhenTheBoardOpens) {
    const AudioSource& sounds = game_root().get<AudioSource>();
    Object& paper = app->get("Paper");
    EXPECT_FALSE(sounds.is_playing());
    EXPECT_EQ(paper.local_scale(), Vec3{1});
    scribble();
    play("tap Clear\nwait 0.1");
    EXPECT_TRUE(sounds.is_playing());
    EXPECT_NE(paper.local_scale(), Vec3{1});
    // A cleared canvas counts as not drawn on, so a save straight after it has nothing to store.
    EXPECT_FALSE(board().clicked);
}

TEST_F(DrawingBoard, ThePencilScribblesWhileItDrawsAtTheGallerysVolume) {
    const AudioSource& scribble = *board().scribble;
    play("tap Gallery\nwait 0.5");
    app->get("PencilSound").find("Track")->get<Slider>().set_value(0.3f);
    // The script ends with the finger still down, so the sound and its volume are checked in the
    // middle of a stroke. Lifting the finger in the next script must stop it.
    play(
        "tap CloseDrawings\nwait 0.3\ndown 0 0.3 0.4\nmove 0 0.4 0.4\nwait 0.05\nmove 0 0.5 0.45\nwait 0.05");
    EXPECT_TRUE(scribble.is_playing());
    EXPECT_FLOAT_EQ(scribble.volume, 0.3f);
    play("up 0\nwait 0.05");
    EXPECT_FALSE(scribble.is_playing());
}

TEST_F(DrawingBoard, AToastCoversNoneOfTheControlsOfTheDialogsOpenBesideIt) {
    // The comparisons are strict, so areas that merely share an edge do not overlap.
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // The width stays the same while the height varies, since a layout that clears the toast on a
    // tall screen may still collide with it on a short one.
    for (const IVec2 size : {IVec2{540, 720}, IVec2{540, 960}, IVec2{540, 1260}}) {
        restart({.size = size});
        open();
        save_new_drawing();
        scribble(0.6f);
        // The canvas was saved already and drawn on again, so Save opens the question and SaveNew
        // answers it. The waits are short so that the toast is still up when the gallery opens.
        play("tap Save\nwait 0.4\ntap SaveNew\nwait 0.1\ntap Gallery\nwait 0.5");
        ASSERT_EQ(last_toast(), "Drawing Saved as new!");
        const Rect toast = Driver::screen_area_of(app->get("SystemToast").child(0));
        for (const char* control : {"CloseDrawings", "Gallery", "PencilSound"})
            EXPECT_FALSE(overlaps(toast, Driver::screen_area_of(app->get(control))))
                << control << " " << size.y;
        play("tap Drawing(Clone)\nwait 0.5");
        for (const char* control : {"CloseDrawing", "Edit", "Delete", "Share"})
            EXPECT_FALSE(overlaps(toast, Driver::screen_area_of(app->get(control))))
                << control << " " << size.y;
    }
}

TEST_F(DrawingBoard, ASavedDrawingIsAPngThatSurvivesARestart) {
    // Without a stroke the save must write neither a file nor an entry; otherwise the size of 1
    // checked below would be 2.
    board().SaveToFile();
    EXPECT_THAT(drawing_files(), testing::IsEmpty()) << "nothing drawn yet";

    scribble();
    board().SaveToFile();
    ASSERT_EQ(drawing_files().size(), 1u);
    const std::string name = drawing_files()[0];
    EXPECT_THAT(name, testing::MatchesRegex("D_[0-9]{8}_[0-9]{6}\\.png"));
    EXPECT_THAT(stored_index(), ElementsAre(InputEntry(name, 1)));
    EXPECT_EQ(settings().get_int("dno"), 1);
    EXPECT_EQ(settings().get_string("lastone"), name);
    EXPECT_EQ(last_toast(), "Drawing Saved!");
    const std::optional<Bitmap> saved = Bitmap::from_png(read_file(file(name)).value());
    ASSERT_TRUE(saved);
    // PNG loses nothing, so the file must match the canvas exactly, alpha included.
    EXPECT_EQ(*saved, board().textureDrawingAux->pixels());

    restart();
    open();
    EXPECT_THAT(board().entries, ElementsAre(InputEntry(name, 1)));
    play("tap Gallery\nwait 0.5");
    EXPECT_TRUE(app->is_shown("Drawing(Clone)"));
    EXPECT_FALSE(app->is_shown("NoDrawing"));
    play("tap Drawing(Clone)\nwait 0.5\ntap Edit\nwait 0.3");
    EXPECT_EQ(board().textureDrawingAux->pixels(), *saved);
}

// The two saves take the numbers 1 and 2, and the counter is then put back to 1. Reading the list
// finds 2 as its highest number and raises the counter to it, so the next save gets 3. Without
// that step the number 2 would be given out twice.
TEST_F(DrawingBoard, TheCounterIsRaisedToTheListsHighestNumberSoNoNumberRepeats) {
    save_new_drawing(0.3f);
    save_new_drawing(0.5f);
    // As if the app had been killed after the list was written and before the settings.
    settings().set_int("dno", 1);
    settings().save();
    restart();
    open();
    EXPECT_EQ(settings().get_int("dno"), 2);
    save_new_drawing(0.4f);
    EXPECT_EQ(stored_index().back().DrawingNumber, 3);
}

// One above the largest int would overflow, so next_drawing_number returns nothing and each way of
// saving must stop before it writes. The list is changed by hand to hold that number, as counting
// up to it is out of reach.
TEST_F(DrawingBoard, WithNoHigherNumberLeftASaveIsRefusedAndNothingStoredChanges) {
    constexpr int most = std::numeric_limits<int>::max();
    save_new_drawing(0.3f);
    std::vector<InputEntry> listed = stored_index();
    listed[0].DrawingNumber = most;
    ASSERT_TRUE(write_file(file(board().filename), JsonHelper::ToJson(listed)));
    // A drawing whose entry was never written, which no number is left for either.
    ASSERT_TRUE(write_file(file("D_01012024_000000.png"), read_file(file(listed[0].DrawingName)).value()));
    settings().set_int("dno", most);
    settings().save();
    restart();
    open();
    // Taken after the board has opened, so any difference found later comes from the refused saves
    // and not from reading the list.
    const std::string last = settings().get_string("lastone");
    const std::string index = read_file(file(board().filename)).value();
    board().ClearCanvas();
    scribble();
    play("tap Save\nwait 0.2");
    EXPECT_EQ(last_toast(), "Drawing not saved!");
    for (int save = 0; save < 2; ++save) {
        board().SaveAsNew();
        EXPECT_EQ(last_toast(), "Drawing not saved!") << save;
    }
    // The extra file could not be given a number when the list was read, so it was not appended.
    // As the list did not grow, the index was not written again either.
    EXPECT_EQ(board().entries, listed);
    EXPECT_EQ(drawing_files().size(), 2u) << "kept, though out of the list";
    EXPECT_EQ(read_file(file(board().filename)), index);
    EXPECT_EQ(settings().get_int("dno"), most);
    EXPECT_EQ(settings().get_string("lastone"), last);
    // The canvas still counts as unsaved, so a later save is not taken for an update of some
    // earlier drawing.
    EXPECT_TRUE(board().isnew);
    EXPECT_TRUE(log.contains("no drawing number is left"));
}

TEST_F(DrawingBoard, ASecondSaveOfTheSameCanvasAsksWhetherToUpdate) {
    scribble();
    board().SaveToFile();
    scribble(0.6f);
    play("tap Save\nwait 0.4");
    ASSERT_TRUE(app->is_shown("Savepopup"));
    play("tap Update\nwait 0.4");
    EXPECT_EQ(last_toast(), "Drawing Updated!");
    ASSERT_EQ(drawing_files().size(), 1u);
    EXPECT_EQ(Bitmap::from_png(read_file(file(drawing_files()[0])).value()),
              board().textureDrawingAux->pixels());

    play("tap Save\nwait 0.4\ntap SaveNew\nwait 0.4");
    EXPECT_EQ(last_toast(), "Drawing Saved as new!");
    EXPECT_EQ(drawing_files().size(), 2u) << "two saves within a second still get two names";
    EXPECT_EQ(stored_index().size(), 2u);
    // Two drawings, two numbers: the update in between replaced the file and took none.
    EXPECT_EQ(settings().get_int("dno"), 2);
}

TEST_F(DrawingBoard, AnUpdateNeverReplacesADrawingThatIsNotOnTheCanvas) {
    save_new_drawing(0.3f);
    save_new_drawing(0.6f);
    // Called on the spot, it keeps the bytes of the first two drawings in the order of their
    // names.
    const auto before = [&] {
        std::vector<std::string> contents;
        for (const std::string& name : drawing_files()) contents.push_back(read_file(file(name)).value());
        return contents;
    }();

    // Editing the first drawing puts it on the canvas, so the next save is a new one, which the
    // update that follows replaces.
    board().OpenDrawingpanel();
    board().GetEditnumber(0);
    board().Edit();
    scribble(0.5f);
    // The canvas now holds an edited copy of the first drawing, which is not the drawing saved
    // last. The first call therefore adds a third file, and the second call replaces that one, so
    // there are 3 files and not 4.
    board().SaveasUpdate();
    board().SaveasUpdate();
    ASSERT_EQ(drawing_files().size(), 3u);
    // Comparing by position relies on the third file's name sorting after the first two, which
    // holds as names carry the time of saving.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(read_file(file(drawing_files()[i])), before[i]);

    // Deleting the drawing that was saved last makes the next save a new one too.
    board().OpenDrawingpanel();
    // Positions start at 0, so 2 is the drawing that was saved last. Deleting it leaves 2 files,
    // and the update that follows must add one instead of bringing the deleted name back.
    board().GetEditnumber(2);
    board().Delete();
    board().CloseDrawingpanel();
    scribble(0.2f);
    board().SaveasUpdate();
    EXPECT_EQ(drawing_files().size(), 3u);
    EXPECT_EQ(stored_index().size(), 3u);
    for (const InputEntry& entry : stored_index())
        EXPECT_TRUE(std::filesystem::exists(file(entry.DrawingName)));
}

TEST_F(DrawingBoard, DeletingKeepsTheOthersInOrderAndNumbersOnlyGrow) {
    for (const float y : {0.3f, 0.4f, 0.5f}) save_new_drawing(y);
    const std::vector<InputEntry> three = stored_index();
    play("tap Gallery\nwait 0.5\ntap Drawing(Clone)\nwait 0.4\ntap Delete\nwait 0.4");
    EXPECT_EQ(last_toast(), "Drawing Deleted!");
    EXPECT_THAT(stored_index(), ElementsAre(three[1], three[2]));
    EXPECT_FALSE(std::filesystem::exists(file(three[0].DrawingName)));
    board().CloseDrawingpanel();
    save_new_drawing();
    // Only two drawings remain, but the counter stands at 3, so the next number is 4. A number
    // taken from the length of the list would repeat 3.
    EXPECT_EQ(stored_index().back().DrawingNumber, 4);
}

TEST_F(DrawingBoard, AMissingOrDamagedFileCrashesNothingAndItsEntryCanBeDeleted) {
    // A picture that claims to be 65536 pixels square, which no drawing is.
    const auto oversized = [](std::string png) {
        // In a PNG the width starts at byte 16 and the height at byte 20, after the signature of 8
        // bytes and the length and type of the header chunk. The explicit length of 4 is needed,
        // since a string made from the literal alone would end at its first zero byte.
        for (const std::size_t side_at : {16, 20}) png.replace(side_at, 4, std::string("\0\1\0\0", 4));
        return png;
    };
    const std::vector<std::pair<std::string, std::function<void(const Path&)>>> damages{
        {"missing", [](const Path& path) { std::filesystem::remove(path); }},
        {"cut short",
         [](const Path& path) { EXPECT_TRUE(write_file(path, read_file(path)->substr(0, 300))); }},
        {"not a picture", [](const Path& path) { EXPECT_TRUE(write_file(path, "{\"oops\": true}")); }},
        {"oversized", [&](const Path& path) { EXPECT_TRUE(write_file(path, oversized(*read_file(path)))); }},
        {"a pipe",
         [](const Path& path) {
             std::filesystem::remove(path);
             // Opening a pipe to read it waits until something writes to it, so a board that
             // opened this one would hang instead of failing.
             EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
         }},
    };
    // All rounds share one app, and each adds two drawings and deletes one, so the list grows. The
    // damaged drawing is therefore found from the end: with 3 entries in the second round it is at
    // position 1.
    for (const auto& [damage, apply] : damages) {
        board().ClearCanvas();
        save_new_drawing(0.3f);
        save_new_drawing(0.5f);
        const std::vector<InputEntry> entries = stored_index();
        apply(file(entries[entries.size() - 2].DrawingName));
        // Kept before the edit, because a picture that cannot be read must leave the canvas as it
        // was and not blank it.
        const Bitmap canvas = board().textureDrawingAux->pixels();

        const int damaged = static_cast<int>(entries.size()) - 2;
        board().OpenDrawingpanel();
        board().GetEditnumber(damaged);
        board().Edit();
        EXPECT_EQ(board().textureDrawingAux->pixels(), canvas) << damage;
        if (damage == "a pipe") {
            const Path aside = file(entries[entries.size() - 2].DrawingName + ".damaged");
            EXPECT_TRUE(std::filesystem::is_fifo(aside)) << "set aside, neither opened nor lost";
            std::filesystem::remove(aside);
        }
        board().OpenDrawingpanel();
        board().GetEditnumber(damaged);
        board().Delete();
        EXPECT_EQ(stored_index().size(), entries.size() - 1) << damage;
        // The newer drawing must still be the last entry, which shows that the damaged one was
        // deleted and not its neighbour.
        EXPECT_EQ(stored_index().back(), entries.back()) << damage;
        board().CloseDrawingpanel();
    }
    log.take_errors();
}

TEST_F(DrawingBoard, TheGalleryOpensAtOnceWithSmallPicturesAndRefusesOversizedOnes) {
    save_new_drawing();
    const Path saved = file(stored_index()[0].DrawingName);
    const std::string png = read_file(saved).value();
    // The new list does not name this file. Left in the folder, it would be listed again at the
    // next opening, and the entries would no longer equal the list written here.
    std::filesystem::remove(saved);
    std::vector<InputEntry> many{{"D_01012024_000000.png", 1}};
    // One pixel wider than the limit but only 8 high: the picture takes little memory and is well
    // formed, so it is the length of its side alone that refuses it.
    ASSERT_TRUE(write_file(file(many[0].DrawingName), Bitmap({largest_drawing.x + 1, 8}, red).to_png()));
    constexpr int copies = 30;
    for (int i = 1; i <= copies; ++i) {
        many.emplace_back(fmt::format("D_01012024_0000{:02}.png", i), i + 1);
        ASSERT_TRUE(write_file(file(many.back().DrawingName), png));
    }
    ASSERT_TRUE(write_file(file(board().filename), JsonHelper::ToJson(many)));
    restart();
    open();
    ASSERT_EQ(board().entries, many);

    const auto start = std::chrono::steady_clock::now();
    board().OpenDrawingpanel();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::milliseconds(150)) << "the pictures are not decoded while it opens";

    // Gathers the textures of the items that exist at this moment, null for a picture not loaded
    // yet, so calling it twice shows what has arrived in between.
    const auto pictures = [&] {
        std::vector<TexturePtr> shown;
        for (Object* item : board().parentobj->children())
            shown.push_back(item->find("Picture")->get<Image>().sprite.texture);
        return shown;
    };
    // Every picture has to be empty at this point; if one were loaded, it would have been decoded
    // during the opening that was timed.
    EXPECT_EQ(std::ranges::count(pictures(), nullptr), static_cast<long>(pictures().size()));
    // The driver's frames wait for the thumbnails asked for, as a player's slower ones would.
    app->run_frame();
    const std::vector<TexturePtr> shown = pictures();
    ASSERT_GE(shown.size(), 9u) << "the rows in view";
    EXPECT_EQ(shown[0], nullptr) << "a picture larger than any screen is no drawing";
    for (std::size_t i = 1; i < shown.size(); ++i) {
        ASSERT_NE(shown[i], nullptr) << i;
        EXPECT_LE(std::max(shown[i]->size().x, shown[i]->size().y), 192) << i;
    }

    const Bitmap before = board().textureDrawingAux->pixels();
    board().GetEditnumber(0);
    EXPECT_EQ(board().EditoptionImage->sprite.texture, nullptr);
    board().Edit();
    EXPECT_EQ(board().textureDrawingAux->pixels(), before);
}

TEST_F(DrawingBoard, ALongListOpensAtOnceAndMakesItemsForTheRowsInViewAlone) {
    constexpr int count = 30000;
    save_new_drawing();
    std::vector<InputEntry> listed;
    for (int i = 0; i < count; ++i) listed.emplace_back(fmt::format("D_01012024_{:06}.png", i), i + 1);
    // Position 1 becomes the one entry with a file behind it, so the other 29999 are missing, and
    // a correct picture can be told from a blank one.
    listed[1] = stored_index().at(0);
    ASSERT_TRUE(write_file(file(board().filename), JsonHelper::ToJson(listed)));
    restart();
    open();
    const auto told = [&](std::string_view text) {
        return std::ranges::count_if(
            log.lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(told("no file"), 1);
    EXPECT_EQ(told(fmt::format("{} drawings of the list have no file", count - 1)), 1);
    // Position 1 is not missing, so the names told are those ending in 000000, 000002 and 000003,
    // and the dots come straight after the third.
    EXPECT_EQ(told("D_01012024_000003.png, ..."), 1) << "the first few are named, and no more";
    const std::size_t lines = log.lines().size();

    const auto start = std::chrono::steady_clock::now();
    board().OpenDrawingpanel();
    app->run_frame();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(log.lines().size(), lines) << "a missing file is not told again";
    const Object& view = *board().parentobj->parent();
    // The rows that a view may cut into, and one more either side.
    const int rows_in_view = static_cast<int>(std::ceil(view.get<UiRect>().size().y / 240)) + 1;
    // Rows are 240 high with three items each. A view 700 high, for example, can cut into ceil(700
    // / 240) + 1 = 4 rows; with one more on either side that is 6 rows, so at most 18 items for a
    // list of 30000.
    EXPECT_LE(board().parentobj->child_count(), 3 * (rows_in_view + 2));
    for (Object* item : board().parentobj->children()) {
        // The item is found by its place in the list, as the order of the children need not follow
        // the list.
        if (item->get<DrawingButton>().buttonno == 1) {
            EXPECT_NE(item->find("Picture")->get<Image>().sprite.texture, nullptr)
                << "the real drawing shows";
        }
    }

    // Scrolled on, each picture in view answers for its own place in the list.
    const Rect shown = Driver::screen_area_of(view);
    // Each drag moves the finger up the screen, as y grows upwards here, and so brings later rows
    // into view.
    for (int drag = 0; drag < 3; ++drag)
        app->drag(
            {shown.centre() - Vec2{0, shown.size().y / 3}, shown.centre() + Vec2{0, shown.size().y / 3}},
            0.2f);
    // The list must have come to rest, since the position of its content is read once and then
    // used for all the taps below.
    app->wait(3);
    const Rect content = Driver::screen_area_of(*board().parentobj);
    ASSERT_GT(content.max.y - shown.max.y, 3 * 240) << "it has scrolled some rows on";
    int tapped = 0;
    for (int row = 0; row < count / 3; ++row) {
        const float y = content.max.y - (static_cast<float>(row) + 0.5f) * 240;
        // Skips rows whose centre is within half a row of the view's edge. Those left are wholly
        // in view, so a tap in their middle cannot land outside it.
        if (y > shown.max.y - 120 || y < shown.min.y + 120) continue;
        for (int column = 0; column < 3; ++column) {
            // Reset before each tap, so that a tap that hits nothing cannot pass with the number
            // left by an earlier one.
            board().Imagenumbertoedit = -1;
            app->tap(Vec2{content.min.x + (static_cast<float>(column) + 0.5f) * content.size().x / 3, y});
            EXPECT_EQ(board().Imagenumbertoedit, row * 3 + column);
            board().Close();
            ++tapped;
        }
    }
    EXPECT_GE(tapped, 9);
    EXPECT_LE(board().parentobj->child_count(), 3 * (rows_in_view + 2)) << "those scrolled past are gone";
}

TEST_F(DrawingBoard, ADrawingFromATallerScreenIsShownWholeAndCentredOnEdit) {
    restart({.size = {540, 1200}});
    open();
    app->drag({Driver::at(0.1f, 0.2f), Driver::at(0.9f, 0.8f)}, 0.3f);
    app->drag({Driver::at(0.1f, 0.5f), Driver::at(0.9f, 0.5f)}, 0.3f);
    board().SaveToFile();
    const std::optional<Bitmap> saved =
        Bitmap::from_png(read_file(file(stored_index().at(0).DrawingName)).value());
    ASSERT_TRUE(saved);

    restart();
    open();
    const Bitmap canvas = board().textureDrawingAux->pixels();
    ASSERT_LT(canvas.height(), saved->height());
    play("tap Gallery\nwait 0.3");
    const TexturePtr thumbnail = app->get("Drawing(Clone)").find("Picture")->get<Image>().sprite.texture;
    ASSERT_NE(thumbnail, nullptr) << "the thumbnail shows it";
    board().GetEditnumber(0);
    const TexturePtr preview = board().EditoptionImage->sprite.texture;
    ASSERT_NE(preview, nullptr) << "the preview shows it";
    for (const TexturePtr& picture : {thumbnail, preview}) {
        // Whole: shrunk, so the proportions hold to within a pixel.
        const Vec2 size = picture->size();
        EXPECT_LT(size.y, saved->height());
        EXPECT_NEAR(size.x, size.y * static_cast<float>(saved->width()) / static_cast<float>(saved->height()),
                    1);
    }

    board().Edit();
    // Each size is halved before the subtraction, and the order matters for odd sizes. A canvas 11
    // high and a picture 14 high give 5 - 7 = -2, so the canvas's row 0 shows the picture's row 2;
    // halving the difference would give -1.
    const IVec2 corner = canvas.size() / 2 - saved->size() / 2;
    const Bitmap& edited = board().textureDrawingAux->pixels();
    int differing = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // A pixel that the picture covers must come from the picture; any other must still be
            // what the canvas held before the edit.
            const IVec2 from = IVec2{x, y} - corner;
            differing += saved->contains(from.x, from.y) ? edited.at(x, y) != saved->at(from.x, from.y)
                                                         : edited.at(x, y) != canvas.at(x, y);
        }
    }
    EXPECT_EQ(differing, 0) << "centred, with integer halving, and cut at the edges";
    // The comparison above would also hold for a blank picture on a blank canvas, so this makes
    // sure that strokes really arrived.
    EXPECT_LT(std::ranges::count(edited.pixels(), white), std::ranges::count(canvas.pixels(), white));
}

TEST_F(DrawingBoard, SharingHandsOnTheChosenFileAndLogsWhatTheShareSheetSaid) {
    save_new_drawing(0.3f);
    save_new_drawing(0.5f);
    board().OpenDrawingpanel();
    // The first of two drawings is chosen, so sharing the one saved last by mistake would be
    // noticed.
    board().GetEditnumber(0);
    board().ShareDrawing();
    EXPECT_THAT(app->phone().record().shared, ElementsAre(file(stored_index()[0].DrawingName).string()));
    const bool reported = std::ranges::any_of(log.lines(), [](const std::string& line) {
        return line.find("Share result: ") != std::string::npos &&
               line.find(", selected app: clipboard") != std::string::npos;
    });
    EXPECT_TRUE(reported);
}

TEST_F(DrawingBoard, AnUnreadableIndexIsSetAsideAndItsDrawingsAreListedAgain) {
    save_new_drawing(0.3f);
    save_new_drawing(0.5f);
    const std::vector<std::string> files = drawing_files();
    const Path index = file(board().filename);
    ASSERT_TRUE(write_file(index, "{\"Items\":[{\"DrawingName\":"));

    restart();
    open();
    EXPECT_EQ(drawing_files(), files);
    ASSERT_EQ(board().entries.size(), 2u);
    EXPECT_EQ(board().entries[0].DrawingName, files[0]);
    // The saves took the numbers 1 and 2, and the counter in the settings outlived the list. The
    // two files are listed again as 3 and 4, oldest first.
    EXPECT_EQ(board().entries[1].DrawingNumber, 4) << "the numbers carry on from the counter";
    EXPECT_EQ(stored_index(), board().entries);
    int set_aside = 0;
    for (const auto& item : std::filesystem::directory_iterator(data.path()))
        set_aside += item.path().filename().string().starts_with(board().filename) && item.path() != index;
    EXPECT_EQ(set_aside, 1);
    log.take_errors();
}

TEST_F(DrawingBoard, AnIndexNamesOnlyFilesOfTheDrawingsOwnForm) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
    };
    // The last case breaks the form in a different way for each name: another name altogether, a
    // folder in front, an extra ending, the underscore one place too early at the right total
    // length, and a letter among the digits. The one good name stays although no such file exists,
    // because a missing file is only logged.
    const Case cases[] = {
        {"", {}},
        {"{}", {}},
        {R"({"Items":[]})", {}},
        {R"({"Items":[{"DrawingName":"D_01022024_030405.png","DrawingNumber":1},)"
         R"({"DrawingName":"settings.json","DrawingNumber":2},{"DrawingName":"drawings.json","DrawingNumber":3},)"
         R"({"DrawingName":"../D_01022024_030405.png","DrawingNumber":4},)"
         R"({"DrawingName":"D_01022024_030405.png.tmp","DrawingNumber":5},)"
         R"({"DrawingName":"D_0102202_0304050.png","DrawingNumber":6},)"
         R"({"DrawingName":"D_0102x024_030405.png","DrawingNumber":7}]})",
         {"D_01022024_030405.png"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(write_file(file(board().filename), c.text));
        std::vector<std::string> names;
        for (const InputEntry& entry : FileHandler::ReadListFromJSON(board().filename))
            names.push_back(entry.DrawingName);
        EXPECT_EQ(names, c.names) << c.text;
    }
    // Writing does not check the names: this one is too short to be a drawing's, and is written
    // all the same. They are checked when an index is read.
    EXPECT_EQ(JsonHelper::ToJson({{"D_1.png", 1}}),
              R"({"Items":[{"DrawingName":"D_1.png","DrawingNumber":1}]})");
    EXPECT_EQ(JsonHelper::ToJson({}), R"({"Items":[]})");
}

TEST_F(DrawingBoard, EntriesLeftOutOfTheIndexAreKeptInACopyAndToldInOneLine) {
    std::string text = R"({"Items":[{"DrawingName":"D_01022024_030405.png","DrawingNumber":1})";
    constexpr int strangers = 20'000;
    for (int i = 0; i < strangers; ++i)
        text += fmt::format(R"(,{{"DrawingName":"note{}.txt","DrawingNumber":2}})", i);
    text += "]}";
    ASSERT_TRUE(write_file(file(board().filename), text));
    restart();
    open();
    EXPECT_EQ(
        std::ranges::count_if(log.lines(),
                              [](const std::string& line) { return line.find("note") != std::string::npos; }),
        1);
    EXPECT_TRUE(
        log.contains("20000 entries of the list of drawings name no drawing, and are left out: "
                     "note0.txt, note1.txt, note2.txt, ..."));

    save_new_drawing();
    // The one good entry and the new drawing. Opening the board did not rewrite the index, as
    // nothing was added to it, so the strangers went only with this save.
    EXPECT_EQ(stored_index().size(), 2u);
    EXPECT_EQ(read_file(file(board().filename + ".damaged")), text) << "what the save wrote over is kept";
    restart();
    open();
    // The save wrote the list without the strangers, so this reading leaves nothing out and has no
    // reason to keep another copy.
    EXPECT_FALSE(std::filesystem::exists(file(board().filename + ".damaged2")));
}

TEST_F(DrawingBoard, DeleteNeverRemovesAFileThatIsNoDrawing) {
    save_new_drawing();
    const InputEntry drawing = stored_index().at(0);
    settings().set_int("kept", 7);
    settings().save();
    ASSERT_TRUE(write_file(file(board().filename),
                           JsonHelper::ToJson({{"settings.json", 1}, {"drawings.json", 2}, drawing})));
    restart();
    open();
    ASSERT_THAT(board().entries, ElementsAre(drawing));
    board().OpenDrawingpanel();
    // Positions count the entries that were kept, so 0 is the drawing, although it stands third in
    // the file.
    board().GetEditnumber(0);
    board().Delete();
    EXPECT_TRUE(std::filesystem::exists(file("settings.json")));
    EXPECT_TRUE(std::filesystem::exists(file(board().filename)));
    EXPECT_FALSE(std::filesystem::exists(file(drawing.DrawingName)));
    EXPECT_THAT(stored_index(), testing::IsEmpty());
}

/// Each damage leaves two drawings on disk that a save must not drop from the gallery.
TEST_F(DrawingBoard, ADamagedIndexIsSetAsideAndEveryDrawingIsListedAgain) {
    const desktop::TemporaryFolder outside;
    struct Case {
        const char* damage;
        std::function<void(const Path&)> apply;
        /// What is found set aside; nothing for a file that held no entries.
        std::optional<std::string> kept;
    };
    // The text is captured by value, because the function returned here is called long after this
    // parameter is gone.
    const auto written = [](std::string text) {
        return [=](const Path& path) { EXPECT_TRUE(write_file(path, text)); };
    };
    // Files that held no entries are not set aside. For the rest, the last field is the text
    // expected in the file set aside, except for "folder", "pipe" and "link", which only choose
    // one of the checks below.
    const Case cases[] = {
        {"empty", written(""), std::nullopt},
        {"no list", written("{}"), std::nullopt},
        {"missing", [](const Path& path) { std::filesystem::remove(path); }, std::nullopt},
        {"lacks Items", written(R"({"Drawings":[]})"), R"({"Drawings":[]})"},
        {"not an object", written(R"([1,2])"), R"([1,2])"},
        {"a folder",
         [](const Path& path) {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
             EXPECT_TRUE(write_file(path / "inside", "kept"));
         },
         "folder"},
        {"a pipe",
         [](const Path& path) {
             std::filesystem::remove(path);
             EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
         },
         "pipe"},
        {"a link out of the folder",
         [&](const Path& path) {
             // The target is a valid index without entries, so following the link would look like
             // success. The board has to set the link itself aside and leave its target alone.
             EXPECT_TRUE(write_file(outside.path() / "index", R"({"Items":[]})"));
             std::filesystem::remove(path);
             std::filesystem::create_symlink(outside.path() / "index", path);
         },
         "link"},
    };
    for (const Case& c : cases) {
        // The folder is emptied between the restart and the opening, so that the board reads an
        // empty folder and no case meets the files of the one before.
        restart();
        for (const auto& item : std::filesystem::directory_iterator(data.path()))
            std::filesystem::remove_all(item.path());
        open();
        save_new_drawing(0.3f);
        save_new_drawing(0.5f);
        const std::vector<std::string> files = find_drawing_files();
        // Read instead of assumed to be 2, so that the check on the numbers does not depend on
        // where the counter stood when the case began.
        const int counted = settings().get_int("dno");
        const Path index = file(board().filename);
        c.apply(index);

        restart();
        open();
        std::vector<std::string> listed;
        for (const InputEntry& entry : board().entries) listed.push_back(entry.DrawingName);
        EXPECT_EQ(listed, files) << c.damage;
        EXPECT_EQ(stored_index(), board().entries) << c.damage;
        std::vector<Path> aside;
        for (const auto& item : std::filesystem::directory_iterator(data.path()))
            if (item.path().filename().string().starts_with(board().filename) && item.path() != index)
                aside.push_back(item.path());
        EXPECT_EQ(aside.size(), c.kept ? 1u : 0u) << c.damage;
        if (c.kept == "pipe" && aside.size() == 1) {
            EXPECT_TRUE(std::filesystem::is_fifo(aside[0]));
        } else if (c.kept == "link" && aside.size() == 1) {
            EXPECT_TRUE(std::filesystem::is_symlink(aside[0]));
            EXPECT_EQ(read_file(outside.path() / "index"), R"({"Items":[]})") << "nothing written through";
        } else if (c.kept && aside.size() == 1) {
            const Path kept = *c.kept == "folder" ? aside[0] / "inside" : aside[0];
            EXPECT_EQ(read_file(kept), *c.kept == "folder" ? "kept" : *c.kept) << c.damage;
        }

        board().ClearCanvas();
        save_new_drawing(0.4f);
        EXPECT_EQ(last_toast(), "Drawing Saved!") << c.damage;
        ASSERT_EQ(stored_index().size(), 3u) << c.damage;
        // Listing the two drawings again takes the next two numbers, and the new save takes the
        // third.
        EXPECT_EQ(stored_index().back().DrawingNumber, counted + 3)
            << c.damage << ": numbers carry on from the counter";
    }
    log.take_errors();
}

TEST_F(DrawingBoard, ADrawingWhoseEntryWasNeverWrittenIsListedAgain) {
    save_new_drawing(0.3f);
    save_new_drawing(0.5f);
    const std::vector<InputEntry> both = stored_index();
    // As if the app had been killed after the second picture was written and before its entry.
    ASSERT_TRUE(write_file(file(board().filename), JsonHelper::ToJson({both[0]})));
    // This file holds a real picture, but its name lacks the date and time, so it must not be
    // listed with the other one.
    ASSERT_TRUE(write_file(file("D_1.png"), read_file(file(both[0].DrawingName)).value()));
    restart();
    open();
    // The drawing's lost entry had the number 2, and the counter had already reached it. Listed
    // again, it gets 3 and not its old number.
    EXPECT_THAT(board().entries, ElementsAre(both[0], InputEntry(both[1].DrawingName, 3)));
    EXPECT_EQ(stored_index(), board().entries);
    EXPECT_TRUE(log.contains("1 drawing was missing from its list, and is listed again"));
}

TEST_F(DrawingBoard, AFailedWriteIsNoSuccessAndLeavesNothingHalfSaved) {
    board().filename = "missing-folder/drawings.json";
    scribble();
    board().SaveToFile();
    EXPECT_EQ(last_toast(), "Drawing not saved!");
    // A picture left behind here would be listed again at the next opening, although the player
    // was told that it was not saved.
    EXPECT_THAT(drawing_files(), testing::IsEmpty());
    EXPECT_TRUE(board().entries.empty());
    EXPECT_TRUE(board().isnew);

    board().filename = "drawings.json";
    // The failed save must have kept the stroke and the canvas's state, since this one succeeds
    // without drawing again.
    board().SaveToFile();
    const std::string name = settings().get_string("lastone");
    std::filesystem::remove(file(name));
    std::filesystem::create_directory(file(name));  // the file cannot be replaced
    board().SaveasUpdate();
    EXPECT_EQ(last_toast(), "Drawing not saved!");
    log.take_errors();
}

TEST_F(DrawingBoard, OnlyPencilOrEraserTouchesMakeACanvasWorthSaving) {
    play("tap Tool3\ntap 0.5 0.4\ntap Save\nwait 0.3");
    EXPECT_FALSE(board().clicked);
    EXPECT_THAT(drawing_files(), testing::IsEmpty());
    // Tool2 is the eraser, and a stroke with it alone is enough to make the canvas worth saving.
    play("tap Tool2\ndrag 0.3 0.4 0.7 0.4 0.3\ntap Save\nwait 0.3");
    EXPECT_EQ(drawing_files().size(), 1u);
}

TEST_F(DrawingBoard, SevenDrawingsMakeAGridOfThreeRows) {
    for (int i = 0; i < 7; ++i) save_new_drawing(0.2f + 0.05f * static_cast<float>(i));
    // Seven saves this quick share their seconds, and still each has a file of its own.
    EXPECT_EQ(drawing_files().size(), 7u);
    EXPECT_EQ(stored_index().size(), 7u);
    board().OpenDrawingpanel();
    // Seven items in rows of three need 3 rows, the last with one item, and 3 * 240 = 720.
    EXPECT_EQ(board().parentobj->get<UiRect>().size().y, 720);
    EXPECT_EQ(board().parentobj->child_count(), 7);
    board().CloseDrawingpanel();
    app->wait(0.1f);
    EXPECT_EQ(board().parentobj->child_count(), 0);
}

TEST_F(DrawingBoard, AnUnlockedColourBecomesTheSmallPencilsColour) {
    // The eraser is chosen first, so the unlocking has to change the mode to the pencil as well as
    // the colour and the size. Choosing a colour that is already unlocked, further down, leaves
    // the eraser in use.
    play("tap Tool2\ntap ColourLock6\nwait 0.5");
    EXPECT_EQ(settings().get_int("drawingcolour6"), 1);
    EXPECT_FALSE(app->is_shown("ColourLock6"));
    EXPECT_TRUE(app->is_shown("ColourLock5"));
    EXPECT_EQ(board().mode, BoardDrawing::Mode::Pencil);
    EXPECT_EQ(board().drawingSize, 4);
    EXPECT_EQ(board().drawingColor, board().colourobjects[6]->get<ColorSelector>().color);

    // A colour chosen under the eraser waits for the pencil.
    play("tap Tool2\ntap Colour2");
    EXPECT_EQ(board().mode, BoardDrawing::Mode::Eraser);
    EXPECT_EQ(board().drawingColor, board().colourobjects[2]->get<ColorSelector>().color);
}

}  // namespace
}  // namespace games::drawingboard
