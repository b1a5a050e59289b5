#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"

namespace engine {

using Action = std::function<void()>;

enum class Subscription : int { None = 0 };

/// Calls its handlers in the order they subscribed. A handler may subscribe and unsubscribe. Each handler
/// is one object for the whole subscription, so state that it keeps (a mutable lambda's timer or flag)
/// lasts from one call to the next.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription subscribe(Handler handler) { return add({}, std::move(handler)); }
    /// The subscription ends by itself when `owner` is destroyed.
    Subscription subscribe(const Referable& owner, Handler handler) {
        return add(owner.handle(), std::move(handler));
    }
    void unsubscribe(Subscription id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }
    void clear() { entries_.clear(); }
    bool has_handlers() const { return !std::ranges::all_of(entries_, &Entry::is_orphan); }

    void raise(Args... args) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.is_orphan(); });
        for (const Entry& entry : std::vector(entries_)) {
            if (std::ranges::find(entries_, entry.id, &Entry::id) == entries_.end()) continue;
            guarded("event handler", [&] { (*entry.handler)(args...); });
        }
    }

private:
    struct Entry {
        Subscription id;
        Handle owner;
        // Shared, so the snapshot that raise() walks calls the subscribed handler and not a copy of it.
        std::shared_ptr<Handler> handler;

        bool is_orphan() const { return owner != Handle{} && !Referable::find(owner); }
    };

    Subscription add(Handle owner, Handler handler) {
        entries_.push_back({Subscription{++last_id_}, owner, std::make_shared<Handler>(std::move(handler))});
        return entries_.back().id;
    }

    std::vector<Entry> entries_;
    int last_id_ = 0;
};

}  // namespace engine
