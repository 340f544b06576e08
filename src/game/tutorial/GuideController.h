#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string_view>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFields.h"
#include "game/core/MonoSingleton.h"

namespace cacao {

class GuideMask;

// The tutorial: nineteen steps that walk a new player through the plantation, the factory,
// the office and the free-coin car. Dialogs advance after four seconds or at once on a held
// finger; the camera flies to each area and stays locked until the end; at a hole step only
// the screen's centre (the area the camera has just centred) takes a tap; the buttons to
// press next are copied into the tutorial layer above the darkening so they show through.
// The step is kept by GuideData; the pages move it on through GuideHook.
class GuideController : public MonoSingleton<GuideController> {
  CACAO_COMPONENT(GuideController)

 public:
  // Dialogs give the player this long to read before the next step comes by itself.
  static constexpr float kDialogSeconds = 4.0f;
  // Every flight of the tutorial ends at this zoom and takes this long.
  static constexpr float kFocusSize = 25.0f;
  static constexpr float kFocusSeconds = 1.0f;
  // The hole over the area at the screen's centre.
  static constexpr glm::vec2 kHoleSize{100.0f, 100.0f};
  // The copied control's place among the layer's children: above the mask and the hole's
  // darkening, below the dialog and the pointer.
  static constexpr int kCopyIndex = 2;
  // The last step: the camera goes back to the factory this long after it.
  static constexpr float kBackDelay = 1.0f;

  Ref<GuideMask> mask;
  bool isTimer = false;
  float guideTime = 0.0f;

  void Fields(JsonFields& f) override;

  RectTransform* currUI() const { return currUI_.get(); }
  RectTransform* srcUI() const { return srcUI_.get(); }

  void ShowGuide();
  void ResetGuide();
  void ClearGuide();
  void GuideDialog(std::string_view content);
  void GuideClick(RectTransform& ui, glm::vec3 clickPos);
  void GuideClick(RectTransform& ui);
  RectTransform* CopyAndFocusUI(RectTransform& ui, glm::vec3 pos);
  RectTransform* CopyAndFocusUI(RectTransform& ui);
  void BindButton(Button& btn, std::function<void()> callback);

 protected:
  const MethodTable* Methods() const override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Step;
  static const Step* StepAt(int step);
  void Show(const Step& step);
  void DialogStep(std::string_view textId);
  void HoleStep();
  void Finish();
  void Back();
  void Fly(const Step& step);
  RectTransform* Copy(RectTransform& ui);
  static void Follow(RectTransform& copy, const RectTransform& source);
  void DestroyCopy(bool atOnce);
  void OnClickButton();
  GuideMask* Mask();

  RectRef currUI_;
  RectRef srcUI_;
  Ref<Button> _bindButton;
  std::function<void()> _btnCallback;
};

}  // namespace cacao
