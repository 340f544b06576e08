/*
 * Puts a reached achievement on screen and takes it away again without help from the caller. Show
 * finds the canvas, makes the template under it and fills the texts and the icon; Start then
 * queues one tween sequence that drops the banner in, holds it, fades it and destroys its object.
 * FlyFrom gives the payment the place where its diamonds set off.
 */
#include "game/goals/AchievementBanner.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/RequiredTemplates.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"
#include "game/goals/AchievementText.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(AchievementBanner)

namespace {
CACAO_REQUIRES_TEMPLATE(AchievementBanner::kTemplate);
constexpr float kDrop = 60.0f;  // it drops this far into place as it comes
}  // namespace

void AchievementBanner::Fields(JsonFields& f) {
  f("titleText", titleText)("diamondsText", diamondsText)("iconImg", iconImg)("diamondRect", diamondRect);
}

AchievementBanner* AchievementBanner::Show(const AchievementModel::Achievement& a) {
  if (!Engine::Exists()) return nullptr;
  World& world = Engine::Current().world();
  GameObject* canvas = world.Find("/Canvas");
  const Template* source = Resources::LoadTemplate(kTemplate);
  // Both are looked up before anything is made, so a failure here leaves the world unchanged.
  if (!canvas || !source) {
    Log::Info("achievement ", a.row.id, " reached without a banner: ",
              !canvas ? "there is no Canvas" : "the banner template is missing");
    return nullptr;
  }
  GameObject* made = world.Instantiate(*source, &canvas->transform());
  AchievementBanner* banner = made ? made->GetComponent<AchievementBanner>() : nullptr;
  if (!banner) {
    Log::Error("the banner template ", kTemplate, " has no AchievementBanner");
    // The object already hangs under the canvas, so it is removed at once; nothing else would take
    // it away without the component's Start.
    if (made) world.DestroyImmediate(made);
    return nullptr;
  }
  if (Text* title = banner->titleText.get()) title->text = AchievementText::Title(a);
  if (Text* diamonds = banner->diamondsText.get()) diamonds->text = AchievementText::Diamonds(a);
  if (UIImage* icon = banner->iconImg.get()) icon->sprite = a.row.icon;
  // Placed on the screen now, not at the frame's layout: its diamonds start from where it shows.
  UISystem::Current().Layout();
  return banner;
}

RectTransform* AchievementBanner::FlyFrom() {
  // Without a diamond in the template, the banner's own rect serves as the starting point.
  if (RectTransform* diamond = diamondRect.get()) return diamond;
  return gameObject().rectTransform<RectTransform>();
}

void AchievementBanner::Start() {
  auto* rect = gameObject().rectTransform<RectTransform>();
  CanvasGroup* group = gameObject().GetComponent<CanvasGroup>();
  TweenSequence steps = Tweens::Sequence();
  if (rect) {
    const glm::vec2 place = rect->anchoredPosition;
    // The authored position is the landing place: authored at y -100, the banner starts at -40 and
    // falls 60 units to -100, with OutBack carrying it slightly past before it settles.
    rect->anchoredPosition = place + glm::vec2(0.0f, kDrop);
    steps.Append(Tweens::AnchoredMove(*rect, place, kInSeconds).SetEase(Ease::OutBack));
  } else {
    // A missing rect or canvas group is replaced by a wait of equal length, so the sequence lasts
    // 0.3 + 2.2 + 0.4 = 2.9 seconds either way.
    steps.AppendInterval(kInSeconds);
  }
  steps.AppendInterval(kStaySeconds);
  if (group) {
    steps.Append(Tweens::To(
        *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, kFadeSeconds));
  } else {
    steps.AppendInterval(kFadeSeconds);
  }
  steps.AppendCallback([this] { gameObject().world().Destroy(&gameObject()); });
  steps.SetTarget(gameObject());
}

}  // namespace cacao
