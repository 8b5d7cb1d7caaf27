/*
 * Types into masked edits and compares the text that remains, as a refused key simply leaves no
 * trace. The date and time edits also judge each digit by the ones before it and add their
 * separators themselves.
 */
#include "Sampler.h"

namespace {

using test::User;

class MaskEdit : public SamplerTest {
 protected:
  // Empties the edit first, so that nothing from an earlier row shapes what the mask accepts.
  static std::wstring TypeAfresh(User& user, int id, std::wstring_view keys) {
    user.Type(id, L"");
    user.Type(id, keys);
    return user.Text(id);
  }
};

TEST_F(MaskEdit, DateAndTimeTakeOnlyPossibleDigits) {
  // In 435 the 4 cannot start a day and the 5 cannot follow the 3, which leaves 3. In 23659 the 6
  // cannot start the minutes, which leaves 23:59.
  const struct {
    int id;
    const wchar_t* keys;
    const wchar_t* text;
  } cases[] = {
      {IDC_SAMPLER_DATE, L"435", L"3"},      {IDC_SAMPLER_DATE, L"31", L"31/"},
      {IDC_SAMPLER_DATE, L"29213", L"29/1"}, {IDC_SAMPLER_DATE, L"0x9091999\b5", L"09/09/1999"},
      {IDC_SAMPLER_TIME, L"324", L"2"},      {IDC_SAMPLER_TIME, L"23659", L"23:59"},
      {IDC_SAMPLER_TIME, L"19", L"19:"},
  };
  Run([&](User& user) {
    for (const auto& [id, keys, text] : cases) EXPECT_EQ(TypeAfresh(user, id, keys), text);
  });
}

TEST_F(MaskEdit, EachMaskCharacterTakesItsOwnKind) {
  // Each row gets the same five keys. In xx9xL the x places take their literals, 9 takes the 7,
  // and L refuses the space and takes the é: ((7)é. A null mask takes everything.
  const struct {
    const wchar_t* mask;
    const wchar_t* literal;
    const wchar_t* valid;
    const wchar_t* text;
  } cases[] = {
      {L"#####", L"", nullptr, L"7 k"},  {L"&&&&&", L"", nullptr, L"7 ék-"},    {L"99999", L"", nullptr, L"7 "},
      {L"?????", L"", nullptr, L" ék"},  {L"AAAAA", L"", nullptr, L"7ék"},      {L"LLLLL", L"", L"-", L"ék-"},
      {L"aaaaa", L"", nullptr, L"7 ék"}, {L"xxxxx", L"", nullptr, L""},         {L"xx9xL", L"((_)_", nullptr, L"((7)é"},
      {L"99", L"(__)", nullptr, L"7 "},  {nullptr, nullptr, nullptr, L"7 ék-"},
  };
  Run([&](User& user) {
    for (const auto& [mask, literal, valid, text] : cases) {
      m_dialog.masked.SetMask(mask, literal, valid);
      EXPECT_EQ(TypeAfresh(user, IDC_SAMPLER_MASKED, L"7 ék-"), text);
    }
  });
}

TEST_F(MaskEdit, DateIsOverwrittenInPlaceAndReadDayFirst) {
  m_dialog.date = COleDateTime(2001, 12, 25, 0, 0, 0);
  Run([&](User& user) {
    user.Focus(IDC_SAMPLER_DATE);
    user.Press(VK_DELETE);
    EXPECT_EQ(user.Text(IDC_SAMPLER_DATE), L"25/12/2001");
    // The four digits replace 25 and 12 and leave the year: 3 April 2001.
    user.Type(IDC_SAMPLER_DATE, L"0304");
    user.Click(IDOK);
  });
  EXPECT_EQ(m_dialog.date.m_dt, COleDateTime(2001, 4, 3, 0, 0, 0).m_dt);
}

TEST_F(MaskEdit, TimeGoesInAndOutAndZeroIsEmpty) {
  Run([&](User& user) {
    EXPECT_EQ(user.Text(IDC_SAMPLER_DATE), L"");
    EXPECT_EQ(m_dialog.dateEdit.GetDate().GetStatus(), COleDateTime::invalid);
    // A time is a fraction of a day, so 0.75 is 18 hours.
    m_dialog.timeEdit.SetTime(0.75);
    EXPECT_EQ(user.Text(IDC_SAMPLER_TIME), L"18:00");
    EXPECT_EQ(m_dialog.timeEdit.GetTime().GetHour(), 18);
  });
}

}  // namespace
