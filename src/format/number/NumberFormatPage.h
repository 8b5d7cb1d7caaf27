#pragma once

#include <torvane/attributes.h>

#include "framework/BasePageTab.h"

/// The base of the number-format page and of its sub-pages. The format lives in one attribute of the graph and nowhere
/// else: each change reads the whole record and writes it back.
class CNumberFormatPage : public CBasePageTab {
 public:
  /// The format that the sample shows: the chart's, or what the user is making of it.
  virtual NumberFormat ShownFormat() const { return ReadFormat(); }

 protected:
  CNumberFormatPage(CWnd* host, CDrawEnv* env, GraphAttrId attribute, CGraph* graph, CSelList* selection);

  GraphAttrId Attribute() const { return m_attribute; }
  NumberFormat ReadFormat() const;
  void WriteFormat(const NumberFormat& format);

  /// Lets `change(NumberFormat&)` alter the record.
  template <class Change>
  void ChangeFormat(Change change) {
    NumberFormat format = ReadFormat();
    change(format);
    WriteFormat(format);
  }

 private:
  Attr<NumberFormat> m_attribute;
};
