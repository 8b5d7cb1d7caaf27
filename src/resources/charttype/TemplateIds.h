// The built-in chart templates, resources of type "KVT".
#pragma once

#define IDR_CHART_COLUMN      302
#define IDR_CHART_BAR         303
#define IDR_CHART_LINE        304
#define IDR_CHART_AREA        305
#define IDR_CHART_PIE         306
#define IDR_CHART_SCATTER     307
#define IDR_CHART_BUBBLE      308
#define IDR_CHART_SURFACE     309
#define IDR_CHART_HISTOGRAM   310
#define IDR_CHART_VIEW_SAMPLE 313
#define IDR_CHART_GANTT       330
#define IDR_CHART_GAUGE       331
#define IDR_CHART_FUNNEL      332
#define IDR_CHART_RADAR       333
#define IDR_CHART_STOCK       6200

// The types that the gallery does not offer have an id, but no template.
#define IDR_CHART_WATERFALL        312
#define IDR_CHART_LABELLED_BUBBLE  314
#define IDR_CHART_LABELLED_SCATTER 315
#define IDR_CHART_3D_SCATTER       327
