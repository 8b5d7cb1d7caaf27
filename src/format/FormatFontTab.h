#pragma once

#include <map>

#include "format/FormatPage.h"
#include "mfc/ToolBar.h"

class CFormattingDialog;

/// The "Font" tab. It shows the first selected text, and changes all of them.
class CFormatFontTab final : public CFormatPage {
 public:
  CFormatFontTab(CFormattingDialog* dialog, CGraph* graph, CSelList* selection, CDrawEnv* env);

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  void DrawSample(CDC& dc, const CRect& area, COLORREF color) override;
  CString DescribeSample(COLORREF color) const override;

  void CreateToolBar();
  void FillRotations();
  void ShowText(ChartObject text);
  const LOGFONTW* SelectedFace() const;
  void OfferSizes();
  /// 0 when none is selected.
  int SelectedSize() const;
  bool CanRotate(short object, TextOrientation orientation) const;
  void MakeRoomForText();

  void OnFace();
  void OnSize();
  void OnStyle();
  void OnAlignment(UINT command);
  void OnFrame();
  void OnRotation();

  CFormattingDialog& m_dialog;
  CToolBar m_toolBar;
  CComboBox m_faces;
  CComboBox m_sizes;
  CComboBox m_frames;
  CComboBox m_rotations;
  std::map<CString, LOGFONTW> m_faceDetails;
  short m_groupLabelSkip;  ///< the user's, which laying the chart out for a larger font may have raised since
};
