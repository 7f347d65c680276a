#pragma once

#include <climits>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/construction/BuildWindow.h"
#include "game/construction/LevelsControllerEvents.h"
#include "game/foundation/BlockInfo.h"
#include "game/foundation/FloorSettings.h"
#include "game/foundation/FloorType.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine

namespace game {

class BlockWorldEvents;
class MapGenerator;

// The build sequence: the stream of blocks of the floor being built, handed out one at a time in
// build order, and the live window of landed blocks. When the last block of a floor is handed out
// it prepares the next queued floor and makes its blocks the stream at once; when the block that
// closes the finished floor's ceiling lands, the finished floor is baked and the window moves down
// by its rows. Main thread only.
//
// Rows: a floor of size.y rows spans rows offset to offset + size.y - 1 and its top row is level 0
// of the floor above; offset = 1 + the sum of levelsHeights.
class Sequence {
public:
    const int visibilityCount = 40;

    int index = 0;
    std::optional<std::vector<BlockInfo>> sequence;
    BlockWorldEvents* world = nullptr;  // set by the block world; non-owning
    LevelEvents* levels = &levelsController_;  // the registered level controller unless replaced
    engine::Random* random = nullptr;   // the shared generator when not set
    BuildWindow window;
    int offset = 1;
    bool isPreparing = false;
    std::vector<std::shared_ptr<FloorSettings>> floorsHistory;
    std::shared_ptr<FloorType> last;
    int startOuterWalls = -1;
    std::shared_ptr<FloorType> prepared;
    std::shared_ptr<FloorSettings> preparedSettings;
    std::optional<std::vector<BlockInfo>> preparedSequence;
    int preparedSequenceIndex = 0;
    bool isInScroll = false;
    int lowestLevel = INT_MAX;
    std::deque<int> levelsHeights;
    std::vector<engine::GameObject*> objects;  // bonus objects collected for a scene with several

    // Made by the block world with the floor generator; tells the generator about this window.
    explicit Sequence(MapGenerator& map);
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    MapGenerator& Map() const { return map_; }

    // A stream is set and not used up.
    bool HasNext() const { return sequence && index < static_cast<int>(sequence->size()); }
    // The next block with its offset set to the current one; throws std::logic_error "Sequence is
    // empty" when the stream is used up or missing.
    BlockInfo GetNext();
    // GetNext plus the end-of-floor check, the camera's outer-wall sweep and the knocking off of
    // whatever holds the block's cell (and, for stairs, the two cells above).
    BlockInfo GetNextWith();
    // Prepares the next floor when the stream is used up and nothing is prepared, being prepared
    // or held by scroll mode.
    void CheckForNext();
    // Asks the level controller for the next floor, draws its rotation and flips and places it.
    void Prepare();
    // Makes a prepared floor the stream once the current one is used up.
    void CheckForNextPreparation();
    // Records a landed block in the window; true when the object was taken for a bonus scene.
    bool AddToReady(const BlockInfo& info, engine::GameObject* o = nullptr, bool allowTrim = true);
    // Bakes the oldest queued floor and moves the window down by its rows.
    void Trim(bool withStairs, bool createMesh, int level);
    // The cell lies inside the footprint of the floor being built (row offset).
    bool InnerContains(const BlockType& cell) const;
    // The stream's length, or the blocks left in it when isTrim.
    int GetSequenceLength(bool isTrim = false) const;
    int GetCountToEnd() const { return GetSequenceLength(true); }
    // Empties the window, the stream and the row bookkeeping for a new location.
    void Clear();

    // Redraws a saved location from its floor history: the last 42 floors are drawn (older ones
    // only counted), the older of them baked, the newest replayed up to lastFloorCount blocks.
    void DrawHistory(std::vector<std::shared_ptr<FloorSettings>> floorQueue, int lastFloorCount);
    // Draws one floor of that redraw.
    void Draw(const std::shared_ptr<FloorSettings>& settings, bool isLast, bool nextIsLast, int count, bool isFirst);

    // What bulk placement asks of its caller: the look of the next floor to build (already taken
    // from the queue and counted; null when none is left), the blocks placed since the last report,
    // each character place placed, and the start and end of every floor.
    struct BulkCallbacks {
        std::function<std::shared_ptr<FloorSettings>()> getNext;
        std::function<void(int)> blocksCount;
        std::function<void()> npc;
        std::function<void()> startedFloor;
        std::function<void()> finishedFloor;
    };
    // Places count blocks at once without drop-in, floor after floor (time away): objects only for
    // the floors estimated to stay in view, in whole floors of BULK_FLOOR_BLOCKS blocks.
    void DrawCount(int count, int nextLevelsCount, const BulkCallbacks& callbacks);
    // Finishes the current floor and count further floors at once; the last two get their objects.
    void DrawFloorsCount(int count, const BulkCallbacks& callbacks);
    static constexpr int BULK_FLOOR_BLOCKS = 1200;

    // Starts a location without floors: the ground floor "hall" is placed, its tiles shown, and
    // the rest of its stream parked until the first floor is queued.
    void PrepareFirstLevel();
    // Releases the parked ground floor; false, and nothing changes, when none is parked (it was
    // released already), so a second floor ordered before the first block cannot start it again.
    bool StartFirstFloor();
    // Entry `level` of the floor history, or null past the end; throws std::invalid_argument for a
    // negative level.
    std::shared_ptr<FloorSettings> GetHistoryLevel(int level) const;
    // The floor below the newest one; throws std::invalid_argument with fewer than two entries.
    std::shared_ptr<FloorSettings> GetLastHistoryLevel() const;
    // The look of the floor being built; throws std::invalid_argument when there is none.
    std::shared_ptr<FloorSettings> GetLastFloorSettings() const;
    // Points the camera at the centre of the floor grid.
    void SetCameraToCenter();

    // Value copies of the floor history and the position in the newest floor, taken on the main
    // thread for a save job that runs while building goes on.
    struct HistorySnapshot {
        std::vector<FloorSettings> floors;
        int index = 0;
    };
    HistorySnapshot SnapshotHistory() const;

    // --- the scroll view of older floors (SequenceScroll.cpp) ---
    // The lower and the shown floor of a redraw, kept as storage for the next ones.
    struct HistoryLevels {
        std::shared_ptr<FloorType> previous;
        std::shared_ptr<FloorType> current;
    };
    HistoryLevels shownLevels;    // of the last scroll redraw
    HistoryLevels historyLevels;  // of the last history-floor bake
    int maxDrawnFloorHeight = 0;  // the tallest floor shown since scroll mode was last left

    // Rebuilds floor `current` above floor `previous` (null for none) in the window, its first
    // `count` blocks placed; toUp tells the step's direction. withTrim marks the return to the
    // floor under construction (its closing ceiling then trims and bakes as in building),
    // addCurrentToHistory appends `current` to the history, withPrev redraws the top rows of the
    // floor below too on that return, withGlobalTranslation moves the planes with the baked levels.
    void Draw(const std::shared_ptr<FloorSettings>& previous, const std::shared_ptr<FloorSettings>& current, bool toUp,
              int count = 99999, bool withTrim = false, bool addCurrentToHistory = false, bool withPrev = false,
              bool withGlobalTranslation = false);
    // Bakes history floor `current` (number `level`) beneath the lowest baked level, unless a
    // level as low was baked already.
    void DrawHistorical(const std::shared_ptr<FloorSettings>& previous, const std::shared_ptr<FloorSettings>& current,
                        int level);
    // Leaving scroll mode (false): the generator's next placement must not write into the floor
    // being built. true changes nothing.
    void SetScrolling(bool enabled);
    void ResetScrolling() { shownLevels = {}; }
    // The row count of the floor in view.
    int CurrentLevelHeight() const;

    // The lowest baked level was destroyed: the lowest history level baked rises by one.
    void MinusOneChild() {
        if (lowestLevel != INT_MAX) ++lowestLevel;
    }

    // Marks the column (x, z) inner for rows from..to-1, cut to the window.
    void MarkInnerColumn(int x, int z, int from, int to);

private:
    // Empties rows from..to-1 (cut to the window) and zeroes every inner mark.
    void ClearCubesAndInner(int from, int to);
    // The unfinished window's newest stream leaves it: the floor below shows whole again.
    void DropUnfinishedFloor();
    // Places `settings` into `storage` (or reuses `held` when it already shows them) and keeps a
    // copy of its floor tiles for the next combining.
    std::shared_ptr<FloorType> Placed(const std::shared_ptr<FloorType>& held, const std::shared_ptr<FloorType>& storage,
                                      const std::shared_ptr<FloorSettings>& settings, bool& reused);
    static void RestoreFloor(FloorType& floor);
    // The top two rows of the lower floor under a redrawn one: walls and solid furniture placed at
    // row `row0` and up, the ceiling in row `ceilingRow`.
    void DrawLowerTop(FloorType& lower, int rowShift, int offsetField, int ceilingRow);
    void DrawInfo(BlockInfo info, bool isLast, bool allowTrim = true);
    bool StartBulkFloor(const BulkCallbacks& callbacks);
    void PlaceBulkBlock(bool objects, bool characters, const BulkCallbacks& callbacks);
    void EndBulk(int placed);
    void ReplayStream(FloorType* below, bool isLast, bool whole, int count, bool objects);
    void DrawUnderRecent(const std::shared_ptr<FloorSettings>& settings, bool isFirst);
    void ReleaseHeldTrim();
    void SwapLevels();
    void FillInnerCurrent();
    void DrawFloor();
    void SweepCamera(const BlockInfo& block, bool isWall, int wallsCount);
    void EndSweep();
    void KnockOff(int x, int row, int z);
    bool Store(const BlockInfo& info, int row);
    engine::Random& Rng() const;

    // The trim of the floor under the newest two in a redraw, held until the floor above it is
    // placed and replays its closing block, as in building.
    struct HeldTrim {
        bool createMesh = false;
        int level = 0;
    };
    std::optional<HeldTrim> heldTrim;

    MapGenerator& map_;
    LevelsControllerEvents levelsController_;
};

}  // namespace game
