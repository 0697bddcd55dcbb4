/*
 * Checks how records become JSON and come back, through two front ends that share the Fields
 * method of each record: the general codec, called with kGeneral, and the engine's JsonUtility.
 * The general codec throws a ReadError on a value that does not fit, while the utility keeps the
 * member's old value and reads on. The sample records start from recognisable values, so a test
 * can tell a member that was read from one that was left alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonCodec.h"
#include "engine/data/JsonUtility.h"

namespace {

enum class Kind { Alpha = 0, Beta = 1 };

}  // namespace

// Supplies the names used when Kind is a dictionary key. It has to stand before the first use of
// the codec with Kind, and a name it does not know gives no value.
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

// Fields hands a visitor each member's name with a reference to the member, so one template serves
// both writing and reading.
struct Inner {
    int count = 3;
    template <typename V>
    void Fields(V& v) {
        v("count", count);
    }
};

// The order of the calls in Fields, not of the declarations, sets the order of the written text. A
// member that Fields does not name is invisible to the codec.
struct Sample {
    int level = 1;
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

// With these options enumeration keys are written by name, member names match in any case, and a
// mismatch throws. The tests below rely on all three.
const engine::json::Options kGeneral{true, true, true, false};

// The expected text has no perKind, since the utility skips dictionaries. It writes kind as the
// number 1, the empty note as null, and whole floating values with a decimal point.
TEST(JsonCodecTest, TheEngineUtilityIsCompactInFieldOrderWithoutDictionaries) {
    EXPECT_EQ(engine::JsonUtility::ToJson(Sample{}),
              R"({"level":1,"speed":0.1,"money":0.0,"on":true,"kind":1,"name":"x","note":null,"list":[1,2],)"
              R"("pos":{"x":1.5,"y":2.0,"z":0.0},"inner":{"count":3}})");
}

TEST(JsonCodecTest, TheGeneralCodecWritesDictionaryKeysOfEnumerationsByName) {
    const Json j = engine::json::Write(Sample{}, kGeneral);
    EXPECT_EQ(j["perKind"].dump(), R"({"Alpha":5})");
    Sample back;
    // Sample starts with Alpha at 5 already, so without this the check would pass even if nothing
    // were read.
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
    // Each text spoils one member: a text for a number, a fraction, a number beyond an int, an
    // object for a list, a number for a vector, and a number for a bool.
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

// No value and an error are different answers: blank or null text holds no record, while an array
// is valid JSON of the wrong shape and throws.
TEST(JsonCodecTest, EmptyTextsYieldNothingAndMalformedOnesThrow) {
    EXPECT_FALSE(engine::JsonUtility::FromJson<Sample>("").has_value());
    EXPECT_FALSE(engine::JsonUtility::FromJson<Sample>("  null ").has_value());
    EXPECT_THROW(engine::JsonUtility::FromJson<Sample>("{\"level\": "), engine::json::ReadError);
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
    // The milliseconds are 0 here, and the written text then has no fraction of a second.
    Stamp s{{2024, 3, 5, 18, 7, 9, 0, engine::DateTimeKind::Utc}};
    const Json j = engine::json::Write(s, kGeneral);
    EXPECT_EQ(j["at"], "2024-03-05T18:07:09Z");
    Stamp back;
    // An offset is converted to UTC on reading: 20:07 at +02:00 becomes 18:07, and the fraction
    // .500 becomes 500 milliseconds.
    engine::json::Read(Json::parse(R"({"at": "2024-03-05T20:07:09.500+02:00"})"), back, kGeneral);
    EXPECT_EQ(back.at, (engine::DateTime{2024, 3, 5, 18, 7, 9, 500, engine::DateTimeKind::Utc}));
    EXPECT_THROW(engine::json::Read(Json::parse(R"({"at": "yesterday"})"), back, kGeneral), engine::json::ReadError);
}

// One member of each integer width, signed and unsigned, and an enumeration with a narrow type.
enum class Small : std::uint8_t { Zero = 0, Top = 255 };

// The members start at 7 where possible, so a refused number is not mistaken for one read as 0, as
// in the -0.0 case.
struct Wide {
    int Coin = 7;
    std::int64_t i64 = 7;
    std::uint32_t u32 = 7;
    std::uint64_t u64 = 7;
    std::int16_t i16 = 7;
    Small small = Small::Zero;
    std::vector<int> list{7};
    template <typename V>
    void Fields(V& v) {
        v("Coin", Coin);
        v("i64", i64);
        v("u32", u32);
        v("u64", u64);
        v("i16", i16);
        v("small", small);
        v("list", list);
    }
};

TEST(JsonCodecTest, NumbersAreTakenOnlyWhenTheMembersTypeHoldsThem) {
    struct Case {
        const char* text;
        const char* member;    // the member's path in error messages
        const char* expected;  // what the member holds after the read, as JSON; null: a read error
    };
    // The cases sit on the edges of each type. 9.223372036854775808e18 is 2 to the power 63, one
    // more than a signed 64-bit integer holds, yet its negative is exactly the lowest value and is
    // taken. 1e19 is too big for i64 but fits u64, whose limit is about 1.84e19.
    const std::vector<Case> cases{
        // Floating numbers beyond every integer type (the cast of these is undefined behaviour).
        {R"({"Coin": 1e19})", "$.Coin", nullptr},
        {R"({"Coin": -1e19})", "$.Coin", nullptr},
        {R"({"Coin": 1e300})", "$.Coin", nullptr},
        {R"({"i64": 1e19})", "$.i64", nullptr},
        {R"({"i64": 9.3e18})", "$.i64", nullptr},
        {R"({"i64": 9.2e18})", "$.i64", "9200000000000000000"},
        {R"({"i64": -9.223372036854775808e18})", "$.i64", "-9223372036854775808"},
        {R"({"i64": 9.223372036854775808e18})", "$.i64", nullptr},
        {R"({"u64": 1e19})", "$.u64", "10000000000000000000"},
        {R"({"u64": 1.8446744073709552e19})", "$.u64", nullptr},
        {R"({"u64": -1.0})", "$.u64", nullptr},
        {R"({"u64": -0.0})", "$.u64", "0"},
        // Whole numbers written as integers that a narrower member cannot hold.
        {R"({"Coin": 3e9})", "$.Coin", nullptr},
        {R"({"Coin": 3000000000})", "$.Coin", nullptr},
        {R"({"Coin": 2147483648})", "$.Coin", nullptr},
        {R"({"Coin": -2147483649})", "$.Coin", nullptr},
        {R"({"Coin": 2147483647})", "$.Coin", "2147483647"},
        {R"({"Coin": -2147483648.0})", "$.Coin", "-2147483648"},
        {R"({"i64": 9223372036854775808})", "$.i64", nullptr},
        {R"({"i64": -9223372036854775808})", "$.i64", "-9223372036854775808"},
        {R"({"u64": 18446744073709551615})", "$.u64", "18446744073709551615"},
        {R"({"u32": 4294967296})", "$.u32", nullptr},
        {R"({"u32": 4294967295})", "$.u32", "4294967295"},
        {R"({"u32": -1})", "$.u32", nullptr},
        {R"({"u64": -1})", "$.u64", nullptr},
        {R"({"i16": 32768})", "$.i16", nullptr},
        {R"({"i16": -32768})", "$.i16", "-32768"},
        {R"({"small": 256})", "$.small", nullptr},
        {R"({"small": -1})", "$.small", nullptr},
        {R"({"small": 1e19})", "$.small", nullptr},
        {R"({"small": 255})", "$.small", "255"},
        {R"({"list": [1, 1e19]})", "$.list[1]", nullptr},
        // Fractions are not whole numbers, whatever their size.
        {R"({"Coin": 2.5})", "$.Coin", nullptr},
        {R"({"u64": 1e-300})", "$.u64", nullptr},
    };
    const std::string defaults = engine::json::Write(Wide{}, kGeneral).dump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Cuts the member's name out of the path. For "$.list[1]" the bracket is at 6, so 4
        // characters from position 2 give "list". Without a bracket, find returns npos, the count
        // stays huge, and substr stops at the end: "$.Coin" gives "Coin".
        const std::string key = std::string(c.member).substr(2, std::string(c.member).find('[') - 2);
        Wide general;
        if (c.expected == nullptr) {
            try {
                engine::json::Read(Json::parse(c.text), general, kGeneral);
                ADD_FAILURE() << "read without an error";
            } catch (const engine::json::ReadError& e) {
                // Searching backwards from position 0 can match only at the start, so this tests
                // for a prefix. The colon makes sure the whole path matched and not just the
                // beginning of a longer one.
                EXPECT_EQ(std::string(e.what()).rfind(std::string(c.member) + ": ", 0), 0u) << e.what();
            }
            // The engine utility keeps the member's value, and the rest of the record reads.
            auto lenient = engine::JsonUtility::FromJson<Wide>(c.text);
            ASSERT_TRUE(lenient.has_value());
            // Comparing the whole record also shows that a list with one bad element is not half
            // taken: [1, 1e19] leaves [7], not [1].
            EXPECT_EQ(engine::json::Write(*lenient, kGeneral).dump(), defaults);
        } else {
            engine::json::Read(Json::parse(c.text), general, kGeneral);
            // Compared as text, because 64-bit values such as 18446744073709551615 would lose
            // digits if they passed through a double.
            EXPECT_EQ(engine::json::Write(general, kGeneral)[key].dump(), c.expected);
            auto lenient = engine::JsonUtility::FromJson<Wide>(c.text);
            ASSERT_TRUE(lenient.has_value());
            EXPECT_EQ(engine::json::Write(*lenient, kGeneral)[key].dump(), c.expected);
        }
    }
}

struct Floats {
    float f = 1;
    double d = 1;
    template <typename V>
    void Fields(V& v) {
        v("f", f);
        v("d", d);
    }
};

// The largest float is about 3.4e38, so 3e38 is taken and 1e39 is refused instead of becoming
// infinity. The double beside it takes 1e300.
TEST(JsonCodecTest, FloatMembersRefuseNumbersBeyondTheirRange) {
    Floats x;
    EXPECT_THROW(engine::json::Read(Json::parse(R"({"f": 1e39})"), x, kGeneral), engine::json::ReadError);
    EXPECT_THROW(engine::json::Read(Json::parse(R"({"f": -1e39})"), x, kGeneral), engine::json::ReadError);
    engine::json::Read(Json::parse(R"({"f": 3e38, "d": 1e300})"), x, kGeneral);
    EXPECT_FLOAT_EQ(x.f, 3e38f);
    EXPECT_DOUBLE_EQ(x.d, 1e300);
}

}  // namespace
