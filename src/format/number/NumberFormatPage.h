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
  /// A record that is not set reads as the format of the current axis, which its labels show.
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
  NumberFormat AsShown(NumberFormat record) const;
  bool IsShownEverywhere(const NumberFormat& format) const;

  Attr<NumberFormat> m_attribute;
};
