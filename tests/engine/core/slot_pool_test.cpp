// The one slot table behind every engine id: null is not dead, a released id stays dead
// once its slot is reused, and values are fresh on every hand-out.
#include "engine/core/slot_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sc {
namespace {

struct Payload {
  std::string name;
  int uses = 0;
};

using Pool = SlotPool<Payload>;

TEST(SlotPool, NullIsNeitherAliveNorAnAnswerToAlive) {
  Pool pool;
  Pool::Id null;
  EXPECT_TRUE(null.IsNull());
  EXPECT_FALSE(pool.IsAlive(null));
  EXPECT_EQ(pool.Find(null), nullptr);

  Pool::Id id = pool.Acquire();
  EXPECT_FALSE(id.IsNull());
  EXPECT_TRUE(pool.IsAlive(id));
  ASSERT_TRUE(pool.Release(id));
  // Released: no longer alive, but still not null (it was set once).
  EXPECT_FALSE(id.IsNull());
  EXPECT_FALSE(pool.IsAlive(id));
  // Slot 0 generation 0 is the default id: never alive, even while slot 0 is in use.
  pool.Acquire();
  EXPECT_FALSE(pool.IsAlive(null));
}

TEST(SlotPool, AReusedSlotNeverAnswersToAnOldId) {
  Pool pool;
  std::vector<Pool::Id> old;
  Pool::Id id = pool.Acquire();
  for (int round = 0; round < 5; ++round) {
    old.push_back(id);
    ASSERT_TRUE(pool.Release(id));
    id = pool.Acquire();
    EXPECT_EQ(id.index, old.front().index) << "the freed slot is taken again";
    for (const Pool::Id& o : old) EXPECT_FALSE(pool.IsAlive(o)) << round;
    EXPECT_TRUE(pool.IsAlive(id));
  }
  EXPECT_EQ(pool.Capacity(), 1u);
}

TEST(SlotPool, ReleasingTwiceOrAStrangersIdChangesNothing) {
  Pool pool;
  Pool::Id a = pool.Acquire();
  Pool::Id b = pool.Acquire();
  ASSERT_TRUE(pool.Release(a));
  EXPECT_FALSE(pool.Release(a));
  EXPECT_FALSE(pool.Release(Pool::Id{}));
  EXPECT_FALSE(pool.Release(Pool::Id{7, 1}));  // never handed out
  EXPECT_TRUE(pool.IsAlive(b));
  EXPECT_EQ(pool.LiveCount(), 1);
  // A second release of `a` must not have queued its slot twice: two acquires, two slots.
  Pool::Id c = pool.Acquire();
  Pool::Id d = pool.Acquire();
  EXPECT_NE(c.index, d.index);
  EXPECT_EQ(pool.LiveCount(), 3);
}

TEST(SlotPool, EveryHandOutStartsFromAFreshValue) {
  Pool pool;
  Pool::Id id = pool.Acquire();
  pool.Find(id)->name = "left over";
  pool.Find(id)->uses = 9;
  pool.Release(id);
  EXPECT_EQ(pool[id.index].name, "left over") << "released values stay until reuse";
  Pool::Id again = pool.Acquire();
  ASSERT_EQ(again.index, id.index);
  EXPECT_EQ(pool.Find(again)->name, "");
  EXPECT_EQ(pool.Find(again)->uses, 0);
  EXPECT_EQ(pool.IdAt(again.index), again);
  EXPECT_TRUE(pool.IsInUse(again.index));
  EXPECT_FALSE(pool.IsInUse(5));
}

TEST(SlotPool, StableValuesKeepTheirAddressWhileThePoolGrows) {
  StableSlotPool<Payload> pool;
  auto first = pool.Acquire();
  Payload* held = pool.Find(first);
  for (int i = 0; i < 1000; ++i) pool.Acquire();
  EXPECT_EQ(pool.Find(first), held);
}

TEST(SlotTable, GenerationsAreOddInUseAndEvenFree) {
  SlotTable table;
  SlotTable::Slot s = table.Acquire();
  EXPECT_EQ(s.generation % 2, 1u);
  table.Release(s.index, s.generation);
  EXPECT_EQ(table.GenerationAt(s.index) % 2, 0u);
  EXPECT_FALSE(table.IsInUse(s.index));
  // An even generation never reads as alive, even if a caller forged it.
  EXPECT_FALSE(table.IsAlive(s.index, table.GenerationAt(s.index)));
}

}  // namespace
}  // namespace sc
