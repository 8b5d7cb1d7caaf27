#pragma once

#include "format/FormatPage.h"

/// The "Fill" tab: a colour, or what one of the four choosers gives.
class CFormatFillTab final : public CFormatPage {
 public:
  CFormatFillTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection);

 private:
  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;
  void DrawSample(CDC& dc, const CRect& area, COLORREF color) override;
  CString DescribeSample(COLORREF color) const override;

  void Choose(CDialog&& chooser);
  void OnPattern();
  void OnGradient();
  void OnTexture();
  void OnPicture();
};
