/* TolvaDialogs: modal dialogs that edit a chart of the charting engine. */
#ifndef TOLVA_DIALOGS_H
#define TOLVA_DIALOGS_H

#include <windows.h>

#ifdef TOLVA_BUILD
#define TOLVA_API __declspec(dllexport)
#else
#define TOLVA_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif
