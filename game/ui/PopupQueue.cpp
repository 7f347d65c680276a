/*
 * Runs modal popups in turn: Request opens or queues one, and its close action leads through
 * EndTurn to the next or frees the queue.
 */
#include "game/ui/PopupQueue.h"

#include <utility>

#include "game/scene/AmbientMusic.h"

namespace game {

void PopupQueue::Request(Show show, std::optional<engine::Color> color) {
    if (busy) {
        waiting.push_back(std::move(show));
        return;
    }
    busy = true;
    if (music) music->TurnDown();
    if (showDimmer) showDimmer(color);
    Open(std::move(show));
}

void PopupQueue::Open(Show show) {
    uint64_t shown = ++turn;
    show([this, shown] { EndTurn(shown); });
}

void PopupQueue::EndTurn(uint64_t endedTurn) {
    if (!busy || endedTurn != turn) return;
    if (!waiting.empty()) {
        Show next = std::move(waiting.front());
        // Removed before opening, since the popup may close at once and re-enter EndTurn.
        waiting.pop_front();
        Open(std::move(next));
        return;
    }
    busy = false;
    if (music) music->TurnUp();
    if (hideDimmer) hideDimmer();
}

}  // namespace game
