// 2D colliders and the physics queries: shapes placed by world position, rotation and scale,
// point and circle overlaps, and the tap test (a sphere cast along the camera ray).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data/ObjectTree.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::ColliderFilter;
using engine::GameObject;
using engine::Physics;
using engine::Vector2;
using engine::Vector3;

class PhysicsTest : public test_support::EngineTest {
protected:
    // The position is local to the parent, so it is a world position only when no parent is given.
    // The collider's offset, enabled state and trigger flag keep their defaults; tests change them
    // on the returned pointer.
    static BoxCollider2D* Box(const std::string& name, Vector3 position, Vector2 size = {1, 1},
                              engine::Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(position);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
    static CircleCollider2D* Circle(const std::string& name, Vector3 position, float radius,
                                    engine::Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(position);
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->radius = radius;
        return circle;
    }
    // The name of the object a cast straight down +z at (x, y) hits first, or "" for none.
    static std::string TapAt(Vector2 point, float radius, const ColliderFilter& filter = {}) {
        // The cast starts at z = -10, so colliders with a smaller z lie behind it and are not
        // found. The order of hits depends on z, which is why tests place their shapes at
        // different depths.
        const engine::RaycastHit hit =
            Physics::SphereCast({point.x, point.y, -10}, {0, 0, 1}, radius, Physics::kInfinity, filter);
        // A cast without a hit has no collider to ask for a name, so the hit is tested first.
        return hit ? hit.collider->name() : "";
    }
};

// One shape under a parent, probed with a point (radius 0) or a circle.
struct OverlapCase {
    const char* name;
    bool box;
    Vector2 size;  // box size; x is the circle's radius
    Vector2 offset;
    // The parent's transform is applied on top of the local one below: a local position is scaled,
    // turned and then moved by the parent.
    Vector3 parentPosition;
    float parentRotation;
    Vector3 parentScale;
    Vector3 localPosition;
    float localRotation;
    Vector3 localScale;
    Vector2 probe;
    // Zero also runs the two point queries; the circle query runs for every radius.
    float probeRadius;
    bool overlaps;
};

TEST_F(PhysicsTest, OverlapsFollowPositionRotationScaleAndOffset) {
    const Vector3 one = Vector3::one();
    // The numbers sit just inside or outside an edge. A 2 x 2 box turned 45 degrees reaches 1.414
    // along x, so (1.4, 0) is in, while (0.8, 0.8) lies 1.13 along the box's own axis, past its
    // half size of 1. Under a parent at (5, 5) turned 90, a local (2, 0) becomes (5, 7), and the 2
    // x 1 box stands from y = 6 to 8. A circle takes the larger scale: 0.5 times 3 reaches 1.5.
    // Touching counts as overlap: circles of radius 1 and 2 meet at distance 3, but 1.99 falls
    // short.
    const std::vector<OverlapCase> cases = {
        {"box, inside near the corner", true, {2, 1}, {}, {}, 0, one, {}, 0, one, {0.99f, 0.49f}, 0, true},
        {"box, just past the right edge", true, {2, 1}, {}, {}, 0, one, {}, 0, one, {1.01f, 0}, 0, false},
        {"box on its edge", true, {2, 1}, {}, {}, 0, one, {}, 0, one, {1, 0.5f}, 0, true},
        {"box turned 90, long side up", true, {2, 1}, {}, {}, 0, one, {}, 90, one, {0, 0.9f}, 0, true},
        {"box turned 90, short side across", true, {2, 1}, {}, {}, 0, one, {}, 90, one, {0.9f, 0}, 0, false},
        {"box turned 45, point on the diagonal",
         true,
         {2, 2},
         {},
         {},
         0,
         one,
         {},
         45,
         one,
         {1.4f, 0},
         0,
         true},
        {"box turned 45, unturned corner", true, {2, 2}, {}, {}, 0, one, {}, 45, one, {0.8f, 0.8f}, 0, false},
        {"box stretched along x", true, {1, 1}, {}, {}, 0, one, {}, 0, {2, 0.5f, 1}, {0.9f, 0}, 0, true},
        {"box squashed along y", true, {1, 1}, {}, {}, 0, one, {}, 0, {2, 0.5f, 1}, {0, 0.3f}, 0, false},
        {"box mirrored by a negative scale",
         true,
         {1, 1},
         {},
         {},
         0,
         one,
         {},
         0,
         {-2, 1, 1},
         {-0.9f, 0},
         0,
         true},
        {"box under a scaled parent",
         true,
         {1, 1},
         {},
         {},
         0,
         {3, 3, 1},
         {1, 0, 0},
         0,
         one,
         {4.4f, 0},
         0,
         true},
        {"box offset turns with the object",
         true,
         {1, 1},
         {1, 0},
         {},
         0,
         one,
         {},
         90,
         one,
         {0, 1.4f},
         0,
         true},
        {"box offset, unturned place", true, {1, 1}, {1, 0}, {}, 0, one, {}, 90, one, {1, 0}, 0, false},
        {"box under a turned, moved parent",
         true,
         {2, 1},
         {},
         {5, 5, 0},
         90,
         one,
         {2, 0, 0},
         0,
         one,
         {5, 7.9f},
         0,
         true},
        {"circle, inside", false, {0.5f, 0}, {}, {}, 0, one, {2, 3, 0}, 0, one, {2.4f, 3}, 0, true},
        {"circle, outside the round edge",
         false,
         {0.5f, 0},
         {},
         {},
         0,
         one,
         {2, 3, 0},
         0,
         one,
         {2.4f, 3.4f},
         0,
         false},
        {"circle grows by the larger scale",
         false,
         {0.5f, 0},
         {},
         {},
         0,
         one,
         {},
         0,
         {1, 3, 1},
         {1.4f, 0},
         0,
         true},
        {"circle offset under a turned parent",
         false,
         {0.5f, 0},
         {2, 0},
         {5, 0, 0},
         90,
         one,
         {},
         0,
         one,
         {5, 2.4f},
         0,
         true},
        {"circle probe reaches the box side", true, {2, 2}, {}, {}, 0, one, {}, 0, one, {2, 0}, 1, true},
        {"circle probe short of the box corner",
         true,
         {2, 2},
         {},
         {},
         0,
         one,
         {},
         0,
         one,
         {2, 2},
         1.4f,
         false},
        {"circle probe reaches the box corner",
         true,
         {2, 2},
         {},
         {},
         0,
         one,
         {},
         0,
         one,
         {2, 2},
         1.42f,
         true},
        {"circle probe touching a circle", false, {1, 0}, {}, {}, 0, one, {}, 0, one, {3, 0}, 2, true},
        {"circle probe short of a circle", false, {1, 0}, {}, {}, 0, one, {}, 0, one, {3, 0}, 1.99f, false},
    };
    for (const auto& c : cases) {
        // Adds the case's name to failures reported inside the loop body, as the checks are shared
        // by all rows.
        SCOPED_TRACE(c.name);
        auto* parent = GameObject::Create("Parent");
        parent->transform()->SetLocalPosition(c.parentPosition);
        parent->transform()->SetLocalEulerZ(c.parentRotation);
        parent->transform()->SetLocalScale(c.parentScale);
        auto* go = GameObject::Create("Shape", parent->transform());
        go->transform()->SetLocalPosition(c.localPosition);
        go->transform()->SetLocalEulerZ(c.localRotation);
        go->transform()->SetLocalScale(c.localScale);
        Collider2D* collider = nullptr;
        if (c.box) {
            auto* box = go->AddComponent<BoxCollider2D>();
            box->size = c.size;
            collider = box;
        } else {
            auto* circle = go->AddComponent<CircleCollider2D>();
            // A circle row keeps its radius in size.x; size.y is not read.
            circle->radius = c.size.x;
            collider = circle;
        }
        // The offset is in the object's own space, so it turns with it: (1, 0) on an object turned
        // 90 puts the box around (0, 1).
        collider->offset = c.offset;

        if (c.probeRadius == 0) {
            EXPECT_EQ(collider->OverlapPoint(c.probe), c.overlaps);
            // The collider under test is the only one in the scene, so the query finds either this
            // one or nothing.
            EXPECT_EQ(Physics::OverlapPoint(c.probe), c.overlaps ? collider : nullptr);
        }
        // A radius of 0 makes the circle a point, so this has to agree with the point queries
        // above.
        const std::vector<Collider2D*> around = Physics::OverlapCircleAll(c.probe, c.probeRadius);
        EXPECT_EQ(around, c.overlaps ? std::vector<Collider2D*>{collider} : std::vector<Collider2D*>{});
        // Destroyed at once, children included, because a deferred Destroy would leave this shape
        // in the scene for the next case's queries.
        engine::DestroyImmediate(parent);
    }
}

TEST_F(PhysicsTest, BoundsEncloseTheTurnedAndScaledShape) {
    BoxCollider2D* box = Box("Box", {1, 2, 3}, {2, 1});
    // Scale applies before rotation: 2 x 1 stretched along x is 4 x 1, and turned 90 it is 1 x 4,
    // giving extents of 0.5 and 2.
    box->transform()->SetLocalEulerZ(90);
    box->transform()->SetLocalScale({2, 1, 1});
    const engine::Bounds b = box->bounds();
    EXPECT_TRUE(engine::ApproximatelyEqual(b.center, {1, 2, 3}));
    // A 2D collider has no depth, so the z extent is 0 while the center keeps the object's z of 3.
    EXPECT_TRUE(engine::ApproximatelyEqual(b.extents, {0.5f, 2, 0})) << b.extents.x << ", " << b.extents.y;

    CircleCollider2D* circle = Circle("Circle", {0, 0, 0}, 1);
    circle->offset = {1, 0};
    // The scale acts differently on the two fields: the offset is scaled per axis, 1 * 0.5 = 0.5,
    // and the radius by the larger factor, 1 * 2 = 2 in both directions.
    circle->transform()->SetLocalScale({0.5f, 2, 1});
    const engine::Bounds cb = circle->bounds();
    EXPECT_TRUE(engine::ApproximatelyEqual(cb.center, {0.5f, 0, 0}));
    EXPECT_TRUE(engine::ApproximatelyEqual(cb.extents, {2, 2, 0}));
}

TEST_F(PhysicsTest, CameraRayHitsTheNearestColliderAlongIt) {
    engine::Screen::SetSize(1080, 1920);
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Half of the visible height in world units, so 1920 pixels cover 10 units.
    camera->orthographicSize = 5;
    // 192 pixels per unit: the screen point (732, 1344) is the world point (1, 2).
    const engine::Ray ray = camera->ScreenPointToRay({732, 1344, 0});
    EXPECT_TRUE(engine::ApproximatelyEqual(ray.origin, {1, 2, -10}));
    EXPECT_TRUE(engine::ApproximatelyEqual(ray.direction, {0, 0, 1}));

    // Created out of depth order, so that creation order cannot pass for the order of distance.
    Box("Far", {1, 2, 8});
    BoxCollider2D* near = Box("Near", {1.2f, 2, 2});
    Circle("Middle", {1, 2, 5}, 0.3f);
    // On the line of the last check, at (3, 2), but at z = -12, behind the start of that cast at
    // -10.
    Box("Behind", {3, 2, -12});

    const engine::RaycastHit hit = Physics::SphereCast(ray, 0.5f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    // Measured from the ray's origin to the collider's depth, 2 - (-10) = 12; the radius of the
    // sphere does not shorten it.
    EXPECT_FLOAT_EQ(hit.distance, 12);
    // The point lies on the ray at the collider's depth, not at the center of the box, which is at
    // x = 1.2.
    EXPECT_TRUE(engine::ApproximatelyEqual(hit.point, {1, 2, 2}));

    std::vector<std::string> order;
    for (const auto& h : Physics::SphereCastAll(ray, 0.5f)) order.push_back(h.collider->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Near", "Middle", "Far"}));
    // The cast is bounded by maxDistance and only looks ahead of its origin.
    EXPECT_EQ(Physics::SphereCast(ray, 0.5f, 11.9f).collider, nullptr);
    EXPECT_EQ(TapAt({3, 2}, 0.5f), "");
}

struct SkipCase {
    const char* name;
    // Makes the nearest collider one that the cast has to pass over.
    std::function<void(BoxCollider2D& nearest)> change;
    // Used both before and after the change, which shows that the filter alone does not hide the
    // collider.
    ColliderFilter filter;
};

TEST_F(PhysicsTest, CastSkipsWhatItMayNotSee) {
    // Some rows rely on state alone and have an empty filter; the others need the change and the
    // filter together. For the layer row, ~(1 << 3) sets every bit but bit 3, so an object moved
    // to layer 3 drops out. The row with Destroy runs no frame before the next query: an object
    // waiting to be destroyed has to be skipped from the moment of the call.
    const std::vector<SkipCase> cases = {
        {"disabled collider", [](BoxCollider2D& c) { c.SetEnabled(false); }, {}},
        {"inactive object", [](BoxCollider2D& c) { c.gameObject()->SetActive(false); }, {}},
        {"inactive parent",
         [](BoxCollider2D& c) { c.transform()->parent()->gameObject()->SetActive(false); },
         {}},
        {"object being destroyed", [](BoxCollider2D& c) { engine::Destroy(c.gameObject()); }, {}},
        {"ignored tag", [](BoxCollider2D& c) { c.gameObject()->SetTag("CloudMask"); },
         ColliderFilter{.ignoredTags = {"CloudMask"}}},
        {"tag refused by the filter callback", [](BoxCollider2D& c) { c.gameObject()->SetTag("CloudMask"); },
         ColliderFilter{.accept = [](const Collider2D& c) { return !c.CompareTag("CloudMask"); }}},
        {"layer outside the mask", [](BoxCollider2D& c) { c.gameObject()->SetLayer(3); },
         ColliderFilter{.layerMask = ~(1 << 3)}},
        {"trigger when triggers are left out", [](BoxCollider2D& c) { c.isTrigger = true; },
         ColliderFilter{.includeTriggers = false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* holder = GameObject::Create("Holder");
        // A level between the holder and the nearest box, so that deactivating the parent hides
        // that box and leaves "Behind", which hangs on the holder, active.
        auto* group = GameObject::Create("Group", holder->transform());
        BoxCollider2D* nearest = Box("Nearest", {0, 0, 1}, {1, 1}, group->transform());
        Box("Behind", {0, 0, 4}, {1, 1}, holder->transform());
        // Proves that the nearest box is visible at first; without this a case could pass because
        // the box was never hit.
        ASSERT_EQ(TapAt({0, 0}, 0.5f, c.filter), "Nearest");
        c.change(*nearest);
        // The cast must go on to the next collider instead of ending at the skipped one.
        EXPECT_EQ(TapAt({0, 0}, 0.5f, c.filter), "Behind");
        // Point queries take the same filter and have to skip the same collider.
        Collider2D* overlapped = Physics::OverlapPoint({0, 0}, c.filter);
        EXPECT_EQ(overlapped ? overlapped->name() : "", "Behind");
        // Takes both boxes out of the scene at once, so the next case's first cast meets its own
        // "Nearest".
        engine::DestroyImmediate(holder);
    }
}

// All three colliders are at z = 0, so distance cannot decide between them. The order is that of a
// walk down the hierarchy, parent first: First, FirstChild, Second.
TEST_F(PhysicsTest, CollidersAtTheSameDepthGoInHierarchyOrder) {
    auto* level = GameObject::Create("Level");
    auto* first = GameObject::Create("First", level->transform());
    first->AddComponent<CircleCollider2D>();
    auto* second = GameObject::Create("Second", level->transform());
    second->AddComponent<BoxCollider2D>();
    // A parent comes before its children.
    Box("FirstChild", {0, 0, 0}, {1, 1}, first->transform());
    EXPECT_EQ(TapAt({0, 0}, 0.5f), "First");
    // Moves Second and nothing else, so the order becomes Second, First, FirstChild; creation
    // order does not count.
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(TapAt({0, 0}, 0.5f), "Second");
    // Disables the colliders, not their objects, so First stays active and its child can still be
    // hit.
    first->GetComponent<CircleCollider2D>()->SetEnabled(false);
    second->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(TapAt({0, 0}, 0.5f), "FirstChild");
}

struct EdgeCase {
    const char* name;
    Vector2 tap;
    bool hits;
};

TEST_F(PhysicsTest, TapRadiusReachesExactlyHalfAUnitPastTheShape) {
    // A circle of radius 1 at (0, 5); a unit box at (0, 0); a unit box turned 45 degrees at (5, 0).
    Circle("Circle", {0, 5, 0}, 1);
    // The shapes are far enough apart that a tap near one of them cannot reach another.
    Box("Box", {0, 0, 0});
    Box("Diamond", {5, 0, 0})->transform()->SetLocalEulerZ(45);
    // Reach is the true distance to the outline, so it is rounded at corners. From the box corner
    // (0.5, 0.5), half a unit along the diagonal is 0.354 on each axis, which gives 0.85355. At
    // (0.86, 0.86) the distance is 0.36 * 1.414 = 0.509, a miss, although each axis alone is
    // within 0.5. The diamond's tip is half a diagonal from its center: 5 + 0.7071.
    const std::vector<EdgeCase> cases = {
        {"half a unit from the circle", {1.5f, 5}, true},
        {"just over half a unit from the circle", {1.5001f, 5}, false},
        {"half a unit from the box side", {0, 1}, true},
        {"just over half a unit from the box side", {0, -1.0001f}, false},
        {"within reach of the box side but past its corner's reach", {0.86f, 0.86f}, false},
        {"half a unit along the diagonal from the corner", {0.85355f, 0.85355f}, true},
        {"half a unit from the diamond's tip", {5.70710f + 0.5f, 0}, true},
        {"over half a unit from the diamond's tip", {5.70710f + 0.51f, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TapAt(c.tap, 0.5f) != "", c.hits);
    }
    // Without a radius only the shape itself is hit, its edge included.
    EXPECT_EQ(TapAt({0.5f, 0}, 0), "Box");
    EXPECT_EQ(TapAt({0.51f, 0}, 0), "");
}

TEST_F(PhysicsTest, CollidersReadTheirFieldsFromAnObjectTree) {
    const auto tree = nlohmann::json::parse(R"({
        "name": "Props",
        "children": [
            {"name": "Lamp", "tag": "Prop", "transform": {"localPosition": {"x": 4, "y": 0, "z": 0}},
             "components": [{"type": "BoxCollider2D", "size": {"x": 2, "y": 4}, "offset": {"x": 0, "y": 1},
                             "isTrigger": true}]},
            {"name": "Ball", "components": [{"type": "CircleCollider2D", "radius": 2, "enabled": false}]}
        ]
    })");
    // Builds the whole hierarchy from the JSON; the fields a component leaves out, such as the
    // Ball's offset, are not set by the tree.
    GameObject* root = engine::ObjectTree::Build(tree);
    ASSERT_NE(root, nullptr);
    auto* box = root->transform()->Find("Lamp")->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->tag(), "Prop");
    // The offset raises the box at x = 4 by 1, so it spans x 3 to 5 and y -1 to 3. Were the offset
    // lost, y would run from -2 to 2 and both this point and the next would give the opposite
    // result. The box is a trigger, which the default filter lets through.
    EXPECT_EQ(Physics::OverlapPoint({4.9f, 2.9f}), box);
    EXPECT_EQ(Physics::OverlapPoint({4, -1.1f}), nullptr);
    auto* circle = root->transform()->Find("Ball")->GetComponent<CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->radius, 2);
    // Inside the radius of 2, so it is the "enabled": false of the tree that keeps the ball from
    // being found.
    EXPECT_EQ(Physics::OverlapPoint({0, 1.9f}), nullptr);

    const nlohmann::json written = engine::ObjectTree::Write(*root);
    // Compares JSON values, not text: nlohmann::json treats 2 and 2.0 as equal, so integers in the
    // source match sizes written back from floats.
    EXPECT_EQ(written["children"][0]["components"][0]["size"], tree["children"][0]["components"][0]["size"]);
}

}  // namespace
