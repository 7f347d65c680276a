/*
 * Pins down the conventions of transforms: the order of Euler turns, how a parent's scale,
 * rotation and position combine, and what reparenting keeps. The parameterised cases turn a single
 * object, while the other tests share a small tree of a parent with one child and a separate
 * object. Expected positions follow from the numbers set in that fixture, so changing its set-up
 * changes the results of several tests.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Rotation.h"
#include "tests/engine/core/SceneFixture.h"

namespace enginetest {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct EulerCase {
  glm::vec3 euler;
  glm::vec3 vector;
  glm::vec3 expected;
};

class TransformEulerTest : public SceneFixture, public ::testing::WithParamInterface<EulerCase> {};

// Expected vectors worked out by hand, turning by z first, then x, then y (left-handed, y up).
TEST_P(TransformEulerTest, LocalEulerAnglesTurnZThenXThenY) {
  const EulerCase& c = GetParam();
  engine::GameObject* object = scene.CreateObject("turned");
  object->GetTransform().SetLocalEulerAngles(c.euler);
  ExpectNear(object->GetTransform().TransformDirection(c.vector), c.expected);
}

// The first three cases turn about one axis each; the last three depend on the order. For {90, 0,
// 90}, z takes (1, 0, 0) to (0, 1, 0) and x takes that to (0, 0, 1). With x first, the vector
// would end at (0, 1, 0).
INSTANTIATE_TEST_SUITE_P(Cases, TransformEulerTest,
                         ::testing::Values(EulerCase{{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
                                           EulerCase{{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                                           EulerCase{{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                                           EulerCase{{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
                                           EulerCase{{0, 90, 90}, {0, 0, 1}, {1, 0, 0}},
                                           EulerCase{{90, 90, 0}, {1, 0, 0}, {0, 0, -1}}));

class TransformTest : public SceneFixture {
 protected:
  TransformTest() {
    parent = scene.CreateObject("parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale(glm::vec3(2.0f));
    child = scene.CreateObject("child", parent);
    child->GetTransform().SetLocalPosition({1, 0, 0});
    other = scene.CreateObject("other");
    other->GetTransform().SetLocalPosition({0, 5, 0});
    other->GetTransform().SetLocalEulerAngles({0, 0, 90});
  }
  engine::GameObject* parent;
  engine::GameObject* child;
  engine::GameObject* other;
};

TEST_F(TransformTest, WorldPlacementComposesScaleRotationAndPosition) {
  engine::Transform& t = child->GetTransform();
  // The local (1, 0, 0) is doubled to (2, 0, 0), turned by 90 degrees about y to (0, 0, -2), then
  // moved by the parent's (10, 0, 0).
  ExpectNear(t.Position(), {10, 0, -2});
  ExpectNear(t.LossyScale(), glm::vec3(2.0f));
  ExpectNear(t.Forward(), {1, 0, 0});
  ExpectNear(t.InverseTransformPoint(t.TransformPoint({3, 4, 5})), {3, 4, 5});
  // Setting a world position goes the other way: the offset from the parent is (0, 4, 0), the turn
  // about y leaves it alone, and the scale of 2 halves it.
  t.SetPosition({10, 4, 0});
  ExpectNear(t.LocalPosition(), {0, 2, 0});
}

TEST_F(TransformTest, ReparentKeepsTheWorldPlacementOrTheLocalOne) {
  const glm::quat worldRotation = child->GetTransform().Rotation();
  child->SetParent(other, true);
  ExpectNear(child->GetTransform().Position(), {10, 0, -2});
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 and
  // only its size is compared.
  EXPECT_NEAR(std::abs(glm::dot(child->GetTransform().Rotation(), worldRotation)), 1.0f, 1e-5f);
  ExpectNear(child->GetTransform().LossyScale(), glm::vec3(2.0f));

  child->GetTransform().SetLocal({1, 0, 0}, glm::quat(1, 0, 0, 0), glm::vec3(1.0f));
  child->SetParent(parent, false);
  // With false the local values stay and the world position follows the new parent: (1, 0, 0)
  // turned by 90 degrees about z is (0, 1, 0), added to (0, 5, 0).
  child->SetParent(other, false);
  ExpectNear(child->GetTransform().LocalPosition(), {1, 0, 0});
  ExpectNear(child->GetTransform().Position(), {0, 6, 0});
}

TEST_F(TransformTest, RotateAroundMovesAndTurns) {
  engine::Transform& t = other->GetTransform();
  t.SetLocal({2, 0, 0}, glm::quat(1, 0, 0, 0), glm::vec3(1.0f));
  t.RotateAround({0, 0, 0}, {0, 1, 0}, 90.0f);
  ExpectNear(t.Position(), {0, 0, -2});
  ExpectNear(t.Forward(), {1, 0, 0});
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndInsertAtAnIndex) {
  engine::GameObject* a = scene.CreateObject("a", other);
  engine::GameObject* b = scene.CreateObject("b", other);
  child->SetParent(other, true, 1);
  EXPECT_EQ(other->Children(), (std::vector<engine::GameObject*>{a, child, b}));
  EXPECT_EQ(child->SiblingIndex(), 1);
  b->SetAsFirstSibling();
  // An index past the end means the last place. Before this call the order is b, a, child; moving
  // a to the end gives b, child, a.
  a->SetSiblingIndex(99);
  EXPECT_EQ(other->Children(), (std::vector<engine::GameObject*>{b, child, a}));
  EXPECT_EQ(parent->ChildCount(), 0);
  EXPECT_THROW(other->GetChild(3), std::out_of_range);
}

TEST_F(TransformTest, AnObjectCannotGoUnderItselfOrItsDescendants) {
  engine::GameObject* grandchild = scene.CreateObject("grandchild", child);
  EXPECT_THROW(parent->SetParent(grandchild), std::invalid_argument);
  EXPECT_THROW(parent->SetParent(parent), std::invalid_argument);
  // The refused calls must leave the tree as it was, so both links are checked after the throws.
  EXPECT_EQ(child->Parent(), parent);
  EXPECT_EQ(grandchild->Parent(), child);
}

}  // namespace
}  // namespace enginetest
