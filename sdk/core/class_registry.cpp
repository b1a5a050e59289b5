/*
 * Keeps this run's list of classes that can be made by name, starting from the built-in ones.
 */
#include "sdk/core/class_registry.hpp"

#include <algorithm>
#include <deque>

#include "sdk/channel/orvel_test_sdk.hpp"
#include "sdk/core/per_run.hpp"
#include "sdk/google/drusk_google_sdk.hpp"

namespace Orvel {
namespace {

template <class T>
CreatableClass built_in(const char* full_name) {
    // The lambda captures nothing; T is fixed by the template argument, and each call makes a new
    // object.
    return {full_name, [] { return std::make_unique<T>(); }};
}

// A deque, because push_back leaves its existing elements in place: pointers from
// GetTypeByFullName survive a later Register.
std::deque<CreatableClass> built_in_classes() {
    return {
        built_in<DruskGoogleSdk>("Orvel.DruskGoogleSdk"),
        built_in<OrvelTestSdk>("Orvel.OrvelTestSdk"),
        built_in<OrvelSdkGiftResult>("Orvel.OrvelSdkGiftResult"),
    };
}

PerRun<std::deque<CreatableClass>> classes(built_in_classes);

}  // namespace

void ClassRegistry::Register(CreatableClass type) {
    classes->push_back(std::move(type));
}

const CreatableClass* ClassRegistry::GetTypeByFullName(const std::string& fullName) {
    // The first match wins, so registering a built-in name again does not replace that class.
    const auto match = std::ranges::find(*classes, fullName, &CreatableClass::FullName);
    return match == classes->end() ? nullptr : &*match;
}

}  // namespace Orvel
