// Gets and sets run every frame in places; once a key exists they must not touch the heap.
#include <gtest/gtest.h>

#include "tests/support/allocation_counter.h"

#include <string>

#include "engine/prefs/preference_store.h"


namespace sc::test {
namespace {

TEST(PreferenceStoreAllocation, GetAndSetOfExistingKeysAllocateNothing) {
  const std::string longA(40, 'a');
  const std::string longB(40, 'b');
  PreferenceStore store;
  store.SetInt("TotalCoins", 1);
  store.SetFloat("Volume", 0.5f);
  store.SetString("Player3", "Ana");
  store.SetString("LongName", longA);
  store.SetInt("Flip", 0);
  store.SetString("Flip", longA);  // give the slot a string buffer once

  long before = gAllocations.load();
  long sum = 0;
  for (int n = 0; n < 1000; ++n) {
    store.SetInt("TotalCoins", n);
    store.SetFloat("Volume", static_cast<float>(n));
    store.SetString("LongName", n % 2 ? longA : longB);
    store.SetInt("Flip", n);  // changes type and back
    store.SetString("Flip", longB);
    sum += store.GetInt("TotalCoins") + store.GetInt("Missing", 1);
    sum += static_cast<long>(store.GetFloat("Volume"));
    sum += static_cast<long>(store.GetString("Player3").size());  // fits the small buffer
    sum += store.HasKey("Volume") + store.HasKey("Missing");
    store.DeleteKey("Missing");
  }
  EXPECT_EQ(gAllocations.load() - before, 0);
  EXPECT_GT(sum, 0);
  EXPECT_EQ(store.GetString("LongName"), longA);
}

}  // namespace
}  // namespace sc::test
