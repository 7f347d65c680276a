/*
 * Sends a burst of coins and resource icons from a point to their counters. PullCoins lays out the
 * slots and starts the Burst routine, which shuffles them and launches one per frame. Launch
 * creates each flying object, aims it through the counterIcon or resourceIcon hook and starts it.
 * The caller's callback travels along by reference until one object takes it.
 */
#include "game/ui/RewardBurst.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/scene/SoundController.h"
#include "game/ui/BurstCoin.h"
#include "game/ui/InterfaceSprites.h"

namespace game {

std::array<int, RewardBurst::SLOTS> RewardBurst::Slots(const std::vector<int>* set) {
    std::array<int, SLOTS> slots;
    slots.fill(COIN);
    if (!set || set->empty()) return slots;
    // Resources share half the slots, with at least one each, and the rest stay coins. With 16
    // slots and three resources, 16 / 2 / 3 = 2 icons each makes 6 icons and 10 coins.
    int each = std::max(SLOTS / 2 / static_cast<int>(set->size()), 1);
    int at = 0;
    for (int resource : *set) {
        // The bound matters when the set has more entries than there are slots; the surplus is
        // dropped.
        for (int i = 0; i < each && at < SLOTS; ++i) slots[static_cast<size_t>(at++)] = resource;
    }
    return slots;
}

void RewardBurst::PullCoins(glm::vec2 start, const std::vector<int>* set, std::function<void()> callback,
                            PullCoinType type) {
    StartRoutine(Burst(start, Slots(set), std::move(callback), type));
}

// The parameters are taken by value because the routine goes on over later frames, after the
// caller's arguments are gone.
engine::Routine RewardBurst::Burst(glm::vec2 start, std::array<int, SLOTS> slots, std::function<void()> callback,
                                   PullCoinType type) {
    // Launch takes its callback by non-const reference, so objects that carry none need an empty
    // one to refer to.
    std::function<void()> noCallback;
    if (Controller::sound) Controller::sound->PlayCollectReward();
    std::vector<int> order(slots.begin(), slots.end());
    Extensions::Shuffle(random, order);
    // The callback rides on the first coin; a burst of resources only (more than eight of them)
    // gives it to its first icon, so the reward is never lost.
    bool anyCoin = std::find(order.begin(), order.end(), COIN) != order.end();
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0) co_await engine::NextFrame();
        bool carries = order[i] == COIN || !anyCoin;
        // The same callback is offered to each carrier, but Launch empties it when one takes it,
        // so the later ones get nothing.
        Launch(start, order[i], type, carries ? callback : noCallback);
    }
}

// The magnitude is drawn first and the sign after it, so Signed(50, 300) yields no value between
// -50 and 50.
float RewardBurst::Signed(float min, float max) {
    float value = random.Range(min, max);
    return random.Range(0, 2) == 0 ? -value : value;
}

// Converts canvas distances to screen ones; without a canvas they are used unscaled.
float RewardBurst::CanvasScale() const {
    const engine::Canvas* canvas = coinsContainer ? coinsContainer->GetComponentInParent<engine::Canvas>() : nullptr;
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void RewardBurst::Launch(glm::vec2 start, int slot, PullCoinType type, std::function<void()>& callback) {
    if (!coinPrefab) return;
    engine::GameObject* made = GetScene().Instantiate(*coinPrefab, coinsContainer);
    auto* coin = made->GetComponent<BurstCoin>();
    auto* image = made->GetComponent<engine::UiImage>();
    auto* rect = made->GetComponent<engine::RectTransform>();
    // Leaving before the callback is taken passes it on to the next carrier.
    if (!coin || !rect) {
        GetScene().Destroy(made);
        return;
    }
    float scale = CanvasScale();
    coin->spring = glm::vec2(Signed(50, 300), Signed(50, 300)) * scale;
    coin->rise = BurstCoin::RISE * scale;
    // The floor of 1 keeps the division for endScale from dividing by zero.
    float width = std::max(rect->Size().x, 1.0f);
    Target target;
    if (slot == COIN) {
        if (image) image->sprite = type == PullCoinType::HARD ? InterfaceSprites::Gem() : InterfaceSprites::Coin();
        if (counterIcon) target = counterIcon(type);
    } else {
        if (image) image->sprite = InterfaceSprites::Floor(slot).resource;
        rect->SetPivot({0.5f, 0.5f});
        if (resourceIcon) target = resourceIcon(slot);
        // Resource icons wait a moment and always spring towards negative y, while coins scatter
        // to either side on both axes.
        coin->delay = random.Range(0.3f, 0.5f);
        coin->spring.y = random.Range(-200.0f, -400.0f) * scale;
    }
    if (callback) coin->callback = std::exchange(callback, nullptr);
    coin->destination = target.position;
    // Shrinks or grows the object to the counter icon's width: a target 40 wide and an object 80
    // wide give 0.5.
    coin->endScale = target.width / width;
    coin->start = start + glm::vec2(random.Range(-30.0f, 30.0f), random.Range(-30.0f, 30.0f)) * scale;
    coin->Begin();
}

}  // namespace game
