#pragma once
// The covers over the closed areas of a find-it picture and the pan region of the open ones. At
// load the level hands over the closed areas (UnlockMapInit) and gets back the bounding rectangle
// of the open ones; when an area opens (UnlockMapArea) the covers of every open area go and the
// pan region widens; at unload ClearUnlockArea removes what is left. A scene singleton of "Game".
// Areas are 2W x 2H: 1 lower left, 2 lower right, 3 upper left, 4 upper right.
//
// The covers belong to "transformPar" (made on first need, kept for the next level); the tables
// only hold covers that have not started to disappear. Main thread only.

#include <map>
#include <vector>

#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "framework/core/MonoSingleton.h"
#include "play/level/MyRect.h"
#include "play/level/TemplateRef.h"

namespace ph::Map {

class UnlockAreaManager : public MonoSingleton<UnlockAreaManager> {
public:
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::ExitsInScene, false}; }
    // The instance when one is in the scene; null (and nothing logged) when there is none.
    static UnlockAreaManager* Find();
    // Registers the component and its fields for object trees.
    static void Register();

    // The rectangle of area 1 to 4 for tiles of W x H.
    static MyRect AreaRect(int area, float spriteW, float spriteH);

    // Covers each closed area (in the list's order) and returns the bounding rectangle of the
    // open ones. `area4` is not used.
    MyRect UnlockMapInit(std::vector<int> lockArea, float spriteW, float spriteH, const MyRect& area4,
                         bool isNotOcean);
    // Starts the disappearance of every open area's cover, sets the touch manager's pan region to
    // the open areas' bounding rectangle and returns it.
    MyRect UnlockMapArea(const std::vector<int>& unlockArea, float spriteW, float spriteH);
    // Forgets every cover and destroys every child of transformPar.
    void ClearUnlockArea();

    // The wave covers (templates 1 to 3) and the cloud cover.
    TemplateRef oceanUnlockAnimation1;
    TemplateRef oceanUnlockAnimation2;
    TemplateRef oceanUnlockAnimation3;
    TemplateRef cloudUnlockAnimation1;
    // The covers in place by area (not yet disappearing).
    std::map<int, engine::Ref<engine::Transform>> allWaveAnimationsMap;
    std::map<int, engine::Ref<engine::Transform>> allVanishes;
    // The parent of every cover.
    engine::Ref<engine::Transform> transformPar;
    // Clouds when true, waves when false.
    bool isNotOcean = true;
    // 3 at each cover-up, one less for every wave cover asked for; picks the wave template.
    int unlockCount = 3;

    void CreatEffect_1();
    void CreatEffect_2();
    void CreatEffect_3();
    void CreatEffect_4();
    // A wave cover at `pos` for `area`.
    void CreatEffect(engine::Vector3 pos, int area);

    static void BindFields(UnlockAreaManager& manager, engine::FieldVisitor& fields);

private:
    // The cover of area n: a cloud or a wave at the area's fixed position.
    void CreateCover(int area);
    // The cloud or wave cover of area n at its fixed position.
    void CreateCoverAt(int area);
};

}  // namespace ph::Map
