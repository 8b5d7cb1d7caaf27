#pragma once

#include "controls/ColourPicker.h"
#include "framework/BasePageTab.h"

/// What the font, fill and line pages share: a colour picker, and a sample whose tooltip tells what it shows.
class CFormatPage : public CBasePageTab {
 protected:
  /// `kind` says which of the selection's colours the picker stands for.
  CFormatPage(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection, FormatKind kind);

  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

  /// Draws inside the sample's frame, on white. Not called for a transparent colour.
  virtual void DrawSample(CDC& dc, const CRect& area, COLORREF color) = 0;
  /// The sample's tooltip, unless the colour is transparent.
  virtual CString DescribeSample(COLORREF color) const;
  /// The same for what can also have an effect or a pattern.
  CString DescribePaint(COLORREF color, Attr<SfxRecord> effect, Attr<short> pattern,
                        Attr<EngineColor> patternBackground) const;

  /// Draws the sample and the dialog's preview again.
  void ShowChange();
  /// Sets the picker from the graph.
  void ShowColor();
  /// Gives a list and its entries the height that drawn lines and colours need.
  static void MakeTall(CComboBox& list);

  CColourPicker m_picker;

 private:
  PickerColorStruct ReadColor() const;
  CString GetToolTipText(int controlId) const override;
  LRESULT OnColorChanged(WPARAM color, LPARAM);
  void OnPaint();

  FormatKind m_kind;
};
