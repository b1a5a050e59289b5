#include "device/java/java_stand_in.hpp"

#include "tests/support/engine_test.hpp"

namespace desktop {
namespace {

using engine::java_cast;
using engine::JavaRef;
using testing::ElementsAre;
using JavaStandInTest = support::EngineTest;

TEST_F(JavaStandInTest, AToastPostedToTheUiThreadShowsInTheNextFrame) {
    engine::JavaBridge& java = phone->java();
    const JavaRef activity = java.current_activity();
    // Captures the locals by reference, which holds because the frame that runs it comes before
    // the test returns.
    const engine::JavaRunnable show = [&] {
        const JavaRef toast = java.find_class("android.widget.Toast");
        const JavaRef text = java.construct("java.lang.String", {std::string("Saved")});
        const engine::JavaArguments arguments{activity->call("getApplicationContext"), text,
                                              toast->get_static("LENGTH_SHORT")};
        java_cast<JavaRef>(toast->call_static("makeText", arguments))->call("show");
    };
    activity->call("runOnUiThread", {show});
    // Still empty: posting must not run the work at once.
    EXPECT_THAT(phone->record().toasts, testing::IsEmpty());
    run_frames(1);
    EXPECT_THAT(phone->record().toasts, ElementsAre("Saved"));
}

TEST_F(JavaStandInTest, SharesATextAndRefusesCallsThatJavaWouldRefuse) {
    const JavaRef plugin_class = phone->java().find_class("com.myplugin.test.ShareClass");
    const auto plugin = java_cast<JavaRef>(plugin_class->call_static("instance"));
    plugin->call("ShareOnClick", {std::string("Serevo\nlink")});
    EXPECT_THAT(phone->record().shared, ElementsAre("Serevo\nlink"));

    // In turn: a missing argument, a number where a text is expected, and a static method called
    // on an instance.
    EXPECT_THROW(plugin->call("ShareOnClick"), engine::JavaError);
    EXPECT_THROW(plugin->call("ShareOnClick", {3}), engine::JavaError);
    EXPECT_THROW(plugin->call("instance"), engine::JavaError);
    EXPECT_THROW(phone->java().find_class("com.example.Missing"), engine::JavaError);
}

}  // namespace
}  // namespace desktop
