#pragma once

#include "format/FormatPage.h"
#include "mfc/GdiObject.h"

/// The "Line" or "Border" tab: colour, dash style and thickness.
class CFormatLineTab final : public CFormatPage {
 public:
  CFormatLineTab(CWnd* host, CGraph* graph, CSelList* selection, CDrawEnv* env);

 private:
  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  void DrawSample(CDC& dc, const CRect& area, COLORREF color) override;

  // The graph keeps a width either in hundredths of a point or in virtual units.
  Attr<short> WidthAttribute() const;
  short WidthOf(float points) const;
  float PointsOf(short width) const;

  void ShowThickness();
  void OnThickness();
  void OnStyle();
  void OnDrawItem(int id, DRAWITEMSTRUCT* item);
  void DrawThickness(CDC& dc, const DRAWITEMSTRUCT& item, COLORREF textColor);

  CComboBox m_thicknesses;
  CComboBox m_styles;
  CFont m_itemFont;
};
