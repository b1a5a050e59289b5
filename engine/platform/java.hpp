#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// The bridge to the phone's Java side. Replies that come later arrive through `World::send_message`.
namespace engine {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
using JavaRunnable = std::function<void()>;

/// `std::monostate` is Java's null, and the result of a void method.
using JavaValue = std::variant<std::monostate, bool, int, long long, float, double, std::string,
                               std::vector<std::string>, JavaRef, JavaRunnable>;
using JavaArguments = std::vector<JavaValue>;

/// A Java exception, or a class, method or field that does not exist.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A Java object, or a class for its static members. Every operation may throw `JavaError`.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual JavaValue call(const std::string& method, const JavaArguments& arguments = {}) = 0;
    virtual JavaValue call_static(const std::string& method, const JavaArguments& arguments = {}) = 0;
    virtual JavaValue get_static(const std::string& field) = 0;
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual JavaRef current_activity() = 0;
    virtual JavaRef find_class(const std::string& name) = 0;
    virtual JavaRef construct(const std::string& class_name, const JavaArguments& arguments) = 0;
};

/// A result as the type that the caller expects.
template <class T>
T java_cast(JavaValue value) {
    T* held = std::get_if<T>(&value);
    if (!held) throw JavaError("a Java call gave a result of an unexpected type");
    return std::move(*held);
}

}  // namespace engine
