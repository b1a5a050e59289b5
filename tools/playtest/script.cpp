/*
 * Plays a script against the driver, one command per line. `run_script` first splits the whole
 * text into lines, then a `Player` walks them and offers each command to three groups in turn:
 * touches, controls and questions. Expectations become functions that look at the game anew at
 * each call, which lets one command check once and another keep checking. Failures travel up as
 * exceptions and get their line number in `run_script`.
 */
#include "tools/playtest/script.hpp"

#include <sstream>

#include "tools/playtest/monkey.hpp"
#include "tools/playtest/recorder.hpp"
#include "tools/playtest/reports.hpp"
#include "tools/playtest/script_line.hpp"

namespace playtest {
namespace {

/// Gives what is wrong, or nothing while the expectation holds.
using Expectation = std::function<std::optional<std::string>()>;

std::optional<std::string> compare(const std::string& what, const std::string& actual,
                                   const std::string& wanted) {
    // The first test matters: two texts that are not numbers both parse to nothing, and nothing
    // equals nothing. With it, "1.0" matches "1" but "on" does not match "off".
    const bool is_same_number = to_number(actual) && to_number(actual) == to_number(wanted);
    if (actual == wanted || is_same_number) return std::nullopt;
    return fmt::format("{} is \"{}\", not \"{}\"", what, actual, wanted);
}

std::optional<std::string> compare_at_least(const std::string& what, const std::string& actual, float least) {
    // What is not a number counts as minus infinity and so fails against any limit, as limits are
    // finite.
    if (to_number(actual).value_or(-infinity) >= least) return std::nullopt;
    return fmt::format("{} is \"{}\", not at least {}", what, actual, least);
}

// Takes the words off the line once, here; the function it returns reads no more of the line and
// can be called repeatedly. It holds the driver by reference, so the driver must outlive it.
Expectation read_expectation(Driver& driver, ScriptLine& line) {
    const std::string kind = line.word();
    if (kind == "shown" || kind == "hidden") {
        return [&driver, kind, name = line.rest()] {
            return compare(name, driver.is_shown(name) ? "shown" : "hidden", kind);
        };
    }
    const std::string name = line.word();
    std::function<std::string()> actual;
    if (kind == "setting") actual = [name] { return member_of(settings().to_json(), name); };
    if (kind == "state") actual = [&driver, name] { return member_of(state_report(driver), name); };
    // Asks for the text only while the object is shown, so an await can start before the object
    // appears.
    if (kind == "text")
        actual = [&driver, name] { return driver.is_shown(name) ? driver.text(name) : "(hidden)"; };
    if (!actual) throw std::invalid_argument(fmt::format("there is no expectation \"{}\"", kind));

    const std::string wanted = line.rest();
    // The space is part of the mark: ">= 3" sets a limit of 3, while ">=3" is compared as plain
    // text, and so is ">= " before anything but a number.
    const std::optional<float> least = wanted.starts_with(">= ") ? to_number(wanted.substr(3)) : std::nullopt;
    return [=] { return least ? compare_at_least(name, actual(), *least) : compare(name, actual(), wanted); };
}

class Player {
public:
    Player(Driver& driver, std::ostream& answers, std::uint64_t seed)
        : driver_(driver), answers_(answers), random_(seed) {}

    /// Plays from line `first` to the "end" of its block, or of the script; returns where it stopped.
    std::size_t play(const std::vector<ScriptLine>& lines, std::size_t first) {
        for (std::size_t i = first; i < lines.size(); ++i) {
            // A copy, because reading moves a line's position and a repeated block needs its lines
            // unread again.
            ScriptLine line = lines[i];
            current_line = line.number_in_script;
            const std::string command = line.word();
            // A block starts at index 1 or later, since its "repeat" stands before it, so 0 marks
            // the top level. There an "end" closes nothing and is refused below as an unknown
            // command.
            if (command == "end" && first > 0) return i;
            if (command == "repeat") {
                // Moves on to the block's "end"; the loop's own step then passes it.
                i = repeat(lines, i + 1, line.whole_number());
            } else if (!play_touch(command, line) && !play_control(command, line) &&
                       !play_question(command, line)) {
                throw std::invalid_argument(fmt::format("there is no command \"{}\"", command));
            }
            line.finish();
        }
        if (first > 0) throw std::invalid_argument("a \"repeat\" has no \"end\"");
        return lines.size();
    }

    // Stays at the line being played when an exception leaves `play`, which is how `run_script`
    // knows the line to name.
    int current_line = 0;

private:
    std::size_t repeat(const std::vector<ScriptLine>& lines, std::size_t first, int times) {
        // The block's "end" is found only by playing up to it, so zero rounds would leave no place
        // to go on from.
        if (times == 0) throw std::invalid_argument("repeat at least once");
        for (int i = 1; i < times; ++i) play(lines, first);
        // The last round gives the index of the "end". For 3 times, the loop plays two rounds and
        // this one the third. Nested blocks come back here through `play`.
        return play(lines, first);
    }

    // Like the two groups after it, returns false with the line unread when the command is not its
    // own, so that the next group can try.
    bool play_touch(const std::string& command, ScriptLine& line) {
        if (command == "tap") {
            // "tap 0.5 0.5" is a place; "tap Play Again" is a name made of all the words left.
            line.is_at_number() || line.is_at_world_point() ? driver_.tap(line.point(driver_))
                                                            : driver_.tap(line.rest());
        } else if (command == "drag") {
            // The duration stands last but is taken first, so that everything left is points and
            // the loop can run to the end of the line.
            const float duration = line.last_number();
            std::vector<Vec2> path{line.point(driver_), line.point(driver_)};
            while (!line.is_at_end()) path.push_back(line.point(driver_));
            driver_.drag(path, duration);
        } else if (command == "down" || command == "move") {
            // Read in its own statement, since the order in which a call's arguments are evaluated
            // is not fixed.
            const int finger = line.whole_number();
            driver_.touch(finger, command == "down" ? TouchPhase::Began : TouchPhase::Moved,
                          line.point(driver_));
        } else if (command == "up" || command == "cancel") {
            driver_.lift(line.whole_number(), command == "up" ? TouchPhase::Ended : TouchPhase::Cancelled);
        } else if (command == "monkey") {
            run_monkey(driver_, random_, line.number());
        } else {
            return false;
        }
        return true;
    }

    bool play_control(const std::string& command, ScriptLine& line) {
        if (command == "open") {
            driver_.open(line.whole_number());
        } else if (command == "wait") {
            driver_.wait(line.number());
        } else if (command == "tilt") {
            // Braces evaluate from left to right, so the numbers land in x, y, z order.
            driver_.motion.tilt = Vec3{line.number(), line.number(), line.number()};
        } else if (command == "shake") {
            driver_.motion.shake();
        } else if (command == "back") {
            driver_.press_back();
        } else if (command == "jump") {
            input().feed_key(Key::Jump);
        } else if (command == "type") {
            input().feed_text(line.rest());
            // Unlike "jump", typing runs a frame at once, so the next command finds one already
            // run since the text was fed.
            driver_.run_frame();
        } else {
            return false;
        }
        return true;
    }

    bool play_question(const std::string& command, ScriptLine& line) {
        if (command == "shot") {
            save_png(driver_.screenshot(), line.rest());
        } else if (command == "tree") {
            answers_ << tree_report() << '\n';
        } else if (command == "settings") {
            answers_ << settings().to_json() << '\n';
        } else if (command == "state") {
            answers_ << state_report(driver_) << '\n';
        } else if (command == "expect" || command == "await") {
            const Expectation complaint = read_expectation(driver_, line);
            if (command == "await") driver_.wait_until([&] { return !complaint(); });
            // Both commands end in this check, so after its wait an await complains in the same
            // words as an expect.
            if (const auto problem = complaint()) throw std::runtime_error(*problem);
        } else {
            return false;
        }
        return true;
    }

    Driver& driver_;
    std::ostream& answers_;
    Random random_;
};

}  // namespace

void run_script(Driver& driver, std::string_view script, std::ostream& answers, std::uint64_t seed) {
    std::vector<ScriptLine> lines;
    std::istringstream stream{std::string(script)};
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        if (const ScriptLine line(++number, text); !line.is_at_end()) lines.push_back(line);
    }

    Player player(driver, answers, seed);
    const auto at_line = [&](const std::exception& failure) {
        return fmt::format("line {}: {}", player.current_line, failure.what());
    };
    // The narrower handler must come first, as `std::invalid_argument` is itself a
    // `std::exception`. Callers can thus tell a malformed script from one whose run failed.
    try {
        player.play(lines, 0);
    } catch (const std::invalid_argument& failure) {
        throw std::invalid_argument(at_line(failure));
    } catch (const std::exception& failure) {
        throw std::runtime_error(at_line(failure));
    }
}

}  // namespace playtest
