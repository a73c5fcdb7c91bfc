#include "engine/ui/controls/selectable.h"
#include "pack/pack.h"

namespace tide {
namespace {

constexpr const char* kThemePath = "ui/theme";

const TypeInfo* ClassOf(const std::string& key) { return TypeInfo::Find(key.substr(0, key.find('#'))); }

bool HasComponent(const Json& node, const TypeInfo& base) {
  return std::ranges::any_of(node["components"].members(), [&](const Json::Member& component) {
    const TypeInfo* type = ClassOf(component.key);
    return type && type->IsA(base);
  });
}

/// The defaults of the component's class and its bases, then its style, then its own fields.
void ApplyDefaults(const Json& theme, Json::Member& component) {
  const TypeInfo* type = ClassOf(component.key);
  if (!type || !type->IsA(UIComponent::StaticType())) return;
  Json fields = Json::MakeObject();
  for (const auto& [name, defaults] : theme["defaults"].members()) {
    const TypeInfo* themed = TypeInfo::Find(name);
    if (!themed) throw ContentError(defaults.location, "There is no class " + name);
    if (type->IsA(*themed)) MergeJson(fields, defaults);
  }
  if (const Json* style = component.value.Find("style")) {
    if (!theme["styles"].Contains(style->AsText()))
      throw ContentError(style->location, "There is no style " + style->AsText());
    MergeJson(fields, theme["styles"][style->AsText()]);
  }
  MergeJson(fields, component.value);
  fields.Remove("style");
  component.value = fields;
}

/// `class: Name` among its fields picks the component's class; without it the theme may.
void ApplyClass(const Json& theme, Json::Member& component) {
  const TypeInfo* type = ClassOf(component.key);
  if (!type || !type->IsA(UIComponent::StaticType())) return;
  const Json chosen = component.value.Contains("class") ? component.value["class"] : theme["classes"][component.key];
  component.value.Remove("class");
  if (!chosen.isNull()) component.key = chosen.AsText();
}

/// Leaves the rectangle where it is.
void CentrePivot(Json& rect) {
  if (!rect.Contains("pivot") || !rect.Contains("sizeDelta")) return;
  const auto read = [&](const char* field) { return rect.Contains(field) ? FromJsonTree<Vec2>(rect[field]) : Vec2(); };
  const Vec2 position = read("anchoredPosition") + (Vec2(0.5f, 0.5f) - read("pivot")) * read("sizeDelta");
  rect.Set("anchoredPosition", Json::MakeArray({position.x, position.y}));
  rect.Remove("pivot");
}

/// The rectangle comes first, and fills the parent unless the object says otherwise.
void SettleRect(Json& node) {
  if (!node.Contains("components")) node.Set("components", Json::MakeObject());
  Json& components = *node.Find("components");
  Json rect = components.Contains("RectTransform")
                  ? components["RectTransform"]
                  : Json::Parse(R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})");
  // A control that shrinks under the finger does so about its middle.
  if (HasComponent(node, Selectable::StaticType()) && !components.Contains("ContentSizeFitter")) CentrePivot(rect);
  components.Remove("RectTransform");
  components.members().insert(components.members().begin(), {"RectTransform", rect});
}

/// Answers whether the object is part of an interface.
bool ApplyTheme(const Json& theme, Json& node, bool inInterface) {
  const bool hasRect = HasComponent(node, UIComponent::StaticType()) || HasComponent(node, RectTransform::StaticType());
  if (Json* components = node.Find("components")) {
    for (Json::Member& component : components->members()) {
      ApplyClass(theme, component);
      ApplyDefaults(theme, component);
    }
  }
  bool holdsInterface = false;
  if (Json* children = node.Find("children")) {
    for (Json::Member& child : children->members())
      holdsInterface |= ApplyTheme(theme, child.value, inInterface || hasRect);
  }
  if (hasRect || (inInterface && holdsInterface)) SettleRect(node);
  return hasRect || holdsInterface;
}

void ThemeTemplate(Pack& pack, Json& tree) {
  const SourceDocument* theme = pack.FindSource(kThemePath);
  if (theme) ApplyTheme(theme->body, tree, false);
}

/// The theme leaves no asset: it is worked into the templates.
void BakeNothing(Pack&, const SourceDocument&) {}

PACK_KIND("theme", BakeNothing);
TEMPLATE_STEP(ThemeTemplate);

}  // namespace
}  // namespace tide
