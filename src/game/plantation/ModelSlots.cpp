#include "game/plantation/ModelSlots.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace cacao {

Transform& ModelSlots::Shelf() {
  // One hidden root per scene: it goes with the scene, and so do the copies parked on it.
  static Ref<GameObject> shelf;
  if (!shelf) {
    GameObject* made = World::Current().Create("ModelShelf");
    made->SetActive(false);
    shelf = Ref<GameObject>(made);
  }
  return shelf->transform();
}

void ModelSlots::Hide() {
  GameObject* current = shown_.get();
  shown_.Reset();
  if (!current) return;
  Tweens::Kill(current->transform());  // a half-grown pop-in does not follow it to the shelf
  current->transform().SetParent(&Shelf(), false);
}

GameObject* ModelSlots::Show(int slot, const TemplateRef& source, Transform& holder) {
  Hide();
  // Anything else in front (an authored placeholder) is replaced, as the first child always is.
  if (holder.childCount() > 0) {
    GameObject& first = holder.GetChild(0)->gameObject();
    bool ours = false;
    for (const Ref<GameObject>& copy : copies_) ours = ours || copy.get() == &first;
    if (!ours) World::Current().DestroyImmediate(&first);
  }
  if (slot < 0 || slot >= kSlots) return nullptr;
  const Template* tpl = source.get();
  if (!tpl) return nullptr;
  if (!copies_[slot] || sources_[slot] != tpl) {
    if (copies_[slot]) World::Current().DestroyImmediate(copies_[slot].get());
    copies_[slot] = Ref<GameObject>(World::Current().Instantiate(*tpl, &holder));
    sources_[slot] = tpl;
  }
  GameObject* model = copies_[slot].get();
  if (!model) return nullptr;
  model->transform().SetParent(&holder, false);
  model->transform().SetSiblingIndex(0);
  model->transform().SetLocalPosition(glm::vec3(0.0f));
  model->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  model->transform().SetLocalScale(glm::vec3(1.0f));
  model->SetActive(true);
  shown_ = Ref<GameObject>(model);
  return model;
}

}  // namespace cacao
