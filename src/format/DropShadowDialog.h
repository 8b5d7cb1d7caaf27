#pragma once

#include <tolva/dialogs.h>

#include "controls/ColorWellButton.h"
#include "framework/BaseDialog.h"

/// "Drop Shadows": edits the host's record in place, so that Cancel does not undo a change. It touches no graph.
class CDropShadowDialog final : public CBaseDialog {
 public:
  CDropShadowDialog(CWnd* parent, CWnd* view, DropShadowRecord* shadow);

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

  void ShowOffsets();
  COLORREF GetShadowColor() const;

  void OnShadowSwitched();
  void OnHScroll(UINT code, UINT position, CWnd* sender);
  LRESULT OnColorChosen(WPARAM, LPARAM);
  void OnPaint();

  DropShadowRecord& m_shadow;
  CRect m_previewRect;
  CFont m_previewFont;
  CColorWellButton m_color;
  CSliderCtrl m_offsetX;
  CSliderCtrl m_offsetY;
};
