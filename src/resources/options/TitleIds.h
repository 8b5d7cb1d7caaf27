// The title dialog. The "Titles" page of the options dialog has the same rows.
#pragma once

#define IDD_TITLES_PAGE 14009
#define IDD_TITLES      14155

#define IDC_TITLE_LABEL       5448
#define IDC_TITLE_TEXT        5466
#define IDC_SUBTITLE_LABEL    5450
#define IDC_SUBTITLE_TEXT     5145
#define IDC_FOOTNOTE_LABEL    5452
#define IDC_FOOTNOTE_TEXT     5148
#define IDC_GROUP_TITLE_LABEL 5456
#define IDC_GROUP_TITLE_TEXT  5151
#define IDC_DATA_TITLE_LABEL  5459
#define IDC_DATA_TITLE_TEXT   5154
#define IDC_DATA2_TITLE_LABEL 5462
#define IDC_DATA2_TITLE_TEXT  5157

#define IDS_X_AXIS_LABEL      2147
#define IDS_X_AXIS_TITLE      2461
#define IDS_Y_AXIS_TITLE      2462
#define IDS_Z_AXIS_TITLE      2463
#define IDS_SERIES_AXIS_LABEL 2466
