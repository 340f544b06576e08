#pragma once

namespace cacao {

// Sign-in counters over the settings store; no page uses them yet.
class HomeData {
 public:
  static int SignDay();
  static void SetSignDay(int value);
  static int SignNum();
  // A count past a group of seven starts group 2 and stores 0.
  static void SetSignNum(int value);
  static int SignGrounp();
  static void SetSignGrounp(int value);
};

}  // namespace cacao
