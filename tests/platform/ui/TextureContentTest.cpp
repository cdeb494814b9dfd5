// Textures described in content: what a recipe makes, and the errors a bad recipe gets.
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/content/SceneTypes.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/TextureRecipe.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// GoogleTest builds a new fixture for each test, so registry, library and world start fresh. Both
// sets of types are registered before a test body can call Load, because the scene text names its
// component type as a string.
struct TextureContent : ::testing::Test {
  TextureContent() {
    RegisterSceneTypes(registry);
    RegisterUiTypes(registry);
  }
  // Loads a scene whose root carries a raw image with `texture` as its "_texture" value.
  LoadResult<std::unique_ptr<SceneNode>> Load(const std::string& texture) {
    // The value is pasted in as raw JSON, so a test can pass an object, a quoted string or null.
    // Each call replaces the text under the same file name, which lets one test load many recipes
    // in turn.
    library.SetFileText("image.json",
                        R"({"root": {"components": [{"type": "RawImage", "_texture": )" + texture + "}]}}");
    // The result owns the root node. As a local of the test it is destroyed before the fixture's
    // world.
    return library.LoadScene("image.json", world);
  }

  // Members are built in declaration order, and library takes registry in its constructor, so
  // registry has to come first.
  Registry registry;
  ContentLibrary library{"content", registry};
  TestWorld world;
};

TEST_F(TextureContent, RecipeGivesTextureOfItsSizeAndFill) {
  auto loaded = Load(R"({"name": "dirt", "size": [30, 20], "fill": "#804020"})");
  // The streamed message is evaluated only when the check fails, so Errors.front() is not called
  // on an empty list.
  ASSERT_TRUE(loaded.Ok()) << loaded.Errors.front().ToString();
  const auto& texture = loaded.Value->GetComponent<RawImage>()->GetTexture();
  // An assertion rather than an expectation, since the lines below dereference the pointer.
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Name(), "dirt");
  EXPECT_EQ(texture->Width(), 30);
  EXPECT_EQ(texture->Height(), 20);
  // Hex 80, 40 and 20 are 128, 64 and 32, and a fill without alpha digits is opaque. ASSERT stops
  // at the first wrong pixel instead of reporting up to 600.
  for (const Color32 pixel : texture->Pixels()) ASSERT_EQ(pixel, (Color32{128, 64, 32, 255}));
  EXPECT_EQ(texture->DirtyRegion(), texture->Bounds()) << "a new texture still needs its first upload";
}

TEST_F(TextureContent, NullLeavesImageWithoutTexture) {
  // Null is a valid value meaning no texture, unlike the plain string in the bad recipes below,
  // which is an error.
  auto loaded = Load("null");
  ASSERT_TRUE(loaded.Ok());
  EXPECT_EQ(loaded.Value->GetComponent<RawImage>()->GetTexture(), nullptr);
}

TEST_F(TextureContent, BadRecipesAreErrorsAtTheirPath) {
  // Pointer is the path of the value at fault. A missing size is reported at the recipe itself, a
  // bad member at that member.
  struct Case {
    std::string Texture;
    std::string Pointer;
    std::string Message;
  };
  const Case cases[] = {
      {R"("dirt.png")", "/root/components/0/_texture", "expected a texture"},
      {R"({"fill": "#FFFFFF"})", "/root/components/0/_texture", "needs a \"size\""},
      {R"({"size": [0, 10]})", "/root/components/0/_texture/size", "between 1 and 8192"},
      {R"({"size": [10, 9000]})", "/root/components/0/_texture/size", "between 1 and 8192"},
      {R"({"size": [10]})", "/root/components/0/_texture/size", "[width, height]"},
      {R"({"size": [10.5, 10]})", "/root/components/0/_texture/size", "whole number"},
      {R"({"size": [10, 10], "grain": 1.5})", "/root/components/0/_texture/grain", "between 0 and 1"},
      {R"({"size": [10, 10], "blotches": -0.1})", "/root/components/0/_texture/blotches", "between 0 and 1"},
      {R"({"size": [10, 10], "blotchSize": 0})", "/root/components/0/_texture/blotchSize", "between 1 and"},
      {R"({"size": [10, 10], "fill": "brown"})", "/root/components/0/_texture/fill", ""},
      {R"({"size": [10, 10], "file": "dirt.png"})", "/root/components/0/_texture/file",
       "unknown texture value \"file\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Texture);
    auto loaded = Load(c.Texture);
    // Without this stop, a recipe that loaded would lead to reading the front of an empty error
    // list.
    ASSERT_FALSE(loaded.Ok());
    // Only the first error is examined, and it must hold the file name, the path and the reason
    // together.
    const std::string error = loaded.Errors.front().ToString();
    EXPECT_THAT(error, ::testing::HasSubstr("image.json"));
    EXPECT_THAT(error, ::testing::HasSubstr(c.Pointer));
    EXPECT_THAT(error, ::testing::HasSubstr(c.Message));
  }
}

TEST(TextureRecipe, NoiseStaysWithinItsAmountIsRepeatableAndVaries) {
  // Grain and blotches add up to 0.1 + 0.2 = 0.3, the largest relative change the checks below
  // allow.
  const TextureRecipe recipe{.Name = "dirt",
                             .Width = 64,
                             .Height = 48,
                             .Fill = {0.5f, 0.4f, 0.2f, 0.9f},
                             .Grain = 0.1f,
                             .Blotches = 0.2f,
                             .BlotchSize = 8,
                             .Seed = 7};
  const auto first = recipe.Make();
  const auto again = recipe.Make();
  ASSERT_NE(first, nullptr);
  // This form of std::equal takes its length from the first range, so both textures need the same
  // size, here 64 × 48 = 3072 pixels.
  ASSERT_TRUE(std::equal(first->Pixels().begin(), first->Pixels().end(), again->Pixels().begin()));
  std::set<int> reds;
  for (const Color32 pixel : first->Pixels()) {
    // Red 0.5 scaled by at most 1 ± 0.3, alpha untouched.
    ASSERT_GE(pixel.r, 0.5f * 0.7f * 255 - 1);
    // The limits are 0.5 × 0.7 × 255 = 89.25 and 0.5 × 1.3 × 255 = 165.75, each widened by one
    // step for rounding.
    ASSERT_LE(pixel.r, 0.5f * 1.3f * 255 + 1);
    // 0.9 × 255 = 229.5, stored as 230.
    ASSERT_EQ(pixel.a, 230);
    reds.insert(pixel.r);
  }
  // An even fill would leave a single red value in the set.
  EXPECT_GT(reds.size(), 10u) << "the noise shows";

  TextureRecipe other = recipe;
  // Only the seed differs, so any difference in pixels comes from the noise.
  other.Seed = 8;
  const auto different = other.Make();
  EXPECT_FALSE(std::equal(first->Pixels().begin(), first->Pixels().end(), different->Pixels().begin()));
}

}  // namespace
