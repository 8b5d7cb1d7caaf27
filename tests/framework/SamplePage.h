/*
 * Lets a test open a property page whose controls it sets up itself. Open passes the test's lambda
 * to the factory given to OpenPage, the constructor builds the dialog window and then runs the
 * lambda on the finished page, and the story plays the user. The base class helpers are
 * re-exported as public so that the lambda can call them from outside.
 */
#pragma once

#include "framework/SamplePageIds.h"
#include "support/PageTest.h"

namespace test {

// A page that lets a test choose what it arms.
class SamplePage final : public CBasePageTab {
 public:
  using Arm = std::function<void(SamplePage&)>;

  // The selection must not be null, since its count is read here; an empty one reaches the base
  // class as null.
  SamplePage(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection, const Arm& arm)
      : CBasePageTab(host, env, graph, selection->GetCount() > 0 ? selection : nullptr) {
    Create(IDD_SAMPLE_PAGE, host);
    // Runs after Create because the lambda works on controls, which have no windows before that.
    arm(*this);
  }

  using CBasePageTab::AddSliderTriple, CBasePageTab::ApplyLayout, CBasePageTab::BindSlider, CBasePageTab::Graph;
  using CBasePageTab::InitCircularPie2DCheck, CBasePageTab::InitPieKindRadios, CBasePageTab::InitStockKindRadios;
  using CBasePageTab::InitComboStrings, CBasePageTab::InitDataLabelsCheck, CBasePageTab::InitShowSeriesAsCombo;
  using CBasePageTab::InitConnectSmoothChecks, CBasePageTab::InitShapeCombo, CBasePageTab::InitShowMarkersCheck;
  using CBasePageTab::InitDualAxesChecks, CBasePageTab::InitLayoutRadios, CBasePageTab::InitUseDepthCheck;

 private:
  std::span<const ToolTip> ToolTips() const override {
    // Static, because the returned span only points at the array.
    static constexpr ToolTip kTips[] = {{IDC_SHAPE, IDS_LONG_TIP}};
    return kTips;
  }
};

class SamplePageTest : public PageTest {
 protected:
  void Open(
      const SamplePage::Arm& arm, const Story& story = [](User&) {}) {
    OpenPage([&](auto... context) { return std::make_unique<SamplePage>(context..., arm); }, story);
  }
};

}  // namespace test
