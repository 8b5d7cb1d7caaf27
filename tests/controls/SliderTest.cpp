/*
 * Drags the slider's thumb and presses keys in the sampler dialog, then checks position, messages
 * and painted marks. At turns a fraction of the track into the point to press.
 */
#include "Sampler.h"

namespace {

using test::User;

class Slider : public SamplerTest {
 protected:
  // The point at that fraction of the track.
  CPoint At(double fraction) const {
    const CRect track = m_dialog.slider.GetClientRect().Deflated(7, 0);
    return {track.left + static_cast<int>(track.Width() * fraction), track.CenterPoint().y};
  }
};

TEST_F(Slider, ThumbFollowsTheMouseAtAnyRange) {
  Run([&](User& user) {
    CSlider& slider = m_dialog.slider;
    slider.SetRange(-1000, 3000);
    slider.SetPos(0);
    // In a range from -1000 to 3000, position 0 lies a quarter along the track, so a press at the
    // middle misses the thumb.
    user.Drag(slider.m_hWnd, At(0.5), At(1));
    EXPECT_EQ(slider.GetPos(), 0) << "the press missed the thumb";

    user.Drag(slider.m_hWnd, At(0.25), At(0.75));
    EXPECT_NEAR(slider.GetPos(), 2000, 30);
    user.Drag(slider.m_hWnd, At(0.75), At(-0.2));
    EXPECT_EQ(m_dialog.last[WM_HSCROLL].first, MAKEWPARAM(SB_THUMBTRACK, -1000));
  });
}

TEST_F(Slider, MarksStopMouseAndKeys) {
  Run([&](User& user) {
    CSlider& slider = m_dialog.slider;
    slider.SetLowerMark(20);
    slider.SetUpperMark(60);
    EXPECT_EQ(user.Look(IDC_SAMPLER_SLIDER).Count(test::kPureRed), 2u * 4u * 10u);

    user.Drag(slider.m_hWnd, At(0.5), At(0.9));
    // The drag has already stopped at the upper mark, 60, and the key must not pass it either.
    user.Press(VK_RIGHT);
    EXPECT_EQ(slider.GetPos(), 60);
    EXPECT_EQ(user.Look(IDC_SAMPLER_SLIDER).Count(test::kPureRed), 4u * 10u) << "the mark under the thumb is pale";
    user.Press(VK_UP);
    EXPECT_EQ(slider.GetPos(), 59);
    user.Drag(slider.m_hWnd, At(0.59), At(0));
    EXPECT_EQ(slider.GetPos(), 20);
  });
}

}  // namespace
