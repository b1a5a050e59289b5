#pragma once

#include "engine/platform/java.hpp"

namespace desktop {

class Phone;

/// Answers the app's Java calls as a phone would, without leaving the machine.
class JavaStandIn : public engine::JavaBridge {
public:
    explicit JavaStandIn(Phone&) {}

    engine::JavaRef current_activity() override { throw engine::JavaError("no activity"); }
    engine::JavaRef find_class(const std::string& name) override {
        throw engine::JavaError("no class " + name);
    }
    engine::JavaRef construct(const std::string& name, const engine::JavaArguments&) override {
        return find_class(name);
    }

    void begin_frame() {}
};

}  // namespace desktop
