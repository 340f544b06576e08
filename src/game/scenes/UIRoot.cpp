#include "game/scenes/UIRoot.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/core/ObjectPoolMag.h"
#include "game/core/TipHook.h"
#include "game/core/UIManager.h"
#include "game/core/UIType.h"
#include "game/goals/AchievementChecker.h"
#include "game/localization/LanguageAtStart.h"
#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/pages/GlobalGameTip.h"
#include "game/pages/MainPage.h"
#include "game/production/AnimManager.h"
#include "game/scenes/SceneRelations.h"
#include "game/scenes/WorldHash.h"
#include "game/state/GameValue.h"
#include "game/state/IncomeMeter.h"
#include "game/state/StateReport.h"
#include "game/upgrades/UpgradePage.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(UIRoot)

namespace {
MessageHandler OpenArea() { return MessageHandler::Function(&UpgradePage::OnOpenArea); }
}  // namespace

UIRoot::~UIRoot() { Unsubscribe(); }

void UIRoot::Awake() {
  // Before the first page is made, so every text starts in the player's language.
  LanguageAtStart::Apply();
  GameValue::LoadValue();
  IncomeMeter::Instance().Reset();  // income is what this scene's sales earn
  StateReport::Register();          // coins, stages and levels in the headless report
  WorldHash::Register();            // the state hash that tells two runs apart
  uiManager = &UIManager::Instance();
  // Game state's tips (not enough diamonds) show as real tips from here on, in the
  // player's language.
  TipHook::Set([](std::string_view id) { GlobalGameTip::Show(LocalizationControl::Instance().GetString(id)); });
  // A damaged save was put aside at this start and the game goes on from a backup: the
  // player hears it, since the last minutes of play are gone.
  if (Engine::Current().restoredFromBackup()) TipHook::Show(LocalizationIds::tip_save_restored);
  // A tapped building asks for its area's page by message: the world never names the pages.
  MessageCenter::Instance().Register(MessageName::Open_Area, OpenArea());
  subscribed_ = true;
  // Diamonds granted from a button fly from it to the counter.
  AnimManager::InstallDiamondFly();
  // The achievements are watched for as long as the game scene runs (a sale of the works
  // builds a new one with its own checker).
  AchievementChecker::AddTo(World::Current());
  GameObject* main = uiManager->PushPanel(UIType::MainPage);
  uiManager->mainPage = main ? main->GetComponent<MainPage>() : nullptr;
  if (!uiManager->mainPage) Log::Error("the game scene has no main page");
  ObjectPoolMag::Instance().ClearPool();
}

void UIRoot::Start() {
  for (const std::string& broken : SceneRelations::Broken(World::Current())) Log::Error("scene check: ", broken);
}

void UIRoot::OnDestroy() { Unsubscribe(); }

void UIRoot::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  MessageCenter::Instance().Remove(MessageName::Open_Area, OpenArea());
}

}  // namespace cacao
