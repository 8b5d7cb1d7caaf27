// The wash file (*.kvh): the line "WASH", then eight lines such as "Angle :45", in ASCII with CR LF.
#pragma once

#include "engine/Sfx.h"

// The ranges of the dialog's controls, to which a file's values are held.
constexpr int kWashOffsetMin = 0;
constexpr int kWashOffsetMax = 100;  // percent
constexpr int kWashAngleMin = 0;
constexpr int kWashAngleMax = 359;  // degrees

enum class WashFileStatus { Read, NotOpened, Invalid };

/// The values count by their position; the text before each colon is ignored. Each is held to the range of the control
/// that shows it, and a type that no control shows is read as linear. `wash` changes only on success.
WashFileStatus ReadWashFile(const CString& path, CSfx& wash);
bool WriteWashFile(const CString& path, const CSfx& wash);

/// Copies what a wash file holds, and nothing else of the record.
void CopyWashValues(const CSfx& source, CSfx& target);
