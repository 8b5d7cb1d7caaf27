#pragma once

#include "charttype/ChartTypeDlgTab.h"
#include "controls/MultiColListBox.h"

class CThumbnailItem;

/// The "Custom" tab: the template files under "Templates" in the data folder, which has one sub-folder per category.
class CCustomDlgTab final : public CChartTypeDlgTab {
 public:
  CCustomDlgTab(CChartTypeDialog* dialog, CGraph* hostGraph, BOOL newGraphMode);

  /// Loads the selected template anew.
  std::shared_ptr<const CGraph> GetResultGraph() override;
  BOOL IsUseTemplateData() const override;

 private:
  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  void OnCategoryChange();

  /// Null when the file does not load.
  static std::unique_ptr<CGraph> LoadTemplateGraph(const CThumbnailItem& item);

  CString m_folder;
  CListBox m_categories;
  CMultiColListBox m_thumbnails;
};
