/*
 * Lays out, draws and hit-tests the trees under the root canvases. Draw and Raycast both begin
 * with Layout, which refreshes screen_ and roots_, and the walks after it depend on both. The two
 * walks visit parents before children and siblings in order, so what is drawn last is also the
 * last hit recorded, and that one wins. PointerDown remembers the pressed objects for PointerUp,
 * which sends the release there and decides whether it was a click.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/UiPointer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UIMask.h"

namespace cacao {
namespace {
// These are bits, so one int can hold several kinds for a component. Zero means none of them,
// while a negative uiKind means not worked out yet.
constexpr int kCanvasKind = 1;
constexpr int kGroupKind = 2;
constexpr int kGraphicKind = 4;

// The first object from `from` upwards that has an enabled handler of kind H.
template <class H>
GameObject* FindHandler(GameObject* from) {
  // The search starts at the object itself, so a tap on an icon without a handler climbs to the
  // button that holds it.
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      if (c->alive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return &t->gameObject();
    }
  }
  return nullptr;
}

// Calls every enabled handler of kind H on the object (it may change while they run).
template <class H, class Fn>
void CallHandlers(GameObject* target, Fn&& fn) {
  if (!target) return;
  // A handler may destroy the object or add components. The loop therefore checks `alive` before
  // each access, reads the count afresh and goes by index, since an iterator could be left
  // dangling.
  Ref<GameObject> alive(target);
  for (std::size_t i = 0; alive && i < target->components().size(); ++i) {
    Component* c = target->components()[i].get();
    if (!c->alive() || !c->isActiveAndEnabled()) continue;
    if (H* h = dynamic_cast<H*>(c)) fn(*h);
  }
}

}  // namespace

UISystem& UISystem::Current() {
  static UISystem system;
  return system;
}

void UISystem::SetScreenSize(const glm::vec2& pixels) {
  Screen::SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

glm::vec2 UISystem::screenSize() const {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void UISystem::Reset() {
  pressed_.Reset();
  pressedClick_.Reset();
  // Each such question runs a full Raycast, layout included.
  UiPointer::SetHitTest([](glm::vec2 screenPoint) { return UISystem::Current().IsPointerOverUI(screenPoint); });
}

void UISystem::ProcessInput(const Input& input) {
  const glm::vec2 pointer(input.mousePosition());
  // The press is handled before the release, so a tap that begins and ends within one frame still
  // clicks.
  if (input.GetMouseButtonDown(0)) PointerDown(pointer);
  if (input.GetMouseButtonUp(0)) PointerUp(pointer);
}

void UISystem::Register(Canvas& canvas) {
  // Enabling a canvas that is already listed keeps its place, which decides the order among equal
  // sortingOrder values.
  for (const Ref<Canvas>& c : canvases_) {
    if (c.get() == &canvas) return;
  }
  canvases_.push_back(Ref<Canvas>(&canvas));
}

void UISystem::Unregister(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

void UISystem::SortCanvases() {
  // Canvases that are gone leave the list first, so the pointers read below are not null. roots_
  // holds bare pointers and is rebuilt at every layout.
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  roots_.clear();
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* c = ref.get();
    // A nested canvas is not a root: it is laid out and drawn as part of the tree above it.
    if (!c->isActiveAndEnabled() || !c->rectTransform() || !c->isRootCanvas()) continue;
    // Insertion keeps equal orders in enabling order and needs no scratch memory.
    auto at = std::upper_bound(roots_.begin(), roots_.end(), c,
                               [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    roots_.insert(at, c);
  }
}

void UISystem::Layout() {
  screen_ = screenSize();
  SortCanvases();
  for (Canvas* c : roots_) {
    RectTransform* rt = c->rectTransform();
    rt->LayoutAsRoot(c->SizeFor(screen_));
    for (Transform* child : rt->children()) LayoutTree(*child, rt->rect(), rt->canvasMatrix());
  }
}

void UISystem::LayoutTree(Transform& t, const Rect& parentRect, const glm::mat4& parentMatrix) {
  auto* rt = dynamic_cast<RectTransform*>(&t);
  // A skipped subtree keeps its old rectangles. The draw and raycast walks skip the same subtrees,
  // so they do not read them.
  if (!rt || !t.gameObject().activeSelf()) return;
  // The parent goes first, because its new rectangle and matrix are what the children are laid out
  // against.
  rt->Layout(parentRect, parentMatrix);
  for (Transform* child : t.children()) LayoutTree(*child, rt->rect(), rt->canvasMatrix());
}

void UISystem::Draw(UIDrawList& list) {
  list.Clear();
  controlBounds_.clear();
  insideControl_ = 0;
  Layout();
  for (Canvas* c : roots_) {
    // Each root gets a new context, so alpha and mask state cannot carry over from one canvas to
    // the next.
    UIDrawContext context;
    context.list = &list;
    context.canvasSize = c->rectTransform()->size();
    context.pixelsPerUnit = Canvas::ScaleFactorFor(screen_, c->referenceResolution);
    DrawTree(c->transform(), context);
  }
}

void UISystem::DrawTree(Transform& t, UIDrawContext& context) {
  GameObject& go = t.gameObject();
  if (!go.activeSelf() || !dynamic_cast<RectTransform*>(&t)) return;
  if (const Canvas* canvas = go.GetComponent<Canvas>(); canvas && !canvas->enabled()) return;
  // One context is shared down the tree, so the group's alpha is multiplied in here and put back
  // at the end, before the next sibling. A group at 0.5 inside another at 0.5 draws at 0.25.
  const float outerAlpha = context.alpha;
  if (const CanvasGroup* group = go.GetComponent<CanvasGroup>(); group && group->enabled())
    context.alpha *= group->alpha;
  // At zero alpha the whole subtree is passed over, so it adds no mask quads and no control
  // bounds.
  if (context.alpha > 0.0f) {
    const UIMask* mask = go.GetComponent<UIMask>();
    const bool masking = mask && mask->enabled();
    // The mask opens before the element's own graphic, so it clips that as well as the children.
    if (masking) MaskQuad(t, context, UIStencil::Push);
    Graphic* g = go.GetComponent<Graphic>();
    // Only the outermost control records a box. A button inside a slider finds insideControl_
    // above zero and just becomes part of the slider's box.
    const bool outermostControl = insideControl_ == 0 && IsControl(static_cast<const RectTransform&>(t), g, context);
    // Quads from this index on belong to this element and its subtree; AddControlBounds measures
    // exactly that stretch.
    const std::size_t first = context.list->quads.size();
    if (outermostControl) ++insideControl_;
    if (g && g->enabled()) {
      if (auto* text = dynamic_cast<Text*>(g)) text->SetPixelsPerUnit(context.pixelsPerUnit);
      g->Fill(context);
    }
    for (Transform* child : t.children()) DrawTree(*child, context);
    if (outermostControl) {
      --insideControl_;
      AddControlBounds(*context.list, first);
    }
    if (masking) MaskQuad(t, context, UIStencil::Pop);
  }
  context.alpha = outerAlpha;
}

// What a player taps: a button, toggle or slider, or an element that takes taps itself (a
// balance display). A backdrop that stops taps over most of the screen (a pop-up's dimmer,
// the tutorial's veil) is no control: the elements on it are.
bool UISystem::IsControl(const RectTransform& t, const Graphic* g, const UIDrawContext& context) const {
  const Selectable* selectable = t.gameObject().GetComponent<Selectable>();
  const bool takesTaps = (selectable && selectable->enabled()) || (g && g->enabled() && g->raycastTarget);
  if (!takesTaps) return false;
  // The rectangle's own size is scaled to pixels, without the matrix. On a 1080 by 1920 screen, an
  // element of 1080 by 960 pixels is exactly half and still counts as a control.
  const glm::vec2 size = t.rect().size * context.pixelsPerUnit;
  return size.x * size.y <= 0.5f * screen_.x * screen_.y;
}

// The box around what a control drew from `first` on: the masks' invisible rectangles and
// parts faded out do not count.
void UISystem::AddControlBounds(const UIDrawList& list, std::size_t first) {
  glm::vec2 lo(0.0f), hi(0.0f);
  bool any = false;
  for (std::size_t i = first; i < list.quads.size(); ++i) {
    const UIQuad& q = list.quads[i];
    if (q.stencil == UIStencil::Push || q.stencil == UIStencil::Pop || q.color.a <= 0.0f) continue;
    for (const glm::vec2& c : q.corners) {
      // The first corner seeds both ends; starting from the zero values would stretch the box to
      // the screen's origin.
      lo = any ? glm::min(lo, c) : c;
      hi = any ? glm::max(hi, c) : c;
      any = true;
    }
  }
  if (any) controlBounds_.push_back({lo, hi - lo});
}

// The mask's rectangle, invisible, entering (Push) or leaving (Pop) the stencil; the quads
// drawn between count one mask more around them.
void UISystem::MaskQuad(Transform& t, UIDrawContext& context, UIStencil op) {
  // DrawTree has already checked that this is a RectTransform.
  const auto& rt = static_cast<RectTransform&>(t);
  const Rect r = rt.rect();
  const UIStencil outer = context.stencil;
  context.stencil = op;
  // The depth rises before the Push quad and falls after the Pop quad, so both are added at the
  // same depth as the content between them.
  if (op == UIStencil::Push) ++context.stencilDepth;
  context.AddQuad(rt.canvasMatrix(), r.min, r.max(), {0.0f, 0.0f}, {1.0f, 1.0f}, glm::vec4(0.0f), UITexture::Solid);
  if (op == UIStencil::Pop) --context.stencilDepth;
  context.stencil = outer;
}

GameObject* UISystem::Raycast(const glm::vec2& screenPoint) {
  Layout();
  hit_ = nullptr;
  for (Canvas* c : roots_) {
    const float ppu = Canvas::ScaleFactorFor(screen_, c->referenceResolution);
    // Dividing by the scale gives canvas units from the lower-left corner; taking off half the
    // canvas size moves the origin to the centre.
    const glm::vec2 canvasPoint = screenPoint / ppu - c->rectTransform()->size() * 0.5f;
    RaycastTree(c->transform(), screenPoint, canvasPoint);
  }
  return hit_;
}

void UISystem::RaycastTree(Transform& t, const glm::vec2& screenPoint, const glm::vec2& canvasPoint) {
  GameObject& go = t.gameObject();
  if (!go.activeSelf() || !t.isRect()) return;
  auto* rt = static_cast<RectTransform*>(&t);
  // The pointer is tested against the whole interface every frame: each component's kind is
  // worked out once, and one look through them finds the first canvas, group and graphic.
  const Canvas* canvas = nullptr;
  const CanvasGroup* group = nullptr;
  const Graphic* g = nullptr;
  for (const auto& c : go.components()) {
    if (c->destroyed()) continue;
    int kind = c->uiKind();
    // dynamic_cast runs only on a component's first visit; the static_casts below rely on the bits
    // it set.
    if (kind < 0) {
      kind = (dynamic_cast<const Canvas*>(c.get()) ? kCanvasKind : 0) |
             (dynamic_cast<const CanvasGroup*>(c.get()) ? kGroupKind : 0) |
             (dynamic_cast<const Graphic*>(c.get()) ? kGraphicKind : 0);
      c->SetUiKind(kind);
    }
    if (!canvas && (kind & kCanvasKind)) canvas = static_cast<const Canvas*>(c.get());
    if (!group && (kind & kGroupKind)) group = static_cast<const CanvasGroup*>(c.get());
    if (!g && (kind & kGraphicKind)) g = static_cast<const Graphic*>(c.get());
  }
  if (canvas && !canvas->enabled()) return;
  // Only blocksRaycasts matters here, not alpha, so a faded-out group can still stop taps.
  if (group && group->enabled() && !group->blocksRaycasts) {
    return;  // nothing below a group that lets taps through can stop one
  }
  if (g && g->enabled() && g->raycastTarget) {
    // Moving the point into the element's own space lets an upright rectangle test serve turned
    // and scaled elements too.
    const glm::vec4 local = glm::inverse(rt->canvasMatrix()) * glm::vec4(canvasPoint, 0.0f, 1.0f);
    // Later elements lie in front, so the last one hit wins.
    if (rt->rect().Contains({local.x, local.y}) && g->IsRaycastLocationValid(screenPoint)) hit_ = &go;
  }
  // Children are tried even when the parent was missed, since they may reach outside its
  // rectangle.
  for (Transform* child : t.children()) RaycastTree(*child, screenPoint, canvasPoint);
}

void UISystem::PointerDown(const glm::vec2& screenPoint) {
  GameObject* hit = Raycast(screenPoint);
  // The old press is dropped even when nothing is hit, so a press on empty space cannot end in a
  // click on an earlier target.
  pressed_.Reset();
  pressedClick_.Reset();
  if (!hit) return;
  const PointerEvent e{screenPoint, hit};
  GameObject* down = FindHandler<PointerDownHandler>(hit);
  GameObject* click = FindHandler<PointerClickHandler>(hit);
  // Without a down handler the click object is kept as pressed, so its up handlers still hear the
  // release.
  pressed_.Reset(down ? down : click);
  pressedClick_.Reset(click);
  // This comes last because a handler may change the interface; the press is already recorded by
  // then.
  CallHandlers<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void UISystem::PointerUp(const glm::vec2& screenPoint) {
  GameObject* pressed = pressed_.get();
  GameObject* pressedClick = pressedClick_.get();
  // Both are cleared before any handler runs, so a new press started by a handler is not wiped.
  pressed_.Reset();
  pressedClick_.Reset();
  GameObject* hit = Raycast(screenPoint);
  const PointerEvent e{screenPoint, hit};
  // The release goes to where the press began, even if the finger has moved off it; the object in
  // the event may then be another one or null.
  CallHandlers<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  GameObject* click = hit ? FindHandler<PointerClickHandler>(hit) : nullptr;
  // Handlers are compared, not the elements hit: pressing a button's icon and releasing on its
  // label still clicks, while releasing on another button does not.
  if (click && click == pressedClick) {
    CallHandlers<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
  }
}

const Canvas* UISystem::RootCanvasOf(const Transform& t) const {
  const Canvas* root = nullptr;
  // The walk goes on past the first canvas found, so the outermost one wins, enabled or not.
  for (const Transform* p = &t; p; p = p->parent()) {
    if (const Canvas* c = p->gameObject().GetComponent<Canvas>()) root = c;
  }
  return root;
}

float UISystem::ScaleFactorOf(const Transform& t) const {
  const Canvas* root = RootCanvasOf(t);
  // This reads the current screen size, not screen_, so it does not depend on an earlier layout. A
  // transform under no canvas is scaled as if for 1080 by 1920.
  return Canvas::ScaleFactorFor(screenSize(), root ? root->referenceResolution : glm::vec2(1080.0f, 1920.0f));
}

glm::vec2 UISystem::ScreenToCanvas(const glm::vec2& screenPoint, const Transform& t) const {
  const float ppu = ScaleFactorOf(t);
  // At scale 2 on a 1080 by 1920 screen, the top-right pixel point (1080, 1920) becomes (540, 960)
  // - (270, 480) = (270, 480).
  return screenPoint / ppu - (screenSize() / ppu) * 0.5f;
}

glm::vec2 UISystem::CanvasToScreen(const glm::vec2& canvasPoint, const Transform& t) const {
  const float ppu = ScaleFactorOf(t);
  // The exact reverse of ScreenToCanvas: (270, 480) plus (270, 480), times 2, gives (1080, 1920)
  // again.
  return (canvasPoint + (screenSize() / ppu) * 0.5f) * ppu;
}

}  // namespace cacao
