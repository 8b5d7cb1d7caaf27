// "Data Labels" of pies and funnels, for the whole chart or for the selected slices.
#pragma once

#include "framework/BasePageTab.h"

/// What the two pages share. A slice has two labels, its value and its name, each with a position of its own.
class CSliceLabelTab : public CBasePageTab {
 public:
  void RefreshFromGraph() final;
  /// Adds the names to what the chart's slices show, or takes them away.
  void SetNamesShown(BOOL shown);

 protected:
  using CBasePageTab::CBasePageTab;

  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;

  /// Hides the controls that do not apply, and binds those that only this page has.
  virtual void InitOwnControls() = 0;
  /// Shows the positions and the percentage for these DataLabelContent bits.
  virtual void RefreshOwnControls(short content) = 0;

  short Position(Attr<short> attribute) const { return Graph().Read(Selection(), attribute); }
  bool IsOutside(Attr<short> position) const;
  bool HasPercentFormat() const;

 private:
  /// The slice that stands for all that the page changes.
  short FirstSeries() const;
  /// Writes a check into its bit of the content, and answers the new content.
  short WriteContentCheck(int id, DataLabelContent bit);
  void SetPercentFormat(bool percent);
  void SetChartContent(DataLabelContent bit, bool on);

  void OnShowValues();
  void OnShowNames();
  void OnPercentage();
  void OnLeaderLines();
};

class CChartOptPieLabelTab final : public CSliceLabelTab {
 public:
  CChartOptPieLabelTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection = nullptr);

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void InitOwnControls() override;
  void RefreshOwnControls(short content) override;

  void OnLocation();
};

class CChartOptFunnelLabelTab final : public CSliceLabelTab {
 public:
  CChartOptFunnelLabelTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection = nullptr);

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void InitOwnControls() override;
  void RefreshOwnControls(short content) override;

  void OnNamePosition(UINT id);
  void OnValuePosition(UINT id);
};
