// A dialog with one of each control.
#pragma once

#define IDD_SAMPLER 30100

// Sampler ties one member to each of these numbers, so they must stay unique within the dialog.
#define IDC_SAMPLER_WELL        101
#define IDC_SAMPLER_PICKER      102
#define IDC_SAMPLER_COLOR_COMBO 103
#define IDC_SAMPLER_COLOR_LIST  104
#define IDC_SAMPLER_MASKED      105
#define IDC_SAMPLER_DATE        106
#define IDC_SAMPLER_TIME        107
#define IDC_SAMPLER_LABEL       108
#define IDC_SAMPLER_SLIDER      109
