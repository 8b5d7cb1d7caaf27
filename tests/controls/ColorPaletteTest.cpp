/*
 * Works the colour palette in its two uses: dropped from a colour well, and as a format palette
 * that writes into a graph. Stories click, type or post mouse messages to the real windows, then
 * compare the marked cell, the messages that the host dialog recorded, and the stored colour.
 * Custom colours pass through the profile, document colours through the host's list and the
 * graph's scheme, so those tests check the storage as well as the palette.
 */
#include "Sampler.h"
#include "controls/FormatColorPopup.h"
#include "engine/EngineColors.h"
#include "engine/Graph.h"
#include "framework/DialogFontSettings.h"
#include "framework/Messages.h"
#include "mfc/ScopedValue.h"
#include "resources/controls/ColorIds.h"

namespace {

using test::User;

// In the standard colours these two cells are pure red and pure blue.
constexpr int kRedCell = 5;
constexpr int kBlueCell = 13;
constexpr int kCustomCell = CColorPopup::kFirstCustomCell + 5;
// The fourth document cell: it stands for entry 3 of the host's colours and of the graph's scheme,
// and is written to the graph as 1003.
constexpr int kDocumentCell = CColorPopup::kFirstDocumentCell + 3;

// Empty both when no cell is marked and when the mark is on the transparent cell.
std::optional<COLORREF> MarkedColor(const CColorPopup& palette) {
  COLORREF color = 0;
  BOOL transparent = FALSE;
  return palette.GetCurrentColor(color, transparent) && !transparent ? std::optional(color) : std::nullopt;
}

// Posted, not sent, since a right click on a cell opens a modal colour dialog and a sent message
// would not return until that closed.
void PostMouse(User& user, const CWnd& window, UINT message, CPoint point) {
  user.Do([&] { window.PostMessage(message, 0, MAKELPARAM(point.x, point.y)); });
}

void RightClick(User& user, const CColorPopup& palette, int cell) {
  PostMouse(user, palette, WM_RBUTTONDOWN, palette.GetCellRect(cell).CenterPoint());
}

class ColorWell : public SamplerTest {
 protected:
  // Throws instead of returning null, so that a story ends at once when the palette did not open.
  static CColorPopup& Open(User& user) {
    user.Click(IDC_SAMPLER_WELL);
    if (auto* palette = Front<CColorPopup>(user)) return *palette;
    throw std::runtime_error("no palette");
  }
};

// A choice reaches the host as opening, change, closed, in that order. The change carries the
// well's identifier and the new colour, and afterwards the well is released and has the focus
// again.
TEST_F(ColorWell, ShowsAndReportsTheChosenColour) {
  Run([&](User& user) {
    CColorPopup& palette = Open(user);
    EXPECT_EQ(MarkedColor(palette), RGB(0, 255, 0));
    user.Inspect("well-palette");
    ClickCell(user, palette, kStandardColorCount - 2);

    constexpr COLORREF kPink = RGB(0xFF, 0xD0, 0xE5);
    EXPECT_EQ(user.Front(), m_dialog.m_hWnd);
    EXPECT_EQ(m_dialog.TakeMessages(), (Messages{WM_COLORWELL_OPENING, WM_PICKER_SELCHANGE, WM_COLORWELL_CLOSED}));
    EXPECT_EQ(m_dialog.last[WM_PICKER_SELCHANGE], (std::pair<WPARAM, LPARAM>(IDC_SAMPLER_WELL, kPink)));
    EXPECT_GT(user.Look(IDC_SAMPLER_WELL).Count(kPink), 100u);
    EXPECT_FALSE(m_dialog.well.GetState() & BST_PUSHED);
    EXPECT_TRUE(m_dialog.well.HasFocus());
  });
}

TEST_F(ColorWell, IsWorkedFromTheKeyboard) {
  Run([&](User& user) {
    // The walk starts in the first column of the last standard row. Space opens the palette, down
    // and right lead to the second column of the custom cells, the first up returns to the last
    // standard row and the second goes one row higher: count - 2 * columns + 1.
    m_dialog.well.SetColour(LoadStandardColors()[kStandardColorCount - kColorColumns]);
    user.Focus(IDC_SAMPLER_WELL);
    // Down into the custom rows and back, across the row that this palette lacks.
    for (const UINT key : {VK_SPACE, VK_DOWN, VK_RIGHT, VK_UP, VK_UP, VK_RETURN}) user.Press(key);

    EXPECT_EQ(user.Front(), m_dialog.m_hWnd);
    EXPECT_EQ(m_dialog.last[WM_PICKER_SELCHANGE].second,
              LoadStandardColors()[kStandardColorCount - 2 * kColorColumns + 1]);
  });
}

// However the palette is dismissed, the host must get the closing message without a change, and
// the mouse capture must be free.
TEST_F(ColorWell, ClosesWithoutAChoice) {
  const std::pair<const char*, test::Story> ways[] = {
      {"click outside",
       [](User& user) {
         user.ClickAt(user.Front(), {-20, -20});
       }},
      {"escape", [](User& user) { user.Press(VK_ESCAPE); }},
      {"another window", [&](User& user) { user.Do([&] { SetActiveWindow(m_dialog.m_hWnd); }); }},
  };
  Run([&](User& user) {
    for (const auto& [name, close] : ways) {
      SCOPED_TRACE(name);
      user.Focus(IDC_SAMPLER_WELL);
      user.Press(VK_SPACE);
      // The margin belongs to the palette but to no cell.
      user.ClickAt(user.Front(), {1, 1});
      ASSERT_TRUE(Front<CColorPopup>(user)) << "a click on the margin keeps it open";
      close(user);
      EXPECT_EQ(user.Front(), m_dialog.m_hWnd);
      EXPECT_EQ(GetCapture(), nullptr);
      // Taking the messages also empties the record, so each way starts afresh.
      EXPECT_EQ(m_dialog.TakeMessages(), (Messages{WM_COLORWELL_OPENING, WM_COLORWELL_CLOSED}));
    }
  });
}

TEST_F(ColorWell, PaletteHasOnlyStandardAndCustomColoursAndStaysOnTheScreen) {
  Run([&](User& user) {
    MoveIntoCorner(user, m_dialog.well);
    const CColorPopup& palette = Open(user);
    // A cell that this palette does not have reports an empty rectangle.
    EXPECT_TRUE(palette.GetCellRect(IDC_PALETTE_TRANSPARENT).IsRectEmpty());
    EXPECT_TRUE(palette.GetCellRect(kDocumentCell).IsRectEmpty());
    // The custom cells start 14 pixels below the last standard one.
    EXPECT_EQ(palette.GetCellRect(kCustomCell).top - palette.GetCellRect(kStandardColorCount - 1).bottom, 14);
    EXPECT_TRUE(palette.GetClientRect().PtInRect(palette.GetCellRect(CColorPopup::kColorCellCount - 1).BottomRight()));

    const CRect well = m_dialog.well.GetWindowRect();
    // With no room below, the palette opens upwards: its lower right corner meets the well's upper
    // right one.
    EXPECT_EQ(palette.GetWindowRect().BottomRight(), CPoint(well.right, well.top));
  });
}

// Height over width of a palette's cells.
double CellShape(const CColorPopup& palette) {
  const CRect cell = palette.GetCellRect(0);
  return static_cast<double>(cell.Height()) / cell.Width();
}

// Cells are whole pixels, so a cell of a small font may be a pixel off its shape.
constexpr double kShapeTolerance = 0.1;

TEST_F(ColorWell, PaletteHoldsItsColoursInTheHostsFontAndKeepsTheirShape) {
  Run([&](User& user) {
    // Measured in the default font, as the shape that the other sizes must keep.
    const double usualShape = CellShape(Open(user));
    user.Press(VK_ESCAPE);
    for (const WORD points : {10, 12, 16}) {
      SCOPED_TRACE(points);
      CDialogFontSettings hostFont;
      hostFont.SetFont(L"MS Shell Dlg", points);
      // Holds for one pass of the loop; the palette must be opened while it is in force.
      const ScopedValue font(GetDialogFontSettings(), hostFont);
      const CColorPopup& palette = Open(user);
      user.Inspect("well-palette-" + std::to_string(points));
      const int margin = palette.GetCellRect(0).top;
      // The last cell must leave the same margin below it as the first has above it, or the window
      // did not grow with its cells.
      EXPECT_EQ(palette.GetClientRect().bottom - palette.GetCellRect(CColorPopup::kColorCellCount - 1).bottom, margin);
      EXPECT_NEAR(CellShape(palette), usualShape, kShapeTolerance);
      user.Press(VK_ESCAPE);
    }
  });
}

// The profile may hold anything; what is no colour shows and gives the palette's background, as a colour never set
// does.
TEST_F(ColorWell, CustomCellAppliesTheColourThatItShows) {
  constexpr int kCell = CColorPopup::kFirstCustomCell + 1;
  const COLORREF background = GetSysColor(COLOR_3DFACE);
  // A COLORREF uses only its lower three bytes. The rows that fall back to the background all have
  // something in the top byte: -1 is 0xFFFFFFFF, for example.
  const struct {
    int stored;
    COLORREF shown;
  } kCases[] = {
      {static_cast<int>(kOddColor), kOddColor},   {-1, background}, {-5, background}, {0x01000000, background},
      {static_cast<int>(0x80FFFFFF), background},
  };
  Run([&](User& user) {
    for (const auto& [stored, shown] : kCases) {
      SCOPED_TRACE(stored);
      // Entry 1 belongs to the second custom cell, as the entries count from 0. It is written
      // before each opening, so that the new palette shows it.
      theApp.WriteProfileInt(L"CustomColors", L"1", stored);
      const CColorPopup& palette = Open(user);
      const CPoint middle = palette.GetCellRect(kCell).CenterPoint();
      EXPECT_EQ(test::Picture::Of(palette.m_hWnd).At(middle.x, middle.y), shown);
      ClickCell(user, palette, kCell);
      EXPECT_EQ(m_dialog.well.GetColour(), shown);
    }
  });
}

// Until the mouse has been over a cell, a move outside leaves the mark on the well's own colour.
// Once it has been inside, leaving clears the mark.
TEST_F(ColorWell, MarkFollowsTheMouseOnceItHasEntered) {
  Run([&](User& user) {
    CColorPopup& palette = Open(user);
    const auto markedAfterMoveTo = [&](CPoint point) {
      // Sent straight to the palette in its client coordinates, so the negative point lies outside
      // and the real pointer plays no part.
      palette.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
      return MarkedColor(palette);
    };
    EXPECT_EQ(markedAfterMoveTo({-20, -20}), m_dialog.well.GetColour());
    EXPECT_EQ(markedAfterMoveTo(palette.GetCellRect(kBlueCell).CenterPoint()), test::kPureBlue);
    EXPECT_EQ(markedAfterMoveTo({-20, -20}), std::nullopt);
  });
}

TEST_F(ColorWell, EditedCustomColourIsChosenAndKept) {
  Run([&](User& user) {
    const CColorPopup& palette = Open(user);
    RightClick(user, palette, kCustomCell);
    EXPECT_FALSE(m_dialog.IsWindowEnabled()) << "it could destroy the palette under the colour dialog";
    user.Click(IDCANCEL);
    EXPECT_TRUE(m_dialog.IsWindowEnabled());
    // The colour dialog took the mouse away. Without the capture back, the palette would miss the
    // clicks outside that should close it.
    ASSERT_TRUE(palette.HasCapture());

    RightClick(user, palette, kCustomCell);
    MixColor(user, kOddColor);
    EXPECT_EQ(user.Front(), m_dialog.m_hWnd);
    EXPECT_EQ(m_dialog.well.GetColour(), kOddColor);
    // Entry 5 is the cell kFirstCustomCell + 5.
    EXPECT_EQ(theApp.GetProfileInt(L"CustomColors", L"5", 0), kOddColor);
    // A newly opened palette finds the edited colour among its cells again.
    EXPECT_EQ(MarkedColor(Open(user)), kOddColor);
  });
}

// Shows a palette that belongs to a graph, over a host with its own document colours.
class FormatPalette : public SamplerTest {
 protected:
  FormatPalette() {
    m_graph.ReallocGraph();
    // Only the blue part varies, which tells the entries apart: entry 3 is RGB(1, 90, 48).
    for (int index = 0; index < kDocumentColorCount; ++index) m_dialog.documentColors.push_back(RGB(1, 90, 16 * index));
  }

  void Show(User& user, FormatKind target) {
    user.Do([&] {
      m_palette.Create(&m_dialog);
      m_palette.SetTarget(target);
      m_palette.ShowWindow(SW_SHOW);
    });
  }

  CGraph m_graph;
  // Declared after the graph that it points to, so it is destroyed first.
  CFormatColorPopup m_palette{&m_dialog, &m_graph, nullptr};
};

// Each kind has its own three attributes: the mode tells whether and how it is painted, and the
// colour or the document number tells with what.
TEST_F(FormatPalette, WritesEachKindOfCellToItsTarget) {
  const struct {
    FormatKind kind;
    Attr<short> mode;
    Attr<EngineColor> color;
    Attr<short> documentColor;
  } targets[] = {
      {FormatKind::Text, ATTR_TEXT_MODE, ATTR_TEXT_COLOR, ATTR_TEXT_DOCUMENT_COLOR_INDEX},
      {FormatKind::Fill, ATTR_FILL_MODE, ATTR_FILL_COLOR, ATTR_DOCUMENT_COLOR_INDEX},
      {FormatKind::Line, ATTR_LINE_MODE, ATTR_LINE_COLOR, ATTR_LINE_DOCUMENT_COLOR_INDEX},
  };
  Run([&](User& user) {
    // Opened for a kind that is not in the table, so every row has to switch the target.
    Show(user, FormatKind::Font);
    user.Inspect("format-palette");
    for (const auto& target : targets) {
      SCOPED_TRACE(static_cast<int>(target.kind));
      m_palette.SetTarget(target.kind);
      ClickCell(user, m_palette, IDC_PALETTE_TRANSPARENT);
      EXPECT_EQ(m_graph.Read(nullptr, target.mode), PAINT_NONE);

      ClickCell(user, m_palette, kRedCell);
      EXPECT_EQ(m_graph.Read(nullptr, target.mode), PAINT_COLOR);
      EXPECT_EQ(m_graph.Read(nullptr, target.color), ToShiftedColor(test::kPureRed));
      EXPECT_EQ(m_dialog.last[WM_COLORCHANGE].first, test::kPureRed);

      ClickCell(user, m_palette, kDocumentCell);
      // Document colours are numbered from 1000, so the cell at offset 3 gives 1003.
      EXPECT_EQ(m_graph.Read(nullptr, target.documentColor), 1003);
      // Setting the target again makes the palette take its mark from the graph, which must lead
      // back from 1003 to the host's entry 3.
      m_palette.SetTarget(target.kind);
      EXPECT_EQ(MarkedColor(m_palette), m_dialog.documentColors[3]);
    }
  });
}

// Editing a document colour changes the scheme's entry itself, here number 3.
TEST_F(FormatPalette, EditedDocumentColourGoesIntoTheScheme) {
  Run([&](User& user) {
    Show(user, FormatKind::Fill);
    RightClick(user, m_palette, kDocumentCell);
    MixColor(user, kOddColor);
    EngineColor entry{};
    m_graph.GetSchemeEntry(3, &entry);
    EXPECT_EQ(entry, ToScaledColor(kOddColor));
    EXPECT_EQ(GetCapture(), nullptr);
  });
}

TEST_F(FormatPalette, MarksNoCellForAnUnknownColourOrNumber) {
  Run([&](User& user) {
    Show(user, FormatKind::Fill);
    m_palette.SetCurrentColor(kOddColor, FALSE, 0);
    EXPECT_EQ(MarkedColor(m_palette), std::nullopt);
    // The number decides over the colour: red has a cell of its own, but 1016 names none, so
    // nothing is marked.
    m_palette.SetCurrentColor(test::kPureRed, FALSE, 1016);
    EXPECT_EQ(MarkedColor(m_palette), std::nullopt);
  });
}

}  // namespace
