/*
 * Runs one set of sample structs through the two ways of using the JSON codec: the general calls
 * with explicit options, and the engine utility with its own fixed behaviour. Each struct lists
 * its members in a Fields template, and that one list serves both writing and reading, so its
 * order is also the order of the output. The default member values double as the expected results,
 * because a member the text leaves out keeps what it had.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonCodec.h"
#include "engine/data/JsonUtility.h"

namespace {

enum class Kind { Alpha = 0, Beta = 1 };

}  // namespace

// A template of engine::json can't be specialised from inside the unnamed namespace, so that
// namespace is closed here and opened again below.
template <>
struct engine::json::EnumNames<Kind> {
    static std::string ToName(Kind k) { return k == Kind::Alpha ? "Alpha" : "Beta"; }
    static std::optional<Kind> FromName(std::string_view n) {
        if (n == "Alpha") return Kind::Alpha;
        if (n == "Beta") return Kind::Beta;
        return std::nullopt;
    }
};

namespace {

using engine::json::Json;

struct Inner {
    int count = 3;
    template <typename V>
    void Fields(V& v) {
        v("count", count);
    }
};

struct Sample {
    int level = 1;
    // 0.1 has no exact float; widened to double it would print as 0.10000000149..., so the
    // expected "0.1" pins the short float form.
    float speed = 0.1f;
    double money = 0;
    bool on = true;
    Kind kind = Kind::Beta;
    std::string name = "x";
    std::optional<std::string> note;
    std::vector<int> list{1, 2};
    std::map<Kind, int> perKind{{Kind::Alpha, 5}};
    engine::Vector3 pos{1.5f, 2, 0};
    Inner inner;
    template <typename V>
    void Fields(V& v) {
        v("level", level);
        v("speed", speed);
        v("money", money);
        v("on", on);
        v("kind", kind);
        v("name", name);
        v("note", note);
        v("list", list);
        v("perKind", perKind);
        v("pos", pos);
        v("inner", inner);
    }
};

const engine::json::Options kGeneral{true, true, true, false};

TEST(JsonCodecTest, TheEngineUtilityIsCompactInFieldOrderWithoutDictionaries) {
    EXPECT_EQ(engine::JsonUtility::ToJson(Sample{}),
              R"({"level":1,"speed":0.1,"money":0.0,"on":true,"kind":1,"name":"x","note":null,"list":[1,2],)"
              R"("pos":{"x":1.5,"y":2.0,"z":0.0},"inner":{"count":3}})");
}

TEST(JsonCodecTest, TheGeneralCodecWritesDictionaryKeysOfEnumerationsByName) {
    const Json j = engine::json::Write(Sample{}, kGeneral);
    EXPECT_EQ(j["perKind"].dump(), R"({"Alpha":5})");
    Sample back;
    // The default map already holds Alpha = 5, so without this the check below would pass even if
    // nothing were read.
    back.perKind.clear();
    engine::json::Read(j, back, kGeneral);
    EXPECT_EQ(back.perKind.at(Kind::Alpha), 5);
}

TEST(JsonCodecTest, MissingMembersKeepTheirValuesAndNamesMatchRegardlessOfCaseWhenAsked) {
    const auto text = R"({"LEVEL": 9, "Inner": {"COUNT": 4}, "unknown": true})";
    Sample general;
    engine::json::Read(Json::parse(text), general, kGeneral);
    EXPECT_EQ(general.level, 9);
    EXPECT_EQ(general.inner.count, 4);
    EXPECT_EQ(general.name, "x");

    auto exact = engine::JsonUtility::FromJson<Sample>(text);
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->level, 1);  // the engine utility matches names exactly
}

TEST(JsonCodecTest, MismatchesFailTheGeneralCodecButKeepValuesInTheEngineUtility) {
    // The third number is beyond the 2147483647 an int can hold, and 1.5 is no whole number;
    // neither is rounded or cut to fit.
    for (const char* text : {R"({"level": "nine"})", R"({"level": 1.5})", R"({"level": 99999999999})",
                             R"({"list": {"a": 1}})", R"({"pos": 3})", R"({"on": 1})"}) {
        Sample general;
        EXPECT_THROW(engine::json::Read(Json::parse(text), general, kGeneral), engine::json::ReadError) << text;
        auto lenient = engine::JsonUtility::FromJson<Sample>(text);
        ASSERT_TRUE(lenient.has_value()) << text;
        EXPECT_EQ(lenient->level, 1) << text;
        EXPECT_EQ(lenient->list, (std::vector<int>{1, 2})) << text;
        EXPECT_EQ(lenient->pos, (engine::Vector3{1.5f, 2, 0})) << text;
    }
}

TEST(JsonCodecTest, EmptyTextsYieldNothingAndMalformedOnesThrow) {
    EXPECT_FALSE(engine::JsonUtility::FromJson<Sample>("").has_value());
    EXPECT_FALSE(engine::JsonUtility::FromJson<Sample>("  null ").has_value());
    EXPECT_THROW(engine::JsonUtility::FromJson<Sample>("{\"level\": "), engine::json::ReadError);
    // This text is well-formed JSON, but an array can't fill a struct with named members, so it
    // fails like the truncated one above.
    EXPECT_THROW(engine::JsonUtility::FromJson<Sample>("[1]"), engine::json::ReadError);
}

struct Stamp {
    engine::DateTime at;
    template <typename V>
    void Fields(V& v) {
        v("at", at);
    }
};

TEST(JsonCodecTest, DateTimesAreIsoTexts) {
    Stamp s{{2024, 3, 5, 18, 7, 9, 0, engine::DateTimeKind::Utc}};
    const Json j = engine::json::Write(s, kGeneral);
    EXPECT_EQ(j["at"], "2024-03-05T18:07:09Z");
    Stamp back;
    // The offset is taken off to reach UTC: 20:07:09.500 at +02:00 becomes 18:07:09.500.
    engine::json::Read(Json::parse(R"({"at": "2024-03-05T20:07:09.500+02:00"})"), back, kGeneral);
    EXPECT_EQ(back.at, (engine::DateTime{2024, 3, 5, 18, 7, 9, 500, engine::DateTimeKind::Utc}));
    EXPECT_THROW(engine::json::Read(Json::parse(R"({"at": "yesterday"})"), back, kGeneral), engine::json::ReadError);
}

}  // namespace
