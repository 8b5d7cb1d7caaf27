// Masked edit boxes for a date and for a time. Both show the value 0 as an empty text, and read a text that is no
// date or time as an invalid value.
#pragma once

#include "controls/MaskEdit.h"
#include "mfc/DataExchange.h"
#include "mfc/OleDateTime.h"

/// Day/month/year.
class CDateEdit : public CMaskEdit {
 public:
  CDateEdit();

  void SetDate(const COleDateTime& date);
  COleDateTime GetDate() const;
};

/// Hours:minutes.
class CTimeEdit : public CMaskEdit {
 public:
  CTimeEdit();

  void SetTime(const COleDateTime& time);
  COleDateTime GetTime() const;
};

void DDX_DateEdit(CDataExchange* exchange, int id, CDateEdit& edit, COleDateTime& date);
