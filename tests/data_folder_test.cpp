/*
 * Plants leftover temporary files while no app runs, starts the app on the same folder, and checks
 * which files it deletes and which it leaves with their content.
 */
#include "tests/support/app_test.hpp"

// The app's own files in its data folder, as a start finds them.
namespace {

namespace fs = std::filesystem;

struct DataFolder : support::AppTest {};

TEST_F(DataFolder, AStartRemovesWhatCutShortSavesOfTheAppLeftAndNothingElse) {
    const std::vector<std::string> ours = {
        "settings.json.31-0.tmp", "drawings.json.31-1.tmp",     "D_03152024_093000.png.31-2.tmp",
        "device-id.31-3.tmp",     "stand-in-snapshot.31-4.tmp", "drawings.json.damaged3.31-5.tmp"};
    // Near misses: no number pair before .tmp, a drawing name without date and time, and a file
    // inside a subfolder.
    const std::vector<std::string> others = {"notes.tmp", "D_notes.png.31-6.tmp", "drawings.json.tmp",
                                             "pad_assets/aa/catalog.json.31-7.tmp"};
    // The app must be gone first, so that the next start is the one that meets these files.
    app.reset();
    fs::create_directories(data.path() / "pad_assets/aa");
    for (const auto& name : ours) ASSERT_TRUE(engine::write_file(data.path() / name, "half"));
    for (const auto& name : others) ASSERT_TRUE(engine::write_file(data.path() / name, "kept"));
    restart();
    for (const auto& name : ours) EXPECT_FALSE(fs::exists(data.path() / name)) << name;
    for (const auto& name : others) EXPECT_EQ(engine::read_file(data.path() / name), "kept") << name;
}

}  // namespace
