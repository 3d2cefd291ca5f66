// The ui folder's component types, for the registry.
#pragma once

namespace sc {

class Registry;

// RectTransform, Canvas, CanvasGroup, Graphic, Text, Image, Selectable, Button, Slider,
// Toggle, InputField, PointerEvents, OnScreenControls, ModalPanel.
void RegisterUiTypes(Registry& registry);

}  // namespace sc
