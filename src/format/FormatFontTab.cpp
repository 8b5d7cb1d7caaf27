/*
 * Lets the user change the face, size, style, alignment, frame and rotation of the selected texts.
 * On opening, the lists are filled first and ShowText then selects in them what the graph holds.
 * The handlers work the other way: each takes the value from its control, writes it to the
 * selection in the graph and refreshes the preview. Changes of face, size, style and rotation also
 * place the elements anew, since the text may need other room. The list of sizes depends on the
 * face and is filled again when that changes.
 */
#include "format/FormatFontTab.h"

#include <algorithm>

#include "engine/IsOneOf.h"
#include "format/FormattingDialog.h"
#include "format/Typefaces.h"
#include "framework/Desktop.h"
#include "mfc/DC.h"
#include "resources/format/FormattingIds.h"

namespace {

// Bold and italic switch independently. The three alignments form a group in which pressing one
// releases the others; the separator keeps the group apart.
constexpr CToolBar::Button kButtons[] = {
    {ID_BOLD, BTNS_CHECK},
    {ID_ITALIC, BTNS_CHECK},
    {ID_SEPARATOR, BTNS_SEP},
    {ID_ALIGN_LEFT, BTNS_CHECKGROUP},
    {ID_ALIGN_CENTER, BTNS_CHECKGROUP},
    {ID_ALIGN_RIGHT, BTNS_CHECKGROUP},
};

/// Indexed by TextAlignmentCode.
constexpr UINT kAlignmentCommands[] = {ID_ALIGN_LEFT, ID_ALIGN_CENTER, ID_ALIGN_RIGHT};

/// In the order of the list.
constexpr FrameStyle kFrames[] = {FRAME_NONE, FRAME_SINGLE, FRAME_DOUBLE, FRAME_BEVELED, FRAME_REVERSE_BEVELED};

// Ties a list entry to the engine's orientation. The degrees are the key in both directions:
// ShowText finds the entry by them, and OnRotation finds the orientation.
struct Rotation {
  UINT name;
  int degrees;  ///< the entry's data
  TextOrientation orientation;
};

// The degrees must stay unique, as lookups take the first match. The entry for 0 is also the
// fallback for an orientation that is not in the table.
constexpr Rotation kRotations[] = {
    {IDS_ANGLE_NORMAL, 0, TEXT_ROTATION_NORMAL}, {IDS_ANGLE_45, 45, TEXT_ROTATION_45},
    {IDS_ANGLE_90, 90, TEXT_ROTATION_90},        {IDS_ANGLE_180, 180, TEXT_ROTATION_180},
    {IDS_ANGLE_270, 270, TEXT_ROTATION_270},     {IDS_ANGLE_315, 315, TEXT_ROTATION_315},
};

constexpr COLORREF kBevelFace = RGB(0xC0, 0xC0, 0xC0);
constexpr int kDefaultSampleHeight = 10;
constexpr short kNoLabelSkip = -1;

bool IsBeveled(short frame) { return IsOneOf(frame, FRAME_BEVELED, FRAME_REVERSE_BEVELED); }
bool IsSlanted(TextOrientation orientation) { return IsOneOf(orientation, TEXT_ROTATION_45, TEXT_ROTATION_315); }
// Texts that are never rotated. If the selection has nothing else, FillRotations hides the
// rotation list.
bool IsAlwaysLevel(short object) { return IsOneOf(object, OBJ_TITLE, OBJ_SUBTITLE, OBJ_FOOTNOTE, OBJ_LEGEND_TEXT); }

bool Is3DAxisLabel(short object) {
  return IsOneOf(object, OBJ_3D_GROUP_LABELS, OBJ_3D_GROUP_LABELS_BACK, OBJ_3D_SERIES_LABELS, OBJ_3D_SERIES_LABELS_BACK,
                 OBJ_3D_LEFT_LABELS, OBJ_3D_LEFT_LABELS_BACK, OBJ_3D_RIGHT_LABELS, OBJ_3D_RIGHT_LABELS_BACK);
}

// Only these labels may be set at a slant of 45 or 315 degrees.
bool IsAxisLabel(short object) {
  return Is3DAxisLabel(object) ||
         IsOneOf(object, OBJ_GROUP_LABELS, OBJ_SERIES_AXIS_LABELS, OBJ_X_LABELS, OBJ_Y1_LABELS, OBJ_Y2_LABELS);
}

CString SizeText(int points) { return CString::Formatted(L"%d", points); }

}  // namespace

// The skip of the group labels is noted once, when the tab is made, so that MakeRoomForText can
// put the same value back after each change.
CFormatFontTab::CFormatFontTab(CFormattingDialog* dialog, CGraph* graph, CSelList* selection, CDrawEnv* env)
    : CFormatPage(dialog, env, graph, selection, FormatKind::Font),
      m_dialog(*dialog),
      m_faceDetails(ListTrueTypeFaces()),
      m_groupLabelSkip(graph->GetLabelSkip(AxisKind::Group)) {
  Create(IDD_FORMAT_FONT, dialog);
}

const MessageMap& CFormatFontTab::GetMessageMap() const {
  static const MessageMap map{CFormatPage::GetMessageMap(),
                              {
                                  on::SelChange(IDC_FONT_FACE, &CFormatFontTab::OnFace),
                                  on::SelChange(IDC_FONT_SIZE, &CFormatFontTab::OnSize),
                                  on::SelChange(IDC_TEXT_FRAME, &CFormatFontTab::OnFrame),
                                  on::SelChange(IDC_TEXT_ROTATION, &CFormatFontTab::OnRotation),
                                  on::Clicked(ID_BOLD, &CFormatFontTab::OnStyle),
                                  on::Clicked(ID_ITALIC, &CFormatFontTab::OnStyle),
                                  on::Clicked(ID_ALIGN_LEFT, &CFormatFontTab::OnAlignment),
                                  on::Clicked(ID_ALIGN_CENTER, &CFormatFontTab::OnAlignment),
                                  on::Clicked(ID_ALIGN_RIGHT, &CFormatFontTab::OnAlignment),
                              }};
  return map;
}

// Each button's command id serves as the id of its tip text too.
std::span<const ToolTip> CFormatFontTab::ToolTips() const {
  static constexpr ToolTip kTips[] = {{ID_BOLD, ID_BOLD},
                                      {ID_ITALIC, ID_ITALIC},
                                      {ID_ALIGN_LEFT, ID_ALIGN_LEFT},
                                      {ID_ALIGN_CENTER, ID_ALIGN_CENTER},
                                      {ID_ALIGN_RIGHT, ID_ALIGN_RIGHT}};
  return kTips;
}

void CFormatFontTab::DoDataExchange(CDataExchange* exchange) {
  CFormatPage::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_FONT_FACE, m_faces);
  DDX_Control(exchange, IDC_FONT_SIZE, m_sizes);
  DDX_Control(exchange, IDC_TEXT_FRAME, m_frames);
  DDX_Control(exchange, IDC_TEXT_ROTATION, m_rotations);
}

// The toolbar and the lists must be filled before ShowText, which selects entries in them. With no
// formattable element the controls keep their initial state.
BOOL CFormatFontTab::OnInitDialog() {
  CFormatPage::OnInitDialog();
  CreateToolBar();
  FillRotations();
  for (const auto& [name, details] : m_faceDetails) m_faces.AddString(name);

  ElementIds first;
  if (Selection()->GetFirstFormattable(&first.object, &first.series, &first.group)) {
    ShowText({first.object, first.series, first.group});
  }
  return TRUE;
}

void CFormatFontTab::CreateToolBar() {
  // Pixels under the template's own font, where four by eight dialog units are six by thirteen.
  constexpr CPoint kPlace{24, 58};
  // Mapping a 4 by 8 rectangle gives the size of the dialog font's base units in pixels. With
  // units of 8 by 16, the place {24, 58} becomes 24 * 8 / 6 = 32 and 58 * 16 / 13 = 71, so the
  // toolbar follows the other controls when the font or the dpi changes.
  constexpr CSize kDesignUnits{6, 13};
  constexpr CSize kDialogUnits{4, 8};
  CRect units(CPoint(), kDialogUnits);
  MapDialogRect(&units);

  m_toolBar.CreateEx(this, TBSTYLE_FLAT | TBSTYLE_TOOLTIPS, WS_VISIBLE | WS_GROUP | WS_TABSTOP);
  m_toolBar.LoadBitmap(IDB_FONT_TOOLBAR);
  m_toolBar.SetButtons(kButtons);
  const CSize size = m_toolBar.CalcFixedLayout();
  // Placing the toolbar behind the size list in the window order also puts it after that list in
  // the tab order.
  m_toolBar.SetWindowPos(m_sizes.m_hWnd, MulDiv(kPlace.x, units.right, kDesignUnits.cx),
                         MulDiv(kPlace.y, units.bottom, kDesignUnits.cy), size.cx, size.cy, SWP_NOACTIVATE);
}

// The slanted entries appear as soon as one axis label is selected, even beside other texts;
// CanRotate later skips the elements that may not take them. An empty selection counts as all
// level, so the list is hidden then too.
void CFormatFontTab::FillRotations() {
  const std::vector<ElementIds> elements = Selection()->Elements();
  const bool maySlant = std::ranges::any_of(elements, IsAxisLabel, &ElementIds::object);
  if (std::ranges::all_of(elements, IsAlwaysLevel, &ElementIds::object))
    Hide({IDC_TEXT_ROTATION_LABEL, IDC_TEXT_ROTATION});

  m_rotations.ResetContent();
  for (const Rotation& rotation : kRotations) {
    if (maySlant || !IsSlanted(rotation.orientation))
      m_rotations.AddString(CString::FromResource(rotation.name), rotation.degrees);
  }
}

// Shows one element's settings, except for the size, which is asked for the whole selection.
void CFormatFontTab::ShowText(ChartObject text) {
  const TextFont font = Graph().Read(text, ATTR_FONT);
  // The length is bounded, since a face name may fill its field with no terminator.
  const CString face(font.face, static_cast<int>(wcsnlen(font.face, FONT_FACE_SIZE)));
  m_faces.SetCurSel(m_faces.FindStringExact(-1, face));
  // Needs the face selected above, and has to run before the size is chosen because it empties the
  // size list. A size that the face does not offer leaves that list without a selection.
  OfferSizes();
  m_sizes.SetCurSel(m_sizes.FindStringExact(-1, SizeText(Graph().GetFontSize(Selection(), Env()))));

  const short style = Graph().Read(text, ATTR_TEXT_STYLE);
  m_toolBar.CheckButton(ID_BOLD, style & TEXT_STYLE_BOLD);
  m_toolBar.CheckButton(ID_ITALIC, style & TEXT_STYLE_ITALIC);
  // A negative code becomes a huge unsigned number, so the one comparison below rejects it as
  // well.
  const std::size_t alignment = Graph().Read(text, ATTR_TEXT_ALIGNMENT);
  if (alignment < std::size(kAlignmentCommands)) m_toolBar.CheckButton(kAlignmentCommands[alignment]);

  const auto frame = std::ranges::find(kFrames, static_cast<FrameStyle>(Graph().Read(text, ATTR_TEXT_FRAME).style));
  if (frame != std::end(kFrames)) m_frames.SetCurSel(static_cast<int>(frame - kFrames));

  const auto orientation = static_cast<TextOrientation>(Graph().Read(text, ATTR_TEXT_ORIENTATION));
  const auto rotation = std::ranges::find(kRotations, orientation, &Rotation::orientation);
  // For TEXT_ROTATION_0 nothing is selected; other orientations missing from the table show as the
  // 0 degree entry.
  if (orientation != TEXT_ROTATION_0) {
    m_rotations.SetCurSel(m_rotations.FindItemData(rotation == std::end(kRotations) ? 0 : rotation->degrees));
  }
}

/// Null when the face list shows no face that the screen has.
const LOGFONTW* CFormatFontTab::SelectedFace() const {
  const auto face = m_faceDetails.find(m_faces.GetLBText(m_faces.GetCurSel()));
  return face == m_faceDetails.end() ? nullptr : &face->second;
}

/// Offers the sizes of the selected face, keeping the size chosen where the face has it.
void CFormatFontTab::OfferSizes() {
  // Read before the list is emptied, or the user's choice would be lost.
  const int size = SelectedSize();
  m_sizes.ResetContent();
  const LOGFONTW* face = SelectedFace();
  if (!face) return;

  for (const int offered : ListFaceSizes(*face)) m_sizes.AddString(SizeText(offered), offered);
  // With no size chosen, the graph's own size is looked for. FindItemData answers -1 for a size
  // that the face lacks, and max turns that into the first entry.
  m_sizes.SetCurSel(std::max(m_sizes.FindItemData(size ? size : Graph().GetFontSize(Selection(), Env())), 0));
}

// Answers 0 when nothing is selected, which callers take as "no size" and not as a size to set.
int CFormatFontTab::SelectedSize() const {
  const int entry = m_sizes.GetCurSel();
  return entry < 0 ? 0 : static_cast<int>(m_sizes.GetItemData(entry));
}

// Shared by the changes that can make a text wider or taller. The noted label skip is put back
// before the placement, so that each placement starts from the same spacing; -1 means there is
// none to restore.
void CFormatFontTab::MakeRoomForText() {
  if (m_groupLabelSkip != kNoLabelSkip) Graph().SetLabelSkip(AxisKind::Group, m_groupLabelSkip);
  CClientDC dc(this);
  Graph().AutoPlaceElements(&dc, Env(), Selection());
  ShowChange();
}

// The pitch and character set come from the same enumerated font as the name, so that the three
// belong together. If the face is unknown no font is written, but the elements are still placed.
void CFormatFontTab::OnFace() {
  OfferSizes();
  if (const LOGFONTW* face = SelectedFace()) {
    TextFont font{.face = L"", .pitchAndFamily = face->lfPitchAndFamily, .charSet = face->lfCharSet};
    lstrcpynW(font.face, face->lfFaceName, FONT_FACE_SIZE);
    Graph().SetAttrSL(Selection(), ATTR_FONT, font);
  }
  MakeRoomForText();
}

void CFormatFontTab::OnSize() {
  if (const int size = SelectedSize()) Graph().SetFontSize(Selection(), Env(), size);
  MakeRoomForText();
}

// Both buttons lead here, and the whole style is built anew from their two states: both pressed
// gives the bold and italic bits together.
void CFormatFontTab::OnStyle() {
  const int bold = m_toolBar.IsButtonChecked(ID_BOLD) ? TEXT_STYLE_BOLD : 0;
  const int italic = m_toolBar.IsButtonChecked(ID_ITALIC) ? TEXT_STYLE_ITALIC : 0;
  Graph().SetAttrSL(Selection(), ATTR_TEXT_STYLE, bold | italic);
  MakeRoomForText();
}

// The position in kAlignmentCommands is the engine's code, so ID_ALIGN_RIGHT writes 2. Moving an
// entry of that table would change what is stored.
void CFormatFontTab::OnAlignment(UINT command) {
  Graph().SetAttrSL(Selection(), ATTR_TEXT_ALIGNMENT,
                    std::ranges::find(kAlignmentCommands, command) - kAlignmentCommands);
  ShowChange();
}

void CFormatFontTab::OnFrame() {
  // No selection is -1, which turns into a huge unsigned value and fails the range check.
  const std::size_t entry = m_frames.GetCurSel();
  if (entry >= std::size(kFrames)) return;
  // The whole frame is read first so that only its style changes and its other fields are written
  // back as they were.
  FrameInfo frame = Graph().Read(Selection(), ATTR_TEXT_FRAME);
  // Worked out before the style is overwritten. Going from one bevel to the other does not count,
  // so a fill removed in between is not brought back.
  const bool becomesBeveled = IsBeveled(kFrames[entry]) && !IsBeveled(frame.style);
  frame.style = kFrames[entry];
  Graph().SetAttrSL(Selection(), ATTR_TEXT_FRAME, frame);
  m_dialog.EnableFillAndLineTabs();

  // A bevel does not show without a face.
  if (becomesBeveled && Graph().Read(Selection(), ATTR_FILL_MODE) != PAINT_COLOR) {
    Graph().SetFormatColor(FormatKind::Fill, Selection(), PAINT_COLOR, kBevelFace);
  }
  ShowChange();
}

// Level texts never turn, and neither do 3D axis labels under advanced drawing. Of the rest, axis
// labels take every orientation and others all but the slanted ones: a label off the axes may be
// set to 90 but not to 45.
bool CFormatFontTab::CanRotate(short object, TextOrientation orientation) const {
  if (IsAlwaysLevel(object) || (Is3DAxisLabel(object) && Graph().IsAdvancedDrawing())) return false;
  return IsAxisLabel(object) || !IsSlanted(orientation);
}

// Sets the elements one by one, since a mixed selection can hold some that may not take this
// orientation. Those are skipped and keep their own.
void CFormatFontTab::OnRotation() {
  const auto degrees = static_cast<int>(m_rotations.GetItemData(m_rotations.GetCurSel()));
  const auto rotation = std::ranges::find(kRotations, degrees, &Rotation::degrees);
  const TextOrientation orientation = rotation == std::end(kRotations) ? TEXT_ROTATION_NORMAL : rotation->orientation;
  for (const auto& [object, series, group] : Selection()->Elements()) {
    if (!CanRotate(object, orientation)) continue;
    Graph().SetAttr({object, series, group}, ATTR_TEXT_ORIENTATION, orientation);
    // Automatic fitting is switched off for a turned text and on again when it goes back to
    // normal.
    Graph().DisableTextAutoFit(object, orientation != TEXT_ROTATION_NORMAL);
  }

  // Placement and legend are worked out once, after the loop, when all elements have their final
  // orientation.
  CClientDC dc(this);
  Graph().AutoPlaceElements(&dc, Env(), Selection());
  Graph().RecalcLegend(&dc, Env(), Selection());
  UpdatePreview(FALSE);
}

// Draws from the state of the controls, not from the graph. The system's message font only
// supplies the fields that are not set here.
void CFormatFontTab::DrawSample(CDC& dc, const CRect& area, COLORREF color) {
  LOGFONTW description = GetNonClientMetrics().lfMessageFont;
  lstrcpynW(description.lfFaceName, m_faces.GetLBText(m_faces.GetCurSel()), LF_FACESIZE);
  description.lfPitchAndFamily = DEFAULT_PITCH;
  description.lfCharSet = DEFAULT_CHARSET;
  // A negative height asks for the height of the characters without the internal leading: size 24
  // gives -24, and no size gives -10.
  description.lfHeight = -(SelectedSize() ? SelectedSize() : kDefaultSampleHeight);
  description.lfWeight = m_toolBar.IsButtonChecked(ID_BOLD) ? FW_BOLD : FW_NORMAL;
  description.lfItalic = m_toolBar.IsButtonChecked(ID_ITALIC);

  const CFont font(description);
  // Declared after the font, so the old font is back in the DC before this one is deleted.
  const ScopedSelection selection(dc, font);
  dc.SetTextColor(color);
  dc.SetBkMode(TRANSPARENT);
  CRect text = area;
  dc.DrawText(CString::FromResource(IDS_FONT_SAMPLE), text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

// Names the text's own effect and pattern attributes, where the fill tab passes those of the fill.
CString CFormatFontTab::DescribeSample(COLORREF color) const {
  return DescribePaint(color, ATTR_TEXT_EFFECT, ATTR_TEXT_PATTERN, ATTR_TEXT_PATTERN_BACKGROUND);
}
