/* qmlocale: chooses the product's language and hands out the resource library of that language.
 *
 * Both locales follow the user's Windows settings. The environment variables QMLOCALE_PRODUCT and QMLOCALE_VIEWING
 * override them with a locale name ("de-DE") or id ("1031", "0x407"); they are read at every call. */
#ifndef QMLOCALE_QMLOCALE_H
#define QMLOCALE_QMLOCALE_H

#include <windows.h>

#ifdef QMLOCALE_BUILD
#define QMLOCALE_API __declspec(dllexport)
#else
#define QMLOCALE_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RMSessionData* RMSession;

/* Opens a session for the resources of a module; NULL on failure. The last three arguments are 0, 0 and 1. */
QMLOCALE_API RMSession RMInitResMgrSession(HINSTANCE module, int reserved1, int reserved2, int version);

/* Loads the resource library "<module>_res_<language code>.dll" that lies beside the session's module; NULL when there
 * is none. It stays loaded after the session. */
QMLOCALE_API HINSTANCE RMGetResDLLInstance(RMSession session, LCID locale);

QMLOCALE_API void RMTermResMgrSession(RMSession session);

/* The code of a language in file names: "de", "fr", "zh_CN", "zh_TW"; "en" for an unknown one. The text is valid until
 * the next call. */
QMLOCALE_API LPCWSTR RMLangIDToLangCode(LANGID language);

/* The language of the product's texts. */
QMLOCALE_API LCID GetProductLocale(void);

/* The locale in which numbers and dates are shown. */
QMLOCALE_API LCID GetPreferredViewingLocale(void);

#ifdef __cplusplus
}
#endif

#endif
