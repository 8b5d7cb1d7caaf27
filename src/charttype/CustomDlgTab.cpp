/*
 * Offers the host's own template files as charts. Picking a category maps its display name back to
 * a folder and fills the thumbnails from there; the selected file is loaded as a graph only when
 * the dialog asks for the result. OK is enabled according to whether the category has files.
 */
#include "charttype/CustomDlgTab.h"

#include "charttype/ChartTypeDialog.h"
#include "charttype/ThumbnailItem.h"
#include "engine/Graph.h"
#include "library/FolderNames.h"
#include "library/TolvaDialogsDLL.h"
#include "mfc/WaitCursor.h"
#include "resources/charttype/ChartTypeIds.h"
#include "toolkit/FileSystem.h"

// The data folder's path must bring its own trailing separator, as the name is appended to it
// directly.
CCustomDlgTab::CCustomDlgTab(CChartTypeDialog* dialog, CGraph* hostGraph, BOOL newGraphMode)
    : CChartTypeDlgTab(IDD_CUSTOM_TEMPLATES, dialog, hostGraph, newGraphMode),
      m_folder(theApp.GetDataFolder() + L"Templates") {}

const MessageMap& CCustomDlgTab::GetMessageMap() const {
  static const MessageMap map{CChartTypeDlgTab::GetMessageMap(),
                              {on::SelChange(IDC_TEMPLATE_CATEGORIES, &CCustomDlgTab::OnCategoryChange)}};
  return map;
}

void CCustomDlgTab::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDC_TEMPLATE_CATEGORIES, m_categories);
  DDX_Control(exchange, IDC_TEMPLATE_THUMBNAILS, m_thumbnails);
}

BOOL CCustomDlgTab::OnInitDialog() {
  CChartTypeDlgTab::OnInitDialog();
  m_thumbnails.UpdateScrollBar();
  // A host without a data folder has no templates of its own.
  const std::vector<CString> categories =
      theApp.HasDataFolder() ? SECFileSystem::GetSubdirList(m_folder) : std::vector<CString>();
  for (const CString& category : categories) m_categories.AddString(TemplateDisplayNameFromFolder(category));
  if (m_categories.GetCount() > 0) {
    m_categories.SetCurSel(0);
    // SetCurSel sends no selection notice, so the first category is filled by calling the handler.
    OnCategoryChange();
  } else {
    Dialog().EnableOK(FALSE);
  }
  return TRUE;
}

void CCustomDlgTab::OnCategoryChange() {
  const int selected = m_categories.GetCurSel();
  if (selected < 0) return;

  const CWaitCursor waiting;
  const CString category = TemplateFolderFromDisplayName(m_categories.GetText(selected));
  m_thumbnails.ResetContent();
  for (const CString& path : SECFileSystem::GetFileList(m_folder + L"\\" + category + L"\\*.KVT")) {
    m_thumbnails.AddItem(std::make_unique<CThumbnailItem>(path), TRUE);
  }
  Dialog().EnableOK(m_thumbnails.GetCount() > 0);
}

BOOL CCustomDlgTab::IsUseTemplateData() const { return IsTicked(IDC_USE_TEMPLATE_DATA); }

std::unique_ptr<CGraph> CCustomDlgTab::LoadTemplateGraph(const CThumbnailItem& item) {
  auto graph = std::make_unique<CGraph>();
  if (graph->LoadTIFFGraph(item.GetPath(), TV_PARTS_CHART | TV_PARTS_THUMBNAIL) != TV_OK) return nullptr;
  return graph;
}

std::shared_ptr<const CGraph> CCustomDlgTab::GetResultGraph() {
  const auto* item = static_cast<const CThumbnailItem*>(m_thumbnails.GetItem(m_thumbnails.GetCurSel()));
  // No selected item gives null without a message, whereas a file that does not load is named to
  // the user. Either way the dialog applies nothing and stays open.
  if (!item) return nullptr;

  std::unique_ptr<CGraph> graph = LoadTemplateGraph(*item);
  if (!graph) {
    AfxMessageBox(CString::Formatted(IDS_TEMPLATE_NOT_LOADED, item->GetPath()));
  } else if (ModifiesHostGraph()) {
    // The host's colours go onto the template even when the template's data are to be used, as
    // that tick box is not consulted here.
    graph->CopyScheme(*HostGraph());
  }
  return graph;
}
