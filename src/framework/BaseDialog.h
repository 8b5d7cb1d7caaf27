#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "framework/BackBuffer.h"
#include "framework/ResizeableDialog.h"
#include "mfc/ListControls.h"
#include "mfc/ToolTipCtrl.h"
#include "resources/common/CommonIds.h"

class CDC;
class CDrawEnv;
class CGraph;
class CSelList;

/// One row of a dialog's table of tooltips.
struct ToolTip {
  int control;
  int text;
};

/// A slider, a number edit and a spin button that show one whole number.
struct SliderTriple {
  int slider;
  int edit;
  int spin;
  int minimum;
  int maximum;
};

/// As a parameter: one control id, a braced list or an array of them, or the three of a triple.
class ControlIds {
 public:
  ControlIds(int id) : m_own{id}, m_ids(m_own, 1) {}
  ControlIds(const SliderTriple& triple) : m_own{triple.slider, triple.edit, triple.spin}, m_ids(m_own) {}
  ControlIds(std::initializer_list<int> ids) : m_ids(ids.begin(), ids.size()) {}
  template <std::size_t kCount>
  ControlIds(const int (&ids)[kCount]) : m_ids(ids) {}
  ControlIds(const ControlIds& other) = delete;

  auto begin() const { return m_ids.begin(); }
  auto end() const { return m_ids.end(); }

 private:
  int m_own[3] = {};
  std::span<const int> m_ids;
};

/// The base of every dialog and page: tooltips, help, slider triples, stock combo entries and preview drawing.
class CBaseDialog : public CResizeableDialog {
 public:
  static constexpr int kNoToolTip = -1;
  static constexpr std::size_t kMaxSliderTriples = 10;
  static constexpr int kMaxPreviewPoints = 400;
  static constexpr int kPlainRenderPass = 0;

  /// For a page, which names its template when it calls `Create`.
  CBaseDialog();
  explicit CBaseDialog(UINT templateId, CWnd* parent = nullptr);
  ~CBaseDialog() override;

  BOOL Create(UINT templateId, CWnd* parent = nullptr) override;
  BOOL DestroyWindow() override;
  BOOL PreTranslateMessage(MSG* message) override;

  /// The template id, unless another was set. A tabbed dialog answers with its page's.
  virtual int GetHelpID() const { return static_cast<int>(m_nIDHelp); }
  void SetHelpID(UINT helpId) { m_nIDHelp = helpId; }
  /// The Help button, F1 and the "?" of the caption.
  void OnHelp();
  /// Opens the library's help file.
  void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT) override;

  /// A string id or `kNoToolTip`: from `ToolTips`, else that of a standard button.
  virtual int GetToolTipStringID(int controlId) const;
  void ActivateToolTips(BOOL active);

  virtual BOOL IsPointOnSlider(CPoint screenPoint) const;
  /// Asks for the preview to be drawn again, with `now` before it returns.
  virtual LRESULT UpdatePreview(BOOL now);

  /// Draws the graph one pixel inside `rect`, or a notice when it has too many points. Answers TRUE.
  int DrawGraphPreview(CDC* dc, CDrawEnv* env, int pass, CGraph* graph, const CRect& rect, CSelList* selection,
                       BOOL drawSelection);
  /// Shrinks `rect` about its centre to the proportions of the graph's document.
  static void FitRectToGraphAspect(CGraph* graph, CRect& rect);
  /// Moves a child to a point given in dialog units.
  void MoveChildDlu(CWnd* child, int x, int y);

 protected:
  const MessageMap& GetMessageMap() const override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnInitDialog() override;
  void OnContextHelp() override { OnHelp(); }
  /// Reserved: nothing calls it yet.
  virtual void Hook() {}

  /// The dialog's own tooltips.
  virtual std::span<const ToolTip> ToolTips() const { return {}; }
  virtual void AddToolTip(const CWnd* child);
  /// A tooltip for something that the dialog paints itself; a hidden placeholder would never get the mouse.
  void AddAreaToolTip(const CRect& area, UINT stringId);
  /// The same for the area of a hidden placeholder, with the text that `GetToolTipText` gives for its id.
  void AddPlaceholderToolTip(UINT id);
  /// Asked each time a tip is about to show.
  virtual CString GetToolTipText(int controlId) const;

  /// What the dialog covers with its preview. It is spared when the background is erased, or it would flicker.
  virtual CRect PreviewArea() const { return {}; }
  /// Where the preview is drawn before it is shown.
  CBackBuffer m_previewBuffer;
  /// How often `DrawGraphPreview` has had the engine draw a chart.
  int PreviewDraws() const { return m_previewDraws; }

  /// Fills the combo boxes of the templates in ComboStrings.cpp.
  virtual void InitComboStrings(UINT templateId);
  virtual void AddComboString(int comboId, UINT stringId);

  /// Keeps the three controls in step, starting from `GetSliderValue`; every change goes to `OnSliderChanged` and
  /// updates the preview. FALSE when the dialog has `kMaxSliderTriples` already.
  BOOL AddSliderTriple(const SliderTriple& triple);
  BOOL AddSliderTriple(int sliderId, int editId, int spinId, int minimum, int maximum);
  virtual int GetSliderValue(int sliderId);
  virtual void OnSliderChanged(int sliderId, int value);
  /// Shows a value in a triple; `OnSliderChanged` is not told.
  void ShowSliderValue(int sliderId, int value);
  void OnHScroll(UINT code, UINT position, CWnd* sender);

  // Controls by id. One that the template lacks is skipped, and reads as not ticked.

 public:
  /// Null when there is no such control. Windows finds a control by listing the dialog's children, which under Wine
  /// is a call to its server each time, and the pages ask for the same few controls after every command.
  HWND ControlHandle(int id) const;
  template <class Control = CWnd>
  Control Item(int id) const {
    return Control(ControlHandle(id));
  }

 protected:
  bool HasControl(int id) const { return ControlHandle(id) != nullptr; }
  UINT IsDlgButtonChecked(int id) const { return static_cast<UINT>(Item(id).SendMessage(BM_GETCHECK)); }
  /// Sent even when the button has the state already: a radio button takes the tab stop of its group with the tick.
  void CheckDlgButton(int id, UINT state) { Item(id).SendMessage(BM_SETCHECK, state); }
  bool IsTicked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
  void Tick(const ControlIds& ids, bool ticked = true);
  /// Ticks `id` and unticks the rest of `group`.
  void TickOnly(int id, const ControlIds& group);
  void Enable(const ControlIds& ids, bool enabled = true);
  void Disable(const ControlIds& ids) { Enable(ids, false); }
  void Show(const ControlIds& ids, bool shown = true);
  void Hide(const ControlIds& ids) { Show(ids, false); }
  /// By the control's own style, so that it holds while the dialog is still hidden.
  bool IsShown(int id) const { return Item(id).GetStyle() & WS_VISIBLE; }
  void SetLabel(int id, UINT stringId) { SetDlgItemText(id, CString::FromResource(stringId)); }
  /// An empty caption keeps the present one.
  void SetCaption(const CString& caption);
  CComboBox Combo(int id) const { return Item<CComboBox>(id); }
  /// Replaces the entries by these strings.
  void FillCombo(int id, std::span<const UINT> stringIds);

 private:
  struct TripleControls;
  struct AreaToolTip {
    CRect area;
    UINT id;
    CString text;  ///< empty: asked for each time
  };

  /// Whether OK may go on: no box of the dialog refuses its entry.
  bool MayEndWithOk();
  TripleControls* FindTriple(int SliderTriple::*control, int id) const;
  void OnTripleEditChange(TripleControls& triple);
  void ShowValue(TripleControls& triple, int value);
  BOOL OnEraseBackground(CDC* dc);
  void CreateToolTips();
  BOOL OnToolTipText(UINT, NMHDR* header, LRESULT*);

  CToolTipCtrl m_toolTip;
  std::vector<AreaToolTip> m_areaToolTips;
  BOOL m_toolTipsActive = FALSE;
  CString m_toolTipText;
  UINT m_templateId = 0;
  std::vector<std::unique_ptr<TripleControls>> m_triples;
  bool m_showingValue = false;
  int m_previewDraws = 0;
  struct KnownControl {
    int id;
    HWND window;  ///< null: the dialog has none
  };
  mutable std::vector<KnownControl> m_knownControls;
  /// The window whose template has made all its controls, so that a control that is missing now stays missing until
  /// another child is created.
  HWND m_completeWindow = nullptr;
};
