/*
 * Checks when components get their lifecycle calls, when destroyed objects really go away, and how
 * hierarchy, lookup and scenes behave. Most tests build objects with GameObject::Create, act on
 * them and call Frames to let deferred work happen. A Probe component notes each call it gets, in
 * a journal or in a counter, and Ref handles show whether an object still exists once raw pointers
 * to it may no longer be used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Records its lifecycle calls into a shared journal.
struct Journal {
    // Entries read "label.Call" and stand in the order they happened.
    std::vector<std::string> calls;
};

class Probe : public engine::Component {
public:
    // Null until a test sets it, and calls made before then leave no entry. An active object wakes
    // inside AddComponent, so its Awake and OnEnable go unrecorded.
    std::shared_ptr<Journal> journal;
    std::string label = "p";
    // Counts even without a journal, for tests that care only about how often Update ran.
    int updates = 0;

    void Note(const char* what) {
        if (journal) journal->calls.push_back(label + "." + what);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class ObjectsTest : public test_support::EngineTest {};

// Start runs once, ahead of the first Update, and is not repeated when the component is enabled
// again. The frame spent disabled adds no Update. After Destroy the object still gets its Update
// in that frame, and then OnDisable comes before OnDestroy.
TEST_F(ObjectsTest, LifecycleRunsInOrderAndStartPrecedesFirstUpdate) {
    auto j = std::make_shared<Journal>();
    GameObject* go = GameObject::Create("A");
    auto* p = go->AddComponent<Probe>();
    // Awake and OnEnable ran inside AddComponent, before the journal was attached.
    p->journal = j;
    Frames(2);
    p->SetEnabled(false);
    Frames(1);
    p->SetEnabled(true);
    engine::Destroy(go);
    Frames(1);
    EXPECT_EQ(j->calls, (std::vector<std::string>{"p.Start", "p.Update", "p.Update", "p.OnDisable", "p.OnEnable",
                                                 "p.Update", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(ObjectsTest, InactiveObjectWakesOnlyWhenActivated) {
    auto j = std::make_shared<Journal>();
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent->transform());
    // The parent is inactive, so Awake is held back and the journal is attached in time to record
    // it.
    auto* p = child->AddComponent<Probe>();
    p->journal = j;
    Frames(1);
    EXPECT_TRUE(j->calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    // Activation wakes the child within the call, with no frame in between; Start and Update wait
    // for the next frame.
    EXPECT_EQ(j->calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    Frames(1);
    EXPECT_EQ(p->updates, 1);
    parent->SetActive(false);
    EXPECT_EQ(j->calls.back(), "p.OnDisable");
}

// Destroying the root takes its child, their components and transforms with it. After the frame
// the raw pointers dangle, so only the Refs may be asked.
TEST_F(ObjectsTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsGoDead) {
    GameObject* go = GameObject::Create("Doomed");
    GameObject* child = GameObject::Create("Child", go->transform());
    auto* p = child->AddComponent<Probe>();
    Ref<GameObject> goRef(go);
    Ref<Probe> probeRef(p);
    Ref<engine::Transform> childTransform(child->transform());

    engine::Destroy(go);
    // Still there until the frame ends.
    EXPECT_TRUE(goRef);
    EXPECT_TRUE(go->isDestroying());
    EXPECT_EQ(probeRef.get(), p);
    Frames(1);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(probeRef.get(), nullptr);
    EXPECT_EQ(runtime.objectCount(), 0u);
    // Destroying twice, or destroying through a dead handle, is harmless.
    engine::Destroy(goRef.get());
    Frames(1);
}

TEST_F(ObjectsTest, DestroyWithDelayWaitsForGameTime) {
    GameObject* go = GameObject::Create("Later");
    Ref<GameObject> ref(go);
    engine::Destroy(go, 0.5f);
    // 20 frames at 60 per second stay short of the 0.5 s delay; 40 make about 0.67 s and pass it.
    Frames(20);  // 0.33 s
    EXPECT_TRUE(ref);
    Frames(20);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectsTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("Host");
    auto* p = go->AddComponent<Probe>();
    Ref<Probe> ref(p);
    engine::Destroy(p);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);  // gone from lookups at once
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(go->IsAlive());
    // Has to be announced before the call that logs it.
    console.ExpectError("Destroying the transform of Host is not allowed");
    engine::Destroy(go->transform());  // refused: the transform belongs to its object
    Frames(1);
    EXPECT_TRUE(go->IsAlive());
    EXPECT_EQ(console.Errors().size(), 1u);
}

TEST_F(ObjectsTest, ObjectsMadeDuringUpdateStartNextFrame) {
    class Spawner : public engine::Component {
    public:
        std::vector<Probe*> made;

    protected:
        void Update() override {
            // The check for an empty list keeps this to one spawn, on the first Update.
            if (made.empty()) made.push_back(GameObject::Create("Spawned")->AddComponent<Probe>());
        }
    };
    auto* s = GameObject::Create("S")->AddComponent<Spawner>();
    Frames(1);
    ASSERT_EQ(s->made.size(), 1u);
    // The new probe exists within this frame but waits for the next one to be updated.
    EXPECT_EQ(s->made[0]->updates, 0);
    Frames(1);
    EXPECT_EQ(s->made[0]->updates, 1);
}

TEST_F(ObjectsTest, TransformKeepsWorldValuesWhenReparented) {
    GameObject* a = GameObject::Create("A");
    a->transform()->SetLocalPosition({10, 0, 0});
    a->transform()->SetLocalEulerZ(90);
    a->transform()->SetLocalScale({2, 2, 1});
    GameObject* b = GameObject::Create("B");
    b->transform()->SetLocalPosition({10, 2, 0});

    // With true the world values hold and the local ones are worked out. The offset from A is {0,
    // 2}; turned back by 90 degrees it is {2, 0}, and divided by A's scale of 2 it is {1, 0}.
    // Likewise the scale is 1 / 2 and the angle 0 - 90.
    b->transform()->SetParent(a->transform(), true);
    EXPECT_TRUE(engine::ApproximatelyEqual(b->transform()->position(), {10, 2, 0}));
    EXPECT_TRUE(engine::ApproximatelyEqual(b->transform()->localPosition(), {1, 0, 0}));
    EXPECT_TRUE(engine::ApproximatelyEqual(b->transform()->localScale(), {0.5f, 0.5f, 1}));
    EXPECT_NEAR(b->transform()->localEulerZ(), -90, 1e-4);

    GameObject* c = GameObject::Create("C");
    c->transform()->SetLocalPosition({1, 0, 0});
    // With false the local values hold, so the object moves in the world: {1, 0} doubles to {2,
    // 0}, turns to {0, 2} and lands at {10, 2}.
    c->transform()->SetParent(a->transform(), false);
    EXPECT_TRUE(engine::ApproximatelyEqual(c->transform()->position(), {10, 2, 0}));

    // No cycles.
    console.ExpectError("Cannot set the parent of A to itself or one of its children.");
    // C is already a child of A, so the call is refused and A stays a root.
    a->transform()->SetParent(c->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_FALSE(console.Errors().empty());
}

TEST_F(ObjectsTest, ChildrenKeepTheirSiblingOrder) {
    GameObject* root = GameObject::Create("Root");
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n, root->transform());
    engine::Transform* t = root->transform();
    // Each call sees the order left by the one before: moving c first gives c, a, b, and moving
    // the a now at index 1 to index 2 gives c, b, a.
    t->GetChild(2)->SetAsFirstSibling();
    t->GetChild(1)->SetSiblingIndex(2);
    std::string order;
    for (int i = 0; i < t->childCount(); ++i) order += t->GetChild(i)->name();
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(t->Find("b")->GetSiblingIndex(), 1);
    // An index outside the children gives null instead of an error.
    EXPECT_EQ(t->GetChild(3), nullptr);
    EXPECT_EQ(t->GetChild(-1), nullptr);
}

TEST_F(ObjectsTest, FindSeesOnlyActiveObjectsOfLoadedScenes) {
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject* button = GameObject::Create("Button", panel->transform());
    button->AddComponent<Probe>();

    // A bare name matches at any depth, while a name with slashes is a path from a root object.
    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(GameObject::Find("Root/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("/Root/Panel"), panel);
    EXPECT_EQ(GameObject::Find("Panel/Button"), nullptr);  // a path starts at a root
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), button->GetComponent<Probe>());

    // Button itself stays active, but an inactive parent is enough to hide it.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Probe>(true), nullptr);
    // Transform's Find takes a path relative to itself.
    EXPECT_EQ(root->transform()->Find("Panel/Button"), button->transform());  // inactive ones too
}

TEST_F(ObjectsTest, KeepSceneSurvivesASingleLoad) {
    GameObject* kept = GameObject::Create("Kept");
    engine::DontDestroyOnLoad(kept);
    Ref<GameObject> lost(GameObject::Create("Lost"));
    runtime.UnloadAllScenes();
    runtime.scenes().SetActive(runtime.scenes().Create("Next"));
    // Unloading destroys at once, unlike Destroy: no frame has run since.
    EXPECT_FALSE(lost);
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    EXPECT_EQ(kept->scene()->name(), "DontDestroyOnLoad");
}

}  // namespace
