// Preferences: the gang city's and the menu audio's 22 settings, mirrored from the preference
// store.
//
//   Preferences::Instance(store)->Music(1);   // writes all 22 keys back
//   int mode = Preferences::Instance(store)->Mode();
//
// Instance builds a new object on every call, which reads all 22 keys, so a caller always
// works on what the store held a moment before; nothing is cached between calls. Each
// property is a getter X() and a setter X(value); the setter stores the value and then writes
// all 22 fields of that object back (Save), so the other 21 keys get the values this object
// read. Neither Load nor Save touches the disk; only Reset forces a flush.
//
// Objects are shared: one stays alive while a caller holds it, even after a later Instance
// call has replaced the current one. The store must outlive every object made from it.
// Instance allocates and reads 22 keys: call it from menus and events, not every frame.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace sc {
class PreferenceStore;
class World;
}  // namespace sc

namespace sc::game {

class Preferences {
 public:
  static std::shared_ptr<Preferences> Instance(sc::PreferenceStore& store);
  // The store of the world's runtime.
  static std::shared_ptr<Preferences> Instance(sc::World& world);

  // Starts from the code defaults and then loads, which overwrites every field: an absent
  // key gives 0 (0.0 for the two volumes), so on a fresh install everything reads 0.
  explicit Preferences(sc::PreferenceStore& store);

  // Switches, 1 = on.
  int Sound() const { return _sound; }
  void Sound(int v) { Set(_sound, v); }
  int Music() const { return _music; }
  void Music(int v) { Set(_music, v); }
  // Volumes, 0..1.
  float SoundVolume() const { return _soundVolume; }
  void SoundVolume(float v) { Set(_soundVolume, v); }
  float MusicVolume() const { return _musicVolume; }
  void MusicVolume(float v) { Set(_musicVolume, v); }

  int GraphicSelection() const { return _graphicSelection; }
  void GraphicSelection(int v) { Set(_graphicSelection, v); }
  int Level() const { return _Levels; }
  void Level(int v) { Set(_Levels, v); }
  int LevelUnlockCareerMode() const { return _LevelUnlockCareerMode; }
  void LevelUnlockCareerMode(int v) { Set(_LevelUnlockCareerMode, v); }
  int TotalKill() const { return _totalKill; }
  void TotalKill(int v) { Set(_totalKill, v); }
  int ShirtID() const { return _shirtID; }
  void ShirtID(int v) { Set(_shirtID, v); }
  int TshirtID() const { return _TshirtID; }
  void TshirtID(int v) { Set(_TshirtID, v); }
  int pantID() const { return _PantID; }
  void pantID(int v) { Set(_PantID, v); }
  int shoesID() const { return _ShoesID; }
  void shoesID(int v) { Set(_ShoesID, v); }
  int Score() const { return _score; }
  void Score(int v) { Set(_score, v); }
  int MedKit() const { return _medKit; }
  void MedKit(int v) { Set(_medKit, v); }
  int Guns() const { return _guns; }
  void Guns(int v) { Set(_guns, v); }
  int Diamond() const { return _diamond; }
  void Diamond(int v) { Set(_diamond, v); }
  int Mode() const { return _Mode; }
  void Mode(int v) { Set(_Mode, v); }
  int MegaLevels() const { return _MegaLevel; }
  void MegaLevels(int v) { Set(_MegaLevel, v); }
  int Grenade() const { return _Greanade; }
  void Grenade(int v) { Set(_Greanade, v); }
  int Weather() const { return _Weather; }
  void Weather(int v) { Set(_Weather, v); }
  int GunUnlocked() const { return _isGunUnlocked; }
  void GunUnlocked(int v) { Set(_isGunUnlocked, v); }
  int GameLevels() const { return _isGameLevel; }
  void GameLevels(int v) { Set(_isGameLevel, v); }

  // Reads the 22 keys into the fields: ints, except the two volumes, which are floats.
  void Load();
  // Writes the 22 fields back, in the order of KeysInSaveOrder. Does not flush.
  void Save();
  // Deletes every key in the store, the ones Preferences does not own included, flushes the
  // store to disk and loads (so every field reads 0).
  void Reset();

  static constexpr size_t kKeyCount = 22;
  // The stored key names, in the order Save writes them.
  static std::array<std::string_view, kKeyCount> KeysInSaveOrder();

 private:
  struct Slot;
  static const std::array<Slot, kKeyCount>& SaveTable();

  template <class T>
  void Set(T& field, T value) {
    field = value;
    Save();
  }

  inline static std::shared_ptr<Preferences> _instance;

  sc::PreferenceStore* store_;
  int _sound = 1;
  float _soundVolume = 1;
  int _music = 1;
  float _musicVolume = 1;
  int _graphicSelection = 1;
  int _Levels = 1;
  int _LevelUnlockCareerMode = 1;
  int _totalKill = 0;
  int _shirtID = 0;
  int _TshirtID = 0;
  int _PantID = 0;
  int _ShoesID = 0;
  int _score = 0;
  int _medKit = 0;
  int _guns = 0;
  int _diamond = 0;
  int _Mode = 0;
  int _MegaLevel = 0;
  int _Greanade = 0;
  int _Weather = 0;
  int _isGunUnlocked = 0;
  int _isGameLevel = 0;
};

}  // namespace sc::game
