/*
 * Tests how a pool copies a template, which copy it hands out next and when it grows. Handing out
 * does not activate a copy: callers do that, and in normal mode the active flag is what marks a
 * copy as taken. The tests therefore switch objects on and off by hand to steer the search.
 */
#include "game/construction/Pool.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace game {
namespace {

struct Marker : engine::Cloneable<Marker> {};

// Members are initialised in declaration order, so the scene must stay above the template created
// in it.
struct PoolFixture {
    engine::Scene scene;
    engine::GameObject* origin = scene.CreateTemplate("cube");
    PoolFixture() { origin->AddComponent<Marker>(); }
};

TEST(PoolTest, CopiesAreMadeInactiveUnderTheirContainer) {
    PoolFixture f;
    Pool<Marker> pool(*f.origin);
    pool.PrepopulateBlockPool(3);
    EXPECT_EQ(pool.Container().Name(), "Pool");
    ASSERT_EQ(pool.AsList().size(), 3u);
    for (Marker* marker : pool) {
        EXPECT_FALSE(marker->GetGameObject().ActiveSelf());
        EXPECT_EQ(marker->GetGameObject().Parent(), &pool.Container());
    }
    engine::GameObject* parent = f.scene.CreateObject("Points");
    Pool<engine::GameObject> plain(*f.origin, parent, 2);
    EXPECT_EQ(&plain.Container(), parent);
    EXPECT_EQ(parent->ChildCount(), 2);
}

TEST(PoolTest, TheSearchStartsAtTheLastObjectAndWraps) {
    PoolFixture f;
    Pool<engine::GameObject> pool(*f.origin, nullptr, 40);
    // Untouched: the same object again.
    engine::GameObject* first = pool.GetCubeFromPool();
    EXPECT_EQ(pool.GetCubeFromPool(), first);
    for (engine::GameObject* object : pool) object->SetActive(true);
    // From index 10 the only free object is at 3.
    for (int i = 0; i <= 10; ++i) {
        // With every object active, freeing number i leaves one candidate, so each round moves the
        // last index on to i, ending at 10.
        pool.AsList()[i]->SetActive(false);
        pool.GetCubeFromPool()->SetActive(true);
    }
    ASSERT_EQ(pool.LastIndex(), 10);
    // Object 3 lies behind index 10, so the search has to pass the end of the list to reach it.
    pool.AsList()[3]->SetActive(false);
    EXPECT_EQ(pool.GetCubeFromPool(), pool.AsList()[3]);
    EXPECT_EQ(pool.LastIndex(), 3);
    pool.AsList()[3]->SetActive(true);
    // Nothing free: a 41st object, and the search starts over at 0.
    engine::GameObject* made = pool.GetCubeFromPool();
    EXPECT_EQ(pool.AsList().size(), 41u);
    EXPECT_EQ(made, pool.AsList()[40]);
    EXPECT_EQ(pool.LastIndex(), 0);
}

TEST(PoolTest, FastModeHandsOutInOrderAndHidesTheRestAfterwards) {
    PoolFixture f;
    Pool<Marker> pool(*f.origin, nullptr, 40);
    for (int i = 0; i < 30; ++i) pool.AsList()[i]->GetGameObject().SetActive(true);
    pool.TurnFast(true);
    // Objects 0 to 29 are active, yet fast mode still starts at 0: it goes by order, not by the
    // active flag.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pool.GetCubeFromPool(), pool.AsList()[i]) << i;
    pool.TurnFast(false);
    // The five handed out stay on, while 5 to 29, active until now, are switched off.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(pool.AsList()[i]->GetGameObject().ActiveSelf(), i < 5) << i;
    EXPECT_EQ(pool.LastIndex(), 0);

    Pool<Marker> empty(*f.origin);
    empty.TurnFast(true);
    // An empty pool grows in fast mode too, by one object per call.
    EXPECT_NE(empty.GetCubeFromPool(), empty.GetCubeFromPool());
    EXPECT_EQ(empty.AsList().size(), 2u);
}

TEST(PoolTest, HideAllSwitchesEveryObjectOff) {
    PoolFixture f;
    Pool<Marker> pool(*f.origin, nullptr, 4);
    for (Marker* marker : pool) marker->GetGameObject().SetActive(true);
    pool.HideAll();
    for (Marker* marker : pool) EXPECT_FALSE(marker->GetGameObject().ActiveSelf());
}

TEST(PoolTest, ATemplateWithoutThePooledComponentIsRefused) {
    engine::Scene scene;
    engine::GameObject* bare = scene.CreateTemplate("bare");
    Pool<Marker> pool(*bare);
    // Constructing the pool without a count passes; the missing component is noticed when the
    // first copy is requested.
    EXPECT_THROW(pool.PrepopulateBlockPool(1), std::logic_error);
}

}  // namespace
}  // namespace game
