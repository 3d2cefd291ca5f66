// In-memory behaviour of the store: typed values, defaults, dirtiness and the listings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/prefs/preference_store.h"

namespace sc::test {
namespace {

TEST(PreferenceStore, MissingKeysGiveTheDefault) {
  PreferenceStore store;
  // Without an explicit default, a read gives zero or the empty string.
  EXPECT_EQ(store.GetInt("TotalCoins"), 0);
  EXPECT_EQ(store.GetInt("TotalCoins", 7), 7);
  EXPECT_EQ(store.GetFloat("Volume"), 0.0f);
  EXPECT_EQ(store.GetFloat("Volume", 0.5f), 0.5f);
  EXPECT_EQ(store.GetString("Player3"), "");
  EXPECT_EQ(store.GetString("Player3", "none"), "none");
  // Reading with a default must not store that default, so the key stays absent and the store
  // stays clean.
  EXPECT_FALSE(store.HasKey("TotalCoins"));
  EXPECT_FALSE(store.IsDirty());
}

// Each row stores one type under "K"; reads of the other two types must give their defaults.
TEST(PreferenceStore, ReadsOfAnotherTypeGiveTheDefault) {
  struct Case {
    const char* name;
    std::function<void(PreferenceStore&)> set;
    PrefType type;
  };
  // All three rows store some form of 42, so a getter that converted between types would return 42
  // instead of its default and be caught.
  const Case cases[] = {
      {"int", [](PreferenceStore& s) { s.SetInt("K", 42); }, PrefType::Int},
      {"float", [](PreferenceStore& s) { s.SetFloat("K", 42.0f); }, PrefType::Float},
      {"string", [](PreferenceStore& s) { s.SetString("K", "42"); }, PrefType::String},
  };
  for (const Case& c : cases) {
    PreferenceStore store;
    c.set(store);
    EXPECT_TRUE(store.HasKey("K")) << c.name;
    EXPECT_TRUE(store.IsDirty()) << c.name;
    EXPECT_EQ(store.GetInt("K", -1), c.type == PrefType::Int ? 42 : -1) << c.name;
    EXPECT_EQ(store.GetFloat("K", -1.0f), c.type == PrefType::Float ? 42.0f : -1.0f) << c.name;
    EXPECT_EQ(store.GetString("K", "d"), c.type == PrefType::String ? "42" : "d") << c.name;
  }
}

// A key holds one value of one type. Setting another type drops the old value, so the string read
// falls back to its default after SetInt, and the int read after SetFloat gives -1 rather than a
// truncated 1.
TEST(PreferenceStore, SetReplacesAValueOfAnotherType) {
  PreferenceStore store;
  store.SetString("K", "a string long enough to live on the heap");
  store.SetInt("K", 3);
  EXPECT_EQ(store.GetInt("K"), 3);
  EXPECT_EQ(store.GetString("K", "gone"), "gone");
  store.SetFloat("K", 1.5f);
  EXPECT_EQ(store.GetFloat("K"), 1.5f);
  EXPECT_EQ(store.GetInt("K", -1), -1);
  // Back to the very string it held before: still a change of type.
  store.Save();
  store.SetString("K", "a string long enough to live on the heap");
  // The store has no file, so the Save above merely cleared the dirty flag; it is the SetString
  // that raises it again.
  EXPECT_TRUE(store.IsDirty());
  EXPECT_EQ(store.GetString("K"), "a string long enough to live on the heap");
  // Three changes of type still leave one entry, not one per type.
  ASSERT_EQ(store.Entries().size(), 1u);
  EXPECT_EQ(store.Entries()[0].type, PrefType::String);
}

TEST(PreferenceStore, DeleteKeyAndDeleteAll) {
  PreferenceStore store;
  store.SetInt("TotalCoins", 10);
  store.SetString("Player3", "Ana");
  store.SetFloat("Volume", 0.25f);
  store.DeleteKey("Player3");
  // Deleting a key that was never set is harmless and leaves the other keys as they were.
  store.DeleteKey("NeverSet");
  EXPECT_FALSE(store.HasKey("Player3"));
  EXPECT_EQ(store.GetString("Player3", "none"), "none");
  EXPECT_EQ(store.GetInt("TotalCoins"), 10);
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("TotalCoins"));
  EXPECT_FALSE(store.HasKey("Volume"));
  EXPECT_TRUE(store.Entries().empty());
  store.SetInt("TotalCoins", 1);  // the store still works after being emptied
  EXPECT_EQ(store.GetInt("TotalCoins"), 1);
}

// Autosave writes only dirty stores, so a game that sets the same value every frame must not
// cause a write every five seconds.
TEST(PreferenceStore, DirtyOnlyWhenSomethingChanges) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The flag in each row is the dirtiness expected after its change is applied to a freshly saved
  // store.
  struct Case {
    const char* name;
    std::function<void(PreferenceStore&)> change;
    bool dirty;
  };
  // The float rows need a comparison by bits. With ==, 0.0f and -0.0f would look the same and the
  // change would be lost, while NaN never equals itself and would dirty the store on every set. A
  // new key holding zero or an empty string counts as a change even though reads gave that value
  // before, because HasKey now answers differently.
  const Case cases[] = {
      {"same int", [](PreferenceStore& s) { s.SetInt("I", 1); }, false},
      {"other int", [](PreferenceStore& s) { s.SetInt("I", 2); }, true},
      {"same float", [](PreferenceStore& s) { s.SetFloat("F", 0.0f); }, false},
      {"negative zero", [](PreferenceStore& s) { s.SetFloat("F", -0.0f); }, true},
      {"same NaN", [nan](PreferenceStore& s) { s.SetFloat("N", nan); }, false},
      {"same string", [](PreferenceStore& s) { s.SetString("S", "x"); }, false},
      {"other string", [](PreferenceStore& s) { s.SetString("S", "y"); }, true},
      {"int as float", [](PreferenceStore& s) { s.SetFloat("I", 1.0f); }, true},
      {"new key, zero", [](PreferenceStore& s) { s.SetInt("New", 0); }, true},
      {"new key, empty", [](PreferenceStore& s) { s.SetString("New", ""); }, true},
      {"delete missing", [](PreferenceStore& s) { s.DeleteKey("New"); }, false},
      {"delete", [](PreferenceStore& s) { s.DeleteKey("S"); }, true},
      {"delete all", [](PreferenceStore& s) { s.DeleteAll(); }, true},
      {"reads",
       [](PreferenceStore& s) {
         (void)s.GetInt("I");
         (void)s.GetString("S");
         (void)s.ToJson();
       },
       false},
  };
  // Every row gets its own store with the same four keys, so the result cannot depend on an
  // earlier row. "New" is deliberately not among them, which makes "delete missing" a true no-op.
  for (const Case& c : cases) {
    PreferenceStore store;
    store.SetInt("I", 1);
    store.SetFloat("F", 0.0f);
    store.SetFloat("N", nan);
    store.SetString("S", "x");
    ASSERT_TRUE(store.Save());  // no file: succeeds and leaves the store clean
    ASSERT_FALSE(store.IsDirty());
    c.change(store);
    EXPECT_EQ(store.IsDirty(), c.dirty) << c.name;
  }
  // Emptying a store that holds nothing changes nothing, so there is nothing to write.
  PreferenceStore empty;
  empty.DeleteAll();
  EXPECT_FALSE(empty.IsDirty());
}

// The keys are set in the order b, a, c, d, Zed, so the expected listing proves sorting rather
// than insertion order.
TEST(PreferenceStore, ListsKeysInByteOrderWithTypes) {
  PreferenceStore store;
  store.SetString("b", "say \"hi\"\n");
  store.SetInt("a", -3);
  store.SetFloat("c", 0.1f);
  store.SetFloat("d", 2.0f);
  store.SetInt("Zed", 1);  // capitals sort before lower case
  // A float is written with the short digits that read back to the same value, so 0.1f appears as
  // 0.1. A whole float keeps its ".0", so 2.0f appears as 2.0. There is no newline after the
  // closing brace.
  EXPECT_EQ(store.ToJson(),
            "{\n"
            "  \"Zed\": {\"type\": \"int\", \"value\": 1},\n"
            "  \"a\": {\"type\": \"int\", \"value\": -3},\n"
            "  \"b\": {\"type\": \"string\", \"value\": \"say \\\"hi\\\"\\n\"},\n"
            "  \"c\": {\"type\": \"float\", \"value\": 0.1},\n"
            "  \"d\": {\"type\": \"float\", \"value\": 2.0}\n"
            "}");
  auto entries = store.Entries();
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].key, "Zed");
  EXPECT_EQ(entries[1].key, "a");
  EXPECT_EQ(entries[1].type, PrefType::Int);
  EXPECT_EQ(entries[1].i, -3);
  EXPECT_EQ(entries[2].type, PrefType::String);
  EXPECT_EQ(entries[2].s, "say \"hi\"\n");
  EXPECT_EQ(entries[3].type, PrefType::Float);
  EXPECT_EQ(entries[3].f, 0.1f);
}

// The listing is cached between calls; adding and removing keys must refresh it.
TEST(PreferenceStore, ListingFollowsAddedAndRemovedKeys) {
  PreferenceStore store;
  EXPECT_EQ(store.ToJson(), "{}");
  store.SetInt("b", 2);
  store.SetInt("d", 4);
  // This call gets the listing built before the edits below, so they have to update or discard an
  // existing cache.
  EXPECT_EQ(store.Entries().size(), 2u);
  // The edits touch different places: c goes between two keys, b leaves the front and a takes its
  // place. The last one changes only the value of d, which must show up as well although no key
  // came or went.
  store.SetInt("c", 3);
  store.DeleteKey("b");
  store.SetInt("a", 1);
  store.SetInt("d", 5);
  auto entries = store.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "a");
  EXPECT_EQ(entries[1].key, "c");
  EXPECT_EQ(entries[2].key, "d");
  EXPECT_EQ(entries[2].i, 5);
  store.DeleteAll();
  EXPECT_EQ(store.ToJson(), "{}");
}

// Covers both move construction and move assignment. A cached listing that still pointed into the
// old store would give wrong keys here, and adding c between the two moves shows that the moved-to
// store can still grow.
TEST(PreferenceStore, MovedStoreKeepsItsKeys) {
  PreferenceStore first;
  first.SetInt("b", 2);
  first.SetInt("a", 1);
  (void)first.ToJson();  // builds the cached listing before the move
  PreferenceStore second(std::move(first));
  second.SetInt("c", 3);
  PreferenceStore third;
  third = std::move(second);
  EXPECT_EQ(third.ToJson(),
            "{\n"
            "  \"a\": {\"type\": \"int\", \"value\": 1},\n"
            "  \"b\": {\"type\": \"int\", \"value\": 2},\n"
            "  \"c\": {\"type\": \"int\", \"value\": 3}\n"
            "}");
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is copied into a string first, since setenv may invalidate the pointer that
  // getenv returned. A null value means that the variable is unset for the scope, which differs
  // from setting it to an empty string.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Puts the earlier state back, including the state of not being set at all.
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
  const char* name_;
  // Empty when the variable did not exist before, as opposed to holding an empty string.
  std::optional<std::string> old_;
};

// Only an absolute XDG_DATA_HOME is used. When it is unset, empty or relative, the directory falls
// back to .local/share under HOME.
TEST(DefaultDataDirectory, FollowsXdgDataHomeElseHome) {
  struct Case {
    const char* xdg;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/data/xdg/steelcity"},
      {nullptr, "/home/ana/.local/share/steelcity"},
      {"", "/home/ana/.local/share/steelcity"},
      {"relative/dir", "/home/ana/.local/share/steelcity"},
  };
  // HOME is fixed for the whole test so that the fallback path does not depend on who runs it.
  ScopedEnv home("HOME", "/home/ana");
  for (const Case& c : cases) {
    // Declared inside the loop, so each row's value is undone before the next row sets its own.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(DefaultDataDirectory(), std::filesystem::path(c.expected))
        << (c.xdg ? c.xdg : "(unset)");
  }
}

}  // namespace
}  // namespace sc::test
