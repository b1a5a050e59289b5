#pragma once

#include <functional>
#include <string>

namespace Orvel {

template <class... Args>
using Callback = std::function<void(Args...)>;
using Action = Callback<>;
using TextCallback = Callback<std::string>;

/// Skips a callback that was not given. It runs a copy, so a stored callback may replace itself.
template <class... Params, class... Args>
void run_if_set(Callback<Params...> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// Holds a callback for two paths that race: the first to invoke it wins.
template <class... Args>
struct ActionHandler {
    Callback<Args...> Complete;

    void Invoke(Args... args, bool clear = true) {
        run_if_set(Complete, args...);
        if (clear) Clear();
    }
    void Clear() { Complete = nullptr; }
};

}  // namespace Orvel
