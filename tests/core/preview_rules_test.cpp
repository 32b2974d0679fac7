/*
 * Tests the print preview's state and its geometry. PreviewState holds the page count, the page
 * mode, a zoom step from 0 to 2 and the current page. LayOut turns that state, the area size and
 * the page size into page rectangles, a content size and a horizontal start offset. CentreOn turns
 * a clicked point into scroll offsets. The page mode can be switched only at zoom 0, and two pages
 * show side by side only at zoom 0. That is why Next can reach the last page once zoomed in.
 */
#include <gtest/gtest.h>

#include "print/preview_rules.h"

namespace {

using preview::PreviewState;

constexpr int kPages = 5;
constexpr preview::Size kA4{827, 1169};

TEST(PreviewState, StoredTwoPageModeOpensSideBySide) {
    const PreviewState two(kPages, preview::kTwoPages);
    EXPECT_TRUE(two.ShowsTwoPages());
    EXPECT_EQ(two.PageModeCaption(), "&One Page");
    const PreviewState one(kPages, preview::kOnePage);
    EXPECT_FALSE(one.ShowsTwoPages());
    EXPECT_EQ(one.PageModeCaption(), "&Two Page");
}

TEST(PreviewState, ZoomLimitsAndThePageModeButton) {
    PreviewState s(kPages, preview::kOnePage);
    EXPECT_FALSE(s.CanZoomOut());
    EXPECT_TRUE(s.CanSwitchPageMode());
    s.ZoomIn();
    EXPECT_FALSE(s.CanSwitchPageMode());
    s.SwitchPageMode();  // refused away from zoom 0
    EXPECT_EQ(s.PageMode(), preview::kOnePage);
    s.ZoomIn();
    EXPECT_EQ(s.Zoom(), 2);
    EXPECT_FALSE(s.CanZoomIn());
    // ZoomIn at the top step leaves the zoom where it is.
    s.ZoomIn();
    EXPECT_EQ(s.Zoom(), 2);
    s.ZoomOut();
    s.ZoomOut();
    EXPECT_TRUE(s.CanSwitchPageMode());
    s.SwitchPageMode();
    EXPECT_EQ(s.PageMode(), preview::kTwoPages);
}

TEST(PreviewState, NextStopsAtTheLastPageOrTheLastPairShown) {
    PreviewState s(kPages, preview::kTwoPages);
    while (s.CanNext()) s.Next();
    EXPECT_EQ(s.Page(), kPages - 2);  // pages 4 and 5 side by side
    s.ZoomIn();                       // one page at a time from here
    ASSERT_TRUE(s.CanNext());
    s.Next();
    EXPECT_EQ(s.Page(), kPages - 1);
    EXPECT_FALSE(s.CanNext());
    while (s.CanPrevious()) s.Previous();
    EXPECT_EQ(s.Page(), 0);
}

TEST(PreviewState, ClickCyclesTheZoomAndTakesTheRightHandPage) {
    PreviewState s(kPages, preview::kTwoPages);
    s.Click(true);
    EXPECT_EQ(s.Page(), 1);
    EXPECT_EQ(s.Zoom(), 1);
    s.Click(true);  // one page shows now: no page change
    EXPECT_EQ(s.Page(), 1);
    EXPECT_EQ(s.Zoom(), 2);
    s.Click(false);
    EXPECT_EQ(s.Zoom(), 0);
}

TEST(PreviewLayout, PagesAndContentByZoom) {
    struct Case {
        int zoom;
        bool two;
        preview::Size area;
        std::vector<preview::Rect> pages;
        preview::Size content;
        int startX;
    };
    // At zoom 0 the page is scaled to the area's height less two 10-pixel margins: 580 high and
    // 827 × 580 / 1169 ≈ 410 wide, centred at (800 − 410) / 2 = 195. Two pages sit 10 apart: (1000
    // − 830) / 2 = 85 and 85 + 420 = 505. Zoom 1 matches 0.8 of full size (662 × 935). Zoom 2 is
    // full size. The content is 20 larger than the page, so an 847-wide content in an 800-wide
    // area starts at (847 − 800) / 2 = 23. When the area is narrower than the content, the page
    // sits at the 10-pixel margin.
    const Case kCases[] = {
        {0, false, {800, 600}, {{195, 10, 410, 580}}, {800, 600}, 0},
        {0, true, {1000, 600}, {{85, 10, 410, 580}, {505, 10, 410, 580}}, {1000, 600}, 0},
        {1, false, {800, 600}, {{69, 10, 662, 935}}, {800, 955}, 0},
        {1, false, {600, 500}, {{10, 10, 662, 935}}, {682, 955}, 0},
        {2, false, {800, 600}, {{10, 10, 827, 1169}}, {847, 1189}, 23},
        {2, true, {1000, 700}, {{86, 10, 827, 1169}}, {1000, 1189}, 0},
    };
    for (const Case& c : kCases) {
        PreviewState s(kPages, c.two ? preview::kTwoPages : preview::kOnePage);
        for (int z = 0; z < c.zoom; ++z) s.ZoomIn();
        const preview::Layout layout = preview::LayOut(s, c.area, kA4, true);
        EXPECT_EQ(layout.pages, c.pages) << "zoom " << c.zoom << " area " << c.area.width;
        EXPECT_EQ(layout.content, c.content) << "zoom " << c.zoom << " area " << c.area.width;
        EXPECT_EQ(layout.startX, c.startX) << "zoom " << c.zoom << " area " << c.area.width;
    }
    // The last page of a two-page view stands alone.
    const preview::Layout alone = preview::LayOut(PreviewState(kPages, preview::kTwoPages), {1000, 600}, kA4, false);
    ASSERT_EQ(alone.pages.size(), 1u);
    EXPECT_EQ(alone.pages[0].x, 295);
}

TEST(PreviewLayout, ClickedPointIsCentredWithinTheScrollRange) {
    const preview::Rect page{10, 10, 827, 1169};
    const preview::Size content{847, 1189}, area{800, 600};
    // The clicked fraction of the page is put at the middle of the area, and the offset is clamped
    // between 0 and content minus area. The centre gives x = 10 + 413.5 − 400 ≈ 24 and y = 10 +
    // 584.5 − 300 ≈ 295. The far corner clamps to 847 − 800 = 47 and 1189 − 600 = 589.
    EXPECT_EQ(preview::CentreOn(page, 0.5, 0.5, content, area), (preview::Scroll{24, 295}));
    EXPECT_EQ(preview::CentreOn(page, 0.0, 0.0, content, area), (preview::Scroll{0, 0}));
    EXPECT_EQ(preview::CentreOn(page, 1.0, 1.0, content, area), (preview::Scroll{47, 589}));
}

}  // namespace
