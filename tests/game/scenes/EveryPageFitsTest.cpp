// Every page the interface manager opens, as a player finds it, in every language, at every
// text size and in both number notations, with the upgrade rows filled with the longest
// texts their sheets hold: every text that shows stays inside its own box, keeps clear of
// the edges of the card or button it stands on, and meets nothing its neighbours draw. The
// check knows no page's widgets by name: whatever a page shows is measured.
#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/core/UIManager.h"
#include "game/core/UIType.h"
#include "game/goals/AchievementBanner.h"
#include "game/goals/AchievementMarks.h"
#include "game/goals/AchievementPage.h"
#include "game/localization/LanguageCodes.h"
#include "game/localization/LocalizationControl.h"
#include "game/pages/MainPage.h"
#include "game/plantation/FreeCoinCarScript.h"
#include "game/seasons/SeasonPage.h"
#include "game/state/AchievementModel.h"
#include "game/state/AreaModel.h"
#include "game/state/Enums.h"
#include "game/state/GameData.h"
#include "game/state/PlayerSettings.h"
#include "game/state/Season.h"
#include "game/state/ValueModel.h"
#include "game/timing/FreeCoinPlane.h"
#include "game/timing/OfflinePage.h"
#include "game/timing/SpeedPlane.h"
#include "game/upgrades/BuyAmount.h"
#include "game/upgrades/UpgradeItem.h"
#include "game/upgrades/UpgradePage.h"
#include "support/TestGame.h"

namespace cacao::test {
namespace {

// A text's ink keeps this far inside the card or button it stands on (their rounded borders).
constexpr float kEdgeRoom = 4.0f;
constexpr float kSlack = 1.0f;        // the glyphs' pixel rounding
constexpr float kOverhang = 2.0f;     // a glyph's ink may pass its advance by a hair ("K", "f")
constexpr float kBalance = 9.99e14f;  // the longest balance: "999.99T", "9.99e14"
constexpr int kOfflineSeconds = 12 * 3600;

struct Box {
  glm::vec2 min{FLT_MAX};
  glm::vec2 max{-FLT_MAX};
  bool empty() const { return min.x > max.x; }
  void Add(glm::vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  bool Meets(const Box& o) const {
    return min.x < o.max.x - kSlack && o.min.x < max.x - kSlack && min.y < o.max.y - kSlack && o.min.y < max.y - kSlack;
  }
  bool Inside(const Box& o, float room) const {
    return min.x >= o.min.x + room - kSlack && max.x <= o.max.x - room + kSlack && min.y >= o.min.y + room - kSlack &&
           max.y <= o.max.y - room + kSlack;
  }
  bool Contains(const Box& o) const { return o.Inside(*this, 0.0f); }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.min.x << "," << b.min.y << ")-(" << b.max.x << "," << b.max.y << ")";
}

Box CanvasBox(const RectTransform& rt, glm::vec2 a, glm::vec2 b) {
  Box box;
  for (glm::vec2 corner : {a, b, glm::vec2(a.x, b.y), glm::vec2(b.x, a.y)}) {
    box.Add(glm::vec2(rt.canvasMatrix() * glm::vec4(corner, 0.0f, 1.0f)));
  }
  return box;
}
Box RectBox(const RectTransform& rt) { return CanvasBox(rt, rt.rect().min, rt.rect().max()); }

Box InkBox(Text& text) {
  Box ink;
  const RectTransform* rt = text.rectTransform();
  for (const LaidGlyph& g : text.layout().glyphs()) {
    const Box glyph = CanvasBox(*rt, g.min, g.max);
    ink.Add(glyph.min);
    ink.Add(glyph.max);
  }
  return ink;
}

std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

bool Visible(const Graphic& g) { return g.isActiveAndEnabled() && g.rectTransform() && g.color.a * g.tint().a > 0.0f; }
bool ShowsText(Text& text) { return Visible(text) && !text.text.empty() && !text.layout().glyphs().empty(); }

// What an element draws, as one box: an image's rectangle, a text's ink.
Box Drawn(GameObject& object) {
  if (Text* text = object.GetComponent<Text>(); text && ShowsText(*text)) return InkBox(*text);
  if (UIImage* image = object.GetComponent<UIImage>(); image && Visible(*image))
    return RectBox(*image->rectTransform());
  return {};
}

struct Obstacle {
  Box box;
  const GameObject* object;
};

// Everything drawn in `object`'s subtree, but what spreads under (or over) all of `beside`:
// a backdrop, a card's lock shade.
void CollectDrawn(GameObject& object, const Box& beside, std::vector<Obstacle>& out) {
  if (!object.activeInHierarchy()) return;
  const Box box = Drawn(object);
  if (!box.empty() && !box.Contains(beside)) out.push_back({box, &object});
  for (Transform* child : object.transform().children()) CollectDrawn(child->gameObject(), beside, out);
}

// Every fault of the texts shown under `page`, one line each.
std::vector<std::string> Faults(GameObject& page) {
  std::vector<std::string> faults;
  std::vector<Text*> texts;
  page.GetComponentsInChildren(texts, false);
  for (Text* text : texts) {
    if (!ShowsText(*text)) continue;
    const Box ink = InkBox(*text);
    const Box own = RectBox(*text->rectTransform());
    std::ostringstream fault;
    if (!text->fitsRect() || !ink.Inside(own, -kOverhang))
      fault << "runs out of its box " << own << " to " << ink << "; ";
    // The card or button it stands on: the nearest element above it that draws.
    for (Transform* up = text->transform().parent(); up && &up->gameObject() != &page; up = up->parent()) {
      const Box back = Drawn(up->gameObject());
      if (back.empty()) continue;
      if (!ink.Inside(back, kEdgeRoom))
        fault << "touches the edge of " << up->gameObject().name() << " " << back << "; ";
      break;
    }
    // Its neighbours', its parent's neighbours' ... up to the page.
    for (Transform* at = &text->transform(); at->parent() && &at->gameObject() != &page; at = at->parent()) {
      if (!at->gameObject().rectTransform<RectTransform>()) continue;
      const Box beside = RectBox(*at->gameObject().rectTransform<RectTransform>());
      std::vector<Obstacle> drawn;
      for (Transform* sibling : at->parent()->children()) {
        if (sibling != at) CollectDrawn(sibling->gameObject(), beside, drawn);
      }
      for (const Obstacle& o : drawn) {
        if (ink.Meets(o.box)) fault << "meets " << PathOf(*o.object) << " " << o.box << "; ";
      }
    }
    if (text->layout().missingGlyphCount() > 0)
      fault << text->layout().missingGlyphCount() << " character(s) no font draws; ";
    if (!fault.str().empty()) {
      faults.push_back(PathOf(text->gameObject()) + " \"" + text->text + "\" at size " +
                       std::to_string(text->layout().fontSizeUsed()) + ": " + fault.str());
    }
  }
  return faults;
}

// The game scene of a returning player in a developer's run (the settings page shows its
// debug section too), every offer and boost on the main page showing.
class EveryPage : public ::testing::Test {
 protected:
  EveryPage() : game(1, "", true) {
    UISystem::Current().SetScreenSize({1080, 1920});
    game.SkipTutorial();
    game.LoadScene(1);
    game.Frames(2);
    GameData::SetGameCoin(kBalance);
    GameData::SetGameDiam(999999);
    // A season's sales worth the most beans a sale can give: the sale page's longest figures.
    Season::AddSale(1e22);
  }
  ~EveryPage() override {
    PlayerSettings::SetTextSize(PlayerSettings::kTextSizes[0]);
    PlayerSettings::SetNotation(NumUtil::Notation::Short);
    LocalizationControl::Instance().UseLanguage(LanguageCodes::English);
  }

  void ShowEveryOffer() {
    GameData::isWorkSpeed() = GameData::isForkliftSpeed() = GameData::isTruckSpeed() = GameData::isDoubleEarnings() =
        true;
    GameData::DoubleWorkTime() = GameData::DoubleForkliftTime() = GameData::DoubleTruckTime() = 3599.0f;
    GameData::SetDoubleEarningsTime(3599.0f);
  }

  // Lets a page's scale-in end and lays the interface out.
  void Settle() {
    game.Seconds(0.4f);
    UISystem::Current().Layout();
  }

  void Expect(GameObject* page, const std::string& what) {
    ++checked;
    for (const std::string& fault : Faults(*page)) ADD_FAILURE() << what << ": " << fault;
  }

  TestGame game;
  int checked = 0;
};

// The longest texts a sheet's rows can show, found by walking the row through its levels.
struct LongestLevels {
  int value = 1, step = 1, cost = 1, last = 1;
};

std::size_t Length(const Ref<Text>& t) { return t && t->gameObject().activeInHierarchy() ? t->text.size() : 0; }

std::map<std::string, LongestLevels> FindLongest(const char* area) {
  std::map<std::string, LongestLevels> longest;
  UpgradePage::OpenForArea(area);
  auto* page = dynamic_cast<UpgradePage*>(UIManager::Instance().OpenPanels().back());
  for (UpgradeItem* row : page->Items()) {
    LongestLevels& l = longest[row->_sheetName];
    std::size_t value = 0, step = 0, cost = 0;
    for (int level = 1; ValueModel::Instance().GetValueByLevel(row->_sheetName, level); ++level) {
      GameData::SetLevelValue(row->_sheetName, level);
      row->InitItem();
      l.last = level;
      if (Length(row->curValue) > value) value = Length(row->curValue), l.value = level;
      if (Length(row->nextValue) > step) step = Length(row->nextValue), l.step = level;
      const std::size_t c = std::max(Length(row->costText), Length(row->disCostText));
      if (c > cost) cost = c, l.cost = level;
    }
    GameData::SetLevelValue(row->_sheetName, 1);
  }
  UIManager::Instance().PopPanel();
  return longest;
}

TEST_F(EveryPage, EveryTextFitsAndMeetsNothingInEveryLanguageSizeAndNotation) {
  ASSERT_TRUE(FontLibrary::Current().Load());
  const auto started = std::chrono::steady_clock::now();
  const char* areas[] = {"Plantation", "Production", "Office"};
  // Every area at its last stage: every row open and showing its values.
  for (const char* area : areas) GameData::SetLevelValue(area, 5);
  std::map<std::string, std::map<std::string, LongestLevels>> longest;
  BuyAmount::Choose(BuyAmount::kTen);  // the counts on the buttons and the groups' longer sums
  for (const char* area : areas) longest[area] = FindLongest(area);

  using Levels = std::function<int(const LongestLevels&)>;
  const std::vector<std::pair<std::string, Levels>> fills = {
      {"longest values", [](const LongestLevels& l) { return l.value; }},
      {"longest increments", [](const LongestLevels& l) { return l.step; }},
      {"longest costs", [](const LongestLevels& l) { return l.cost; }},
      {"full rows", [](const LongestLevels& l) { return l.last; }},
  };
  // Pages opened with what they are opened for; any other type of the table opens plainly.
  std::vector<std::pair<std::string, std::function<void()>>> pages;
  for (const char* area : areas) {
    for (const auto& [fill, levels] : fills) {
      pages.emplace_back(std::string(area) + " with " + fill, [area, levels = levels, &longest] {
        for (const auto& [sheet, l] : longest[area]) GameData::SetLevelValue(sheet, levels(l));
        UpgradePage::OpenForArea(area);
      });
    }
  }
  for (Enums::SpeedType type : {Enums::SpeedType::worker, Enums::SpeedType::forklift, Enums::SpeedType::truck}) {
    pages.emplace_back("SpeedPlane " + std::to_string(static_cast<int>(type)), [type] {
      GameObject* panel = UIManager::Instance().PushPanel(UIType::SpeedPlane);
      if (SpeedPlane* plane = panel ? panel->GetComponent<SpeedPlane>() : nullptr) plane->Init(type);
    });
  }
  pages.emplace_back(UIType::OfflinePage, [] {
    GameObject* panel = UIManager::Instance().PushPanel(UIType::OfflinePage);
    if (OfflinePage* page = panel ? panel->GetComponent<OfflinePage>() : nullptr) page->InitValue(kOfflineSeconds);
  });
  // The sale page with its figures (the plain opening below) and at its confirming step.
  pages.emplace_back("SeasonPage confirming", [] {
    GameObject* panel = UIManager::Instance().PushPanel(UIType::SeasonPage);
    if (SeasonPage* page = panel ? panel->GetComponent<SeasonPage>() : nullptr) page->OnSellClicked();
  });
  pages.emplace_back(UIType::FreeCoinPlane, [] {
    FreeCoinCarScript::Instance->isFree = true;  // the car waits with its offer
    FreeCoinPlane::Open();
  });
  // The achievements, every page of rows, every other one reached (its date under its bar).
  const auto& goals = AchievementModel::Instance().achievements();
  for (std::size_t i = 0; i < goals.size(); i += 2)
    GameData::Store().SetString(AchievementMarks::Key(goals[i].row.id), "2033-12-31 23:59");
  int goalPages = 0;
  if (GameObject* panel = UIManager::Instance().PushPanel(UIType::AchievementPage)) {
    goalPages = panel->GetComponent<AchievementPage>()->PageCount();
    UIManager::Instance().PopPanel();
    game.Seconds(0.3f);
  }
  ASSERT_GT(goalPages, 1);
  for (int p = 0; p < goalPages; ++p) {
    pages.emplace_back("AchievementPage page " + std::to_string(p + 1), [p] {
      GameObject* panel = UIManager::Instance().PushPanel(UIType::AchievementPage);
      if (AchievementPage* page = panel ? panel->GetComponent<AchievementPage>() : nullptr) page->ShowPage(p);
    });
  }
  {
    const std::string table = *Resources::LoadText("Doc/UITypeJson");
    const nlohmann::json list = nlohmann::json::parse(table)["UIList"];
    for (const auto& entry : list) {
      const std::string type = entry["panelType"];
      const bool opened = type == UIType::MainPage || type == UIType::UpgradePage || type == UIType::SpeedPlane ||
                          type == UIType::OfflinePage || type == UIType::FreeCoinPlane ||
                          type == UIType::AchievementPage;
      if (!opened) pages.emplace_back(type, [type] { UIManager::Instance().PushPanel(type); });
    }
  }

  for (NumUtil::Notation notation : {NumUtil::Notation::Short, NumUtil::Notation::Scientific}) {
    PlayerSettings::SetNotation(notation);
    for (int size : PlayerSettings::kTextSizes) {
      PlayerSettings::SetTextSize(size);
      for (const LanguageCode& language : LanguageCodes::All()) {
        LocalizationControl::Instance().UseLanguage(language.code);
        const std::string where = std::string(language.name) + " " + std::to_string(size) + " % " +
                                  (notation == NumUtil::Notation::Short ? "1.23M" : "1.23e6");
        ShowEveryOffer();
        Settle();
        Expect(&UIManager::Instance().mainPage->gameObject(), where + " MainPage");
        for (const auto& [name, open] : pages) {
          open();
          Settle();
          const auto panels = UIManager::Instance().OpenPanels();
          if (panels.size() < 2) {
            ADD_FAILURE() << where << " " << name << " did not open or closed by itself";
            continue;
          }
          Expect(&panels.back()->gameObject(), where + " " + name);
          UIManager::Instance().PopPanel();
          game.Seconds(0.3f);  // its scale-out ends: the next opening makes a new one
        }
        // The banner of each kind's last tier (the longest numeral) as it is reached.
        std::set<AchievementKinds::Kind> bannered;
        for (auto goal = goals.rbegin(); goal != goals.rend(); ++goal) {
          if (!bannered.insert(goal->kind).second) continue;
          AchievementBanner* banner = AchievementBanner::Show(*goal);
          ASSERT_NE(banner, nullptr);
          UISystem::Current().Layout();
          Expect(&banner->gameObject(), where + " banner of " + goal->row.id);
          game.world().DestroyImmediate(&banner->gameObject());
        }
      }
    }
  }
  const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d pages checked in %.1f s\n", checked, took);  // a figure for the suite's budget, never asserted
}

}  // namespace
}  // namespace cacao::test
