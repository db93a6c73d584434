#pragma once
// A game date: 30 days a month, 12 months a year, packed as year*10000 + month*100 + day.
namespace hl {

struct GameDate {
  int year = 0;
  int month = 0;
  int day = 0;
  int Packed() const { return year * 10000 + month * 100 + day; }
  static GameDate Unpack(int packed) { return {packed / 10000, packed / 100 % 100, packed % 100}; }
};

}  // namespace hl
