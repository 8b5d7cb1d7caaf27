#pragma once

#include <string>

#include "controls/SToolTipCtrl.h"
#include "mfc/ListControls.h"

/// A list box that shows the whole of an item too wide for it, in a tip laid over the item.
class CSListBox : public CListBox {
 public:
  /// The item under a client point, or -1.
  virtual int ItemFromPoint(CPoint point) const;
  /// The item's rectangle, widened to hold its text. LB_ERR for a bad index.
  virtual int GetItemTextRect(int index, RECT* rect) const;
  /// Where the item's tip goes, in screen coordinates; FALSE when it needs none.
  BOOL GetTipRect(int index, RECT* rect) const;

  INT_PTR OnToolHitTest(CPoint point, TOOLINFOW* tool) const override;
  BOOL PreTranslateMessage(MSG* message) override;

 protected:
  const MessageMap& GetMessageMap() const override;

 private:
  BOOL OnNeedText(UINT index, NMHDR* header, LRESULT* result);
  int ScrolledPixels() const;

  CSToolTipCtrl m_toolTip;
  // The tooltip reads its text after the request has returned.
  CString m_tipText;
  std::string m_narrowTipText;
};
