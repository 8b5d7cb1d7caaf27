/*
 * Window creation is left to CreatePage, outside the constructor, so that Create runs on a
 * complete page and reaches its overrides.
 */
#include "charttype/ChartTypeDlgTab.h"

#include "charttype/ChartTypeDialog.h"

CChartTypeDlgTab::CChartTypeDlgTab(UINT templateId, CChartTypeDialog* dialog, CGraph* hostGraph, BOOL newGraphMode)
    : CBaseDialog(templateId, dialog),
      m_pageTemplate(templateId),
      m_dialog(dialog),
      m_hostGraph(hostGraph),
      m_newGraphMode(newGraphMode) {}

void CChartTypeDlgTab::CreatePage(CChartTypeDialog* parent) { Create(m_pageTemplate, parent); }
