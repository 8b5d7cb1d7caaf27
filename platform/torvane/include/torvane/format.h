/* Numbers and dates as text. Separators and names that a format does not hold are those of the viewing locale. A
 * number, percent or scientific format shows the viewer's decimal point and thousand separator whatever it holds, so
 * that one locale's pair is never mixed with another's; its thousand separator says only whether the digits are
 * grouped. */
#pragma once

#include <torvane/records.h>
#include <torvane/types.h>

TORVANE_BEGIN

/* Fills a record with a ready-made format: NUMFMT_ID_PERCENT gives whole percents, every other id the general format.
 * The fields of the other kinds get the viewing locale's usual values. */
TORVANE_API void GetAdvFormat(short id, NumberFormat* format);

/* Writes a value as text. A percent format shows a hundred times the value, a date or time format takes it as a day
 * serial, and a format that is not set counts as general. `reserved` is 0. Answers non-zero on success; 0, with an
 * empty text, when the format is unknown or cannot show the value, or when the text and its terminator do not fit. */
TORVANE_API short StdFormat(double value, const NumberFormat* format, int reserved, wchar_t* text, int capacity);

/* A day serial counts the days since 30 December 1899, as an OLE date does; its fraction is the time of day. A day or
 * month beyond its range carries over. */
TORVANE_API double Make1900Date(int day, int month, int year);
/* A serial outside the years 1601 to 9999 gives the nearest day within them. */
TORVANE_API void Decode1900Date(double serial, int* day, int* month, int* year);

TORVANE_END
