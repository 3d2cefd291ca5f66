/*
 * Keeps a running average of the frame time and draws it, along with the table of input mappings,
 * through ImGui. Tick updates the average and Draw reads it, so Tick should come once per rendered
 * frame, and Draw belongs between ImGui's NewFrame and Render.
 */
#include "app/window/hud.h"

#include <cstdio>

#include <imgui.h>

#include "app/window/input_map.h"

namespace sc::app {

void Hud::Tick(double realSeconds) {
  double ms = realSeconds * 1000.0;
  // Each new sample weighs a tenth: after 20 ms, a 10 ms frame gives 19 ms. The first sample is
  // taken whole, so the display does not climb slowly from zero.
  smoothedMs_ = smoothedMs_ <= 0 ? ms : smoothedMs_ * 0.9 + ms * 0.1;
}

void Hud::Draw(long gameFrames, bool showFrameTime, bool showMapping) const {
  if (showMapping) DrawMapping();
  if (!showFrameTime) return;
  char text[96];
  double fps = smoothedMs_ > 0 ? 1000.0 / smoothedMs_ : 0;
  std::snprintf(text, sizeof text, "%.1f ms  %.0f fps  frame %ld", smoothedMs_, fps, gameFrames);
  ImVec2 size = ImGui::CalcTextSize(text);
  ImVec2 display = ImGui::GetIO().DisplaySize;
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  // The measured text width keeps the right edge 12 units from the display's edge, however long
  // the numbers grow.
  ImVec2 at(display.x - size.x - 12, 8);
  draw->AddRectFilled(ImVec2(at.x - 6, at.y - 3), ImVec2(at.x + size.x + 6, at.y + size.y + 3),
                      IM_COL32(0, 0, 0, 150), 4);
  draw->AddText(at, IM_COL32(230, 230, 230, 255), text);
}

void Hud::DrawMapping() const {
  ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos(ImVec2(display.x * 0.5f, display.y * 0.5f), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(600, 360), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.92f);
  if (ImGui::Begin(
          "Controls (F2)", nullptr,
          ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse)) {
    if (ImGui::BeginTable("mapping", 2, ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerV)) {
      ImGui::TableSetupColumn("Keyboard, mouse, touch");
      ImGui::TableSetupColumn("Game input");
      ImGui::TableHeadersRow();
      for (const MappingRow& row : InputMapper::Rows()) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(row.device);
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(row.game);
      }
      ImGui::EndTable();
    }
  }
  // ImGui wants End even when Begin returned false, whereas EndTable may follow only a successful
  // BeginTable.
  ImGui::End();
}

}  // namespace sc::app
