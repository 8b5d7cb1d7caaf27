#pragma once

#include <memory>
#include <utility>

#include "framework/BaseDialog.h"

class CTabCtrl;

/// Leaves only the tabs and the border to a strip, so that it never paints over the page or the preview inside it.
/// Due once it has its tabs, and again when it is resized.
void ExposeTabArea(CTabCtrl& strip);

/// What CPageHost does whatever the class of its pages.
class CPageHostBase {
 protected:
  CPageHostBase(CBaseDialog& dialog, int selectorId) : m_dialog(dialog), m_selectorId(selectorId) {}

  void Place(CBaseDialog& page, CPoint dialogUnits);
  void Place(CBaseDialog& page, const CRect& pixels);
  void Remove(CBaseDialog& page);

 private:
  void Show(CBaseDialog& page);

  CBaseDialog& m_dialog;
  int m_selectorId;
};

/// Owns the one live page of a dialog, or the one sub-page of a page.
template <class Page>
class CPageHost : private CPageHostBase {
 public:
  /// `selectorId` is the control that chooses the page. The page follows it in the tab order.
  CPageHost(CBaseDialog& dialog, int selectorId) : CPageHostBase(dialog, selectorId) {}

  /// Destroys the present page, then shows the one that `make` answers (null for none). `where` is a CPoint in dialog
  /// units for its corner, or a CRect in pixels for it to fill.
  template <class Where, class Factory>
  void Replace(const Where& where, Factory make) {
    Clear();
    m_page = make();
    if (m_page) Place(*m_page, where);
  }

  /// The same, but the new page is shown before the present one goes: where it covers that, the going uncovers
  /// nothing that Windows would erase and repaint. Only for pages that leave nothing behind which the new one reads.
  template <class Where, class Factory>
  void ReplaceCovering(const Where& where, Factory make) {
    const std::unique_ptr<Page> present = std::move(m_page);
    m_page = make();
    if (m_page) Place(*m_page, where);
    if (present) Remove(*present);
  }

  void Clear() {
    if (const std::unique_ptr<Page> page = std::move(m_page)) Remove(*page);
  }

  Page* Get() const { return m_page.get(); }
  Page* operator->() const { return m_page.get(); }
  explicit operator bool() const { return m_page != nullptr; }

 private:
  std::unique_ptr<Page> m_page;
};
