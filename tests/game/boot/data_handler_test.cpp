// DataHandler: loading, the save points, keeping unreadable files aside, atomic saves.
#include "game/boot/data_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/core.h"
#include "game/boot/boot_save_types.h"
#include "game/boot/data_directory.h"
#include "game/boot/nrbf_reader.h"
#include "game/boot/nrbf_writer.h"
#include "game/boot/save_file_io.h"
#include "save_file_bytes.h"
#include "save_test_support.h"

namespace sc::game::test {
namespace {

// Matches a line by level, beginning and end, leaving out the middle, where the reader's reason
// for a failure stands. The size check comes before the subtraction, which would otherwise wrap
// around on a line shorter than the wanted ending.
bool Logged(const sc::LogCapture& log, sc::LogLevel level, const std::string& start,
            const std::string& end = "") {
  for (const sc::LogLine& line : log.Lines()) {
    if (line.level == level && line.text.rfind(start, 0) == 0 && line.text.size() >= end.size() &&
        line.text.compare(line.text.size() - end.size(), end.size(), end) == 0) {
      return true;
    }
  }
  return false;
}

// The save folder reaches the handler as a world service, so a second world over the same folder
// behaves like a restart of the game.
std::unique_ptr<sc::World> WorldSavingIn(const fs::path& folder) {
  auto world = std::make_unique<sc::World>();
  world->AddService(std::make_unique<DataDirectory>(folder));
  return world;
}

// A handler on a new scene object, its file name set before it wakes, as scene data does.
DataHandler& SpawnHandler(sc::World& world, const std::string& fileName = kDefaultSaveFileName) {
  sc::SceneObject& holder = world.CreateObject("SaveData");
  holder.SetActive(false);
  auto* handler = holder.AddComponent<DataHandler>();
  handler->fileName = fileName;
  holder.SetActive(true);
  return *handler;
}

class DataHandlerTest : public ::testing::Test {
 protected:
  DataHandlerTest() { sc::Log::SetConsoleEnabled(false); }
  ~DataHandlerTest() override {
    // The world goes first, while the console is still off, so anything logged during its teardown
    // stays out of the test output.
    world_.reset();
    sc::Log::SetConsoleEnabled(true);
  }

  DataHandler& Spawn(const std::string& fileName = kDefaultSaveFileName) {
    return SpawnHandler(*world_, fileName);
  }
  fs::path SavePath() const { return folder_.Path() / kDefaultSaveFileName; }
  // A failed read is reported but does not stop the test; the caller then compares whatever record
  // the reader left.
  DATA ReadSave() const {
    DATA record;
    std::string error;
    EXPECT_TRUE(ReadDataRecord(ReadBytes(SavePath()), record, error)) << error;
    return record;
  }

  // Declaration order matters here: the world's initializer reads the folder's path, so the folder
  // must be constructed before it.
  ScratchFolder folder_;
  std::unique_ptr<sc::World> world_ = WorldSavingIn(folder_.Path());
  sc::LogCapture log_;
};

TEST_F(DataHandlerTest, FirstRunStartsFromTheInitialRecordAndTheFirstFocusChangeWritesIt) {
  DataHandler& handler = Spawn();
  EXPECT_EQ(handler.path, SavePath().string());
  EXPECT_EQ(handler.inGameData.Coins, 1000);
  EXPECT_EQ(handler.inGameData.diamonds, 50);
  EXPECT_EQ(handler.inGameData, DATA{});
  EXPECT_FALSE(fs::exists(SavePath()));

  handler.inGameData.VC = 12;
  world_->SendApplicationFocus(false);
  EXPECT_EQ(ReadSave().VC, 12);
  // A missing file is an ordinary first run, so neither the load nor the save may log a line.
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(DataHandlerTest, EverySavePointWritesWhateverItsArgument) {
  const std::pair<const char*, std::function<void(sc::World&)>> savePoints[] = {
      {"focus lost", [](sc::World& w) { w.SendApplicationFocus(false); }},
      {"focus gained", [](sc::World& w) { w.SendApplicationFocus(true); }},
      {"paused", [](sc::World& w) { w.SendApplicationPause(true); }},
      {"resumed", [](sc::World& w) { w.SendApplicationPause(false); }},
      {"quit", [](sc::World& w) { w.SendApplicationQuit(); }},
  };
  DataHandler& handler = Spawn();
  // Each save point gets a new number, so one that wrote nothing would leave its predecessor's
  // number in the file and fail by name.
  int mark = 0;
  for (const auto& [name, raise] : savePoints) {
    handler.inGameData.JetKills20 = ++mark;
    raise(*world_);
    EXPECT_EQ(ReadSave().JetKills20, mark) << name;
  }
  world_->Step(1.0 / 60.0);  // frames alone never save
  // The change stays in memory only: the file still holds 5, written by the quit above.
  handler.inGameData.JetKills20 = 99;
  world_->Step(1.0 / 60.0);
  EXPECT_EQ(ReadSave().JetKills20, mark);
}

TEST_F(DataHandlerTest, ResetKeepsTheOldFileUntilThePauseWritesTheFreshRecord) {
  WriteBytes(SavePath(), WriteDataRecord(DistinctRecord()));
  DataHandler& handler = Spawn();
  EXPECT_EQ(handler.inGameData, DistinctRecord());

  // Called by its operation name, the reset replaces the record in memory and leaves the disk
  // alone; the pause further down does the writing.
  EXPECT_TRUE(handler.CallOperation("DoSomething"));
  EXPECT_TRUE(log_.Contains("Done Something"));
  EXPECT_EQ(handler.inGameData, DATA{});
  EXPECT_EQ(ReadSave(), DistinctRecord());

  world_->SendApplicationPause(true);
  EXPECT_EQ(ReadSave(), DATA{});
}

TEST_F(DataHandlerTest, InstanceOnDemandLoadsTheFile) {
  WriteBytes(SavePath(), WriteDataRecord(DistinctRecord()));
  // No handler exists in this world yet, so the lookup has to create one, load the file and mark
  // its object persistent.
  DataHandler* handler = SingeltonBase<DataHandler>::Instance(*world_);
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->inGameData, DistinctRecord());
  EXPECT_TRUE(handler->Object().IsPersistent());
}

TEST_F(DataHandlerTest, ASecondHandlerDestroysItselfAndTheFirstKeepsItsRecord) {
  WriteBytes(SavePath(), WriteDataRecord(DistinctRecord()));
  DataHandler& first = Spawn();
  first.inGameData.VC = 9;
  // The second handler has a record of its own, so a save from it could replace the 9 that the
  // first one holds.
  sc::Ref<sc::SceneObject> secondObject = &Spawn().Object();

  // Both are still live this frame; only the instance may write.
  world_->SendApplicationFocus(false);
  world_->Step(1.0 / 60.0);
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(SingeltonBase<DataHandler>::Instance(*world_), &first);
  EXPECT_EQ(first.inGameData.VC, 9);
  EXPECT_EQ(ReadSave().VC, 9);
}

TEST_F(DataHandlerTest, UnreadableFilesAreKeptAsideAndTheHandlerStartsFresh) {
  Layout foreign;
  foreign.className = "Inventory";
  std::vector<uint8_t> truncated = WriteDataRecord(DistinctRecord());
  truncated.resize(truncated.size() / 2);
  // Five ways to be unreadable: plain text, a record cut in half, an empty file, a well-formed
  // stream of another class, and a file one byte over the size limit.
  const std::vector<std::vector<uint8_t>> badFiles = {
      {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}, truncated, {}, Assemble(foreign),
      std::vector<uint8_t>(kMaxSaveFileBytes + 1, 0),
  };
  // Each round is a restart over the same folder. Earlier rejects stay where they are, so the
  // suffix must move on by one: the first file becomes .corrupt-1 and the fifth .corrupt-5.
  for (size_t i = 0; i < badFiles.size(); ++i) {
    WriteBytes(SavePath(), badFiles[i]);
    world_ = WorldSavingIn(folder_.Path());
    DataHandler& handler = Spawn();
    EXPECT_EQ(handler.inGameData, DATA{}) << i;
    fs::path aside = SavePath().string() + ".corrupt-" + std::to_string(i + 1);
    EXPECT_FALSE(fs::exists(SavePath())) << i;
    EXPECT_TRUE(Logged(log_, sc::LogLevel::Error,
                       "Save file " + SavePath().string() + " cannot be read (",
                       "); kept it as " + aside.string() + " and started from a fresh record"))
        << i;
  }
  // Each kept file still holds what it held: none was written over by a later one.
  for (size_t i = 0; i < badFiles.size(); ++i) {
    EXPECT_EQ(ReadBytes(SavePath().string() + ".corrupt-" + std::to_string(i + 1)), badFiles[i]);
  }
  // Once the bad file has been moved aside, its old path is free and saving works normally again.
  world_->SendApplicationQuit();
  EXPECT_EQ(ReadSave(), DATA{});
}

TEST_F(DataHandlerTest, SavesLeaveOnlyTheSaveFileBehind) {
  DataHandler& handler = Spawn();
  for (int i = 0; i < 3; ++i) {
    handler.inGameData.Kill30Enemies = i;
    world_->SendApplicationPause(i % 2 == 0);
  }
  // The sole name in the folder proves that no temporary file survives a save; the last round
  // wrote i = 2.
  EXPECT_EQ(FileNames(folder_.Path()), std::vector<std::string>{kDefaultSaveFileName});
  EXPECT_EQ(ReadSave().Kill30Enemies, 2);
}

TEST_F(DataHandlerTest, AFailedSaveKeepsThePreviousFileWhole) {
  WriteBytes(SavePath(), WriteDataRecord(DistinctRecord()));
  DataHandler& handler = Spawn();
  // The reset makes memory differ from the disk, so a save that got through would show up in the
  // comparison.
  handler.resetData();
  // Something in the way of the temporary file makes the write fail before the rename.
  fs::create_directories(SavePath().string() + ".tmp/occupied");
  world_->SendApplicationPause(true);
  EXPECT_EQ(ReadSave(), DistinctRecord());
  EXPECT_TRUE(
      Logged(log_, sc::LogLevel::Warning, "Save file " + SavePath().string() + " not saved: "));
}

TEST_F(DataHandlerTest, ASaveIntoAReadOnlyFolderKeepsThePreviousFile) {
  const std::vector<uint8_t> original = WriteDataRecord(DistinctRecord());
  WriteBytes(SavePath(), original);
  // The file itself stays writable: only a save that replaces it whole is stopped here.
  fs::permissions(SavePath(), fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                  ~fs::perms::others_exec);
  // Replacing a file needs write permission on its folder, while writing into it in place does
  // not. A save that overwrote the file directly would therefore succeed here and lose the
  // original.
  fs::permissions(folder_.Path(),
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  fs::path folder = folder_.Path();
  fs::path file = SavePath();
  // The check runs in a forked child, whose expectation failures would not reach this process, so
  // the conditions are folded into one returned bool.
  EXPECT_TRUE(RunWithoutRoot([&] {
    auto world = WorldSavingIn(folder);
    sc::LogCapture log;
    DataHandler& handler = SpawnHandler(*world);
    handler.resetData();
    world->SendApplicationQuit();
    return ReadBytes(file) == original && FileNames(folder).size() == 1 &&
           Logged(log, sc::LogLevel::Warning, "Save file " + file.string() + " not saved: ");
  }));
}

TEST_F(DataHandlerTest, AnUnreadableFileThatCannotBeKeptAsideIsNeverSavedOver) {
  const std::vector<uint8_t> bad = {'b', 'a', 'd'};
  WriteBytes(SavePath(), bad);
  fs::path folder = folder_.Path();
  fs::path file = SavePath();
  // The check's process must own the folder to make it read-only and writable again.
  if (::geteuid() == 0) {
    // Only a folder's owner or root may change its mode, so the folder is handed to 65534, the
    // user id that RunWithoutRoot switches to.
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
  }
  EXPECT_TRUE(RunWithoutRoot([&] {
    // The folder is read-only just while the handler wakes, so moving the bad file aside fails. It
    // is writable again before the pause, which leaves the handler's own refusal as the one thing
    // keeping the file.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    auto world = WorldSavingIn(folder);
    sc::LogCapture log;
    DataHandler& handler = SpawnHandler(*world);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    world->SendApplicationPause(true);
    return handler.inGameData == DATA{} && ReadBytes(file) == bad &&
           Logged(log, sc::LogLevel::Error, "Save file " + file.string() + " cannot be read (",
                  "); starting from a fresh record that will not be saved over it") &&
           Logged(log, sc::LogLevel::Warning,
                  "Save file " + file.string() + " not saved: the unreadable file there is kept");
  }));
}

TEST_F(DataHandlerTest, TheFileNameComesFromSceneDataAndMustBeABareName) {
  sc::Registry registry;
  sc::game::RegisterBootSaveTypes(registry);
  const sc::TypeInfo* type = registry.Find("DataHandler");
  ASSERT_NE(type, nullptr);
  sc::SceneObject& holder = world_->CreateObject("SaveData");
  holder.SetActive(false);
  sc::Component* handler = holder.AddComponent(*type);
  // The name is set through the registered field while the object is inactive, the way scene data
  // would supply it, so the handler wakes with it.
  ASSERT_TRUE(type->FindField("fileName")->set(*handler, sc::Value("slot2.sav")));
  holder.SetActive(true);
  EXPECT_TRUE(handler->CallOperation("saveData"));
  EXPECT_EQ(FileNames(folder_.Path()), std::vector<std::string>{"slot2.sav"});

  // A new world is needed because the first handler would still be the instance in the old one.
  // Joined to the folder as given, this name would land in the parent folder.
  world_ = WorldSavingIn(folder_.Path());
  DataHandler& escaping = Spawn("../escape.dat");
  EXPECT_EQ(escaping.path, SavePath().string());
  EXPECT_TRUE(log_.Contains("Save file name \"../escape.dat\" is not a bare file name; using " +
                            std::string(kDefaultSaveFileName)));
}

TEST_F(DataHandlerTest, AnEmptyDataDirectoryKeepsTheRecordInMemory) {
  world_ = WorldSavingIn("");
  DataHandler& handler = Spawn();
  EXPECT_TRUE(handler.path.empty());
  EXPECT_EQ(handler.inGameData, DATA{});
  world_->SendApplicationQuit();
  EXPECT_TRUE(log_.Lines().empty());
  // The default name joined to an empty folder would be a relative path, so a stray save would
  // turn up in the working directory.
  EXPECT_FALSE(fs::exists(kDefaultSaveFileName));
}

}  // namespace
}  // namespace sc::game::test
