#pragma once

#include "host/presets/PresetTest.h"
#include "resources/presets/GradientIds.h"

namespace test {

// Opens the gradient browser on the first series of a column chart.
class GradientTest : public PresetTest {
 protected:
  GradientTest() : PresetTest(L"Gradients") { m_chart.Select(OBJ_SERIES_RISER); }

  // The default wash, turned. The tests tell presets apart by their angles.
  static std::string WashAt(int angle) {
    return "WASH\r\nStart Color :255\r\nEnd Color :16711680\r\nOffset X :0\r\nOffset Y :0\r\nAngle :" +
           std::to_string(angle) + "\r\nStep :0\r\nScale :0\r\nType :14\r\n";
  }

  void PutABC() const {
    PutFile(L"A.kvh", WashAt(10));
    PutFile(L"B.kvh", WashAt(20));
    PutFile(L"C.kvh", WashAt(30));
  }

  std::wstring SaveFailed(const std::wstring& name) const {
    return L"Unable to open the wash file\n" + (m_folder / (name + L".kvh")).native();
  }

  SfxRecord Fill() const { return m_chart.ReadSelected(ATTR_FILL_EFFECT); }

  int Browse(const Story& story, decltype(PromptFillGradientsDialog)* prompt = PromptFillGradientsDialog) {
    SfxRecord wash = Fill();
    return Drive([&] { return prompt(m_window, nullptr, &m_chart.graph, &m_chart.selection, &wash, &m_applied); },
                 story);
  }

  int BrowseAdvanced(const Story& story) {
    return Browse([&](User& user) {
      user.Click(IDC_ADVANCED_OPTIONS);
      story(user);
    });
  }
};

}  // namespace test
