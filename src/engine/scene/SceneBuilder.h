#pragma once
#include <nlohmann/json.hpp>

namespace cacao {

class World;
class Template;
class GameObject;
class Transform;

// Builds object trees from their JSON description (scenes, templates) and copies live
// trees. The format of one object:
//
//   { "name": "Factory", "active": true, "layer": "Default", "tag": "",
//     "position": [x, y, z], "rotation": [x, y, z] (degrees), "scale": [x, y, z],
//     "rect": { "anchorMin": [..], "anchorMax": [..], "pivot": [..],
//               "anchoredPosition": [..], "sizeDelta": [..] }      (interface objects)
//     "components": [ { "type": "FactoryScript", "enabled": false (optional), "<field>": <value>, ... } ],
//     "children": [ <object>, ... ] }
//
// or { "template": "FBX/Car/truck", ...overrides of name/active/position/rotation/scale }.
// References to scene objects in component fields are strings: "/A/B" from the root of
// what is being built (the scene's roots, or the template's root object itself as "/"),
// "A/B" or "../A" from the object holding the component, "@3" for a child by index, and
// "#17" for an object by id (used by copies that point outside themselves).
class SceneBuilder {
 public:
  static GameObject* Instantiate(World& world, const Template& source, Transform* parent);
  static GameObject* Clone(World& world, const GameObject& original, Transform* parent);
  // Builds every object of a scene description { "objects": [ ... ] } as roots.
  static bool BuildScene(World& world, const nlohmann::json& scene, const char* sceneName);
  // The description of a live tree (what Clone copies).
  static nlohmann::json Describe(const GameObject& root);
};

}  // namespace cacao
