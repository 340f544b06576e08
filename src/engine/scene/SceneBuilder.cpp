/*
 * Turns JSON object descriptions into live object trees, and live trees back into JSON, so a copy
 * is a description that is built again. BuildObject walks a description depth first, creating each
 * object, its components and then its children. References met on the way are only queued in a
 * BuildRefs, since their targets may not exist yet. The builders open a World::Batch, build,
 * resolve the queue and only then close the batch, so components wake with their references filled
 * in. Describe writes the same format, with DescribeRefs naming the references in a form BuildRefs
 * can resolve.
 */
#include "engine/scene/SceneBuilder.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/serialize/JsonFields.h"

namespace cacao {
namespace {

// A whole decimal number, or nothing ("@x" in a hand-written scene is a typo, not a crash).
template <class T>
std::optional<T> ParseIndex(std::string_view text) {
  // from_chars stops at the first character it cannot use, so the end check turns "12x" away,
  // while empty or overflowing text fails through ec. A minus sign is accepted for signed types:
  // "@-1" parses as -1 and GetChild then answers null.
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Looks references up once the whole tree exists.
class BuildRefs final : public RefContext {
 public:
  // A null templateRoot makes "/" paths start from the world's root objects; otherwise they start
  // at that object.
  BuildRefs(World& world, GameObject* templateRoot) : world_(world), templateRoot_(templateRoot) {}

  // Must be called before a component's fields are read, because Defer stamps each reference with
  // the origin current at that moment.
  void SetOrigin(GameObject* origin, std::string where) {
    origin_ = origin;
    where_ = std::move(where);
  }
  void SetTemplateRoot(GameObject* root) { templateRoot_ = root; }

  void Defer(std::string path, std::function<void(GameObject*)> assign) override {
    pending_.push_back({std::move(path), origin_, where_, std::move(assign)});
  }
  // This context serves only readers, so it has no names to give.
  std::string PathOf(const GameObject*) const override { return {}; }

  // Run this once the tree is complete and before the batch closes. An unresolved path is logged
  // and its field keeps the value it had; assign is never called with null, which matters because
  // the field readers use the object without testing it.
  void ResolveAll() {
    for (auto& p : pending_) {
      GameObject* target = Resolve(p);
      if (!target) {
        Log::Error("unresolved reference \"", p.path, "\" in ", p.where);
        continue;
      }
      p.assign(target);
    }
    pending_.clear();
  }

 private:
  // The origin and the label are copied per reference, since SetOrigin has moved on to other
  // components by the time the queue is resolved.
  struct Pending {
    std::string path;
    GameObject* origin;
    std::string where;
    std::function<void(GameObject*)> assign;
  };

  // Follows one path part at a time and gives null as soon as a step fails, including ".." above a
  // root. An empty path yields the starting transform, which is how "/" comes to mean the template
  // root itself. For "../@2/Wheel" it goes to the parent, then to that parent's third child, then
  // to its child named Wheel.
  static Transform* Walk(Transform* at, std::string_view path) {
    while (at && !path.empty()) {
      const std::size_t slash = path.find('/');
      const std::string_view part = path.substr(0, slash);
      path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
      if (part.empty() || part == ".") continue;
      if (part == "..") {
        at = at->parent();
      } else if (part[0] == '@') {
        // Transform::Find matches names only, so index parts have to be handled here. Text that is
        // not a number ends the walk as unresolved.
        const std::optional<int> index = ParseIndex<int>(part.substr(1));
        at = index ? at->GetChild(*index) : nullptr;
      } else {
        at = at->Find(part);
      }
    }
    return at;
  }

  // The first character selects the starting point: '#' looks up an id, '/' starts at the template
  // root or the scene's roots, and anything else starts at the object holding the component.
  GameObject* Resolve(const Pending& p) const {
    const std::string_view path = p.path;
    if (path.empty()) return nullptr;
    if (path[0] == '#') {
      const std::optional<std::uint64_t> id = ParseIndex<std::uint64_t>(path.substr(1));
      return id ? world_.FindById(*id) : nullptr;
    }
    if (path[0] == '/') {
      const std::string_view rest = path.substr(1);
      if (templateRoot_) {
        Transform* t = Walk(&templateRoot_->transform(), rest);
        return t ? &t->gameObject() : nullptr;
      }
      // In a scene, the first name is a root object.
      const std::size_t slash = rest.find('/');
      const std::string_view first = rest.substr(0, slash);
      const std::string_view tail = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
      for (Transform* r : world_.roots()) {
        if (r->gameObject().name() != first) continue;
        // Root names may repeat, so a root whose tail leads nowhere does not end the search: for
        // "/A/B" with two roots named A, the second is tried when the first has no B.
        if (Transform* t = Walk(r, tail)) return &t->gameObject();
      }
      return nullptr;
    }
    if (!p.origin) return nullptr;
    Transform* t = Walk(&p.origin->transform(), path);
    return t ? &t->gameObject() : nullptr;
  }

  World& world_;
  GameObject* templateRoot_;
  GameObject* origin_ = nullptr;
  std::string where_;
  std::vector<Pending> pending_;
};

// Names references for a copy: inside the copied tree by child indices from its root,
// outside it by object id.
class DescribeRefs final : public RefContext {
 public:
  // The root must outlive this object, which keeps only a reference to it.
  explicit DescribeRefs(const GameObject& root) : root_(root) {}
  void Defer(std::string, std::function<void(GameObject*)>) override {}
  std::string PathOf(const GameObject* target) const override {
    if (!target) return {};
    // IsChildOf counts an object as its own child, so the root falls through to the loop below,
    // collects no indices and is named "/".
    if (!target->transform().IsChildOf(root_.transform())) return "#" + std::to_string(target->id());
    std::vector<int> indices;
    // Indices are gathered from the target upwards and then written in reverse. The second child
    // of the root's first child collects 1, 0 and becomes "/@0/@1". Indices are used because
    // sibling names may repeat, and Find would stop at the first match.
    for (const Transform* t = &target->transform(); t != &root_.transform(); t = t->parent()) {
      indices.push_back(t->GetSiblingIndex());
    }
    std::string path = "/";
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
      if (path.size() > 1) path += '/';
      path += '@' + std::to_string(*it);
    }
    return path;
  }

 private:
  const GameObject& root_;
};

// The current position and scale are the starting values, so members the node leaves out keep what
// the new object already has. The rectangle is read after the position, so when a description
// holds both, as those from Describe do for interface objects, the rectangle decides.
void ApplyPlacement(GameObject& go, const nlohmann::json& node, JsonFields& f) {
  Transform& t = go.transform();
  glm::vec3 position = t.localPosition();
  glm::vec3 rotation(0.0f);
  glm::vec3 scale = t.localScale();
  bool hasRotation = node.contains("rotation");
  f("position", position)("rotation", rotation)("scale", scale);
  // Only an authored position moves the object: an interface rectangle's own anchored
  // position must not be re-derived from a placeholder.
  if (node.contains("position")) t.SetLocalPosition(position);
  if (hasRotation) t.SetLocalEulerAngles(rotation);
  t.SetLocalScale(scale);
  if (auto* rect = go.rectTransform<RectTransform>(); rect && node.contains("rect")) {
    JsonFields r = f.Nested(node["rect"]);
    r("anchorMin", rect->anchorMin)("anchorMax", rect->anchorMax)("pivot", rect->pivot);
    r("anchoredPosition", rect->anchoredPosition)("sizeDelta", rect->sizeDelta);
    rect->KeepAnchoredPosition();  // the authored rectangle, not the placeholder position, places it
  }
}

GameObject* BuildObject(World& world, const nlohmann::json& node, Transform* parent, BuildRefs& refs, int depth,
                        std::string_view defaultName = "GameObject");

// The members that hold lists must be arrays; anything else is reported and read as empty.
const nlohmann::json& ListOf(const nlohmann::json& node, const char* key, const std::string& owner) {
  // Static because the function returns a reference, which has to stay valid after it returns.
  static const nlohmann::json kEmpty = nlohmann::json::array();
  if (!node.contains(key)) return kEmpty;
  const nlohmann::json& list = node[key];
  if (list.is_array()) return list;
  Log::Error(owner, ": member \"", key, "\" should be an array");
  return kEmpty;
}

// Accepts a number or a name. Numbers outside 0 to 31 fall back to layer 0, so 31 is kept and 40
// becomes 0; a missing member is looked up as "Default".
int LayerOf(const nlohmann::json& node, JsonFields& f) {
  if (node.contains("layer") && node["layer"].is_number_integer()) {
    // Layers known by number only are written as numbers (see Describe).
    const std::int64_t n = node["layer"].get<std::int64_t>();
    return n >= 0 && n < 32 ? static_cast<int>(n) : 0;
  }
  std::string layer = "Default";
  f("layer", layer);
  return Layers::NameToLayer(layer);
}

// Merges the use's overrides into a copy of the template's data and builds the result as an
// ordinary object. If the template's root is itself a use of another template, the merged node
// still has its "template" member and BuildObject comes back here, carrying the overrides along.
GameObject* BuildFromTemplateNode(World& world, const nlohmann::json& node, Transform* parent, BuildRefs& refs,
                                  int depth) {
  const std::string path = node["template"].is_string() ? node["template"].get<std::string>() : std::string();
  const Template* source = Resources::LoadTemplate(path);
  if (!source) {
    Log::Error("template not found: ", path);
    return nullptr;
  }
  // The template's own references are relative to its root.
  nlohmann::json merged = source->root();
  if (!merged.contains("name")) merged["name"] = source->name();  // a copy is named after its template
  for (const char* key : {"name", "active", "position", "rotation", "scale", "layer", "tag", "rect"}) {
    // The whole member is replaced, not blended: a "rect" override holding only a pivot drops the
    // template's anchors and size.
    if (node.contains(key)) merged[key] = node[key];
  }
  // Extra children go after the template's own, so "@n" paths written inside the template still
  // count to the same children. If the template has no list, push_back turns the new null member
  // into an array.
  for (const auto& extra : ListOf(node, "children", path)) merged["children"].push_back(extra);
  if (node.contains("components")) {
    Log::Error("a use of template ", path, " cannot add components; they are ignored (give the template them)");
  }
  // Everything below this node, the extra children included, queues its references here and not in
  // the caller's context, so "/" means the root of this copy.
  BuildRefs inner(world, nullptr);
  GameObject* go = BuildObject(world, merged, parent, inner, depth);
  if (go) {
    inner.SetTemplateRoot(go);
    // The callers' batch is still open at this point, so these references are set before the
    // components wake.
    inner.ResolveAll();
  }
  (void)refs;
  return go;
}

GameObject* BuildObject(World& world, const nlohmann::json& node, Transform* parent, BuildRefs& refs, int depth,
                        std::string_view defaultName) {
  if (!node.is_object()) {
    Log::Error("an object description must be a JSON object");
    return nullptr;
  }
  // Each child level and each template use adds one to the depth, so a template that includes
  // itself ends here with an error instead of exhausting the stack.
  if (depth > 64) {
    Log::Error("object descriptions nest too deep (templates including themselves?)");
    return nullptr;
  }
  if (node.contains("template")) return BuildFromTemplateNode(world, node, parent, refs, depth + 1);

  JsonFields f = JsonFields::Reader(node);
  std::string name(defaultName);
  bool active = true;
  std::string tag;
  f("name", name)("active", active)("tag", tag);
  // A "rect" member, even an empty one, asks the world for an interface object; ApplyPlacement
  // then fills in the rectangle.
  GameObject* go = world.Create(name, parent, node.contains("rect"));
  go->SetLayer(LayerOf(node, f));
  go->SetTag(tag);
  ApplyPlacement(*go, node, f);
  // The same reader went through LayerOf and ApplyPlacement, so its problems are logged once those
  // are done.
  for (const std::string& problem : f.problems()) Log::Error(name, ": ", problem);
  if (!active) go->SetActive(false);

  for (const auto& c : ListOf(node, "components", name)) {
    if (!c.is_object()) {
      Log::Error(name, ": a component description must be a JSON object");
      continue;
    }
    const std::string type = c.contains("type") && c["type"].is_string() ? c["type"].get<std::string>() : std::string();
    std::unique_ptr<Component> component = ComponentRegistry::Create(type);
    if (!component) {
      Log::Error("unknown component type \"", type, "\" on ", name);
      continue;
    }
    refs.SetOrigin(go, name + "." + type);
    JsonFields cf = JsonFields::Reader(c, &refs);
    // Fields are filled before the component is attached to its object, so a Fields method cannot
    // count on having one.
    component->Fields(cf);
    for (const std::string& problem : cf.problems()) Log::Error(name, ".", type, ": ", problem);
    // Ownership moves but the component stays at its address, which the queued references rely on:
    // they hold pointers to its fields.
    Component* added = go->AddComponent(std::move(component));
    // Switched off before the batch wakes it: it gets Awake but not OnEnable, as authored.
    if (c.contains("enabled") && c["enabled"].is_boolean() && !c["enabled"].get<bool>()) added->SetEnabled(false);
  }
  // A child that cannot be built is skipped and its siblings still are. It takes up no index, so
  // later siblings move down by one for "@n" paths.
  for (const auto& child : ListOf(node, "children", name)) BuildObject(world, child, &go->transform(), refs, depth + 1);
  return go;
}

// Template references inside a template resolve against that template's root, which only
// exists once it is built, so templates get their own reference context.
GameObject* BuildTemplateTree(World& world, const nlohmann::json& root, Transform* parent,
                              std::string_view defaultName = "GameObject") {
  BuildRefs refs(world, nullptr);
  GameObject* go = nullptr;
  {
    World::Batch batch(world);
    go = BuildObject(world, root, parent, refs, 0, defaultName);
    // If the build failed, go is null and nothing was queued, so resolving is harmless.
    refs.SetTemplateRoot(go);
    refs.ResolveAll();
    batch.Close();
  }
  return go;
}

}  // namespace

GameObject* SceneBuilder::Instantiate(World& world, const Template& source, Transform* parent) {
  // Named before it wakes, so Awake and error lines see the template's name.
  return BuildTemplateTree(world, source.root(), parent, source.name());
}

nlohmann::json SceneBuilder::Describe(const GameObject& root) {
  DescribeRefs refs(root);
  // A std::function held in a named variable lets the lambda call itself for the children.
  std::function<nlohmann::json(const GameObject&)> describe = [&](const GameObject& go) {
    nlohmann::json node = nlohmann::json::object();
    node["name"] = go.name();
    node["active"] = go.activeSelf();
    const std::string layerName = Layers::LayerToName(go.layer());
    // The name is written only if it leads back to the same number; otherwise a copy could land on
    // another layer.
    if (!layerName.empty() && Layers::NameToLayer(layerName) == go.layer()) {
      node["layer"] = layerName;
    } else {
      node["layer"] = go.layer();  // a layer known by number only
    }
    if (!go.tag().empty()) node["tag"] = go.tag();
    const Transform& t = go.transform();
    node["position"] = {t.localPosition().x, t.localPosition().y, t.localPosition().z};
    const glm::vec3 e = t.localEulerAngles();
    node["rotation"] = {e.x, e.y, e.z};
    node["scale"] = {t.localScale().x, t.localScale().y, t.localScale().z};
    if (const auto* rect = go.rectTransform<RectTransform>()) {
      node["rect"] = {{"anchorMin", {rect->anchorMin.x, rect->anchorMin.y}},
                      {"anchorMax", {rect->anchorMax.x, rect->anchorMax.y}},
                      {"pivot", {rect->pivot.x, rect->pivot.y}},
                      {"anchoredPosition", {rect->anchoredPosition.x, rect->anchoredPosition.y}},
                      {"sizeDelta", {rect->sizeDelta.x, rect->sizeDelta.y}}};
    }
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : go.components()) {
      // Without a type name the registry could not create the component again, and a dead one
      // should not return in a copy.
      if (c->TypeName().empty() || !c->alive()) continue;
      nlohmann::json cj = nlohmann::json::object();
      JsonFields f = JsonFields::Writer(cj, &refs);
      c->Fields(f);
      // Set after Fields, so a field that happens to be called "type" cannot replace the registry
      // name.
      cj["type"] = std::string(c->TypeName());
      if (!c->enabled()) cj["enabled"] = false;
      components.push_back(std::move(cj));
    }
    node["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    // Children are written in their live order, which keeps the "@n" indices from PathOf pointing
    // at the matching objects in the copy.
    for (const Transform* child : t.children()) children.push_back(describe(child->gameObject()));
    node["children"] = std::move(children);
    return node;
  };
  return describe(root);
}

GameObject* SceneBuilder::Clone(World& world, const GameObject& original, Transform* parent) {
  nlohmann::json description = Describe(original);
  // With a parent, the copy keeps the original's local placement under it. Without one, an
  // original at local (1, 0, 0) under a parent at (10, 0, 0) is described at (11, 0, 0). Only the
  // root's figures change, as the children are relative to it.
  if (!parent) {
    // A copy without a parent stands where the original stands in the world.
    const Transform& t = original.transform();
    description["position"] = {t.position().x, t.position().y, t.position().z};
    const glm::vec3 e = t.eulerAngles();
    description["rotation"] = {e.x, e.y, e.z};
    const glm::vec3 s = t.lossyScale();
    description["scale"] = {s.x, s.y, s.z};
  }
  return BuildTemplateTree(world, description, parent);
}

// Returns false only when the description has no object list, before anything is created. A single
// object that fails is logged and the scene still counts as built.
bool SceneBuilder::BuildScene(World& world, const nlohmann::json& scene, const char* sceneName) {
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
    Log::Error("scene ", sceneName, " has no \"objects\" array");
    return false;
  }
  BuildRefs refs(world, nullptr);
  World::Batch batch(world);
  for (const auto& node : scene["objects"]) BuildObject(world, node, nullptr, refs, 0);
  // Resolved after the last root is built, so an object may refer to one that comes later in the
  // list.
  refs.ResolveAll();
  batch.Close();
  return true;
}

}  // namespace cacao
