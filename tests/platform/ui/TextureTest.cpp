/*
 * Checks a pixel buffer that remembers which rectangle has changed since its last upload, and the
 * image component that shares it. Writes grow one dirty rectangle, given as x, y, width and
 * height; TakeDirtyRegion returns it and empties it. Tests of later writes start from Uploaded, so
 * the region they read comes from their own changes. Refused sizes and copies are checked through
 * the errors a LogCapture collects.
 */
#include "platform/scene/Log.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Texture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

using Region = Texture::Region;
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Clear{0, 0, 0, 0};

// A texture already uploaded once: nothing dirty.
std::shared_ptr<Texture> Uploaded(int width, int height, Color32 fill = Clear) {
  auto texture = Texture::Create(width, height, fill);
  // Creation marks the whole texture dirty, so that region is taken and dropped here.
  texture->TakeDirtyRegion();
  return texture;
}

}  // namespace

TEST(Texture, NewTextureIsWhollyDirtyUntilTaken) {
  auto texture = Texture::Create(8, 4);
  EXPECT_EQ(texture->DirtyRegion(), (Region{0, 0, 8, 4}));
  // DirtyRegion only looks, so this call still gets the full region; taking it is what resets it.
  EXPECT_EQ(texture->TakeDirtyRegion(), (Region{0, 0, 8, 4}));
  EXPECT_FALSE(texture->IsDirty());
  EXPECT_TRUE(texture->TakeDirtyRegion().Empty());
}

TEST(Texture, DirtyRegionIsTheUnionOfChangedPixelsAndResetsWhenTaken) {
  auto texture = Uploaded(16, 16);
  texture->SetPixel(2, 3, Red);
  EXPECT_EQ(texture->DirtyRegion(), (Region{2, 3, 1, 1}));
  texture->SetPixel(10, 1, Red);
  texture->SetPixel(5, 12, Red);
  // The union is one bounding rectangle: three changed pixels give 9 × 12 = 108 pixels to upload.
  EXPECT_EQ(texture->TakeDirtyRegion(), (Region{2, 1, 9, 12}));  // columns 2..10, rows 1..12

  texture->SetPixel(7, 7, Red);
  EXPECT_EQ(texture->TakeDirtyRegion(), (Region{7, 7, 1, 1}));  // starts afresh after the upload
}

TEST(Texture, WritesThatChangeNothingLeaveItClean) {
  auto texture = Uploaded(4, 4, Red);
  texture->SetPixel(1, 1, Red);
  texture->SetPixel(-1, 2, Clear);  // outside
  // Column 4 is the first one past a width of 4.
  texture->SetPixel(4, 0, Clear);
  texture->MarkDirty({10, 10, 5, 5});  // clipped to nothing
  EXPECT_FALSE(texture->IsDirty());
}

TEST(Texture, EditingARegionDirtiesItClipped) {
  auto texture = Uploaded(10, 10);
  int rows = 0;
  // Columns -2 to 2 are clipped to 0 to 2, and rows 8 to 12 to 8 and 9. The callback gets only the
  // clipped part, so row[0] is column 0, while y is the row in the texture.
  texture->EditRegion({-2, 8, 5, 5}, [&](std::span<Color32> row, int y) {
    EXPECT_EQ(row.size(), 3u);
    EXPECT_GE(y, 8);
    for (Color32& p : row) p = Red;
    ++rows;
  });
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(texture->TakeDirtyRegion(), (Region{0, 8, 3, 2}));
  EXPECT_EQ(texture->GetPixel(2, 9), Red);
  EXPECT_EQ(texture->GetPixel(3, 9), Clear);

  // EditPixels hands out the whole buffer and cannot tell which pixels are written, so one change
  // dirties all of it.
  texture->EditPixels()[0] = Red;
  EXPECT_EQ(texture->TakeDirtyRegion(), texture->Bounds());
}

TEST(Texture, PixelsAreStoredBottomRowFirst) {
  auto texture = Uploaded(3, 2);
  texture->SetPixel(2, 1, Red);
  // The index is y × width + x: 1 × 3 + 2 = 5, the last of six pixels.
  EXPECT_EQ(texture->Pixels()[1 * 3 + 2], Red);
  EXPECT_EQ(texture->Row(1)[2], Red);
  EXPECT_TRUE(texture->Row(2).empty());
  EXPECT_EQ(texture->GetPixel(5, 5), Clear);
}

TEST(Texture, CopiesPixelsOnlyBetweenTexturesOfOneSize) {
  auto original = Texture::Create(4, 4, Red);
  auto work = Uploaded(4, 4);
  EXPECT_TRUE(work->CopyPixelsFrom(*original));
  EXPECT_EQ(work->GetPixel(3, 3), Red);
  EXPECT_EQ(work->TakeDirtyRegion(), work->Bounds());

  // The capture has to exist before the refused copy so that it collects the error.
  LogCapture log;
  auto other = Uploaded(5, 4);
  EXPECT_FALSE(other->CopyPixelsFrom(*original));
  EXPECT_EQ(other->GetPixel(0, 0), Clear);
  // A refused copy changes neither the pixels nor the dirty region.
  EXPECT_FALSE(other->IsDirty());
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(Texture, RefusesSizesThatWouldAllocateTooMuch) {
  LogCapture log;
  // 100,000 × 100,000 is 10 billion pixels, 40 GB at four bytes each and too many for a 32-bit
  // int. The constructor logs an error and leaves an empty texture.
  Texture huge(100000, 100000);
  EXPECT_EQ(huge.Width(), 0);
  EXPECT_TRUE(huge.Pixels().empty());
  Texture negative(-1, 5);
  EXPECT_EQ(negative.Height(), 0);
  const std::vector<Color32> three(3);
  // A 2 × 2 texture needs four pixels; three give null and the third logged error.
  EXPECT_EQ(Texture::FromPixels(2, 2, three), nullptr);
  EXPECT_EQ(log.Errors().size(), 3u);
  const std::vector<Color32> four(4, Red);
  auto made = Texture::FromPixels(2, 2, four);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetPixel(1, 1), Red);
}

TEST(Color32, ConvertsFromFloatChannelsRoundingAndClamping) {
  // 0.5 × 255 = 127.5 rounds up to 128, while -2 and 3 are clamped to 0 and 255.
  EXPECT_EQ(Color32::FromColor({1.0f, 0.5f, -2.0f, 3.0f}), (Color32{255, 128, 0, 255}));
  // Converting NaN to an integer is undefined in C++, so it needs its own result, zero.
  EXPECT_EQ(Color32::FromColor({0.0f, 0.0f, 0.0f, std::nanf("")}).a, 0);
  EXPECT_FLOAT_EQ((Color32{0, 0, 0, 51}).ToColor().a, 0.2f);
}

TEST(RawImage, ShowsASharedTextureAsItIsWritten) {
  TestWorld world;
  auto& raw = world.CreateNode("Dirt").AddComponent<RawImage>();
  EXPECT_EQ(raw.Uv(), (RawImage::UvRect{0, 0, 1, 1}));
  EXPECT_TRUE(raw.RaycastTarget());
  auto texture = Uploaded(2, 2);
  raw.SetTexture(texture);
  // Written after SetTexture, so the image can show the change only by sharing the texture, not by
  // holding a copy.
  texture->SetPixel(0, 0, Red);
  EXPECT_EQ(raw.GetTexture()->GetPixel(0, 0), Red);
  // Giving the texture to an image does not use up its dirty region, which still waits for an
  // upload.
  EXPECT_TRUE(raw.GetTexture()->IsDirty());
}
