/*
 * Checks the drawing order, boxes and texture lifetimes of nodes, and how the two kinds of label
 * lay out and colour their text. The tests build nodes on a bare stage and read back what is
 * shown, mostly through boxes and labels and in one case through the pixels of a screenshot.
 */
#include <set>

#include "engine/graphics/bitmap_label.h"
#include "engine/graphics/label.h"
#include "engine/graphics/texture_cache.h"
#include "stage.h"

namespace park {
namespace {

using Nodes = Stage;
using Labels = Stage;

TEST_F(Nodes, EqualZDrawsInOrderOfArrival) {
  Label* const a = stage->addLabel("a", {}, {});
  Label* const b = stage->addLabel("b", {}, {});
  stage->addLabel("c", {}, {});
  stage->addLabel("behind", {}, {}, {.z = -1});
  // Setting the z it already has leaves "a" in place. "b" goes to 1 and back to 0, which counts as
  // a new arrival and puts it behind "c" in the order, so it is drawn last.
  a->setZ(0);
  b->setZ(1);
  b->setZ(0);
  EXPECT_THAT(labels(), ElementsAre("behind", "a", "c", "b"));
}

TEST_F(Nodes, TheBoundingBoxIsTheUprightHull) {
  const struct {
    Placement placement;
    float turn;
    Rect box;
  } cases[] = {
      {{.anchor = Vec2{0.5f, 0.5f}, .visible = false}, 0, {80, 90, 40, 20}},
      {{.scale = {2, 0.5f}}, 0, {100, 100, 80, 10}},
      {{.rotation = 90}, 0, {100, 60, 20, 40}},
      {{}, 60, {100, 100, 20, 20}},
      {{}, 180, {60, 100, 40, 20}},
  };
  for (const auto& [placement, turn, box] : cases) {
    Node* const node = stage->add(std::make_unique<Node>(), {100, 100}, placement);
    node->setSize({40, 20});
    node->setTurn(turn);
    EXPECT_EQ(node->boundingBox(), box);
    // The far corner belongs to the node, so the edges count as inside.
    EXPECT_TRUE(node->contains({box.right(), box.top()}));
  }
}

TEST_F(Nodes, SwappingATextureKeepsTheBox) {
  Sprite* const sprite = stage->addSprite("ball.png", kViewCentre, {.scale = 2});
  const Rect box = sprite->boundingBox();
  sprite->setTexture("menubg.png");
  EXPECT_EQ(sprite->boundingBox(), box);
}

TEST_F(Nodes, PicturesGoWithTheirSceneUnlessPreloaded) {
  // Weak pointers do not keep a texture alive, so they tell when its last owner has gone.
  const std::weak_ptr<const Texture> own = texture("gate1.png");
  const std::weak_ptr<const Texture> shared = texture("menubg.png");
  stage->addSprite("gate1.png", {});
  frames(1);
  // The sprite still uses its texture, so releasing the unused ones must spare it.
  textures().releaseUnused();
  EXPECT_FALSE(own.expired());

  open(std::make_unique<Scene>("Next"));
  EXPECT_TRUE(own.expired());
  EXPECT_FALSE(shared.expired());
}

TEST_F(Labels, WrapAtTheirBox) {
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"一二三四五六", {"一二三四", "五六"}},
      {"一二三四。五", {"一二三", "四。五"}},
      {"big elephant", {"big ", "elephant"}},
      {"  一\n\n二", {"  一", "", "二"}},
  };
  for (const auto& [text, expected] : cases) {
    std::vector<std::string> lines;
    for (const TextLine& line : stage->addLabel(text, {}, {.size = 20, .box = {90, 0}})->lines()) {
      lines.push_back(line.text);
    }
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(Labels, BitmapTextIsDrawnFromTheGlyphsOfItsFont) {
  const auto add = [this](std::string text, std::string_view font, Vec2 place = {400, 100}) {
    return stage->add(std::make_unique<BitmapLabel>(std::move(text), font), place);
  };
  BitmapLabel* const number = add("40", "num.fnt", {400, 300});
  const Size twoDigits = number->size();
  EXPECT_GT(twoDigits.width, 0);
  // The spaces and the hyphen add no width, so this text measures the same as "40".
  EXPECT_EQ(add("4 - 0", "num.fnt")->size(), twoDigits);
  number->setText("4040");
  EXPECT_EQ(number->size(), Size(2 * twoDigits.width, twoDigits.height));

  // The font's white becomes the tint; its outline stays dark.
  number->setTint({255, 0, 0});
  const Image shown = screenshot();
  std::set<std::string> colours;
  const Rect box = number->boundingBox();
  for (int x = static_cast<int>(box.x); x < box.right(); ++x) {
    // Rows of a screenshot count from the top and view units from the bottom, hence 480 minus the
    // centre. One row through the middle of the digits is enough to meet their fill.
    const Color pixel = shown.at(x, static_cast<int>(480 - box.centre().y));
    // Dark outline pixels and blended edges match neither test and are passed over; a fill left
    // untinted would add "white".
    if (pixel.r > 200 && pixel.g < 60 && pixel.b < 60) colours.insert("red");
    if (pixel.r > 200 && pixel.g > 200 && pixel.b > 200) colours.insert("white");
  }
  EXPECT_THAT(colours, ElementsAre("red"));
}

}  // namespace
}  // namespace park
