#pragma once

#include <memory>

#include "framework/BasePageTab.h"

/// The gallery's page of options for the family of `graph`, as a child of `gallery`.
std::unique_ptr<CBasePageTab> CreateGalleryPage(CWnd* gallery, CGraph* graph);

/// The base of those pages. They edit the whole of a candidate graph, mostly through the option groups.
class CGalleryPage : public CBasePageTab {
 protected:
  CGalleryPage(CWnd* gallery, CGraph* graph, std::span<const ToolTip> tips = {})
      : CBasePageTab(gallery, nullptr, graph, nullptr), m_tips(tips) {}

  /// The controls that the pages of bars, lines and areas share: the layout, the dual axes, the depth and the
  /// rendering.
  void InitGroupAxisControls();

 private:
  std::span<const ToolTip> ToolTips() const override { return m_tips; }

  std::span<const ToolTip> m_tips;
};
