#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Orvel {

/// The base of what the facade makes from a class name: channels and result sinks.
struct Creatable {
    virtual ~Creatable() = default;
};

struct CreatableClass {
    std::string FullName;
    std::function<std::unique_ptr<Creatable>()> create;
};

struct ClassRegistry {
    /// Adds a class for this run, beside the built-in ones.
    static void Register(CreatableClass type);

    /// Null when this build holds no such class.
    static const CreatableClass* GetTypeByFullName(const std::string& fullName);
    static const CreatableClass* GetType(const std::string& typeName) { return GetTypeByFullName(typeName); }

    /// Throws when the class is missing or is no `T`.
    template <class T>
    static std::unique_ptr<T> CreateInstance(const std::string& className) {
        const CreatableClass* type = GetType(className);
        std::unique_ptr<Creatable> made = type ? type->create() : nullptr;
        if (!dynamic_cast<T*>(made.get())) {
            throw std::runtime_error(className + " 不可转为 " + T::short_name + ",请检查是否引入" +
                                     className);
        }
        return std::unique_ptr<T>(static_cast<T*>(made.release()));
    }
};

}  // namespace Orvel
