// Damaged files and settings crash nothing, hang nothing and change no good file.
// RandomHost::Visit looks after the chart.
#include <filesystem>
#include <map>

#include "controls/MultiColListBox.h"
#include "host/damage/Damage.h"
#include "host/damage/SoundPictures.h"
#include "resources/charttype/ChartTypeIds.h"
#include "resources/format/DropShadowIds.h"
#include "resources/number/NumberFormatIds.h"
#include "resources/presets/PresetIds.h"
#include "support/Files.h"
#include "support/HostTest.h"
#include "support/Windows.h"
#include "support/random/RandomHost.h"
#include "support/random/Rounds.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using Contents = std::vector<std::string>;

constexpr int kDefaultRounds = 7;  // one for each kind of file, and one for the settings
constexpr int kDamagedFiles = 30;
constexpr int kGoodFiles = 2;

// Of the files with that extension in the shipped data.
Contents Shipped(const wchar_t* extension) {
  // The directory iterator promises no order. Sorting by path keeps the list the same from run to
  // run, so that a seed draws the same content again.
  std::map<fs::path, std::string> sorted;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceFolder() / "data")) {
    if (entry.path().extension() == extension) sorted[entry.path()] = ReadBytes(entry.path());
  }
  Contents contents;
  for (const auto& [path, content] : sorted) contents.push_back(content);
  return contents;
}

// One round of damage, chosen and seeded by the test's parameter. A subject puts files into the
// sandbox with PutFiles, which records their content in m_files, and then opens the dialogs that
// read them. Browse takes its number of cells from m_files, and PlayRound finally compares the
// files in m_goodFiles with what was recorded. m_dice refers into m_host, so m_host must be
// declared first.
class Damage : public HostTest, public testing::WithParamInterface<int> {
 protected:
  void PlayRound();

 private:
  using Spoil = std::string(std::string, Dice&);

  void Templates();
  void Views();
  void Washes();
  void Textures();
  void Models();
  void Pictures();
  void Settings();

  // The default for the last parameter stands at the definition, which therefore has to stay above
  // the subjects that leave it out.
  void PutFiles(const wchar_t* folder, const wchar_t* extension, const Contents& sound, Spoil* spoil, int damaged);
  void ListAsCustomPictures() const;
  void PutSetting(const std::wstring& section, const std::wstring& name, DWORD type, std::string_view bytes) const;
  void DamageSetting(const std::wstring& section, const std::wstring& name);
  void Browse(const DialogExport& dialog, int gridId);
  void BrowseEffects(const std::string& effect);
  void Open(std::string_view name, const RandomHost::Story& story) { m_host.Visit(FindDialogExport(name), story); }

  RandomHost m_host{GetParam()};
  Dice& m_dice = m_host.dice;
  std::map<fs::path, std::string> m_files;
  std::vector<fs::path> m_goodFiles;
};

// They are named by numbers, as models must be.
void Damage::PutFiles(const wchar_t* folder, const wchar_t* extension, const Contents& sound, Spoil* spoil,
                      int damaged = kDamagedFiles) {
  constexpr int kFirstNumber = 1000;
  const fs::path place = m_host.sandbox.Folder() + folder;
  fs::create_directories(place);
  for (int index = 0; index < kGoodFiles + damaged; ++index) {
    const fs::path path = place / (std::to_wstring(kFirstNumber + index) + extension);
    // This is a reference into the map, so the spoiling below also changes the recorded content,
    // and m_files ends up holding what is written to disk.
    std::string& content = m_files[path] = m_dice.Among(sound);
    // Spoiling starts again from the original until something has changed, since a blow may write
    // what was there already. For the good files, 1000 and 1001, the body never runs, which is why
    // the spoiler may be null when no damaged file is asked for.
    for (const std::string original = content; index >= kGoodFiles && content == original;) {
      content = spoil(original, m_dice);
    }
    if (index < kGoodFiles) {
      m_goodFiles.push_back(path);
    } else {
      Trace("  file", path.filename().string(), content.size(), "bytes");
    }
    WriteBytes(path, content);
  }
}

void Damage::PutSetting(const std::wstring& section, const std::wstring& name, DWORD type,
                        std::string_view bytes) const {
  // The section is appended as it is, so the separating backslash has to come from KeyPath. A
  // failed assertion leaves only this method, and the caller goes on.
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, (m_host.sandbox.KeyPath() + section).c_str(), name.c_str(), type,
                            bytes.data(), static_cast<DWORD>(bytes.size())),
            ERROR_SUCCESS);
}

void Damage::ListAsCustomPictures() const {
  for (int index = 0; const auto& [path, content] : m_files) {
    if (path.extension() != L".wmf") continue;
    // The index moves on only for metafiles, so the entries are numbered from 0 without gaps even
    // when bitmaps are recorded too. The size is in bytes and counts the terminating null.
    PutSetting(L"Custom Pictures", std::to_wstring(index++), REG_SZ,
               {reinterpret_cast<const char*>(path.c_str()), (path.native().size() + 1) * sizeof(wchar_t)});
  }
}

void Damage::DamageSetting(const std::wstring& section, const std::wstring& name) {
  constexpr DWORD kTypes[] = {REG_NONE, REG_SZ, REG_EXPAND_SZ, REG_BINARY, REG_DWORD, REG_MULTI_SZ, REG_QWORD};
  // Size and type are drawn apart, so a REG_DWORD may have three bytes and a REG_SZ may lack its
  // terminator. Four of the thirteen entries are 4, so that a number often has its proper size and
  // only its value is odd.
  constexpr size_t kSizes[] = {0, 1, 3, 4, 4, 4, 4, 5, 8, 199, 200, 521, 70'000};
  constexpr char kFillings[] = {0, 1, '%', '0', '\\', '\x7F', '\x80', '\xD8', '\xFF'};
  const DWORD type = m_dice.Among(kTypes);
  const size_t size = m_dice.Among(kSizes);
  const char filling = m_dice.Among(kFillings);
  Trace("  setting", Narrow(section), Narrow(name), "of type", type, "is", size, "times", +filling);
  PutSetting(section, name, type, std::string(size, filling));
}

// Goes to and fro through the rows of the grid, and applies every cell.
void Damage::Browse(const DialogExport& dialog, int gridId) {
  constexpr int kColumns = CMultiColListBox::kColumns;
  m_host.Visit(dialog, [&](User& user, RandomUser& randomUser) {
    randomUser.ReturnToDialog();
    if (gridId == IDC_TEMPLATE_THUMBNAILS) user.ChooseTab(L"Custom");
    const HWND grid = user.Control(gridId);
    // One cell more than there are files, for the preset that a browser may add by itself.
    for (int cell = 0; cell <= std::ssize(m_files); ++cell) {
      // The walk turns round at each row. With four columns, cells 1 to 3 are reached by Right, 4
      // by Down, 5 to 7 by Left and 8 by Down again.
      const bool goesRight = cell / kColumns % 2 == 0;
      Trace("    cell", cell);
      user.Do([grid] { SetFocus(grid); });
      // Cell 0 is also the first of a row, so its test must come first, or the walk would begin
      // with Down instead of Home.
      user.Press(cell == 0 ? VK_HOME : cell % kColumns == 0 ? VK_DOWN : goesRight ? VK_RIGHT : VK_LEFT);
      randomUser.Apply();
      m_host.RepaintIfAsked();
    }
  });
}

void Damage::BrowseEffects(const std::string& effect) {
  constexpr std::pair<const char*, short> kTargets[] = {
      {"Fill", OBJ_SERIES_RISER}, {"Fill", OBJ_FRAME}, {"Text", OBJ_TITLE}, {"Line", OBJ_SERIES_RISER}};
  const auto [target, object] = m_dice.Among(kTargets);
  // The object has to suit the dialog, hence the pairs. "Line" with "Textures", for example,
  // selects a series riser and opens PromptLineTexturesDialog.
  m_host.chart.Select(object);
  Browse(FindDialogExport(std::string("Prompt") + target + effect + "Dialog"), IDC_PRESET_GRID);
}

void Damage::Templates() {
  Contents sound = Shipped(L".KVT");
  for (const demo::SampleChart& sample : demo::SampleCharts()) sound.push_back(TestChart(sample.name).Bytes());
  PutFiles(L"Templates\\Mixed", L".KVT", sound, DamageTemplate);
  Browse(FindDialogExport("PromptChartTypesDialogEx"), IDC_TEMPLATE_THUMBNAILS);

  // What the engine accepts may become the host's chart, on which any dialog can then be opened.
  for (const auto& [path, content] : m_files) {
    Trace("  load", path.filename().string());
    // Taken anew for each file, because an accepted file or a dialog opened on it may have changed
    // the chart since. A refused file must leave the chart exactly as it was.
    const std::string before = m_host.chart.Bytes();
    if (!m_host.chart.LoadBytes(content)) {
      EXPECT_EQ(m_host.chart.Bytes(), before);
      continue;
    }
    EXPECT_TRUE(m_host.chart.Draw());
    // About one accepted file in five goes on to a dialog; the others only have to draw.
    if (!m_dice.OneIn(5)) continue;
    m_host.SelectAtRandom();
    m_host.Wander(m_dice.OneIn(2) ? FindDialogExport("PromptChartOptionsDialog") : m_dice.Among(DialogExports()));
  }
}

void Damage::Views() {
  m_host.chart.Load(m_dice.Among(std::array{L"3d-bar", L"3d-area", L"surface", L"3d-scatter"}));
  PutFiles(L"3D View Angles", L".kvn", Shipped(L".kvn"), DamageText);
  Browse(FindDialogExport("Prompt3DViewAnglePresetDialog"), IDC_PRESET_GRID);
}

void Damage::Washes() {
  PutFiles(L"Gradients", L".kvh", Shipped(L".kvh"), DamageText);
  BrowseEffects("Gradients");
}

void Damage::Textures() {
  PutFiles(L"Textures\\Mixed", L".bmp", SoundBitmaps(), DamageBytes);
  BrowseEffects("Textures");
}

void Damage::Models() {
  PutFiles(L"Models", L".bmp", SoundBitmaps(), DamageBytes);
  m_host.chart.Select(OBJ_SERIES_RISER);
  Browse(FindDialogExport("PromptModelPresetDialog"), IDC_PRESET_GRID);
}

void Damage::Pictures() {
  PutFiles(L"Pictures", L".wmf", SoundMetafiles(), DamageBytes);
  ListAsCustomPictures();
  BrowseEffects("Pictures");
}

// Damages every entry of the profile, and goes where each is read.
void Damage::Settings() {
  constexpr int kEntriesOfAList = 8;
  // With no damaged files the spoiler is never called. This leaves two good bitmaps and two good
  // metafiles, so here only the settings are at fault.
  PutFiles(L"Textures\\Mixed", L".bmp", SoundBitmaps(), nullptr, 0);
  PutFiles(L"Pictures", L".wmf", SoundMetafiles(), nullptr, 0);
  ListAsCustomPictures();
  for (const auto& [path, content] : m_files) {
    const std::wstring name = path.stem();
    // A picture's section contains its whole path, whose backslashes make further levels of
    // subkeys below its number.
    DamageSetting(
        path.extension() == L".bmp" ? L"Textures\\Mixed\\" + name : L"Pictures\\" + name + L'\\' + path.native(),
        L"Flipping State");
  }
  for (int index = 0; index < kEntriesOfAList; ++index) {
    // Entries 0 and 1 hold the good pictures listed above, so the damaged ones are 2 to 9.
    DamageSetting(L"Custom Pictures", std::to_wstring(kGoodFiles + index));
    DamageSetting(L"CustomColors", std::to_wstring(index));
    DamageSetting(L"NumberFormat\\Custom", std::to_wstring(index));
  }
  DamageSetting(L"NumberFormat\\Custom", L"Nb of Custom Formats");
  DamageSetting(L"Preferences", L"AutoPlacement");

  BrowseEffects("Textures");
  BrowseEffects("Pictures");
  m_host.Wander(FindDialogExport("PromptTitleDialog"));
  Open("PromptDropShadowDialog", [](User& user, RandomUser&) { user.Click(IDC_SHADOW_COLOR); });
  m_host.chart.Select(OBJ_Y1_LABELS);
  Open("PromptFormattingDialog", [](User& user, RandomUser&) {
    user.ChooseTab(L"Number");
    user.Pick(IDC_NUMBER_CATEGORY, L"Custom");
    const HWND formats = user.Control(IDC_CUSTOM_FORMATS);
    const int count = static_cast<int>(user.Items(IDC_CUSTOM_FORMATS).size());
    for (int index = count - kEntriesOfAList; index < count; ++index) user.Pick(formats, index);
  });
}

void Damage::PlayRound() {
  constexpr std::array kSubjects = {&Damage::Templates, &Damage::Views,    &Damage::Washes,  &Damage::Textures,
                                    &Damage::Models,    &Damage::Pictures, &Damage::Settings};
  TraceRound(GetParam());
  (this->*kSubjects[GetParam() % kSubjects.size()])();
  // Comparing inside EXPECT_TRUE keeps the bytes of both files out of the failure message, which
  // names just the path.
  for (const fs::path& path : m_goodFiles) EXPECT_TRUE(ReadBytes(path) == m_files[path]) << path << " was changed";
}

TEST_P(Damage, HarmsNothing) { PlayRound(); }

INSTANTIATE_TEST_SUITE_P(Seed, Damage, Seeds(kDefaultRounds), testing::PrintToStringParamName());

}  // namespace
}  // namespace test
