#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/state/ValueVO.h"

namespace cacao {

// Looks levels up in the value sheets "Doc/" + sheet name. Pages look rows up on every
// refresh, so parsed sheets are kept by name and parsed again only when the resource's text
// changed; the result is the same as reading the sheet anew each time. Rows handed out stay
// valid for the life of the process, also after a later lookup of another sheet.
class ValueModel : public Singleton<ValueModel> {
 public:
  using Rows = std::vector<ValueVO>;

  ValueModel() = default;

  // The first row of the sheet whose Level equals `level`, or null.
  const ValueVO* GetValueByLevel(std::string_view docName, int level);
  // The whole sheet as a lookup sees it, for a walk over many of its levels at the cost of one.
  std::shared_ptr<const Rows> GetSheet(std::string_view docName) { return Sheet(docName); }
  // The first of `rows` whose Level equals `level`, or null.
  static const ValueVO* FindLevel(const Rows& rows, int level);

  // Reads and parses the sheet afresh (what every lookup would do without the cache); an
  // unreadable sheet gives no rows, logged with its name.
  static std::shared_ptr<const Rows> ReadSheet(std::string_view docName);
  static std::shared_ptr<const Rows> ParseSheet(std::string_view docName, std::string_view text);

 private:
  struct Parsed {
    std::string text;
    std::shared_ptr<const Rows> rows;
  };
  std::shared_ptr<const Rows> Sheet(std::string_view docName);

  std::map<std::string, Parsed, std::less<>> _cache;
  std::shared_ptr<const Rows> _values;                   // the sheet looked up last
  std::vector<std::shared_ptr<const Rows>> _superseded;  // keeps old rows alive if a text changes
};

}  // namespace cacao
