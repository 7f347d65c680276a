/*
 * Checks the life cycle of scene objects and components: which hooks run and when, what destroying
 * does at once and what it leaves for the end of the frame, how lookups treat inactive objects,
 * and how templates are cloned. Recorder components write their hooks into the fixture's journal,
 * and the tests compare it in full, so a missing, extra or misplaced hook fails. Several tests
 * clear the journal after setting up, because adding a component to an active object already runs
 * hooks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/LayerTable.h"
#include "engine/core/ObjectRef.h"
#include "tests/engine/core/SceneFixture.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneTest : public SceneFixture {
 protected:
  Recorder* Record(engine::GameObject* object, const char* name) {
    return object->AddComponent<Recorder>(&journal, name);
  }
};

// Awake and Start run once each, while OnEnable and OnDisable follow every switch. The component
// is disabled during the first frame, so Start waits for the second and comes right before the
// first Update.
TEST_F(SceneTest, HooksFollowActivationAndTheEnabledSwitch) {
  engine::GameObject* object = scene.CreateObject("object");
  object->SetActive(false);
  Recorder* recorder = Record(object, "R");
  EXPECT_THAT(journal, IsEmpty());  // nothing wakes on an inactive object

  object->SetActive(true);
  recorder->SetEnabled(false);
  Frames(1);
  recorder->SetEnabled(true);
  Frames(1);
  object->SetActive(false);
  object->SetActive(true);

  EXPECT_THAT(journal, ElementsAre("R.Awake", "R.OnEnable", "R.OnDisable", "R.OnEnable", "R.Start", "R.Update",
                                   "R.LateUpdate", "R.OnDisable", "R.OnEnable"));
}

// Awake depends on the object being active and not on the component's own switch; OnEnable, Start
// and Update need both.
TEST_F(SceneTest, AwakeRunsForADisabledComponentButStartWaitsForItsEnable) {
  engine::GameObject* object = scene.CreateObject("object");
  object->SetActive(false);
  Recorder* recorder = Record(object, "R");
  recorder->SetEnabled(false);
  object->SetActive(true);
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("R.Awake"));
  EXPECT_FALSE(recorder->IsActiveAndEnabled());
}

TEST_F(SceneTest, DeactivatingAParentSwitchesOffItsSubtree) {
  engine::GameObject* parent = scene.CreateObject("parent");
  engine::GameObject* child = scene.CreateObject("child", parent);
  Record(parent, "P");
  Record(child, "C");
  journal.clear();

  parent->SetActive(false);
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  // The child is already off through its parent, so this writes no second C.OnDisable; it only
  // keeps the child off when the parent returns.
  child->SetActive(false);
  parent->SetActive(true);  // the child stays off: its own switch is off

  EXPECT_THAT(journal, ElementsAre("P.OnDisable", "C.OnDisable", "P.OnEnable"));
}

TEST_F(SceneTest, DestroyDetachesAtOnceAndFreesAtTheEndOfTheFrame) {
  engine::GameObject* root = scene.CreateObject("root");
  Recorder* killer = Record(root, "K");
  engine::GameObject* victim = scene.CreateObject("victim", root);
  engine::GameObject* leaf = scene.CreateObject("leaf", victim);
  Record(victim, "V");
  Record(leaf, "L");
  Frames(1);
  const int before = scene.ObjectCount();
  journal.clear();
  // Destroying from inside Update shows the order within a frame: OnDisable runs inside the
  // Destroy call, parents before children, and OnDestroy follows after LateUpdate. The hook stays
  // installed, so run no more than one frame after this; a second one would hand the freed victim
  // to Destroy.
  killer->onUpdate = [&] {
    scene.Destroy(victim);
    journal.push_back(root->ChildCount() == 0 && victim->Parent() == nullptr && victim->IsDestroyed() &&
                              leaf->IsDestroyed() && scene.Find("leaf") == nullptr
                          ? "detached"
                          : "still attached");
  };

  Frames(1);

  EXPECT_THAT(journal, ElementsAre("K.Update", "V.OnDisable", "L.OnDisable", "detached", "K.LateUpdate",
                                   "V.OnDestroy", "L.OnDestroy"));
  // The two are victim and leaf; destroying an object takes its descendants along.
  EXPECT_EQ(scene.ObjectCount(), before - 2);
}

TEST_F(SceneTest, ReferencesEmptyWhenTheirObjectIsDestroyed) {
  engine::GameObject* chest = scene.CreateObject("chest");
  engine::GameObject* lid = scene.CreateObject("lid", chest);
  engine::GameObject* keeper = scene.CreateObject("keeper");
  engine::ObjectRef<engine::GameObject> chestRef(chest);
  engine::ObjectRef<engine::GameObject> lidRef(lid);
  engine::ObjectRef<Plain> lidPlain(lid->AddComponent<Plain>());
  engine::ObjectRef<Plain> keeperPlain(keeper->AddComponent<Plain>());
  // A second Plain on the same object, so that destroying one component can be seen to leave its
  // sibling's reference intact.
  engine::ObjectRef<Plain> removed(keeper->AddComponent<Plain>());
  EXPECT_EQ(chestRef.Get(), chest);
  EXPECT_FALSE(engine::ObjectRef<Plain>());

  scene.Destroy(chest);
  scene.Destroy(removed.Get());

  EXPECT_FALSE(chestRef);
  EXPECT_FALSE(lidRef);
  EXPECT_FALSE(lidPlain);
  EXPECT_FALSE(removed);
  EXPECT_TRUE(keeperPlain);
  // Must stay before the next frame: lid is destroyed but not yet freed here, so the raw pointer
  // can still be used. A reference made from it must start out empty.
  EXPECT_FALSE(engine::ObjectRef<engine::GameObject>(lid).Get());  // made after the destroy
  Frames(1);
  // The component's memory has been released by now, so the reference has to know this without
  // reading the component.
  EXPECT_EQ(lidPlain.Get(), nullptr);
}

// The object was inactive from before its component was added, so Awake never ran and OnDestroy
// has nothing to pair with. The object itself is still freed, which brings the count to 0.
TEST_F(SceneTest, OnDestroyOnlyReachesComponentsThatWereAwake) {
  engine::GameObject* sleeping = scene.CreateObject("sleeping");
  sleeping->SetActive(false);
  Record(sleeping, "S");
  scene.Destroy(sleeping);
  scene.Destroy(sleeping);  // twice is harmless
  Frames(1);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(scene.ObjectCount(), 0);
}

TEST_F(SceneTest, ARemovedComponentIsGoneAtOnceAndFreedLater) {
  engine::GameObject* object = scene.CreateObject("object");
  Recorder* recorder = Record(object, "R");
  object->AddComponent<Plain>();
  journal.clear();

  object->RemoveComponent(recorder);

  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
  // The one left is the Plain; the removed recorder leaves the list at once, although its
  // OnDestroy waits for the end of the frame.
  EXPECT_EQ(object->Components().size(), 1u);
  EXPECT_THAT(journal, ElementsAre("R.OnDisable"));
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("R.OnDisable", "R.OnDestroy"));
}

TEST_F(SceneTest, FindsObjectsByNamePathTagAndComponentType) {
  engine::GameObject* panel = scene.CreateObject("Panel");
  engine::GameObject* button = scene.CreateObject("Button", panel);
  engine::GameObject* label = scene.CreateObject("Label", button);
  label->SetTag("FastBuild");
  Plain* hidden = label->AddComponent<Plain>();
  Plain* shown = panel->AddComponent<Plain>();
  // Switches off Label too, since it sits under Button. Finding by name, path or tag still reaches
  // it, while component searches skip its Plain unless passed true.
  button->SetActive(false);

  EXPECT_EQ(scene.Find("Label"), label);
  EXPECT_EQ(panel->Find("Button/Label"), label);
  EXPECT_EQ(panel->Find("Button/Nothing"), nullptr);
  EXPECT_EQ(panel->FindInDescendants("Label"), label);
  EXPECT_EQ(scene.FindWithTag("FastBuild"), std::vector<engine::GameObject*>{label});
  EXPECT_EQ(panel->GetComponentsInChildren<Plain>(), std::vector<Plain*>{shown});
  EXPECT_EQ(panel->GetComponentsInChildren<Plain>(true), (std::vector<Plain*>{shown, hidden}));
  // The search begins at the object itself, so Label's own Plain is found before the one on Panel,
  // and being inactive does not rule it out.
  EXPECT_EQ(label->GetComponentInParent<Plain>(), hidden);
  // The hidden Plain was added first, so getting the other one shows that the search passes over
  // inactive components and does not just take the oldest.
  EXPECT_EQ(scene.FindObjectOfType<Plain>(), shown);
  EXPECT_EQ(scene.FindObjectsOfType<Plain>(true).size(), 2u);
}

// Repeats the same lookup after each change, so a result kept from an earlier call would be
// caught.
TEST_F(SceneTest, TypeLookupsFollowComponentsAddedActivatedAndFreed) {
  engine::GameObject* first = scene.CreateObject("first");
  Plain* a = first->AddComponent<Plain>();
  EXPECT_EQ(scene.FindObjectsOfType<Plain>(), std::vector<Plain*>{a});
  engine::GameObject* second = scene.CreateObject("second");
  Plain* b = second->AddComponent<Plain>();
  EXPECT_EQ(scene.FindObjectsOfType<Plain>(), (std::vector<Plain*>{a, b})) << "a component added later is found";
  first->SetActive(false);
  EXPECT_EQ(scene.FindObjectsOfType<Plain>(), std::vector<Plain*>{b}) << "an inactive one is left out";
  first->SetActive(true);
  scene.Destroy(second);
  EXPECT_EQ(scene.FindObjectsOfType<Plain>(), std::vector<Plain*>{a}) << "a destroyed one goes at once";
  // Frees without running a frame. The next lookup must then list the new component and hold no
  // trace of the freed one, even if the allocator reuses its address.
  scene.FreeDestroyed();
  Plain* c = scene.CreateObject("third")->AddComponent<Plain>();
  EXPECT_EQ(scene.FindObjectsOfType<Plain>(), (std::vector<Plain*>{a, c}));
}

TEST_F(SceneTest, LayersAreSetByName) {
  engine::GameObject* drone = scene.CreateObject("drone");
  drone->SetLayer("Drone");
  EXPECT_EQ(drone->LayerName(), "Drone");
  EXPECT_EQ(drone->Layer(), engine::LayerTable::Main().NameToLayer("Drone"));
  for (const char* name : {"Default", "BonusNpc", "BonusChest", "Teacher", "Blocks", "UI"}) {
    EXPECT_GE(engine::LayerTable::Main().NameToLayer(name), 0) << name;
  }
  try {
    drone->SetLayer("Dron");
    FAIL() << "an unknown layer must throw";
  } catch (const std::invalid_argument& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("\"Dron\""));
  }
  // The failed SetLayer must leave the old layer in place.
  EXPECT_EQ(drone->LayerName(), "Drone");
  engine::LayerTable table;
  EXPECT_EQ(table.Add("Drone"), table.NameToLayer("Drone"));
  // Default is layer 0 and UI is layer 5, so the mask is 1 + 32 = 33.
  EXPECT_EQ(table.Mask({"Default", "UI"}), (1u << 0) | (1u << 5));
}

// A component that points at another object of its own template.
class Pointer : public engine::Cloneable<Pointer> {
 public:
  engine::GameObject* partner = nullptr;
  Plain* plain = nullptr;
  // Right after copying, both fields still point into the template. The map swaps them for the
  // matching objects of the copy; without this step, the copy would act on the template's parts.
  void OnCloned(const engine::CloneMap& map) override {
    partner = map.Map(partner);
    plain = map.Map(plain);
  }
};

TEST_F(SceneTest, InstantiateClonesATemplateWithItsComponentsAndInnerReferences) {
  engine::GameObject* outside = scene.CreateObject("outside");
  engine::GameObject* prefab = scene.CreateTemplate("coin");
  engine::GameObject* shine = scene.CreateObject("shine", prefab);
  shine->GetTransform().SetLocalPosition({0, 1, 0});
  prefab->SetLayer("Blocks");
  // The copy shares the journal pointer and the name, so its hooks appear as "T." too. The empty
  // journal check before Instantiate is what ties them to the copy.
  Record(prefab, "T");
  Pointer* pointer = prefab->AddComponent<Pointer>();
  pointer->partner = shine;
  Plain* value = shine->AddComponent<Plain>();
  value->value = 7;
  pointer->plain = value;
  Frames(1);
  EXPECT_THAT(journal, IsEmpty());  // templates never run
  // A template is not listed among the scene's roots, although it was created through the scene.
  EXPECT_TRUE(scene.Roots() == std::vector<engine::GameObject*>{outside});

  engine::GameObject* copy = scene.Instantiate(*prefab, outside);

  // Both hooks have run by the time Instantiate returns, with no frame in between; Start has not.
  EXPECT_THAT(journal, ElementsAre("T.Awake", "T.OnEnable"));
  EXPECT_EQ(copy->Parent(), outside);
  EXPECT_EQ(copy->Layer(), prefab->Layer());
  EXPECT_TRUE(copy->ActiveInHierarchy());
  engine::GameObject* copiedShine = copy->Find("shine");
  ASSERT_NE(copiedShine, nullptr);
  EXPECT_NE(copiedShine, shine);
  EXPECT_EQ(copiedShine->GetTransform().LocalPosition(), glm::vec3(0, 1, 0));
  Pointer* copiedPointer = copy->GetComponent<Pointer>();
  EXPECT_EQ(copiedPointer->partner, copiedShine);
  EXPECT_EQ(copiedPointer->plain, copiedShine->GetComponent<Plain>());
  EXPECT_EQ(copiedPointer->plain->value, 7);
  // Instantiating through a component clones its whole object and returns the matching component
  // of the copy. Going from partner up to its parent and back down to plain proves that the inner
  // links of the new copy fit together.
  EXPECT_EQ(scene.Instantiate(*pointer)->partner->Parent()->GetComponent<Pointer>()->plain->value, 7);
}

TEST_F(SceneTest, InstantiateRefusesAComponentWithoutCloneAndMakesNothing) {
  // Derives from Component directly and not through Cloneable, so it has no way to be copied.
  class Unclonable : public engine::Component {};
  engine::GameObject* prefab = scene.CreateTemplate("prefab");
  scene.CreateObject("inner", prefab)->AddComponent<Unclonable>();
  const int before = scene.ObjectCount();
  try {
    scene.Instantiate(*prefab);
    FAIL() << "expected a refusal";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("'inner'"));
    EXPECT_THAT(error.what(), ::testing::HasSubstr("Unclonable"));
  }
  // The offender sits on a child, below a root that could be cloned. An unchanged count shows that
  // no half-made copy is left behind.
  EXPECT_EQ(scene.ObjectCount(), before);
}

TEST_F(SceneTest, AnInstantiatedCopyCanBePlacedInTheWorld) {
  engine::GameObject* prefab = scene.CreateTemplate("block");
  // glm's quaternion constructor takes w first, so 1, 0, 0, 0 is no rotation.
  engine::GameObject* copy = scene.Instantiate(*prefab, glm::vec3(3, 4, 5), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(3, 4, 5));
  EXPECT_FALSE(copy->IsTemplate());
  EXPECT_TRUE(prefab->IsTemplate());
}

}  // namespace
}  // namespace enginetest
