/*
 * Checks the rectangles that anchors, canvas scaling, layout groups and text produce, in world
 * coordinates with y upwards. Most tests change some properties, then run frames or call
 * Layout::RebuildNow before they read areas back. Line counts, vertices and markup are also read
 * directly, with no frame in between.
 */
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "ui_test.h"

namespace tide {
namespace {

class LayoutTest : public UITest {
 protected:
  Handle<Text> AddText(Handle<Component> parent, const std::string& words, Vec2 size) {
    const Handle<Text> text = Add<Text>(parent, size);
    text->SetFont(Assets::Load<Font>("ui/fonts/text"));
    text->SetText(words);
    return text;
  }
};

TEST_F(LayoutTest, RectanglesFollowTheScreenTheirAnchorsAndTheirObject) {
  canvas->object()->AddComponent<CanvasScaler>()->referenceResolution = {640, 360};
  const Handle<RectTransform> corner = Add<RectTransform>(canvas, {100, 50});
  corner->SetAnchors(Vec2::one, Vec2::one);
  corner->SetPivot(Vec2::one);
  RunFrames();
  // 1280 over the reference 640 scales by 2, so 100 by 50 becomes 200 by 100. Hung by its top
  // right corner, it starts at 1280 - 200 = 1080 and 720 - 100 = 620.
  EXPECT_EQ(corner->worldRect(), (Rect{1080, 620, 200, 100}));

  corner->object()->SetPosition({1260, 700, 0});
  Screen::Set({640, 480});
  RunFrames();
  // The move put the pivot 20 pixels inside the corner, which is 10 units at scale 2. On the
  // narrower screen the width gives scale 1, so the left edge is 640 - 10 - 100 = 530 and the
  // bottom 480 - 10 - 50 = 420.
  EXPECT_EQ(corner->anchoredPosition(), Vec2(-10, -10));
  EXPECT_EQ(corner->worldRect(), (Rect{530, 420, 100, 50}));
  EXPECT_EQ(AreaOf(Instantiate(corner, canvas->object())), corner->worldRect());
}

TEST_F(LayoutTest, ARowSkipsHiddenChildrenAndSharesOutWhatIsLeft) {
  const Handle<HorizontalLayoutGroup> row = Add<HorizontalLayoutGroup>(canvas, {1280, 720});
  row->SetPadding({10, 20, 0, 30});
  row->SetSpacing(5);
  row->SetChildAlignment(TextAnchor::LowerRight);
  const Handle<Image> first = Add<Image>(row), second = Add<Image>(row, {200, 40});
  Add<LayoutElement>(row)->SetIgnoreLayout(true);
  RunFrames();
  // The padding reads left, right, top, bottom. The row ends at 1280 - 20 = 1260, so the second
  // image starts at 1060 and the first at 1060 - 5 - 100 = 955. The ignored element takes neither
  // room nor spacing.
  EXPECT_EQ(AreaOf(first), (Rect{955, 30, 100, 100}));
  EXPECT_EQ(AreaOf(second), (Rect{1060, 30, 200, 40}));

  first->object()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
  RunFrames();
  // The flexible image gets what is left: 1280 - 30 of padding - 200 - 5 of spacing = 1045. Once
  // the second is hidden, its spacing goes too, which leaves 1250.
  EXPECT_EQ(AreaOf(first), (Rect{10, 30, 1045, 100}));
  second->object()->SetActive(false);
  RunFrames();
  EXPECT_EQ(AreaOf(first).width, 1250);
}

TEST_F(LayoutTest, AGridTakesItsColumnsFromItsWidthAndGrowsAtOnceWhenAsked) {
  const Handle<GridLayoutGroup> grid = Add<GridLayoutGroup>(canvas, {320, 0});
  grid->SetSpacing({10, 20});
  grid->object()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
  List<Handle<Image>> cells;
  for (int i = 0; i < 5; ++i) cells.Add(Add<Image>(grid));
  Layout::RebuildNow(grid->rectTransform());
  // Three cells fit exactly, 3 * 100 + 2 * 10 = 320, so five cells need two rows: 2 * 100 + 20 =
  // 220. The fifth is then the second cell of the lower row.
  EXPECT_EQ(grid->rectTransform()->size(), Vec2(320, 220));
  EXPECT_EQ(AreaOf(cells[4]).min() - AreaOf(cells[0]).min(), Vec2(110, -120));
}

TEST_F(LayoutTest, ASidewaysGridTakesItsRowsFromItsHeightAndReadsRowByRow) {
  // Cells of 100 with 10 between: a height of 150 holds one whole row and 230 two, never a row cut across.
  for (const auto& [height, rows] : {std::pair(150.0f, 1), std::pair(209.0f, 1), std::pair(230.0f, 2)}) {
    const Handle<GridLayoutGroup> grid = Add<GridLayoutGroup>(canvas, {0, height});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridConstraint::FlexibleRows);
    grid->object()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(FitMode::PreferredSize);
    List<Handle<Image>> cells;
    for (int i = 0; i < 5; ++i) cells.Add(Add<Image>(grid));
    Layout::RebuildNow(grid->rectTransform());
    // Rounded up: five cells take 5 columns in one row and 3 in two. A height of 209 is one short
    // of the 210 that two rows need.
    const int columns = (5 + rows - 1) / rows;
    EXPECT_EQ(grid->rectTransform()->size().x, columns * 100 + (columns - 1) * 10) << height;
    EXPECT_EQ(AreaOf(cells[1]).min() - AreaOf(cells[0]).min(), Vec2(110, 0)) << "the second card beside the first";
    EXPECT_EQ(AreaOf(cells[4]).min().y - AreaOf(cells[0]).min().y, rows == 1 ? 0 : -110) << height;
  }
}

TEST_F(LayoutTest, ThreeColumnsThatMayNarrowKeepWithinTheWidthAndNeverGrowPastTheirSize) {
  // Cells of 100 with 10 between and 5 of padding each side: three need 330.
  for (const auto& [width, cell] :
       {std::pair(400.0f, 100.0f), std::pair(330.0f, 100.0f), std::pair(250.0f, 73.3333f)}) {
    const Handle<GridLayoutGroup> grid = Add<GridLayoutGroup>(canvas, {width, 300});
    grid->SetSpacing({10, 10});
    grid->SetPadding({5, 5, 0, 0});
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetNarrowCells(true);
    List<Handle<Image>> cells;
    for (int i = 0; i < 6; ++i) cells.Add(Add<Image>(grid));
    Layout::RebuildNow(grid->rectTransform());
    const Rect gridArea = AreaOf(grid);
    // At 250 the padding takes 10 and the two gaps 20, so each cell gets 220 / 3 = 73.33. At 400
    // the cells stay at 100 and leave the rest empty.
    EXPECT_NEAR(AreaOf(cells[0]).size().x, cell, 0.01f) << width;
    EXPECT_EQ(AreaOf(cells[0]).size().y, 100) << "only the width gives way";
    EXPECT_LE(AreaOf(cells[2]).max().x, gridArea.max().x - 5 + 0.01f) << width;
    EXPECT_GE(AreaOf(cells[0]).min().x, gridArea.min().x + 5 - 0.01f) << width;
    EXPECT_NEAR(AreaOf(cells[1]).min().x - AreaOf(cells[0]).max().x, 10, 0.01f) << "the spacing stays";
  }
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedTextAndThenCostsNothing) {
  const Handle<VerticalLayoutGroup> column = Add<VerticalLayoutGroup>(canvas, {240, 0});
  column->SetExpandWidth(true);
  column->SetControlHeight(true);
  column->object()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
  const Handle<Text> text = AddText(column, "Tide", {});
  RunFrames();
  const float oneLine = column->rectTransform()->size().y;
  text->SetText("The tide turns at dusk\nagain");
  RunFrames();
  EXPECT_EQ(text->lineCount(), 3);
  EXPECT_NEAR(column->rectTransform()->size().y, 3 * oneLine, 2);

  // Colour does not change any size, so neither setting it nor ten idle frames may cause a
  // rebuild.
  const int rebuilds = Layout::rebuildCount();
  text->SetColor(Color::red);
  RunFrames(10);
  EXPECT_EQ(Layout::rebuildCount(), rebuilds);
}

TEST_F(LayoutTest, BestFitShrinksRatherThanSplitAWord) {
  const Handle<Text> text = AddText(canvas, "Configuración", {150, 200});
  // At its full size the word is too wide for 150 and breaks in two.
  EXPECT_EQ(text->lineCount(), 2);
  text->SetBestFit(true);
  EXPECT_EQ(text->lineCount(), 1);
  EXPECT_LT(text->shownSize(), text->fontSize());
}

TEST_F(LayoutTest, EveryVisibleCharacterHasFourVerticesAndAnEmQuadIsOneEmWide) {
  const List<Vec2> vertices = AddText(canvas, "<b>fi</b>\u2001°", {400, 50})->CharacterVertices();
  // Four characters show: f, i, the em quad and the degree sign. The tags add no vertices, and f
  // and i must not merge into one glyph. Vertices 8 and 12 begin the third and fourth characters.
  ASSERT_EQ(vertices.count(), 16);
  EXPECT_NEAR(vertices[12].x - vertices[8].x, 32, 0.001f);
}

TEST_F(LayoutTest, MarkupIsCutAndCountedByVisibleCharacters) {
  const std::string text = "a<b>ñ<color=red>c</color></b> <img=x>";
  // An unknown tag counts as text: four characters up to the space and seven for <img=x>.
  EXPECT_EQ(RichText::Length(text), 11);
  EXPECT_EQ(RichText::Strip(text), "añc <img=x>");
  EXPECT_EQ(RichText::Prefix(text, 1), "a");
  // A cut inside open tags closes them again, while a cut before them leaves them out.
  EXPECT_EQ(RichText::Prefix(text, 3), "a<b>ñ<color=red>c</color></b>");
  // The number is how many visible characters to skip, not how many to keep.
  EXPECT_EQ(RichText::PlainSuffix(text, 2), "c <img=x>");
  EXPECT_EQ(RichText::Parse("<color=#00000000>x")[0].color, Color::clear);
  // The broken UTF-8 sequence counts as one character.
  EXPECT_EQ(RichText::Length("<>\xE2\x80<"), 4);
}

}  // namespace
}  // namespace tide
