/*
 * Places a cloud or wave cover on each closed area of a picture and works out the rectangle
 * spanned by the open ones. UnlockMapInit comes first: it picks the kind of cover and resets the
 * wave counter, and the covers it creates are recorded by area in one of two tables. UnlockMapArea
 * later looks areas up in the same table, starts the covers' disappearance and passes the new
 * rectangle to the touch manager. ClearUnlockArea empties the tables and the shared parent before
 * the next level.
 */
#include "play/modes/UnlockAreaManager.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "play/input/GameTouchManager.h"
#include "play/modes/CoverAnimations.h"

namespace ph::Map {
namespace {

// The fixed cover positions per area (world units, depth -5); they do not follow the tile size.
constexpr engine::Vector2 kCloudPos[4] = {{10.59f, 11.91f}, {33.62f, 11.91f}, {10.59f, 50.95f}, {33.62f, 50.95f}};
constexpr engine::Vector2 kWavePos[4] = {{0, 0}, {21, 0}, {0, 34.84f}, {21, 34.84f}};
constexpr float kCoverDepth = -5;

MyRect Bounds(const std::vector<int>& areas, float w, float h) {
    std::vector<MyRect> rects;
    for (int area : areas) {
        // Numbers outside 1 to 4 are skipped, since AreaRect would treat them as area 1 and
        // stretch the result.
        if (area >= 1 && area <= 4) rects.push_back(UnlockAreaManager::AreaRect(area, w, h));
    }
    return MyRect::AddMyRect(rects);
}

// Starts a cover's disappearance: its own routine when it has one, else it goes at once.
void Disappear(engine::Transform* cover) {
    // The table's reference can be empty when the cover's object is already gone.
    if (cover == nullptr) return;
    if (auto* vanish = cover->gameObject()->GetComponentInChildren<AnimationVanish>(true)) {
        vanish->Fail();
    } else if (auto* wave = cover->gameObject()->GetComponentInChildren<WaveAnimation>(true)) {
        wave->Unlock();
    } else {
        engine::Destroy(cover->gameObject());
    }
}

}  // namespace

UnlockAreaManager* UnlockAreaManager::Find() {
    if (InstanceExists()) return Instance();
    // Instance is asked for only once a manager is known to exist, which keeps a scene without one
    // quiet.
    return engine::FindObjectOfType<UnlockAreaManager>() != nullptr ? Instance() : nullptr;
}

void UnlockAreaManager::Register() {
    AnimationVanish::Register();
    WaveAnimation::Register();
    engine::ComponentRegistry::Instance().Register<UnlockAreaManager>("UnlockAreaManager",
                                                                      &UnlockAreaManager::BindFields);
}

// Only the cover templates come from the object tree; the tables, the parent and the counter are
// filled at run time.
void UnlockAreaManager::BindFields(UnlockAreaManager& manager, engine::FieldVisitor& fields) {
    manager.oceanUnlockAnimation1.Bind("oceanUnlockAnimation1", fields);
    manager.oceanUnlockAnimation2.Bind("oceanUnlockAnimation2", fields);
    manager.oceanUnlockAnimation3.Bind("oceanUnlockAnimation3", fields);
    manager.cloudUnlockAnimation1.Bind("cloudUnlockAnimation1", fields);
}

MyRect UnlockAreaManager::AreaRect(int area, float w, float h) {
    // The points lie 2W and 2H apart, the size of an area, so neighbours meet without overlapping.
    // For tiles of 10 x 15, area 4 gets the point (30, 45) and the size 20 x 30.
    const float x = (area == 2 || area == 4) ? 3 * w : w;
    const float y = (area == 3 || area == 4) ? 3 * h : h;
    return MyRect(engine::Vector2{x, y}, 2 * w, 2 * h);
}

MyRect UnlockAreaManager::UnlockMapInit(std::vector<int> lockArea, float spriteW, float spriteH,
                                        const MyRect& /*area4*/, bool notOcean) {
    // Both values must be set before the loop below, because creating a cover reads them.
    unlockCount = 3;
    isNotOcean = notOcean;
    if (!transformPar) {
        engine::GameObject* par = engine::GameObject::Create("transformPar");
        par->transform()->SetPosition({0, 0, 0});
        transformPar = par->transform();
    }
    // Open areas are what remains after the closed ones are taken out: closed {2, 3, 4} leaves
    // {1}, and the result is the rectangle of area 1.
    std::vector<int> open = {1, 2, 3, 4};
    for (int area : lockArea) {
        CreateCover(area);
        open.erase(std::remove(open.begin(), open.end(), area), open.end());
    }
    return Bounds(open, spriteW, spriteH);
}

// `unlockArea` has to list every open area, not just the newly opened one, because the pan region
// is computed from this list alone.
MyRect UnlockAreaManager::UnlockMapArea(const std::vector<int>& unlockArea, float spriteW, float spriteH) {
    for (int area : unlockArea) {
        auto& table = isNotOcean ? allVanishes : allWaveAnimationsMap;
        auto it = table.find(area);
        // An area opened earlier has no entry any more, so passing it again is harmless.
        if (it == table.end()) continue;
        Disappear(it->second.get());
        // Dropping the entry at once keeps a later call from starting the same disappearance
        // twice.
        table.erase(it);
    }
    const MyRect open = Bounds(unlockArea, spriteW, spriteH);
    if (GameTouchManager* touch = GameTouchManager::Instance())
        touch->SetArea(open.LeftBottom().x, open.LeftBottom().y, open.TopRight().x, open.TopRight().y);
    return open;
}

void UnlockAreaManager::ClearUnlockArea() {
    allWaveAnimationsMap.clear();
    allVanishes.clear();
    if (!transformPar) return;
    // Covers still disappearing have left the tables but remain children of the parent, so they
    // are removed here as well. Going from the last child to the first keeps the remaining indices
    // valid if a child leaves the list.
    for (int i = transformPar->childCount() - 1; i >= 0; --i) engine::Destroy(transformPar->GetChild(i)->gameObject());
}

void UnlockAreaManager::CreateCover(int area) {
    switch (area) {
        case 1:
            CreatEffect_1();
            break;
        case 2:
            CreatEffect_2();
            break;
        case 3:
            CreatEffect_3();
            break;
        case 4:
            CreatEffect_4();
            break;
        default:
            break;
    }
}

void UnlockAreaManager::CreatEffect_1() { CreateCoverAt(1); }
void UnlockAreaManager::CreatEffect_2() { CreateCoverAt(2); }
void UnlockAreaManager::CreatEffect_3() { CreateCoverAt(3); }
void UnlockAreaManager::CreatEffect_4() { CreateCoverAt(4); }

void UnlockAreaManager::CreateCoverAt(int area) {
    // Needs an area from 1 to 4, as it indexes the position tables; the switch in CreateCover lets
    // no other number through.
    const std::size_t i = static_cast<std::size_t>(area - 1);
    if (!isNotOcean) {
        CreatEffect({kWavePos[i].x, kWavePos[i].y, kCoverDepth}, area);
        return;
    }
    engine::GameObject* cover = cloudUnlockAnimation1.Instantiate(transformPar.get());
    if (cover == nullptr) return;
    cover->transform()->SetPosition({kCloudPos[i].x, kCloudPos[i].y, kCoverDepth});
    allVanishes[area] = cover->transform();
}

void UnlockAreaManager::CreatEffect(engine::Vector3 pos, int area) {
    // The template follows the order of creation, not the area: closed areas {2, 3, 4} get
    // templates 3, 2 and 1. A fourth wave cover finds the counter at 0 and is not made.
    const TemplateRef* wave = unlockCount == 3   ? &oceanUnlockAnimation3
                              : unlockCount == 2 ? &oceanUnlockAnimation2
                              : unlockCount == 1 ? &oceanUnlockAnimation1
                                                 : nullptr;
    // Counted down before the checks, so a cover that fails to appear still uses up its template.
    --unlockCount;
    if (wave == nullptr) return;
    engine::GameObject* cover = wave->Instantiate(transformPar.get());
    if (cover == nullptr) return;
    cover->transform()->SetPosition(pos);
    allWaveAnimationsMap[area] = cover->transform();
}

}  // namespace ph::Map
