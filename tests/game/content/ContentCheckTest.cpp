// The content check: every picture the find-it and match catalogues list, in the content store
// and (for the packaged picture) inside the app, holds what the level loading takes from it, and
// its layout can be played: items inside the picture, spread over the areas, the unlock stages
// reachable from the open areas, every match kind placed twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/content/PictureContent.h"
#include "engine/content/ArchiveSprites.h"
#include "engine/content/SceneAsset.h"
#include "engine/content/TextAsset.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Prefab.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"
#include "engine/render/Texture.h"
#include "engine/scenes/SceneManager.h"
#include "framework/assets/CDNConfig.h"
#include "framework/storage/SerializeTools.h"
#include "game/content/LevelConfiguration.h"
#include "game/content/map/LevelData.h"
#include "game/content/map/MapLevelData.h"
#include "game/content/map/MatchLevelData.h"
#include "play/feedback/AripartLine.h"
#include "play/input/InteractionItem.h"
#include "support/EngineTest.h"

namespace {

using namespace picture_content;
using ph::ELevelType;
using ph::Map::InteractionEffect;
using ph::Map::InteractionItem;

// Each case is one picture in one mode, and the tests open its archives through the engine. The
// fixture base already brings the gtest class, so the parameter is added through
// WithParamInterface; TestWithParam would bring a second one.
class PictureContentTest : public test_support::EngineTest, public testing::WithParamInterface<PictureCase> {
protected:
    // Each initialiser uses the one before it: the parameter's type picks the catalogue, the map
    // ID picks the entry in it, and both give the file paths. The lookup result is dereferenced
    // straight away, so a parameter must name a picture that its own catalogue lists.
    PictureContentTest()
        : config(LoadCatalogue(GetParam().type)),
          entry(*config.GetLevelData(GetParam().mapID)),
          files(StoreFiles(config, entry)) {
        // The component types are registered before a test body loads a scene or a prefab, because
        // the tests look for these components on the loaded objects.
        InteractionItem::Register();
        // The scene's path walkers.
        ph::AripartLine::Register();
        engine::ArchiveSprites::Install();
    }
    // The resolver is set through a static call, not held by the fixture, so it is emptied here to
    // keep this case's setup from reaching the next test.
    ~PictureContentTest() override { engine::SpriteResolver::Set({}); }

    bool IsMatch() const { return GetParam().type == ELevelType::Match; }
    // The kinds the picture asks the player to find: the find-it counts, or the match names.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        if (IsMatch()) {
            // The loop runs over a data member of a temporary. Binding to the member keeps the
            // whole temporary alive until the loop ends. If this became a call returning a
            // reference, that would no longer hold before C++23, and the result would need a local
            // variable.
            for (const auto& [name, il] : MatchData().nameAndILData) kinds.push_back(name);
        } else {
            for (const auto& [name, count] : FindData().findItemAndCount) kinds.push_back(name);
        }
        return kinds;
    }
    // The positions file is read and parsed anew on each call, so the tests keep the result in a
    // local instead of calling this inside their loops. The same file path serves both modes'
    // parsers, so this one fits only find-it cases.
    ph::Map::LevelData FindData() const {
        return ph::Map::LevelData::Parse(ReadFile(files.positions), files.positions.string());
    }
    ph::Map::MatchLevelData MatchData() const {
        return ph::Map::MatchLevelData::Parse(ReadFile(files.positions), files.positions.string());
    }
    // The atlas of the kinds' pictures in the adapter archive.
    std::string KindAtlas() const { return IsMatch() ? "TreasuresAtlas" : "ThumbnailSpriteAtlas"; }

    // Members are initialised in the order they are declared, not in the order of the
    // constructor's list. Moving files or entry above config would make them read an object that
    // is not built yet.
    ph::OneTypesLevelConfig config;
    ph::LevelData entry;
    PictureFiles files;
};

TEST_P(PictureContentTest, EveryFileIsWhereTheGameFetchesOrOpensIt) {
    // EXPECT rather than ASSERT lets one run name every missing file of the picture instead of
    // stopping at the first.
    for (const fs::path& file : {files.map, files.scene, files.adapter, files.positions, files.thumbnail}) {
        EXPECT_TRUE(fs::is_regular_file(file)) << file << " is missing from the content store";
    }
    const auto packaged = PackagedPictureIDs();
    // A picture that is only in the content store ends here and passes; what follows concerns
    // pictures that are also packaged.
    if (std::find(packaged.begin(), packaged.end(), entry.map_id) == packaged.end()) return;
    // A packaged picture opens its files from the app; a download of them gives the same files.
    const PictureFiles shipped = PackagedFiles(entry.map_id, GetParam().type);
    // The app's path comes first and the store's second, which is the order the loop unpacks them
    // in and the messages name them.
    const std::vector<std::pair<fs::path, fs::path>> pairs{{shipped.map, files.map}, {shipped.scene, files.scene},
                                                           {shipped.adapter, files.adapter},
                                                           {shipped.positions, files.positions},
                                                           {shipped.thumbnail, files.thumbnail}};
    for (const auto& [app, store] : pairs) {
        // The presence check has to stop the test, since the next line reads the file.
        ASSERT_TRUE(fs::is_regular_file(app)) << app << " is not shipped";
        EXPECT_EQ(ReadFile(app), ReadFile(store)) << app << " differs from " << store;
    }
    // These paths come from the game's own configuration class and not from PackagedFiles, so the
    // paths the game asks for are tested as well as the ones this check builds.
    EXPECT_TRUE(fs::is_regular_file(ph::PackagePictureConfig::GetPackageMapAssetABPath(entry.map_id)));
    EXPECT_TRUE(fs::is_regular_file(ph::PackagePictureConfig::GetPackageSceneAssetABPath(entry.map_id)));
}

TEST_P(PictureContentTest, ThumbnailIsALevelCardPicture) {
    auto thumbnail = engine::Texture::Load(files.thumbnail);
    ASSERT_NE(thumbnail, nullptr);
    // The size is fixed, not just the shape: 900 by 1100 has the same proportions and still fails.
    EXPECT_EQ(thumbnail->width(), 450);
    EXPECT_EQ(thumbnail->height(), 550);
}

TEST_P(PictureContentTest, SceneHasItsLayersAndEveryTileHasItsSprite) {
    // The scene archive is opened before LoadScene, which gets a scene name and no path to an
    // archive.
    auto map = Open(files.map);
    auto scene = Open(files.scene);
    ASSERT_TRUE(map && scene);
    const std::string mapID = entry.map_id;

    auto mapDataText = map->LoadAsset<engine::TextAsset>(mapID + "_MapData");
    ASSERT_NE(mapDataText, nullptr);
    // The map data is a JSON text inside the map archive. It is needed twice: for the grid size
    // here and for the names of the animated decorations further down.
    auto mapData = ph::SerializeTools::JsonConvertStringToObj<ph::Map::MapLevelData>(mapDataText->text());
    EXPECT_EQ(mapData.mapPosW, kGrid);
    EXPECT_EQ(mapData.mapPosH, kGrid);

    ASSERT_TRUE(engine::SceneManager::LoadScene(mapID + "_scene", engine::LoadSceneMode::Additive));
    for (const char* layer : {"Map", "Ordinary", "Treasures", "RandomTreasures", "TreasuresOnWhatAnimation"}) {
        EXPECT_NE(engine::GameObject::Find(layer), nullptr) << "the scene has no " << layer;
    }
    engine::Transform* tiles = engine::GameObject::Find("Map")->transform();
    // A wrong tile count stops the test, because the cell checks after the loop only make sense
    // for a full grid.
    ASSERT_EQ(tiles->childCount(), kGrid * kGrid);
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < tiles->childCount(); ++i) {
        engine::Transform* tile = tiles->GetChild(i);
        const std::string& name = tile->gameObject()->name();
        SCOPED_TRACE(name);
        EXPECT_NE(tile->gameObject()->GetComponent<engine::SpriteRenderer>(), nullptr);
        // The level loading shows the map archive's sprite named like the tile.
        auto sprite = map->LoadAsset<engine::Sprite>(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_NEAR(sprite->size().x, kTileW, 0.01);
        EXPECT_NEAR(sprite->size().y, kTileH, 0.01);
        const engine::Vector3 p = tile->position();
        // The cell is the position divided by the tile size with the fraction cut off, and the
        // tile must then sit at that cell's centre. At x = 2.5 tiles the column is 2 and the
        // expected centre 2.5, which passes. At 1.9 tiles the column is 1 and the centre 1.5,
        // which fails. Cutting goes towards zero, so -0.5 also gives column 0, but the centre
        // check rejects it.
        cells.insert({static_cast<int>(p.x / kTileW), static_cast<int>(p.y / kTileH)});
        EXPECT_NEAR(p.x, (static_cast<int>(p.x / kTileW) + 0.5f) * kTileW, 0.01);
        EXPECT_NEAR(p.y, (static_cast<int>(p.y / kTileH) + 0.5f) * kTileH, 0.01);
    }
    // The set drops repeats, so two tiles in one cell make it smaller than the number of tiles.
    EXPECT_EQ(cells.size(), static_cast<std::size_t>(kGrid * kGrid)) << "tiles overlap or leave gaps";
    // Pairs sort by column and then by row, so the first element is the lower left cell and the
    // last one the upper right.
    EXPECT_EQ(*cells.begin(), std::make_pair(0, 0));
    EXPECT_EQ(*cells.rbegin(), std::make_pair(kGrid - 1, kGrid - 1));

    // The animated decorations the map data names are objects of "Ordinary".
    engine::Transform* ordinary = engine::GameObject::Find("Ordinary")->transform();
    for (const std::string& name : mapData.NotNeedCommonAnimation()) {
        EXPECT_NE(ordinary->Find(name), nullptr) << name << " is not in Ordinary";
    }
    // Every child of the animated layer carries one tappable item of a kind of the picture.
    engine::Transform* animated = engine::GameObject::Find("TreasuresOnWhatAnimation")->transform();
    // Taken once before the loop, because each call parses the positions file again.
    const auto kinds = Kinds();
    for (int i = 0; i < animated->childCount(); ++i) {
        engine::GameObject* carrier = animated->GetChild(i)->gameObject();
        SCOPED_TRACE(carrier->name());
        auto items = carrier->GetComponentsInChildren<InteractionItem>();
        // This must be an ASSERT: the lines below index the first item.
        ASSERT_EQ(items.size(), 1u);
        // Items on carriers have the effect Animation in both modes, unlike the templates in the
        // adapter archive, which have Find or Match.
        EXPECT_EQ(items[0]->interactionEffect, InteractionEffect::Animation);
        EXPECT_NE(items[0]->GetComponent<engine::Collider2D>(), nullptr);
        ASSERT_NE(items[0]->GetComponent<engine::SpriteRenderer>(), nullptr);
        EXPECT_NE(items[0]->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
        // In find-it pictures the object's own name has to be one of the kinds to find. Match
        // pictures are not held to this.
        if (!IsMatch()) {
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), items[0]->gameObject()->name()), kinds.end());
        }
    }
    for (auto* renderer : engine::GameObject::Find("Ordinary")->GetComponentsInChildren<engine::SpriteRenderer>()) {
        EXPECT_NE(renderer->sprite, nullptr) << renderer->gameObject()->name() << " shows nothing";
    }
    // Things travelling across the picture (ocean's shoal of fish) are path walkers of a drawn
    // template that nothing can tap.
    if (mapID == "ocean") EXPECT_NE(engine::GameObject::Find("Swimmers"), nullptr);
    // Only ocean has to have this object. Another picture may do without it, and the checks inside
    // are then skipped.
    if (engine::GameObject* swimmers = engine::GameObject::Find("Swimmers")) {
        const auto lines = swimmers->GetComponentsInChildren<ph::AripartLine>();
        EXPECT_FALSE(lines.empty());
        for (const ph::AripartLine* line : lines) {
            SCOPED_TRACE(line->gameObject()->name());
            // The template is dereferenced two lines below, so a walker without one ends the test
            // here.
            ASSERT_TRUE(line->taget);
            EXPECT_GE(line->points.size(), 2u);
            const auto sprites = line->taget->GetComponentsInChildren<engine::SpriteRenderer>(true);
            EXPECT_FALSE(sprites.empty());
            for (const auto* renderer : sprites) EXPECT_NE(renderer->sprite, nullptr);
        }
        EXPECT_TRUE(swimmers->GetComponentsInChildren<engine::Collider2D>(true).empty());
        EXPECT_TRUE(swimmers->GetComponentsInChildren<InteractionItem>(true).empty());
    }
    // The message calls front() on the list, which is only valid when it has an entry. gtest
    // evaluates the streamed part only when the check fails, and then there is one. The check
    // stands last so that it covers errors logged during all the loading above.
    EXPECT_TRUE(console.Errors().empty()) << console.Errors().front();
}

TEST_P(PictureContentTest, EveryKindHasATemplateAndAnIcon) {
    auto adapter = Open(files.adapter);
    ASSERT_NE(adapter, nullptr);
    auto atlas = adapter->LoadAsset<engine::SpriteAtlas>(KindAtlas());
    ASSERT_NE(atlas, nullptr);
    const InteractionEffect effect = IsMatch() ? InteractionEffect::Match : InteractionEffect::Find;
    const auto kinds = Kinds();
    // Without this, an empty list would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(kinds.empty());
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(atlas->HasSprite(kind));
        auto prefab = adapter->LoadAsset<engine::Prefab>(kind);
        ASSERT_NE(prefab, nullptr);
        // The prefab is turned into a live object because the checks below compare the drawing's
        // bounds with the collider's centre in the world.
        engine::GameObject* item = engine::Instantiate(*prefab);
        ASSERT_NE(item, nullptr);
        auto* renderer = item->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_NE(renderer->sprite, nullptr);
        // Only the centre of the collider has to lie within the drawing's bounds; its edges may
        // reach beyond them.
        auto* collider = item->GetComponent<engine::Collider2D>();
        ASSERT_NE(collider, nullptr);
        // The tap area lies on the drawing.
        EXPECT_TRUE(renderer->bounds().Contains(collider->worldCenter()));
        auto* tappable = item->GetComponent<InteractionItem>();
        ASSERT_NE(tappable, nullptr);
        EXPECT_EQ(tappable->interactionEffect, effect);
        EXPECT_EQ(tappable->itemName, kind);
    }
    if (!IsMatch()) {
        // The area pictures share the atlas with the kinds' thumbnails in find-it archives, so
        // they are checked along with them.
        for (const char* area : {"area2", "area3", "area4"}) EXPECT_TRUE(atlas->HasSprite(area)) << area;
    }
    EXPECT_TRUE(console.Errors().empty()) << console.Errors().front();
}

TEST_P(PictureContentTest, EveryAreaThatOpensHasItsNewAreaPicture) {
    // Unlock stages are part of the find-it layout, so a match case passes at once.
    if (IsMatch()) return;
    // The new-area popup shows the picture "area<n>" of the thumbnail atlas for areas 2, 3 and 4
    // only, so area 1 is the one open from the start and every area that opens has its picture.
    const auto data = FindData();
    // The size is settled first because the next line reads entry 0.
    ASSERT_EQ(data.unlockArea.size(), 4u);
    EXPECT_EQ(data.unlockArea[0], 1) << "area 1 has no new-area picture: it must be open from the start";
    auto adapter = Open(files.adapter);
    ASSERT_NE(adapter, nullptr);
    auto atlas = adapter->LoadAsset<engine::SpriteAtlas>("ThumbnailSpriteAtlas");
    ASSERT_NE(atlas, nullptr);
    // Entry 0 is the area open from the start, so the stages that show a picture begin at 1. With
    // the order 1, 3, 2, 4 the loop asks for "area3", "area2" and "area4".
    for (std::size_t stage = 1; stage < data.unlockArea.size(); ++stage) {
        const int area = data.unlockArea[stage];
        SCOPED_TRACE("stage " + std::to_string(stage) + " opens area " + std::to_string(area));
        EXPECT_TRUE(area >= 2 && area <= 4);
        const std::string picture = "area" + std::to_string(area);
        ASSERT_TRUE(atlas->HasSprite(picture));
        // Only the proportions are compared below, so the picture may have any resolution. An area
        // is 2 tiles wide and 2 high, and the twos cancel out, leaving the width of one tile over
        // its height.
        const engine::Vector2 size = atlas->GetSprite(picture)->size();
        EXPECT_GT(size.x * size.y, 0.0f);
        // It has the shape of an area, two tiles by two.
        EXPECT_NEAR(size.x / size.y, kTileW / kTileH, 0.01);
    }
}

TEST_P(PictureContentTest, ItemsStayInsideThePicture) {
    auto adapter = Open(files.adapter);
    ASSERT_NE(adapter, nullptr);
    auto atlas = adapter->LoadAsset<engine::SpriteAtlas>(KindAtlas());
    ASSERT_NE(atlas, nullptr);
    // The ASSERT inside leaves only the lambda, not the test, so a kind without a sprite is
    // reported and the remaining items are still checked.
    auto inside = [&](const std::string& kind, engine::Vector2 pos) {
        ASSERT_TRUE(atlas->HasSprite(kind)) << kind;
        // The position is taken as the sprite's centre, with half the size on each side. A sprite
        // 2 wide at x = 1 spans 0 to 2 and passes, since touching the edge is allowed; at x = 0.5
        // it starts at -0.5 and fails.
        const engine::Vector2 half = atlas->GetSprite(kind)->size() * 0.5f;
        EXPECT_TRUE(pos.x - half.x >= 0 && pos.x + half.x <= kPictureW && pos.y - half.y >= 0 &&
                    pos.y + half.y <= kPictureH)
            << kind << " at (" << pos.x << ", " << pos.y << ") leaves the picture";
    };
    if (IsMatch()) {
        const auto data = MatchData();
        for (const auto& [kind, pair] : data.fixedTreasureAndPos) {
            inside(kind, pair.pos1.pos);
            inside(kind, pair.pos2.pos);
        }
        // Any random kind may stand at any random pair: the largest kind decides.
        for (const auto& kind : data.randomTreasure) {
            for (const auto& pair : data.posRandomDatas) {
                inside(kind, pair.pos1.pos);
                inside(kind, pair.pos2.pos);
            }
        }
    } else {
        const auto data = FindData();
        for (const auto& item : data.findItem) inside(item.prefabName, item.pos);
        // Every random item is tried at every random place, so 5 items and 10 places make 50
        // checks. A layout passes only if no draw can push an item over the edge.
        for (const auto& item : data.randomItem) {
            for (const auto& place : data.randomPosAndOder) inside(item.prefabName, place.key);
        }
    }
}

// gtest calls this while it registers the tests, before any fixture exists, so it must not rely on
// what a fixture sets up.
std::vector<PictureCase> AllPictures() {
    auto cases = CataloguedPictures(ELevelType::Find_It);
    auto match = CataloguedPictures(ELevelType::Match);
    cases.insert(cases.end(), match.begin(), match.end());
    return cases;
}

// The same map ID can come up once for each mode. gtest refuses two cases with the same name in
// one suite, so the names from CaseName have to tell the modes apart.
INSTANTIATE_TEST_SUITE_P(Catalogued, PictureContentTest, testing::ValuesIn(AllPictures()), CaseName);

// --- Find-it layouts -----------------------------------------------------------------------------

class FindItLayoutTest : public testing::TestWithParam<PictureCase> {
protected:
    // These tests need only the parsed layout, so no engine is started, and the catalogue and the
    // paths are locals that end with the constructor.
    FindItLayoutTest() {
        const auto config = LoadCatalogue(ELevelType::Find_It);
        const PictureFiles files = StoreFiles(config, *config.GetLevelData(GetParam().mapID));
        data = ph::Map::LevelData::Parse(ReadFile(files.positions), files.positions.string());
    }
    // The area of a point as the find-it mode files it: 1 lower left, 2 lower right, 3 upper
    // left, 4 upper right.
    static int AreaOf(engine::Vector2 p) {
        // A point exactly on the middle line counts as right or upper. So (2 * kTileW, 0) gives 1
        // + 1 + 0 = 2, and a point 3 tiles across and 3 up gives 1 + 1 + 2 = 4.
        const bool right = p.x >= 2 * kTileW;
        const bool upper = p.y >= 2 * kTileH;
        return 1 + (right ? 1 : 0) + (upper ? 2 : 0);
    }
    ph::Map::LevelData data;
};

TEST_P(FindItLayoutTest, CountsMatchThePlacedItems) {
    std::map<std::string, int> placed;
    for (const auto& item : data.findItem) ++placed[item.prefabName];
    for (const auto& item : data.randomItem) ++placed[item.prefabName];
    // An animated entry names two things: prefabName is the carrier and treasuresName the kind
    // that rides on it. The count needs the kind.
    for (const auto& item : data.animationItem) ++placed[item.treasuresName];
    // Copied into the same map type as the tally, so that the two can be compared whole. A kind
    // that is placed but not counted fails, and so does one counted but not placed, not just a
    // wrong number.
    std::map<std::string, int> counted(data.findItemAndCount.begin(), data.findItemAndCount.end());
    EXPECT_EQ(placed, counted);
    for (const auto& [kind, count] : counted) {
        EXPECT_TRUE(data.ILDatas.contains(kind)) << kind << " has no display names";
        // The contains test comes first because at() throws for a missing kind, which the line
        // above has already reported.
        EXPECT_FALSE(data.ILDatas.contains(kind) && data.ILDatas.at(kind).en.empty()) << kind;
    }
}

TEST_P(FindItLayoutTest, ItemIdsAreUnique) {
    // One set serves both lists, so a fixed item and a random item may not share an ID either.
    std::set<std::string> ids;
    for (const auto* list : {&data.findItem, &data.randomItem}) {
        for (const auto& item : *list) EXPECT_TRUE(ids.insert(item.ID).second) << item.ID << " twice";
    }
}

// The mode names an item on a carrier after the carrier and its place; the progress record keeps
// those names, so the builder's must be the same text.
TEST_P(FindItLayoutTest, CarrierItemIdsAreTheOnesTheModeGives) {
    for (const auto& item : data.animationItem)
        EXPECT_EQ(item.ID, ph::Map::AnimationTreasuresItem::MakeID(item.prefabName, item.pos.x, item.pos.y));
}

TEST_P(FindItLayoutTest, RandomItemsHavePlacesForTwoPlayThroughs) {
    // Two play-throughs with no place used twice need twice as many places as items: 5 random
    // items need at least 10.
    EXPECT_GE(data.randomPosAndOder.size(), 2 * data.randomItem.size());
    std::set<std::pair<float, float>> places;
    // Coordinates are compared exactly, so only places with the very same x and y count as
    // repeated.
    for (const auto& place : data.randomPosAndOder) EXPECT_TRUE(places.insert({place.key.x, place.key.y}).second);
}

TEST_P(FindItLayoutTest, EachStageCanBeReachedInTheAreasOpenBeforeIt) {
    ASSERT_EQ(data.unlockArea.size(), 4u);
    // Together with the size of 4 this makes the list a permutation: each area is opened exactly
    // once.
    EXPECT_EQ(std::set<int>(data.unlockArea.begin(), data.unlockArea.end()), (std::set<int>{1, 2, 3, 4}));
    // Fixed and animated items only: where the random ones land changes with every play-through.
    std::map<int, int> perArea;
    for (const auto& item : data.findItem) ++perArea[AreaOf(item.pos)];
    for (const auto& item : data.animationItem) ++perArea[AreaOf(item.pos)];
    const int stages[] = {ph::LevelConfiguration::unlockStage_1, ph::LevelConfiguration::unlockStage_2,
                          ph::LevelConfiguration::unlockStage_3};
    // A running total: each round adds the items of the area opened at that stage and compares it
    // with the count needed for the next. With the order 1, 3, 2, 4 and 10 items in area 1 and 8
    // in area 3, the first threshold is held against 10 and the second against 18. The fourth area
    // is left out because nothing opens after it.
    int open = 0;
    for (int stage = 0; stage < 3; ++stage) {
        open += perArea[data.unlockArea[stage]];
        EXPECT_GE(open, stages[stage]) << "stage " << stage + 1 << " needs more items in the open areas";
    }
    // The camera starts over the area that is open from the start.
    EXPECT_EQ(AreaOf(data.cameraPos), data.unlockArea[0]);
}

TEST_P(FindItLayoutTest, EveryKindIsSpreadOverTheAreas) {
    std::map<std::string, std::set<int>> areas;
    // Only fixed items are counted, so a kind that is purely random or carried gets no entry and
    // is not judged. A kind that has an entry needs at least three fixed items, one in each of
    // three areas.
    for (const auto& item : data.findItem) areas[item.prefabName].insert(AreaOf(item.pos));
    for (const auto& [kind, where] : areas) EXPECT_GE(where.size(), 3u) << kind << " keeps to one corner";
}

INSTANTIATE_TEST_SUITE_P(Catalogued, FindItLayoutTest, testing::ValuesIn(CataloguedPictures(ELevelType::Find_It)),
                         CaseName);

// --- Match layouts -------------------------------------------------------------------------------

class MatchLayoutTest : public testing::TestWithParam<PictureCase> {
protected:
    // Like the find-it fixture, but with the match catalogue and parser. The catalogue is always
    // the match one, so of the parameter only the map ID is read here.
    MatchLayoutTest() {
        const auto config = LoadCatalogue(ELevelType::Match);
        const PictureFiles files = StoreFiles(config, *config.GetLevelData(GetParam().mapID));
        data = ph::Map::MatchLevelData::Parse(ReadFile(files.positions), files.positions.string());
    }
    ph::Map::MatchLevelData data;
};

TEST_P(MatchLayoutTest, EveryKindIsPlacedExactlyTwice) {
    // Counts pairs, not single items. One entry stands for two places, pos1 and pos2, so a count
    // of 1 means the kind is placed twice. A kind listed both as fixed and as random reaches 2 and
    // fails.
    std::map<std::string, int> pairs;
    for (const auto& [kind, pair] : data.fixedTreasureAndPos) ++pairs[kind];
    for (const auto& kind : data.randomTreasure) ++pairs[kind];
    for (const auto& [kind, il] : data.nameAndILData) {
        // Indexing adds a zero entry for a name that is never placed, so the check reports 0
        // instead of throwing.
        EXPECT_EQ(pairs[kind], 1) << kind << " is not one pair";
        EXPECT_FALSE(il.en.empty()) << kind;
    }
    // This has to follow the loop, after which every named kind has an entry. Any surplus is then
    // a placed kind without a name: names a and b with a, b and c placed give 3 against 2.
    EXPECT_EQ(pairs.size(), data.nameAndILData.size()) << "a placed kind has no name";
    // Every random kind gets a pair of places.
    EXPECT_LE(data.randomTreasure.size(), data.posRandomDatas.size());
    EXPECT_GE(data.nameAndILData.size(), 12u);
}

TEST_P(MatchLayoutTest, TheTwoHalvesOfAPairStandApart) {
    auto apart = [](const ph::Map::MatchAPairPosData& pair) {
        const float dx = pair.pos1.pos.x - pair.pos2.pos.x, dy = pair.pos1.pos.y - pair.pos2.pos.y;
        // The squared distance is compared with the squared limit, which saves the root. The limit
        // itself is not enough: dx = 4 and dy = 0 give 16, which fails, while dx = 3 and dy = 3
        // give 18 and pass.
        return dx * dx + dy * dy > 4.0f * 4.0f;
    };
    for (const auto& [kind, pair] : data.fixedTreasureAndPos) EXPECT_TRUE(apart(pair)) << kind;
    for (const auto& pair : data.posRandomDatas) EXPECT_TRUE(apart(pair));
}

INSTANTIATE_TEST_SUITE_P(Catalogued, MatchLayoutTest, testing::ValuesIn(CataloguedPictures(ELevelType::Match)),
                         CaseName);

// --- The catalogues and the shipped picture ------------------------------------------------------

TEST(ShippedPictures, BothCataloguesListTheSamePicturesFromTheLocalStore) {
    const auto findIt = LoadCatalogue(ELevelType::Find_It);
    const auto match = LoadCatalogue(ELevelType::Match);
    EXPECT_EQ(findIt.LevelsType(), ELevelType::Find_It);
    EXPECT_EQ(match.LevelsType(), ELevelType::Match);
    // The loop uses one index for both catalogues, so their lengths must agree before it starts.
    ASSERT_EQ(findIt.LevelCount(), match.LevelCount());
    EXPECT_GE(findIt.LevelCount(), 3);
    for (int i = 0; i < findIt.LevelCount(); ++i) {
        // Comparing by index asks for the same order as well as the same pictures.
        EXPECT_EQ(findIt.GetLevelData(i)->map_id, match.GetLevelData(i)->map_id);
        // One picture, one map and one scene, whichever mode downloads them first.
        EXPECT_EQ(findIt.GetMapUrl(*findIt.GetLevelData(i)), match.GetMapUrl(*match.GetLevelData(i)));
        EXPECT_EQ(findIt.GetSceneUrl(*findIt.GetLevelData(i)), match.GetSceneUrl(*match.GetLevelData(i)));
        EXPECT_NE(findIt.GetLevelData(i)->GetEnglishId(), findIt.GetLevelData(i)->map_id) << "no English name";
    }
    // The constant ends in a slash and the catalogue's base does not, so one is added before
    // comparing.
    EXPECT_EQ(findIt.url_base + "/", ph::CDNConfig::kContentStoreBase);
    EXPECT_EQ(match.url_base + "/", ph::CDNConfig::kContentStoreBase);
}

TEST(ShippedPictures, FirstFindItPictureShipsWithTheAppAndHasAHundredItems) {
    const auto findIt = LoadCatalogue(ELevelType::Find_It);
    // Entry 0 is read on the next line, so an empty catalogue has to stop the test here.
    ASSERT_GE(findIt.LevelCount(), 1);
    const std::string first = findIt.GetLevelData(0)->map_id;
    EXPECT_EQ(first, "ocean");
    const auto packaged = PackagedPictureIDs();
    EXPECT_NE(std::find(packaged.begin(), packaged.end(), first), packaged.end());

    // These are the copies inside the app, not those in the content store.
    const PictureFiles files = PackagedFiles(first, ELevelType::Find_It);
    auto data = ph::Map::LevelData::Parse(ReadFile(files.positions), files.positions.string());
    // The bound is the last unlock threshold, not a number written here. With fewer items in all,
    // the last area could not be opened.
    EXPECT_GE(data.AllCount(), ph::LevelConfiguration::unlockStage_3);
    EXPECT_FALSE(data.randomItem.empty());
    EXPECT_FALSE(data.animationItem.empty());
}

TEST(ShippedPictures, EveryFileOfTheStoreBelongsToACataloguedPicture) {
    std::set<fs::path> named;
    for (ELevelType type : {ELevelType::Find_It, ELevelType::Match}) {
        const auto config = LoadCatalogue(type);
        for (const auto& entry : config.level_datas) {
            const PictureFiles f = StoreFiles(config, entry);
            // Both modes may name the same map and scene file; the set keeps such a path once.
            named.insert({f.map, f.scene, f.adapter, f.positions, f.thumbnail});
        }
    }
    for (const char* folder : {"pictures", "find_it", "match"}) {
        // The iterator throws if the folder does not exist, so a missing folder fails the test
        // instead of counting as empty.
        for (const auto& file : fs::recursive_directory_iterator(kStore / folder)) {
            if (file.is_directory()) continue;
            // Paths are compared as text, not by the file they lead to. StoreFiles therefore has
            // to spell its paths from the same root as this walk, or files that do belong would be
            // reported.
            EXPECT_TRUE(named.contains(file.path())) << file.path() << " belongs to no catalogued picture";
        }
    }
}

}  // namespace
