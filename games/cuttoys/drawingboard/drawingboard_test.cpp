#include "engine/storage/json.hpp"
#include "games/cuttoys/drawingboard/board_drawing.hpp"
#include "tests/support/app_test.hpp"

namespace games::drawingboard {
namespace {

using testing::ElementsAre;

constexpr Pixel white{255, 255, 255, 255}, red{255, 0, 0, 255};

int count_of(const TextureDrawingAux& canvas, Pixel colour) {
    return static_cast<int>(std::ranges::count(canvas.pixels().pixels(), colour));
}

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
        canvas.DrawCircleFill(4, 4, 0, c.colour, c.eraser);
        EXPECT_EQ(canvas.pixels().at(4, 4), c.expected);
        EXPECT_EQ(canvas.pixels().at(5, 4), white);
    }
}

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
    canvas.DrawCircleFill(-20, 40, 4, red, false);
    canvas.DrawPencil({-30, -30}, {-10, -40}, 3, red, false);
    EXPECT_EQ(count_of(canvas, white), 16 * 16);
    EXPECT_NE(canvas.Texture()->stamp(), shown) << "the texture is told even so";

    canvas.DrawCircleFill(0, 0, 4, red, false);
    EXPECT_EQ(count_of(canvas, red), 5 + 5 + 5 + 4 + 1);  // the columns of the disc that lie on the canvas
}

TEST(PixelCanvas, APencilStrokeIsUnbrokenAndCoincidingEndsDrawOneDisc) {
    TextureDrawingAux canvas(64, 64, 1);
    canvas.DrawPencil({10, 10}, {50, 40}, 3, red, false);
    for (float t = 0; t <= 1; t += 0.05f) {
        const Vec2 point = glm::mix(Vec2{10, 10}, Vec2{50, 40}, t);
        EXPECT_EQ(canvas.pixels().at(round_to_int(point.x), round_to_int(point.y)), red) << t;
    }
    EXPECT_EQ(canvas.pixels().at(30, 40), white);

    TextureDrawingAux dot(32, 32, 1);
    dot.DrawPencil({16, 16}, {16, 16}, 4, red, false);
    EXPECT_EQ(count_of(dot, red), 61);
}

TEST(PixelCanvas, AStickerIsBlendedInWholeAndCutAtTheEdges) {
    Bitmap sticker({4, 4}, {0, 0, 255, 255});
    sticker.at(0, 0) = {0, 0, 0, 128};
    TextureDrawingAux canvas(10, 10, 1);
    canvas.DrawTexture(-2, -2, sticker);
    EXPECT_EQ(count_of(canvas, {0, 0, 255, 255}), 4);  // its top right quarter
    canvas.DrawTexture(4, 4, sticker);
    EXPECT_EQ(canvas.pixels().at(4, 4), (Pixel{127, 127, 127, 191}));
    EXPECT_EQ(canvas.pixels().at(7, 7), (Pixel{0, 0, 255, 255}));
}

class DrawingBoard : public support::AppTest {
protected:
    DrawingBoard() { open(); }

    void open() {
        app->open(2);
        app->wait(0.2f);
    }
    static BoardDrawing& board() { return *BoardDrawing::instance; }
    void scribble(float y = 0.4f) { app->drag({Driver::at(0.3f, y), Driver::at(0.7f, y)}, 0.3f); }
    void save_new_drawing(float y = 0.4f) {
        board().ClearCanvas();
        scribble(y);
        board().SaveToFile();
    }
    Path file(const std::string& name) const { return data.path() / name; }
    std::vector<InputEntry> stored_index() const {
        return JsonHelper::FromJson(read_file(file(board().filename)).value_or(""))
            .value_or(std::vector<InputEntry>{});
    }
    std::vector<std::string> drawing_files() const {
        std::vector<std::string> names = find_drawing_files();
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

TEST_F(DrawingBoard, ASavedDrawingIsAPngThatSurvivesARestart) {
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

TEST_F(DrawingBoard, TheDrawingCounterHoldsAtTheLargestNumber) {
    constexpr int most = std::numeric_limits<int>::max();
    settings().set_int("dno", most);
    scribble();
    board().SaveToFile();
    ASSERT_EQ(drawing_files().size(), 1u);
    EXPECT_THAT(stored_index(), ElementsAre(InputEntry(drawing_files()[0], most)));
    EXPECT_EQ(settings().get_int("dno"), most);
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
    EXPECT_EQ(settings().get_int("dno"), 2);
}

TEST_F(DrawingBoard, AnUpdateNeverReplacesADrawingThatIsNotOnTheCanvas) {
    save_new_drawing(0.3f);
    save_new_drawing(0.6f);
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
    board().SaveasUpdate();
    board().SaveasUpdate();
    ASSERT_EQ(drawing_files().size(), 3u);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(read_file(file(drawing_files()[i])), before[i]);

    // Deleting the drawing that was saved last makes the next save a new one too.
    board().OpenDrawingpanel();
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
    EXPECT_EQ(stored_index().back().DrawingNumber, 4);
}

TEST_F(DrawingBoard, AMissingOrDamagedFileCrashesNothingAndItsEntryCanBeDeleted) {
    // A picture that claims to be 65536 pixels square, which no drawing is.
    const auto oversized = [](std::string png) {
        for (const std::size_t side_at : {16, 20}) png.replace(side_at, 4, std::string("\0\1\0\0", 4));
        return png;
    };
    const std::vector<std::pair<std::string, std::function<void(const Path&)>>> damages{
        {"missing", [](const Path& path) { std::filesystem::remove(path); }},
        {"cut short",
         [](const Path& path) { EXPECT_TRUE(write_file(path, read_file(path)->substr(0, 300))); }},
        {"not a picture", [](const Path& path) { EXPECT_TRUE(write_file(path, "{\"oops\": true}")); }},
        {"oversized", [&](const Path& path) { EXPECT_TRUE(write_file(path, oversized(*read_file(path)))); }},
    };
    for (const auto& [damage, apply] : damages) {
        board().ClearCanvas();
        save_new_drawing(0.3f);
        save_new_drawing(0.5f);
        const std::vector<InputEntry> entries = stored_index();
        apply(file(entries[entries.size() - 2].DrawingName));
        const Bitmap canvas = board().textureDrawingAux->pixels();

        const int damaged = static_cast<int>(entries.size()) - 2;
        board().OpenDrawingpanel();
        board().GetEditnumber(damaged);
        board().Edit();
        EXPECT_EQ(board().textureDrawingAux->pixels(), canvas) << damage;
        board().OpenDrawingpanel();
        board().GetEditnumber(damaged);
        board().Delete();
        EXPECT_EQ(stored_index().size(), entries.size() - 1) << damage;
        EXPECT_EQ(stored_index().back(), entries.back()) << damage;
        board().CloseDrawingpanel();
    }
    log.take_errors();
}

TEST_F(DrawingBoard, SharingHandsOnTheChosenFileAndLogsWhatTheShareSheetSaid) {
    save_new_drawing(0.3f);
    save_new_drawing(0.5f);
    board().OpenDrawingpanel();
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
    EXPECT_EQ(board().entries[1].DrawingNumber, 4) << "the numbers carry on from the counter";
    EXPECT_EQ(stored_index(), board().entries);
    int set_aside = 0;
    for (const auto& item : std::filesystem::directory_iterator(data.path()))
        set_aside += item.path().filename().string().starts_with(board().filename) && item.path() != index;
    EXPECT_EQ(set_aside, 1);
    log.take_errors();
}

TEST_F(DrawingBoard, AnIndexIsTakenAsPlainFileNamesOnly) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"", {}},
        {"{}", {}},
        {R"({"Items":[]})", {}},
        {R"({"Items":[{"DrawingName":"D_1.png","DrawingNumber":1},{"DrawingName":"../x.png","DrawingNumber":2},)"
         R"({"DrawingName":"/etc/passwd","DrawingNumber":3},{"DrawingName":"a\\b.png","DrawingNumber":4}]})",
         {"D_1.png"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(write_file(file(board().filename), c.text));
        std::vector<std::string> names;
        for (const InputEntry& entry : FileHandler::ReadListFromJSON(board().filename))
            names.push_back(entry.DrawingName);
        EXPECT_EQ(names, c.names) << c.text;
    }
    EXPECT_EQ(JsonHelper::ToJson({{"D_1.png", 1}}),
              R"({"Items":[{"DrawingName":"D_1.png","DrawingNumber":1}]})");
    EXPECT_EQ(JsonHelper::ToJson({}), R"({"Items":[]})");
}

TEST_F(DrawingBoard, AFailedWriteIsNoSuccessAndLeavesNothingHalfSaved) {
    board().filename = "missing-folder/drawings.json";
    scribble();
    board().SaveToFile();
    EXPECT_EQ(last_toast(), "Drawing not saved!");
    EXPECT_THAT(drawing_files(), testing::IsEmpty());
    EXPECT_TRUE(board().entries.empty());
    EXPECT_TRUE(board().isnew);

    board().filename = "drawings.json";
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
    play("tap Tool2\ndrag 0.3 0.4 0.7 0.4 0.3\ntap Save\nwait 0.3");
    EXPECT_EQ(drawing_files().size(), 1u);
}

TEST_F(DrawingBoard, SevenDrawingsMakeAGridOfThreeRows) {
    for (int i = 0; i < 7; ++i) save_new_drawing(0.2f + 0.05f * static_cast<float>(i));
    // Seven saves this quick share their seconds, and still each has a file of its own.
    EXPECT_EQ(drawing_files().size(), 7u);
    EXPECT_EQ(stored_index().size(), 7u);
    board().OpenDrawingpanel();
    EXPECT_EQ(board().parentobj->get<UiRect>().size().y, 720);
    EXPECT_EQ(board().parentobj->child_count(), 7);
    board().CloseDrawingpanel();
    app->wait(0.1f);
    EXPECT_EQ(board().parentobj->child_count(), 0);
}

TEST_F(DrawingBoard, AnUnlockedColourBecomesTheSmallPencilsColour) {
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
