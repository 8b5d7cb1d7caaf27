#pragma once

#include "mfc/String.h"

// The category folders that come with the library have English names on disk and translated ones on the screen. Names
// must match exactly, in letter case too; any other name stands for itself.

CString TemplateDisplayNameFromFolder(const CString& folder);
CString TemplateFolderFromDisplayName(const CString& displayName);

CString TextureDisplayNameFromFolder(const CString& folder);
