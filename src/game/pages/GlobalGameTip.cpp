/*
 * Puts a short message on the canvas as an object made from a template, which then animates and
 * destroys itself. Show places the copy and fills in its text; Start runs the coroutine whose last
 * step destroys the object, so the returned pointer must not be used after that.
 */
#include "game/pages/GlobalGameTip.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/RequiredTemplates.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(GlobalGameTip)

namespace {
constexpr const char* kTemplate = "Global/GlobalGameTip";
CACAO_REQUIRES_TEMPLATE(kTemplate);
}  // namespace

void GlobalGameTip::Fields(JsonFields& f) { f("txtInfo", txtInfo); }

GlobalGameTip* GlobalGameTip::Show(std::string_view info) {
  if (!Engine::Exists()) return nullptr;
  World& world = Engine::Current().world();
  GameObject* canvas = world.Find("/Canvas");
  const Template* source = Resources::LoadTemplate(kTemplate);
  if (!canvas || !source) {
    Log::Error("tip \"", info, "\" not shown: ", !canvas ? "there is no Canvas" : "the tip template is missing");
    return nullptr;
  }
  GameObject* made = world.Instantiate(*source, &canvas->transform());
  made->transform().SetLocalScale(glm::vec3(1.0f));
  made->transform().SetLocalPosition({0.0f, 200.0f, 0.0f});
  GlobalGameTip* tip = made->GetComponent<GlobalGameTip>();
  // Without the component nothing would run the steps that end in Destroy, so the copy is removed
  // here instead of staying on the canvas.
  if (!tip) {
    Log::Error("the tip template ", kTemplate, " has no GlobalGameTip");
    world.DestroyImmediate(made);
    return nullptr;
  }
  if (Text* text = tip->txtInfo.get()) text->text = info;
  return tip;
}

GlobalGameTip* GlobalGameTip::ShowNoAdsTip() {
  return Show(LocalizationControl::Instance().GetString(LocalizationIds::tip_video_not_ready));
}

GlobalGameTip* GlobalGameTip::VideoNotReadyTip() { return ShowNoAdsTip(); }

void GlobalGameTip::Start() { StartCoroutine(Run()); }

Coroutine GlobalGameTip::Run() {
  // Scale zero hides the tip during the frame waited below; the first step grows it to 1.
  transform().SetLocalScale(glm::vec3(0.0f));
  co_await WaitForNextFrame{};
  auto* rect = gameObject().rectTransform<RectTransform>();
  CanvasGroup* group = gameObject().GetComponent<CanvasGroup>();
  TweenSequence steps = Tweens::Sequence();
  steps.Append(Tweens::Scale(transform(), 1.0f, 0.3f).SetEase(Ease::OutBack));
  // Relative, so 200 is added to the height the tip already has.
  if (rect) steps.Append(Tweens::AnchoredMove(*rect, {0.0f, 200.0f}, 1.5f).SetRelative().SetEase(Ease::OutQuart));
  if (group) {
    steps.Append(Tweens::To(
        *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, 0.34f));
  } else {
    // Nothing can fade without a group; an equal pause keeps the total at 0.3 + 1.5 + 0.34 = 2.14
    // seconds.
    steps.AppendInterval(0.34f);
  }
  steps.AppendCallback([this] { gameObject().world().Destroy(&gameObject()); });
}

}  // namespace cacao
