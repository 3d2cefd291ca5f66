/*
 * Adds the UI component types to the registry passed in, with a base ahead of the types built on
 * it: Graphic comes before Text, and Selectable before Toggle. A new component type needs its own
 * line here to be registered by this call.
 */
#include "engine/ui/ui_types.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace sc {

void RegisterUiTypes(Registry& registry) {
  registry.Add<RectTransform>();
  registry.Add<Canvas>();
  registry.Add<CanvasGroup>();
  registry.Add<Graphic>();
  registry.Add<Text>();
  registry.Add<Image>();
  registry.Add<Selectable>();
  registry.Add<Button>();
  registry.Add<Slider>();
  registry.Add<Toggle>();
  registry.Add<InputField>();
  registry.Add<PointerEvents>();
  registry.Add<OnScreenControls>();
  registry.Add<ModalPanel>();
}

}  // namespace sc
