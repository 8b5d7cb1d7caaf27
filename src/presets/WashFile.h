// The wash file (*.kvh): the line "WASH", then eight lines such as "Angle :45", in ASCII with CR LF.
#pragma once

#include "engine/Sfx.h"

enum class WashFileStatus { Read, NotOpened, Invalid };

/// The values count by their position; the text before each colon is ignored. `wash` changes only on success.
WashFileStatus ReadWashFile(const CString& path, CSfx& wash);
bool WriteWashFile(const CString& path, const CSfx& wash);

/// Copies what a wash file holds, and nothing else of the record.
void CopyWashValues(const CSfx& source, CSfx& target);
