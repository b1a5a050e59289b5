#pragma once

#include <stdexcept>

namespace engine {

/// A part of the running engine that code reaches through a free function, such as `input()`.
/// `Runtime` owns each one; there is one of a kind at a time.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& current() {
        if (!current_) throw std::logic_error("the engine is not running");
        return static_cast<T&>(*current_);
    }

protected:
    Service() {
        if (current_) throw std::logic_error("the engine is already running");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace engine
