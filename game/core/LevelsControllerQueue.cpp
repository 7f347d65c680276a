// The level controller's build queue: queueing and unlocking floor types, the fast-build bar, the
// hold hint, and the choice of the next floor.
#include <climits>

#include "engine/core/Time.h"
#include "game/construction/MeshController.h"
#include "game/construction/Sequence.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"
#include "game/scene/SoundController.h"
#include "game/services/Ad.h"
#include "game/services/Analytics.h"
#include "game/services/Vibration.h"
#include "game/ui/FastNewFloor.h"
#include "game/ui/UIController.h"

namespace game {

static_assert(LevelsController::TYPES_COUNT == ResourcesController::FLOOR_TYPES_COUNT,
              "the game data is checked for as many floor types as the level controller builds");

// A marker at the head of the queue decides before the floor count does. Otherwise the number of
// the coming floor counts: with 13 floors built the next is 14 and RANDOM, with 19 built it is 20
// and a bonus floor, or the viewpoint if the current milestone ends at 20. As the test for tens
// comes first, a milestone end that is not a multiple of 10 gets no viewpoint.
NextFloorType LevelsController::GetNextFloorType() const {
    if (!levels.Empty()) {
        int head = levels.Get();
        if (head == BONUS_FLOOR) return NextFloorType::RANDOM_BONUS;
        if (head == ODD_FLOOR) return nextOddFloor.floor;
    }
    int next = levelsCount + 1;
    if (next % 10 != 0) return NextFloorType::RANDOM;
    if (milestone && next == milestone->end) return NextFloorType::VIEWPOINT;
    return NextFloorType::RANDOM_BONUS;
}

// Chooses the look of the coming floor and leaves its code at the head of the queue for the caller
// to dequeue. Call it once per floor, because it changes state: after a VIEWPOINT answer the
// BONUS_FLOOR marker it has put in front would make a second call answer RANDOM_BONUS, and a
// chosen character is already noted as used.
std::optional<NextLevelSettings> LevelsController::GetNextFloor() {
    if (levels.Empty()) return std::nullopt;
    ResourcesController& data = *Controller::resources;
    int head = levels.Get();
    NextFloorType kind = GetNextFloorType();
    if (kind == NextFloorType::RANDOM) {
        std::string layout = data.GetRandomLayoutForType(head);
        return NextLevelSettings{layout, data.GetRandomPaletteForTier(types.at(head)->tier)};
    }
    // A bonus or odd floor goes before the queued type, which follows it.
    if (head >= 0) levels.AddFirst(BONUS_FLOOR);
    // This layout is the fallback; a character still available replaces it, but only on a
    // RANDOM_BONUS floor, so viewpoints and odd floors keep theirs.
    BonusLayout bonusLayout = data.GetRandomBonusLevel(kind);
    if (kind == NextFloorType::RANDOM_BONUS) {
        if (auto character = GetNextCharacter()) {
            previousBonusCharacters.insert(character->info->name);
            lastBonusFloorCharacter = character->info;
            bonusLayout = character->layout;
        }
    }
    return NextLevelSettings{bonusLayout.layout, data.GetPaletteSettings(bonusLayout.palette)};
}

// Picks the candidate whose character has the lowest level, one the player does not own counting
// as level 0. With levels 2, 0 and 0 the third wins. Returns nothing when the filters leave no
// candidate, and GetNextFloor then keeps its plain bonus layout.
std::optional<BonusFloorCharacter> LevelsController::GetNextCharacter(const std::string* layout) const {
    const BonusFloorCharacter* best = nullptr;
    int lowest = INT_MAX;
    for (const BonusFloorCharacter& candidate : Controller::resources->bonusFloorCharacters) {
        const CharacterInfo& info = *candidate.info;
        // A floor of -1 ties the character to no floor type; any other value must be the index of
        // a type that is already open.
        if (info.floor != -1 && !(info.floor >= 0 && info.floor < TYPES_COUNT && types[info.floor]->isOpen)) continue;
        if (previousBonusCharacters.count(info.name)) continue;
        if (layout && candidate.layout.layout != *layout) continue;
        int level = 0;
        for (const Character& owned : characters) {
            if (owned.info && owned.info->name == info.name) level = owned.level;
        }
        // Ties go to the later character: a candidate replaces the minimum when not greater.
        if (level <= lowest) {
            lowest = level;
            best = &candidate;
        }
    }
    if (!best) return std::nullopt;
    return *best;
}

// The odd floor is recognised by its address and must not reach the normal path, which would try
// to pay for it and queue it by index; its popup queues it instead.
void LevelsController::ClickAddToQueue(TypeFloor* type, engine::GameObject* icon, AddToQueueSource source) {
    if (type == oddFloor.get()) {
        ShowOddFloorPopup();
        return;
    }
    AddToQueueOrUnlock(type, icon, source);
}

// Outside the OLD balance a click on a closed type buys the type and stops there, without queueing
// a floor. In the OLD balance closed types go on to QueueFloor like open ones.
void LevelsController::AddToQueueOrUnlock(TypeFloor* type, engine::GameObject* icon, AddToQueueSource source) {
    UIController* ui = Controller::ui;
    if (balance != BalanceType::OLD && !type->isOpen) {
        type->UpdatePrice();
        // The exact price is enough: 100 points open a type that costs 100 and leave 0.
        if (points - type->price >= 0) {
            Minus(type->price);
            AddToQueueOrUnlockApply(type);
        } else if (source == AddToQueueSource::FAST_UPGRADE && isAdInFastUpgrade) {
            // The callback may come after this method has returned, so the type has to stay alive
            // until then. A watched ad opens it without taking any points; one not watched changes
            // nothing.
            Ad::PlayReward(AdPlacement::FAST_UPGRADE, [this, type](bool watched) {
                if (!watched) return;
                isFastUpgradeAd = true;
                AddToQueueOrUnlockApply(type);
            });
        } else if (ui) {
            ui->ShowNotEnoughCoins();
        }
        return;
    }
    QueueFloor(type, icon, source);
}

void LevelsController::QueueFloor(TypeFloor* type, engine::GameObject* icon, AddToQueueSource source) {
    UIController* ui = Controller::ui;
    type->UpdateCostsResources();
    type->UpdateCostAndCanBuild();
    // All costs are checked before anything is taken, so a refusal leaves the stock untouched.
    // Costs are stored as negative amounts: 30 in stock and a cost of -50 give -20, which refuses
    // the floor and shows 50 as the amount needed.
    for (int resource : type->costResources) {
        double cost = type->costs[resource];
        if (resources[resource] + cost < 0) {
            if (ui) ui->ShowNotEnoughResources(resource, resources[resource], -cost);
            return;
        }
    }
    // Resources are taken only after the queue has accepted the floor, so a full queue costs
    // nothing.
    if (!levels.Put(type->index)) {
        if (ui) ui->ShowFullFloorsQueue();
        return;
    }
    for (int resource : type->costResources) resources[resource] += type->costs[resource];
    // The types draw on the same stock, so paying for one floor can make others unaffordable.
    for (auto& each : types) each->UpdateCanBuild();
    if (ui) {
        ui->UpdateResources(resources);
        ui->UpdateCanBuy(resources, TypePointers());
        ui->AddToFloorsQueue(type->index, icon, true);
    }
    if (Sequence* sequence = Controller::sequence) {
        // A location without floors starts its parked ground floor with the first floor queued;
        // a floor queued after that, even before the ground floor's first block, waits its turn.
        if (levelsCount == 0 && sequence->StartFirstFloor()) {
            if (Controller::mesh) Controller::mesh->Resume();
        } else {
            sequence->CheckForNext();
        }
    }
    if (Controller::sound) Controller::sound->PlayAddToQueue();
    Vibration::Build();
    Analytics::AddToQueue(type->index, ToString(source));
}

// Shared end of both ways to open a type, by points and by ad. The type with the next index
// becomes the one on offer; after the last type there is none, and the interface is told so only
// if an offer was showing.
void LevelsController::AddToQueueOrUnlockApply(TypeFloor* type) {
    type->Open();
    type->UpdateCanBuild();
    bool hadOffer = nextForUnlock != nullptr;
    if (type->index + 1 < TYPES_COUNT) {
        nextForUnlock = types[type->index + 1].get();
    } else {
        if (hadOffer && Controller::ui) Controller::ui->UpdateNextForUnlock(nullptr);
        nextForUnlock = nullptr;
    }
    PointsChanged();
    FirstOpen(type->index);
}

void LevelsController::FirstOpen(int index) {
    // In the OLD balance a type can open by itself while the set-up is still making it; its banner
    // waits until every type exists.
    if (!types.at(index)) {
        openedWhileMaking.push_back(index);
        return;
    }
    if (Controller::ui) Controller::ui->FirstOpen(index, types.at(index).get(), levelsMultiplier);
    // The first type gets its banner only; the icon refresh and the analytics event are for later
    // types.
    if (index == 0) return;
    TryToChangeFastBuildIcons();
    if (Controller::ui) Controller::ui->UpdateTypes(TypePointers(), resources, levelsMultiplier);
    Analytics::FirstOpen(index);
}

// Fills five slots in order of use: the odd floor, open types that can be built, one locked type,
// then open types that cannot be built, each group from the highest index down. Say types 0 to 4
// are open, only 3 and 1 can be built, and type 5 costs 1000: with 600 points the slots are 3, 1,
// 5, 4, 2, with 500 they are 3, 1, 4, 2, 0.
void LevelsController::TryToChangeFastBuildIcons() {
    std::vector<TypeFloor*> buildable;
    std::vector<TypeFloor*> notBuildable;
    TypeFloor* unlock = nullptr;
    if (IsOddShow()) buildable.push_back(oddFloor.get());
    for (int i = TYPES_COUNT - 1; i >= 0; --i) {
        TypeFloor* type = types[i].get();
        if (!type->isOpen) {
            // The loop runs downwards and overwrites this, so the closed type with the lowest
            // index remains.
            unlock = type;
        } else if (type->canBuild) {
            buildable.push_back(type);
        } else {
            notBuildable.push_back(type);
        }
    }
    std::array<TypeFloor*, 5> visible{};
    size_t nextBuildable = 0, nextNotBuildable = 0;
    bool unlockConsidered = false;
    for (TypeFloor*& slot : visible) {
        if (nextBuildable < buildable.size()) {
            slot = buildable[nextBuildable++];
            continue;
        }
        // The locked type gets one chance, at the first slot the buildable types leave free. If
        // the points are not above half its price, the same slot falls through to the types that
        // cannot be built.
        if (!unlockConsidered) {
            unlockConsidered = true;
            if (unlock && points > unlock->price / 2) {
                slot = unlock;
                continue;
            }
        }
        if (nextNotBuildable < notBuildable.size()) slot = notBuildable[nextNotBuildable++];
    }
    // The buttons are changed only when the selection differs, so frequent calls cost the
    // interface nothing.
    if (visible == lastFastBuild) return;
    lastFastBuild = visible;
    if (Controller::ui) Controller::ui->ChangeFastBuildButtons(lastFastBuild);
}

void LevelsController::IsHoldButNothingToBuild() {
    UIController* ui = Controller::ui;
    // Without the hold manager the player only gets a hint at a random usable slot, meaning an
    // open type that can be built or a closed one that can be upgraded. With it, the button is
    // clicked for the player.
    if (!holdManagerFeature.IsOn()) {
        std::vector<int> forIsHold;
        for (int slot = 0; slot < 5; ++slot) {
            TypeFloor* type = lastFastBuild[slot];
            if (type && ((type->isOpen && type->canBuild) || (!type->isOpen && type->canUpgrade))) {
                forIsHold.push_back(slot);
            }
        }
        if (forIsHold.empty()) return;
        int slot = forIsHold[random.Range(0, static_cast<int>(forIsHold.size()))];
        if (ui) ui->ShowHintToBuild(slot);
        if (Controller::sound) Controller::sound->PlayEmpty();
        Vibration::QueueIsEmpty();
        return;
    }
    if (!levels.Empty()) return;
    TryToChangeFastBuildIcons();
    // A click on the odd floor would open its popup instead of queueing a floor, so the next slot
    // is used.
    int slot = lastFastBuild[0] == oddFloor.get() ? 1 : 0;
    if (ui) {
        if (FastNewFloor* button = ui->GetFastFloorByIndex(slot)) button->Click(AddToQueueSource::HOLD_MANAGER);
    }
}

void LevelsController::ShowOddFloorPopup() {
    if (!Controller::ui) return;
    Controller::ui->ShowOddFloorPopup(nextOddFloor, [this] {
        double perBlock = GetBonusBlockMoney();
        // The rate is three times the bonus rate, so 4 coins per block become 12. If no bonus rate
        // is available, the earlier value stays. It is set before CheckForNext, which may go on to
        // the queued floor.
        if (perBlock > 0) oddFloor->moneyPerBlock = 3 * perBlock;
        isOddShow = false;
        lastOddTime = engine::Time::GameTime();
        TryToChangeFastBuildIcons();
        levels.AddFirst(ODD_FLOOR);
        Controller::ui->AddAsFirstToFloorsQueue(nextOddFloor);
        if (Controller::sequence) Controller::sequence->CheckForNext();
    });
}

void LevelsController::OpenedBuildMenu() {
    if (Controller::ui) Controller::ui->UpdateTypes(TypePointers(), resources, levelsMultiplier);
}

}  // namespace game
