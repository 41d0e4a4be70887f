#pragma once

#include <string>

namespace latchkey::runtime {

// All that a level knows of the shell that hosts it.
class LevelParent {
 public:
  virtual ~LevelParent() = default;

  // The coin balance.
  virtual double coinPoint() const = 0;
  virtual void lowerCoinPoint(int price) = 0;
  // Shows and saves the balance.
  virtual void Updatefun() = 0;
  // Saves the rest of the progress record.
  virtual void storeobject1() = 0;
  // Opens the store panel.
  virtual void purchaseEarn() = 0;
  // True when sound effects are off.
  virtual bool soundfx() const = 0;
  // The language, 1 to 20.
  virtual int langvar() const = 0;
  virtual void hideLoaderAnim() = 0;
  // How the shell appears in debug lines.
  virtual std::string textForm() const = 0;
};

}  // namespace latchkey::runtime
