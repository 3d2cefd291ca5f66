/*
 * Checks the level pages, progress bars, mode entry, top bar and avatar against stored progress
 * and the hub's statics. Most components are built on a hidden object, given their references and
 * then activated, because waking is when they work out what to show. The top bar and the avatar's
 * level check need a stepped frame instead. Preferences and statics carry over between the rows of
 * a test unless the loop sets them again.
 */
#include "game/menus/level_content.h"
#include "game/menus/menu_header.h"
#include "tests/game/menus/hub_world.h"

namespace sc::game::testing {
namespace {

class LevelContentTest : public HubWorld {
 protected:
  // 13 hidden pages under a handler that wakes up when `Show` is called.
  ContentHandler& Pages(int count = 13) {
    // The handler must have its pages before it wakes, as waking picks the page to show. Only page
    // 0 starts shown.
    SceneObject& o = Hidden("Levels");
    handler = o.AddComponent<ContentHandler>();
    for (int i = 0; i < count; ++i) {
      SceneObject& page = world.CreateObject("Page" + std::to_string(i), &o);
      page.SetActive(i == 0);
      handler->contents.push_back(&page);
    }
    return *handler;
  }
  // Returns the index of the shown page, or -1 when none is, and fails the test if two are shown.
  int ShownPage() const {
    int shown = -1;
    for (size_t i = 0; i < handler->contents.size(); ++i) {
      if (handler->contents[i]->ActiveSelf()) {
        EXPECT_EQ(shown, -1) << "one page at a time";
        shown = static_cast<int>(i);
      }
    }
    return shown;
  }

  ContentHandler* handler = nullptr;
};

TEST_F(LevelContentTest, OpensThePageOfTheModesProgress) {
  struct Row {
    int mode;
    const char* key;
    int completed;
    int page;
  };
  // The page is the completed count divided by 4, rounded down and held within 0 to 12: 9 gives 2,
  // 51 gives 12, 400 is cut to 12 and -7 raised to 0. Mode 3 reads "LevelsCompleted1" and mode 4
  // "LevelsCompleted4", so the last row, which fills only the key of other modes, opens page 0.
  const Row rows[] = {
      {0, "LevelsCompleted", 0, 0},   {0, "LevelsCompleted", 3, 0},
      {0, "LevelsCompleted", 4, 1},   {0, "LevelsCompleted", 9, 2},
      {1, "LevelsCompleted", 51, 12}, {0, "LevelsCompleted", 400, 12},
      {0, "LevelsCompleted", -7, 0},  {3, "LevelsCompleted1", 9, 2},
      {4, "LevelsCompleted4", 20, 5}, {3, "LevelsCompleted", 9, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.key) + " " + std::to_string(row.completed));
    // Without this the last row would still find the 9 stored under "LevelsCompleted1" two rows
    // earlier and open page 2.
    Prefs().DeleteAll();
    Prefs().SetInt(row.key, row.completed);
    MainMenuManager::modeIndex = row.mode;
    ContentHandler& pages = Pages();
    pages.Object().SetActive(true);
    EXPECT_EQ(ShownPage(), row.page);
    EXPECT_EQ(pages.tempContent, row.page);
  }
}

TEST_F(LevelContentTest, ArrowsWrapRoundThirteenPages) {
  LogCapture log;
  ContentHandler& pages = Pages();
  pages.Object().SetActive(true);
  pages.prevContent();
  EXPECT_EQ(ShownPage(), 12);
  EXPECT_TRUE(log.Contains("Temp Content : 12"));
  pages.nextContent();
  EXPECT_EQ(ShownPage(), 0);
  EXPECT_TRUE(log.Contains("Temp Content : 0"));
  for (int i = 0; i < 5; ++i) pages.nextContent();
  EXPECT_EQ(ShownPage(), 5);
}

TEST_F(LevelContentTest, FewerPagesThanThirteenShowNothingPastTheirEnd) {
  ContentHandler& pages = Pages(3);
  pages.Object().SetActive(true);
  pages.prevContent();
  EXPECT_EQ(pages.tempContent, 12) << "the arrows count 13 pages whatever the scene has";
  EXPECT_EQ(ShownPage(), -1);
  Prefs().SetInt("LevelsCompleted", 9);
  // Returns to the page of the stored progress: 9 / 4 gives page 2, the last of the three.
  pages.CheckLevels();
  EXPECT_EQ(ShownPage(), 2);
}

TEST_F(LevelContentTest, ProgressBarsShowThePercentage) {
  struct Row {
    bool robotWar;
    bool gunShooting;
    int total;
    const char* text;
    float slider;
  };
  // Robot war: 3 of "LevelsCompleted"; gun shooting: 5 of "LevelsCompleted1".
  const Row rows[] = {{true, false, 8, "37.5%", 37.5f},
                      {false, true, 8, "62.5%", 62.5f},
                      {true, true, 3, "100%", 100.0f},
                      {true, false, 0, "0%", 0.0f},
                      {false, false, 8, "untouched", 0.0f}};
  // With both flags set robot war wins, since 3 of 3 gives 100%. A total of 0 gives 0% rather than
  // a division by zero, and with neither flag the text is left alone.
  Prefs().SetInt("LevelsCompleted", 3);
  Prefs().SetInt("LevelsCompleted1", 5);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    SceneObject& o = Hidden("Progress");
    auto* bar = o.AddComponent<ModesProgressManager>();
    bar->isRobotWarMode = row.robotWar;
    bar->isGunShootingMode = row.gunShooting;
    bar->totalLevels = row.total;
    bar->progressPercentageText = NewText("Percent");
    bar->progressPercentageText->text = "untouched";
    bar->progressSlider = world.CreateObject("Bar").AddComponent<Slider>();
    bar->progressSlider->maxValue = 100;
    o.SetActive(true);
    EXPECT_EQ(bar->progressPercentageText->text, row.text);
    EXPECT_FLOAT_EQ(bar->progressSlider->GetValue(), row.slider);
  }
}

TEST_F(LevelContentTest, RobotGameEntryShowsForItsModes) {
  for (int mode = 0; mode <= 5; ++mode) {
    SCOPED_TRACE(mode);
    MainMenuManager::modeIndex = mode;
    SceneObject& o = Hidden("Modes");
    auto* entry = o.AddComponent<EnableModeGame>();
    entry->robotGame = Panel("RobotGame");
    o.SetActive(true);
    EXPECT_EQ(entry->robotGame->ActiveSelf(), mode == 0 || mode == 1 || mode == 3 || mode == 4);
  }
}

TEST_F(LevelContentTest, TopBarFollowsTheWallet) {
  auto* bar = world.CreateObject("TopBar").AddComponent<topBAr>();
  bar->totalCash = NewText("Coins");
  Frames(1);
  EXPECT_EQ(bar->totalCash->text, "0");
  Prefs().SetInt("CashEarned", 1250);
  // Nothing announces the new wallet; the bar picks it up on its next frame.
  Frames(1);
  EXPECT_EQ(bar->totalCash->text, "1250");
}

TEST_F(LevelContentTest, AvatarIsRandomAndStepsAsideOnLevelFour) {
  SceneObject& o = Hidden("Profile");
  auto* own = o.AddComponent<Image>();
  SceneObject& frame = world.CreateObject("Frame", &o);
  auto* avatar = o.AddComponent<randomProfileImage>();
  avatar->profileIcon = {"a", "b", "c"};
  avatar->profileIconImage = world.CreateObject("Avatar").AddComponent<Image>();
  o.SetActive(true);
  const std::string& picked = avatar->profileIconImage->sprite;
  EXPECT_TRUE(picked == "a" || picked == "b" || picked == "c") << picked;

  MainMenuManager::LevelNum = 3;
  Frames(1);
  EXPECT_TRUE(own->IsEnabled());
  MainMenuManager::LevelNum = 4;
  Frames(1);
  // Only the image component is switched off here, while the child frame is hidden as an object.
  EXPECT_FALSE(own->IsEnabled());
  EXPECT_FALSE(frame.ActiveSelf());
}

}  // namespace
}  // namespace sc::game::testing
