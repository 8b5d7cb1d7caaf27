/*
 * Translates category folder names between their form on disk and the text shown to the user.
 * Templates and textures each have a table that pairs a folder with a string resource; the public
 * functions pick the table, and two helpers search it from either side.
 */
#include "library/FolderNames.h"

#include <span>

#include "resources/common/FolderNameIds.h"

namespace {

struct FolderName {
  const wchar_t* folder;
  UINT displayName;
};

// The folder column is compared with names on disk, so it must not be translated; only the string
// resources are.
constexpr FolderName kTemplateFolders[] = {
    {L"Basic", IDS_TEMPLATES_BASIC},
    {L"Big Data Sets", IDS_TEMPLATES_BIG_DATA_SETS},
    {L"Corporate", IDS_TEMPLATES_CORPORATE},
    {L"Gradients", IDS_TEMPLATES_GRADIENTS},
    {L"LetterSize B&W", IDS_TEMPLATES_LETTER_MONO},
    {L"LetterSize Color", IDS_TEMPLATES_LETTER_COLOR},
    {L"Surveys", IDS_TEMPLATES_SURVEYS},
    {L"User Defined", IDS_TEMPLATES_USER_DEFINED},
};

constexpr FolderName kTextureFolders[] = {
    {L"Assorted", IDS_TEXTURES_ASSORTED},
    {L"Granite", IDS_TEXTURES_GRANITE},
    {L"Grey", IDS_TEXTURES_GREY},
    {L"Marble", IDS_TEXTURES_MARBLE},
    {L"Mixed Dark", IDS_TEXTURES_MIXED_DARK},
    {L"Mixed Light", IDS_TEXTURES_MIXED_LIGHT},
    {L"Mixed Med", IDS_TEXTURES_MIXED_MED},
    {L"Mixed Rich", IDS_TEXTURES_MIXED_RICH},
    {L"Stone", IDS_TEXTURES_STONE},
    {L"Wood", IDS_TEXTURES_WOOD},
};

// "Basic" gives the text of IDS_TEMPLATES_BASIC, while a folder without a row, such as "My
// Charts", comes back unchanged.
CString DisplayNameOf(std::span<const FolderName> table, const CString& folder) {
  for (const FolderName& row : table) {
    if (folder == row.folder) return CString::FromResource(row.displayName);
  }
  return folder;
}

// The string of each row is loaded for the comparison, so a display name is recognised only in the
// language that the resources currently load in. The first match wins.
CString FolderOf(std::span<const FolderName> table, const CString& displayName) {
  for (const FolderName& row : table) {
    if (displayName == CString::FromResource(row.displayName)) return row.folder;
  }
  return displayName;
}

}  // namespace

CString TemplateDisplayNameFromFolder(const CString& folder) { return DisplayNameOf(kTemplateFolders, folder); }

CString TemplateFolderFromDisplayName(const CString& displayName) { return FolderOf(kTemplateFolders, displayName); }

CString TextureDisplayNameFromFolder(const CString& folder) { return DisplayNameOf(kTextureFolders, folder); }
