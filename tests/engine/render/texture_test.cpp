/*
 * Loads, copies and overwrites textures, and checks that the size is known as soon as the bytes
 * are handed over while the pixels may be decoded later. Damaged input either throws while loading
 * or reads blank with a logged error.
 */
#include "engine/render/texture.h"

#include "support/runtime_test.h"

namespace tide {
namespace {

using PictureTest = RuntimeTest;

TEST_F(PictureTest, APictureReadFromItsFileHasItsSizeAtOnceAndTheSamePixelsWhoeverDecodesIt) {
  Bitmap picture({3, 2}, {10, 20, 30, 255});
  // The two odd pixels lie in opposite corners and one is half transparent, so a decode that flips
  // the picture or drops its alpha gives different pixels.
  picture.At(0, 0) = {255, 0, 0, 255};
  picture.At(2, 1) = {0, 0, 255, 128};
  const std::string png = picture.EncodePng();

  // Asked for at once, most are decoded here; after a frame, by the workers.
  List<Ref<Texture>> textures;
  for (int i = 0; i < 40; ++i) {
    textures.Add(MakeRef<Texture>());
    textures.back()->LoadBytes(png);
    EXPECT_EQ(textures.back()->size(), picture.size);
    if (i % 2 == 0) EXPECT_EQ(textures.back()->ReadPixels().pixels, picture.pixels);
  }
  RunFrames();
  for (const Ref<Texture>& texture : textures) EXPECT_EQ(texture->ReadPixels().pixels, picture.pixels);

  // No frame runs between LoadBytes and SetPixels, so a decode that finishes late must not
  // overwrite the 1x1 bitmap.
  const Ref<Texture> replaced = MakeRef<Texture>();
  replaced->LoadBytes(png);
  replaced->SetPixels(Bitmap({1, 1}));
  EXPECT_EQ(replaced->ReadPixels().size, Vec2Int(1, 1));
}

TEST_F(PictureTest, ACopyOfARenderTextureWithoutAContextIsBlankAtItsSize) {
  const Ref<Texture> copy = RenderTexture::Create({64, 32})->Copy();
  EXPECT_EQ(copy->size(), Vec2Int(64, 32));
  EXPECT_EQ(copy->ReadPixels().pixels, Bitmap({64, 32}).pixels);
  copy->SetPixels(Bitmap({2, 2}, {1, 2, 3, 4}));
  EXPECT_EQ(copy->ReadPixels().pixels, Bitmap({2, 2}, {1, 2, 3, 4}).pixels);
}

TEST_F(PictureTest, ADamagedPictureFailsItsLoadOrLogsAndReadsBlankWhenOnlyItsBodyIsDamaged) {
  const std::string png = Bitmap({4, 4}, {255, 255, 255, 255}).EncodePng();
  const Ref<Texture> texture = MakeRef<Texture>();
  EXPECT_THROW(texture->LoadBytes("not a picture"), FormatError);

  // The first half still holds enough to give the size, so the load succeeds and the damage shows
  // only when the pixels are read.
  texture->LoadBytes(png.substr(0, png.size() / 2));
  EXPECT_EQ(texture->size(), Vec2Int(4, 4));
  EXPECT_EQ(texture->ReadPixels().pixels, Bitmap({4, 4}).pixels);
  ExpectError("The picture is damaged");
}

}  // namespace
}  // namespace tide
