#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners that an interface control calls when something happens to it (a click, a
// new value). Listeners may be added or removed while the event runs: the run calls those present
// when it began and skips those removed since. A copy (a control cloned from a template) starts
// with no listeners, since the originals' closures point at the original's world.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint64_t;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    // Adds a listener; the id removes it again.
    Id AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(Id id) { std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }); }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return int(listeners_.size()); }

    void Invoke(Args... args) {
        std::vector<Entry> running = listeners_;
        for (const Entry& entry : running) {
            if (Present(entry.id)) entry.listener(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Listener listener;
    };
    bool Present(Id id) const {
        for (const Entry& e : listeners_) {
            if (e.id == id) return true;
        }
        return false;
    }

    std::vector<Entry> listeners_;
    Id lastId_ = 0;
};

}  // namespace engine
