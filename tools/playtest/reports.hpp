#pragma once

#include <string>

// What playtest prints, each as one line of JSON.
namespace playtest {

class Driver;

std::string tree_report();
std::string state_report(Driver& driver);
std::string games_report();

/// A member of a JSON object as a script would write it: a text without its quotes. Empty when absent.
std::string member_of(const std::string& json_object, const std::string& key);

}  // namespace playtest
