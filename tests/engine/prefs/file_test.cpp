// The store against its file: round trips, atomic replacement, bad files and the autosave.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/prefs_test_util.h"

namespace sc::test {
namespace {

using PrefsFile = ScratchFolder;

// Any two NaNs count as equal, whatever their payload. Other values must match bit for bit, so
// -0.0f and 0.0f differ here although == would call them equal.
bool SameBits(float a, float b) {
  return (std::isnan(a) && std::isnan(b)) ||
         std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// Walks both listings in step, so it relies on Entries() giving the same order for the same keys.
// The size is asserted before anything is indexed, and the type before a member is chosen by it.
// An ASSERT here returns only from this helper; the calling test carries on, marked as failed.
void ExpectSameEntries(const PreferenceStore& expected, const PreferenceStore& actual) {
  auto want = expected.Entries();
  auto got = actual.Entries();
  ASSERT_EQ(want.size(), got.size());
  for (size_t n = 0; n < want.size(); ++n) {
    EXPECT_EQ(want[n].key, got[n].key);
    ASSERT_EQ(want[n].type, got[n].type) << want[n].key;
    if (want[n].type == PrefType::Int) {
      EXPECT_EQ(want[n].i, got[n].i) << want[n].key;
    } else if (want[n].type == PrefType::String) {
      EXPECT_EQ(want[n].s, got[n].s) << want[n].key;
    } else {
      EXPECT_TRUE(SameBits(want[n].f, got[n].f))
          << want[n].key << ": " << want[n].f << " became " << got[n].f;
    }
  }
}

TEST_F(PrefsFile, RoundTripKeepsEveryValueExactly) {
  PreferenceStore store(Path("prefs.json"));
  // The two ends of the int range catch any detour through a narrower type or a float.
  const int ints[] = {0, -1, 1200, INT_MIN, INT_MAX};
  // Each value strains the text form in its own way. 0.1f and 1.0f / 3.0f have no exact short
  // decimal, FLT_MIN and denorm_min sit at the small end, 16777216.0f is 2^24, beyond which floats
  // skip integers, and -0.0f must keep its sign. The infinities and NaN have no JSON number
  // literal at all, so the store must write them another way.
  const float floats[] = {0.1f,
                          1.0f / 3.0f,
                          FLT_MIN,
                          std::numeric_limits<float>::denorm_min(),
                          FLT_MAX,
                          -FLT_MAX,
                          -0.0f,
                          0.0f,
                          3.0f,
                          16777216.0f,
                          123456790.0f,
                          1e20f,
                          -2.5e-7f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  // Quotes, backslashes, control characters and text that itself looks like JSON must all come
  // back unchanged. The string with the embedded nul needs its explicit length of 10 (3 + 1 + 6),
  // because construction from a plain literal would stop after "nul".
  const std::string strings[] = {"",
                                 "say \"hi\" \\ back\\slash",
                                 "Zoë, 東京, 🚗",
                                 "line one\nline two\r\n\ttabbed",
                                 "\x01\x1f\x7f controls",
                                 std::string("nul\0inside", 10),
                                 "{\"looks\": \"like json\"}"};
  for (size_t n = 0; n < std::size(ints); ++n) store.SetInt("Int" + std::to_string(n), ints[n]);
  for (size_t n = 0; n < std::size(floats); ++n) {
    store.SetFloat("Float" + std::to_string(n), floats[n]);
  }
  for (size_t n = 0; n < std::size(strings); ++n) {
    store.SetString("String" + std::to_string(n), strings[n]);
  }
  // Keys go through the same escaping as values, so this one holds quotes, a non-ASCII character
  // and a newline.
  store.SetInt("Spieler \"₃\"\n", 3);
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(store.IsDirty());

  std::string text = ReadBytes(Path("prefs.json"));
  EXPECT_TRUE(nlohmann::json::accept(text)) << "other tools must be able to read it";
  // The file holds exactly the ToJson() text plus one closing newline.
  EXPECT_EQ(text, store.ToJson() + "\n");

  PreferenceStore loaded(Path("prefs.json"));
  ASSERT_TRUE(loaded.Load());
  EXPECT_FALSE(loaded.IsDirty());
  // The first store still holds what was set, so it serves as the expected side of the comparison.
  ExpectSameEntries(store, loaded);
}

TEST_F(PrefsFile, RandomFloatBitsRoundTrip) {
  // The fixed seed gives the same sequence on every run, so a failure can be repeated.
  std::mt19937 rng(20240611);
  PreferenceStore store(Path("prefs.json"));
  std::vector<float> values;
  for (int n = 0; n < 20000; ++n) {
    // Reinterpreting raw 32-bit values reaches subnormals, infinities and NaNs, which a
    // distribution over a numeric range would hardly ever produce.
    values.push_back(std::bit_cast<float>(static_cast<uint32_t>(rng())));
    store.SetFloat("F" + std::to_string(n), values.back());
  }
  ASSERT_TRUE(store.Save());
  PreferenceStore loaded(Path("prefs.json"));
  ASSERT_TRUE(loaded.Load());
  int wrong = 0;
  for (int n = 0; n < 20000; ++n) {
    // A missing key or a value loaded with another type comes back as 42, which then fails the bit
    // comparison like any wrong number.
    float got = loaded.GetFloat("F" + std::to_string(n), 42.0f);
    // The counter moves only on a mismatch, because && skips it otherwise. The first five
    // mismatches are reported and later ones stay silent, which keeps a broken formatter from
    // printing thousands of lines; the test has failed by then anyway.
    if (!SameBits(values[n], got) && wrong++ < 5) {
      ADD_FAILURE() << std::hexfloat << values[n] << " came back as " << got;
    }
  }
}

// Bytes that are not UTF-8 cannot go into JSON; they must not make the whole file unreadable.
TEST_F(PrefsFile, InvalidUtf8IsSavedAsReplacementCharacters) {
  // This is U+FFFD, the Unicode replacement character, encoded in UTF-8.
  const std::string r = "\xEF\xBF\xBD";
  PreferenceStore store(Path("prefs.json"));
  store.SetString("Name", "ok\xFF\xC0\xAF end");  // a stray byte and an overlong slash
  // These three bytes would encode U+D800, a surrogate, which UTF-8 does not allow. Each byte is
  // replaced on its own, so three replacement characters are expected rather than one.
  store.SetString("Surrogate", "\xED\xA0\x80");
  store.SetString("bad\xFE key", "v");
  ASSERT_TRUE(store.Save());
  PreferenceStore loaded(Path("prefs.json"));
  ASSERT_TRUE(loaded.Load());
  EXPECT_EQ(loaded.GetString("Name"), "ok" + r + r + r + " end");
  EXPECT_EQ(loaded.GetString("Surrogate"), r + r + r);
  // The key is repaired as well, so after loading it is found only under its replaced spelling.
  EXPECT_EQ(loaded.GetString("bad" + r + " key"), "v");
}

TEST_F(PrefsFile, SaveReplacesTheFileAndLeavesNothingElse) {
  // Neither folder exists yet, so the first Save has to create the whole chain.
  PreferenceStore store(Path("nested/folder/prefs.json"));
  store.SetInt("TotalCoins", 1);
  ASSERT_TRUE(store.Save());
  store.SetInt("TotalCoins", 2);
  store.SetString("Player3", "Ana");
  ASSERT_TRUE(store.Save());
  // Names() looks only at the top level, so the inner folder is listed separately below. A
  // temporary file left behind by either save would show up in one of the two lists.
  EXPECT_EQ(Names(), std::vector<std::string>{"nested"});
  std::vector<std::string> inside;
  for (const auto& e : std::filesystem::directory_iterator(Path("nested/folder"))) {
    inside.push_back(e.path().filename().string());
  }
  EXPECT_EQ(inside, std::vector<std::string>{"prefs.json"});
  PreferenceStore loaded(Path("nested/folder/prefs.json"));
  ASSERT_TRUE(loaded.Load());
  EXPECT_EQ(loaded.GetInt("TotalCoins"), 2);
  EXPECT_EQ(loaded.GetString("Player3"), "Ana");
}

TEST_F(PrefsFile, MissingFileLoadsEmptyAndQuietly) {
  LogCapture log;
  PreferenceStore store(Path("prefs.json"));
  store.SetInt("Stale", 1);
  // A missing file is the normal first run: Load succeeds, logs nothing and creates nothing. It
  // still counts as a load, so the key set beforehand is dropped.
  EXPECT_TRUE(store.Load());
  EXPECT_FALSE(store.HasKey("Stale"));
  EXPECT_FALSE(store.IsDirty());
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(Names().empty());

  // A store built without a path has no file behind it. Save and Load both report success, and
  // unlike the missing file above, Load leaves the contents alone.
  PreferenceStore memoryOnly;
  memoryOnly.SetInt("A", 1);
  EXPECT_TRUE(memoryOnly.Save());
  EXPECT_TRUE(memoryOnly.Load());
  EXPECT_EQ(memoryOnly.GetInt("A"), 1) << "nothing to load from: contents stay";
  EXPECT_TRUE(Names().empty());
}

// Loading does not merge: a key that was set in memory but is absent from the file is gone
// afterwards.
TEST_F(PrefsFile, LoadReplacesTheContents) {
  WriteBytes(Path("prefs.json"), R"({"CashEarned": {"type": "int", "value": 50}})");
  PreferenceStore store(Path("prefs.json"));
  store.SetInt("TotalCoins", 9);
  ASSERT_TRUE(store.Load());
  EXPECT_FALSE(store.HasKey("TotalCoins"));
  EXPECT_EQ(store.GetInt("CashEarned"), 50);
  EXPECT_FALSE(store.IsDirty());
}

// Files edited by hand are valid as long as every entry says its type and value.
TEST_F(PrefsFile, AcceptsHandEditedFiles) {
  // A double holds every int and every float exactly, so one column can serve both types.
  struct Case {
    const char* text;
    const char* key;
    PrefType type;
    double value;
  };
  // The rows cover members in the other order, a byte order mark with loose whitespace, an integer
  // literal for a float, an exponent (-1.5E+3 is -1500), a repeated key where the last one wins,
  // and infinity spelled as a string.
  const Case cases[] = {
      {R"({"V": {"value": 7, "type": "int"}})", "V", PrefType::Int, 7},
      {"\xEF\xBB\xBF{ \"V\" :\n\t{\"type\":\"int\",\"value\":-7} }", "V", PrefType::Int, -7},
      {R"({"V": {"type": "float", "value": 2}})", "V", PrefType::Float, 2},
      {R"({"V": {"type": "float", "value": -1.5E+3}})", "V", PrefType::Float, -1500},
      {R"({"V": {"type": "int", "value": 1}, "V": {"type": "int", "value": 2}})", "V",
       PrefType::Int, 2},
      {R"({"V": {"type": "float", "value": "-inf"}})", "V", PrefType::Float, -INFINITY},
  };
  for (const Case& c : cases) {
    WriteBytes(Path("prefs.json"), c.text);
    PreferenceStore store(Path("prefs.json"));
    ASSERT_TRUE(store.Load()) << c.text;
    auto entries = store.Entries();
    // The row with the repeated key must also end up as a single entry.
    ASSERT_EQ(entries.size(), 1u) << c.text;
    EXPECT_EQ(entries[0].type, c.type) << c.text;
    EXPECT_EQ(c.type == PrefType::Int ? entries[0].i : entries[0].f, c.value) << c.text;
  }
  // Reading leaves no backup or temporary file beside the original.
  EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});
}

}  // namespace
}  // namespace sc::test
