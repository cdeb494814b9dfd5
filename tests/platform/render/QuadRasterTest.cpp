/*
 * Draws the same random textured quads twice, once with SDL's software renderer and once through
 * CutCorners, MoveToOrigin, RasterizeQuad and BlendQuad, and demands identical bytes from both.
 * The two targets start as copies of one background, so a differing byte can only come from the
 * drawing. A second test feeds in quads that RasterizeQuad has to turn down by returning false.
 * The generator has a fixed seed and is shared by the source picture and the quads, so adding or
 * moving a draw changes the cases after it.
 */
#include "platform/render/QuadRaster.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

using namespace Engine;

namespace {

// A source with every kind of texel: transparent, opaque and in between, in every colour.
SDL_Surface* Source(std::mt19937& random) {
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < source->h; ++y)
    for (int x = 0; x < source->w; ++x) {
      Uint8* texel = static_cast<Uint8*>(source->pixels) + y * source->pitch + x * 4;
      for (int c = 0; c < 3; ++c) texel[c] = static_cast<Uint8>(random());
      // The test for 5 comes first: column 15 is transparent though 3 divides it too, column 3 is
      // opaque, column 1 gets random alpha.
      texel[3] = x % 5 == 0 ? 0 : x % 3 == 0 ? 255 : static_cast<Uint8>(random());
    }
  return source;
}

struct Quad {
  float x0, y0, width, height, turn;  // turn: the top edge's slope, for a quad that is not upright
  float u0, u1;
  SDL_Color tint;
  SDL_BlendMode blend;
  bool clipped;
};

// Quads at fractions of a pixel, over the edges, turned, of part of the source, tinted, clipped,
// blended and added: each worked out and blended must give the bytes SDL_RenderGeometry gives.
TEST(QuadRaster, GivesThePixelsOfSdlsSoftwareTriangles) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0, 1);
  SDL_Surface* source = Source(random);
  for (int n = 0; n < 300; ++n) {
    // The remainders overlap on purpose or not: turned quads have even n and so span the whole
    // source, while additive ones have odd n and so are upright and cropped in u.
    Quad q{unit(random) * 250 - 25,
           unit(random) * 250 - 25,
           unit(random) * 120 + 1,
           unit(random) * 120 + 1,
           n % 4 == 2 ? unit(random) - 0.5f : 0.0f,
           n % 2 == 0 ? 0.0f : 0.1f * unit(random),
           n % 2 == 0 ? 1.0f : 1.0f - 0.1f * unit(random),
           n % 3 == 0 ? SDL_Color{255, 255, 255, 255}
                      : SDL_Color{static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                                  static_cast<Uint8>(random()), static_cast<Uint8>(random())},
           n % 4 == 3 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND,
           n % 5 == 1};
    // The triangles share the edge from (10, 32) to (22, 20), which runs through pixel centres
    // such as (10.5, 31.5). At half alpha, a pixel blended by both triangles would differ from one
    // blended once.
    if (n == 0)
      q = {10, 20, 12, 12, 0, 0, 1, {255, 255, 255, 128}, SDL_BLENDMODE_BLEND, false};  // centres on the diagonal
    SCOPED_TRACE("quad " + std::to_string(n));

    SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(expected, nullptr, static_cast<Uint32>(random()) | 0xFF000000u);
    SDL_Surface* actual = SDL_ConvertSurfaceFormat(expected, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(expected);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, source);
    SDL_SetTextureBlendMode(texture, q.blend);
    const SDL_Rect clip = q.clipped ? SDL_Rect{30, 40, 100, 90} : SDL_Rect{0, 0, 200, 200};
    if (q.clipped) SDL_RenderSetClipRect(renderer, &clip);
    // Only the right side shifts, so the sides stay vertical: a turn of 0.5 on a width of 100 puts
    // it 50 pixels lower, as y grows downwards.
    const float x1 = q.x0 + q.width, y1 = q.y0 + q.height, lift = q.turn * q.width;
    const std::array<SDL_FPoint, 4> xy{{{q.x0, y1}, {q.x0, q.y0}, {x1, q.y0 + lift}, {x1, y1 + lift}}};
    const std::array<SDL_FPoint, 4> uv{{{q.u0, 1}, {q.u0, 0}, {q.u1, 0}, {q.u1, 1}}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {xy[i], q.tint, uv[i]};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
    // SDL may queue draw calls, and the comparison reads the surface's memory directly, so the
    // queue has to be carried out first.
    SDL_RenderFlush(renderer);

    QuadCorners corners = CutCorners(xy, uv, {source->w, source->h});
    const GridPoint at = MoveToOrigin(corners);
    RasterQuad quad;
    ASSERT_TRUE(RasterizeQuad(*source, corners, q.tint, 2048, quad));
    BlendQuad(*actual, clip, quad, at, q.blend == SDL_BLENDMODE_ADD);
    int differing = 0;
    // Compares row by row, 4 bytes a pixel, which leaves out any padding the pitch adds.
    for (int y = 0; y < 200; ++y)
      differing += std::memcmp(static_cast<Uint8*>(expected->pixels) + y * expected->pitch,
                               static_cast<Uint8*>(actual->pixels) + y * actual->pitch, 200 * 4) != 0;
    EXPECT_EQ(differing, 0) << "rows differ";

    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(actual);
    SDL_FreeSurface(expected);
  }
  SDL_FreeSurface(source);
}

TEST(QuadRaster, RefusesWhatItCannotWorkOut) {
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  const std::array<SDL_FPoint, 4> uv{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
  QuadCorners wide = CutCorners({{{0, 10}, {0, 0}, {3000, 0}, {3000, 10}}}, uv, {8, 8});
  MoveToOrigin(wide);
  RasterQuad quad;
  EXPECT_FALSE(RasterizeQuad(*source, wide, {255, 255, 255, 255}, 2048, quad));
  // At 10 × 10 pixels the size is no obstacle here; u reaches 2, past the source's right edge at
  // 1.
  QuadCorners outside = CutCorners({{{0, 10}, {0, 0}, {10, 0}, {10, 10}}}, {{{0, 1}, {0, 0}, {2, 0}, {2, 1}}}, {8, 8});
  MoveToOrigin(outside);
  EXPECT_FALSE(RasterizeQuad(*source, outside, {255, 255, 255, 255}, 2048, quad));
  SDL_FreeSurface(source);
}

}  // namespace
