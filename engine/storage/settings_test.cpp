/*
 * Checks the settings through the file they keep on disk. A test that needs a file in place before
 * loading resets `runtime`, writes the file and then restarts, in that order, because settings
 * that end save their pending changes over it.
 */
#include "engine/storage/settings.hpp"

#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

struct SettingsTest : support::EngineTest {
    const Path file = data.path() / "settings.json";
};

TEST_F(SettingsTest, ChangesReachTheDiskWithinASecondAndKeepTheirTypes) {
    settings().set_int("level", 7);
    settings().set_float("speed", 2);
    run_seconds(1);
    // The decimal point is what makes 2 load as a float again.
    EXPECT_EQ(read_file(file), R"({"level":7,"speed":2.0})");
    // Not waited for: the destructor's save writes it during the restart.
    settings().set_string("name", "Zoë");
    restart();
    EXPECT_EQ(settings().get_string("name"), "Zoë");
    EXPECT_EQ(settings().get_float("speed"), 2);
    EXPECT_EQ(settings().get_string("speed", "none"), "none");
}

TEST_F(SettingsTest, EachCorruptFileIsSetAsideAndNeverOverwritten) {
    // The first is not JSON and the second is no object, so `load()` refuses both. The level set
    // in the first round is saved at the next reset, before "[1]" replaces it.
    for (const char* content : {"{\"level\":", "[1]"}) {
        runtime.reset();
        ASSERT_TRUE(write_file(file, content));
        restart();
        settings().set_int("level", 1);
    }
    EXPECT_EQ(read_file(file.string() + ".damaged"), "{\"level\":");
    EXPECT_EQ(read_file(file.string() + ".damaged2"), "[1]");
    EXPECT_TRUE(log.contains("set aside"));
}

TEST_F(SettingsTest, AWholeFloatReadsAsAnIntAndWhatCannotBeReadIsKeptInACopy) {
    const std::string stored =
        R"({"unlockedlevels":2.0,"speed":2.5,"huge":1e300,"big":3000000000,"flag":true,"name":"x"})";
    runtime.reset();
    ASSERT_TRUE(write_file(file, stored));
    restart();
    EXPECT_EQ(settings().get_int("unlockedlevels"), 2);
    EXPECT_EQ(settings().get_float("unlockedlevels"), 2);
    // 2.5 has a fraction, so `whole_number()` gives nothing and the default stands.
    EXPECT_EQ(settings().get_int("speed", -1), -1);
    EXPECT_EQ(settings().get_float("speed"), 2.5);
    EXPECT_EQ(settings().get_string("name"), "x");
    // 1e300 is beyond a float, 3000000000 is above the largest int, 2147483647, and a boolean is
    // no kind that the settings hold.
    for (const char* key : {"huge", "big", "flag"}) {
        EXPECT_FALSE(settings().has(key)) << key;
        EXPECT_TRUE(log.contains(fmt::format("\"{}\"", key))) << key;
    }
    run_seconds(1);
    EXPECT_EQ(read_file(file.string() + ".damaged"), stored);
    // Loading marks the settings as changed once the copy is made, so the file is rewritten
    // without a call to `set`, in the key order of the map.
    EXPECT_EQ(read_file(file), R"({"name":"x","speed":2.5,"unlockedlevels":2.0})");
    restart();
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged2"));
}

TEST_F(SettingsTest, AValueThatCannotBeReadIsNamedByItsKindInTheLog) {
    runtime.reset();
    ASSERT_TRUE(write_file(file, R"({"list":[1],"box":{},"none":null,"flag":false,"huge":1e300})"));
    restart();
    for (const char* text :
         {R"("list" in )", "holds an array, which", R"("box" in )", "holds an object, which",
          "holds null, which", "holds a boolean, which", "holds a number, which"})
        EXPECT_TRUE(log.contains(text)) << text;
}

TEST_F(SettingsTest, AStoredValueThatItsReaderCannotUseIsKeptAsideOnce) {
    settings().set_string("cube", "not a cube");
    settings().set_int("level", 2);
    EXPECT_FALSE(settings().keep_aside("missing"));
    for (int attempt = 0; attempt < 2; ++attempt) ASSERT_TRUE(settings().keep_aside("cube"));
    // "level" is not in the copy, which holds only the key asked for.
    EXPECT_EQ(read_file(file.string() + ".damaged"), R"({"cube":"not a cube"})");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged2"));
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndPlayGoesOn) {
    std::filesystem::remove_all(data.path());
    settings().set_int("level", 3);
    // The change stays pending after a failed write, and is tried again after `retry_delay`.
    EXPECT_FALSE(settings().save());
    EXPECT_TRUE(log.contains("cannot write"));
    EXPECT_EQ(settings().get_int("level"), 3);
}

TEST_F(SettingsTest, ManyKeysLoadAndSaveInLinearTime) {
    constexpr int count = 300'000;
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += fmt::format("\"k{}\":{},", i, i);
    // A duplicate of a key above, which also follows the loop's last comma. The later value wins.
    text += R"("k7":-7})";
    runtime.reset();
    ASSERT_TRUE(write_file(file, text));
    const auto start = std::chrono::steady_clock::now();
    restart();
    settings().set_int("k0", -1);
    ASSERT_TRUE(settings().save());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(settings().get_int("k299999"), 299'999);
    EXPECT_EQ(settings().get_int("k7"), -7);
    // Keys are sorted as text, so "k10" comes straight after "k1".
    EXPECT_TRUE(read_file(file)->starts_with(R"({"k0":-1,"k1":1,"k10":10,)"));
}

TEST_F(SettingsTest, KillingTheWriterLeavesAWholeFile) {
    const std::string older(300'000, 'a'), newer(200'000, 'b');
    ASSERT_TRUE(write_file(file, older));
    // Each round kills the writer a millisecond later than the last, to hit different moments of a
    // write.
    for (int delay = 1; delay <= 12; ++delay) {
        const pid_t writer = ::fork();
        while (writer == 0 && write_file(file, newer) && write_file(file, older)) {
        }
        // Reached only when a write fails. `_exit` keeps the child from running the test program's
        // own exit handlers.
        if (writer == 0) ::_exit(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        // The two texts differ in letter and length, so a cut or mixed file equals neither.
        EXPECT_TRUE(read_file(file) == older || read_file(file) == newer);
    }
}

}  // namespace
}  // namespace engine
