#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "engine/core/Color.h"

namespace game {

class AmbientMusic;

// The modal popups of the heads-up display, shown one at a time over one dimmer. A popup asked for
// while another is shown waits, first in first out, and opens over the same dimmer when the one
// before it has ended its turn; the dimmer stays up and the music stays lowered one step until the
// last waiting popup has ended its turn.
//
// Each shown popup is handed its own close action. It ends that popup's turn once: a second call,
// or a call left over from an earlier popup, does nothing, so a popup whose close runs twice can
// neither open the next popup over a live one nor raise the music a step too far.
class PopupQueue {
public:
    // Ends the turn of the popup it was handed to; harmless when called again.
    using Closed = std::function<void()>;
    // Opens a popup with the arguments it captured when it was asked for.
    using Show = std::function<void(Closed closed)>;

    // The dimmer behind the popups: shown black or in a colour, and hidden.
    std::function<void(std::optional<engine::Color> color)> showDimmer;
    std::function<void()> hideDimmer;
    // The music lowered while the queue is busy; none in a scene without music.
    AmbientMusic* music = nullptr;

    // Opens `show` now when no popup is shown (lowering the music and raising the dimmer, in
    // `color` when given, else black), or queues it. A queued popup opens over the dimmer as it
    // then is: its own colour is not used.
    void Request(Show show, std::optional<engine::Color> color = std::nullopt);

    // A popup of the queue is shown.
    bool IsBusy() const { return busy; }
    // Popups waiting for their turn.
    int Waiting() const { return static_cast<int>(waiting.size()); }

private:
    void Open(Show show);
    void EndTurn(uint64_t endedTurn);

    bool busy = false;
    uint64_t turn = 0;  // the number of the popup shown now; each show counts one up
    std::deque<Show> waiting;
};

}  // namespace game
