#pragma once

#include "device/java/java_stand_in.hpp"
#include "engine/core/event.hpp"

namespace desktop {

using JavaMethod = std::function<engine::JavaValue(const engine::JavaArguments&)>;
using JavaMethods = std::map<std::string, JavaMethod>;

struct JavaObjectDef {
    JavaMethods methods;
    JavaMethods static_methods;
    std::map<std::string, engine::JavaValue> static_fields;
};

/// Throws when it is missing or of another type, as a call with the wrong signature would.
template <class T>
T argument(const engine::JavaArguments& arguments, std::size_t index) {
    if (index >= arguments.size()) throw engine::JavaError("a Java call lacks an argument");
    return engine::java_cast<T>(arguments[index]);
}

/// A method that always gives the same result; without one, a method that does nothing.
JavaMethod gives(engine::JavaValue result = {});
/// A method without a result.
JavaMethod does(std::function<void(const engine::JavaArguments&)> effect);

/// What the stand-in's classes share: the switches, the record of calls, and the way back to the app.
class JavaSide {
public:
    JavaSide(Phone& owner, const JavaStandIn::Switches& settings) : phone(owner), switches(settings) {}

    engine::JavaRef make_object(JavaObjectDef def);
    /// Records the call and applies the switches.
    engine::JavaValue dispatch(const JavaMethods& methods, const std::string& name,
                               const engine::JavaArguments& arguments);
    const std::vector<JavaStandIn::Call>& calls() const { return calls_; }

    /// After the reply delay; never while silent.
    void later(engine::Action step);
    void reply(std::string method, std::string text);
    static void send(const std::string& method, const std::string& text);

    void begin_frame();

    Phone& phone;
    const JavaStandIn::Switches& switches;

private:
    std::vector<JavaStandIn::Call> calls_;
    std::multimap<std::int64_t, engine::Action> steps_by_frame_;
};

/// A flat JSON object of texts.
std::string json_object(std::initializer_list<std::pair<const char*, std::string>> members);

}  // namespace desktop
