#include <tolva/dialogs.h>
#include <torvane/torvane.h>

int main(void) {
  InitTolvaDialog(NULL, HKEY_CURRENT_USER, L"Software\\Example\\Charts\\", L"..\\share\\tolva\\");

  TvGraph* graph = AllocGraphPtr(); /* a column chart with sample data */
  SetGraphTitle(graph, L"Sales");

  /* The dialog may put another graph into the variable, and frees the one it replaces. */
  int applied = 0;
  PromptChartTypesDialog(NULL, NULL, &graph, FALSE, &applied, "Choose a chart", TRUE);
  if (applied) Save_TIFFGraph(graph, TV_PARTS_CHART, TRUE, 0, L"Sales.KVT");

  FreeGraphPtr(graph);
  return 0;
}
