/*
 * Stands in for the Java half of the app. Objects are tables of methods, and calls on them all
 * pass through dispatch, which logs them and applies the switches for failures and preset results.
 * Answers go the other way: later holds a step for some frames, begin_frame runs what is due, and
 * send delivers a message to the receiver object.
 */
#include "device/java/java_side.hpp"

#include "engine/scene/world.hpp"
#include "engine/storage/json.hpp"

namespace desktop {
namespace {

using engine::JavaArguments;
using engine::JavaValue;

constexpr const char* receiver_name = "(brsdk_callback)";

class TableObject final : public engine::JavaObject {
public:
    TableObject(JavaSide& side, JavaObjectDef def) : side_(side), def_(std::move(def)) {}

    JavaValue call(const std::string& method, const JavaArguments& arguments) override {
        return side_.dispatch(def_.methods, method, arguments);
    }
    JavaValue call_static(const std::string& method, const JavaArguments& arguments) override {
        return side_.dispatch(def_.static_methods, method, arguments);
    }
    JavaValue get_static(const std::string& field) override {
        // Reading a field bypasses dispatch, so it is not logged and the switches do not affect
        // it.
        if (!def_.static_fields.contains(field)) throw engine::JavaError("no field " + field);
        return def_.static_fields.at(field);
    }

private:
    JavaSide& side_;
    JavaObjectDef def_;
};

std::string text_of(const JavaValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    return "(object)";
}

}  // namespace

JavaMethod gives(JavaValue result) {
    return [result](const JavaArguments&) { return result; };
}

JavaMethod does(std::function<void(const JavaArguments&)> effect) {
    return [effect](const JavaArguments& arguments) {
        effect(arguments);
        return JavaValue{};
    };
}

engine::JavaRef JavaSide::make_object(JavaObjectDef def) {
    return std::make_shared<TableObject>(*this, std::move(def));
}

JavaValue JavaSide::dispatch(const JavaMethods& methods, const std::string& name,
                             const JavaArguments& arguments) {
    // Logged before any check, so failed calls appear as well. The entry is completed before the
    // method runs, because that method may make calls of its own and add to the log.
    JavaStandIn::Call& call = calls_.emplace_back(JavaStandIn::Call{name});
    for (const JavaValue& value : arguments) call.arguments.push_back(text_of(value));

    if (!methods.contains(name)) throw engine::JavaError("no method " + name);
    if (switches.throwing || switches.throwing_methods.contains(name)) {
        throw engine::JavaError("java.lang.RuntimeException in " + name);
    }
    // A preset result replaces the method, whose effects then do not happen. The name must still
    // exist in the table, or the check above throws.
    return switches.results.contains(name) ? switches.results.at(name) : methods.at(name)(arguments);
}

void JavaSide::later(engine::Action step) {
    // The step is dropped, so the app gets neither a success nor a failure.
    if (switches.silent) return;
    // At least one frame, so that even a delay of 0 never answers within the call that asked.
    const int frames = std::max(1, engine::round_to_int(switches.reply_delay / engine::frame_seconds));
    steps_by_frame_.emplace(engine::game_time().frame() + frames, std::move(step));
}

void JavaSide::reply(std::string method, std::string text) {
    later([method, text] { send(method, text); });
}

void JavaSide::send(const std::string& method, const std::string& text) {
    engine::world().send_message(receiver_name, method, text);
}

void JavaSide::begin_frame() {
    while (!steps_by_frame_.empty() && steps_by_frame_.begin()->first <= engine::game_time().frame()) {
        // Taken out before it runs, so a step may call later itself. Anything it adds is due at
        // least one frame ahead, which lets this loop end.
        steps_by_frame_.extract(steps_by_frame_.begin()).mapped()();
    }
}

std::string json_object(std::initializer_list<std::pair<const char*, std::string>> members) {
    engine::Json object = engine::Json::object();
    // Every value is written as a JSON string, and a repeated key keeps its last text.
    for (const auto& [key, text] : members) object[key] = text;
    return engine::json_text(object);
}

}  // namespace desktop
