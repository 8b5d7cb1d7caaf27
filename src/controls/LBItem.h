#pragma once

#include "mfc/Geometry.h"
#include "mfc/Object.h"
#include "mfc/String.h"

class CDC;

/// One thumbnail of a `CMultiColListBox`.
class CLBItem : public CObject {
 public:
  explicit CLBItem(CString name = {}) : m_name(std::move(name)) {}

  virtual CString GetName() const { return m_name; }

  /// Negative when this item sorts before `other`. Items of which neither does keep their order.
  virtual int Compare(const CLBItem& other) const = 0;
  virtual void Draw(CDC* dc, const CRect& cell) = 0;
  /// For the item's own use; the list never calls it.
  virtual void Hook(INT_PTR first, INT_PTR second, INT_PTR third) = 0;

 protected:
  CString m_name;
};
