// The window's advert card: its pieces stay on screen, inside the panel and apart at every window
// shape; its texts come from the translation tables; the bar fills over the countdown; the reward
// line shows only for a rewarded video watched to the end; the close button looks disabled until
// the advert may be closed.
#include "platform/services/Localization.h"
#include "platform/window/AdvertCard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Engine;

namespace {

// Shared edges count as inside, so a piece may sit flush with the panel's border.
bool Inside(const PixelRect& inner, const PixelRect& outer) {
  return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.Width <= outer.X + outer.Width &&
         inner.Y + inner.Height <= outer.Y + outer.Height;
}

// True once the two are separated on either axis. Touching edges count as apart, since one piece
// ends where the next begins: spans 0 to 10 and 10 to 20 share no pixel.
bool Apart(const PixelRect& a, const PixelRect& b) {
  return a.X + a.Width <= b.X || b.X + b.Width <= a.X || a.Y + a.Height <= b.Y || b.Y + b.Height <= a.Y;
}

AdvertView Advert(AdvertKind kind, double secondsLeft, bool watched, bool canClose) {
  AdvertView view;
  view.Kind = kind;
  view.SecondsLeft = secondsLeft;
  // The same for all cases: the expected bar fills are fractions of these 5 seconds.
  view.Length = 5.0;
  view.Watched = watched;
  view.CanClose = canClose;
  return view;
}

}  // namespace

TEST(AdvertCard, EveryPieceLiesInsideThePanelOnScreenAndApartAtEveryWindowShape) {
  for (const Vector2Int size : {Vector2Int{540, 960}, Vector2Int{1080, 2400}, Vector2Int{768, 1024},
                                Vector2Int{1200, 700}, Vector2Int{320, 240}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    const AdvertCard::Layout layout = AdvertCard::LayOut(size);
    EXPECT_TRUE(Inside(layout.Panel, {0, 0, size.x, size.y}));
    const std::vector<PixelRect> pieces{layout.Title, layout.EndsIn, layout.Countdown,
                                        layout.Bar,   layout.Reward, layout.Close};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_TRUE(Inside(pieces[i], layout.Panel)) << "piece " << i;
      // A piece of zero width could pass the other two checks without being visible.
      EXPECT_GT(pieces[i].Width, 0);
      // Starts at i + 1, so each pair is tested once and no piece against itself.
      for (std::size_t j = i + 1; j < pieces.size(); ++j) EXPECT_TRUE(Apart(pieces[i], pieces[j])) << i << " and " << j;
    }
    // A button a finger can hit, and texts that fit their rows.
    EXPECT_GE(layout.Close.Height, std::min(size.x, size.y) / 8);
    EXPECT_LE(layout.TitleSize, layout.Title.Height);
    EXPECT_LE(layout.CountdownSize, layout.Countdown.Height);
    EXPECT_LE(layout.LineSize, layout.EndsIn.Height);
  }
}

TEST(AdvertCard, TextsAreTranslatedAndFollowTheAdvertsState) {
  Localization localization;
  localization.SetTable("Spanish", {{"ad_title", "Anuncio"},
                                    {"ad_title_rewarded", "Vídeo con recompensa"},
                                    {"ad_wait", "El anuncio termina en"},
                                    {"ad_reward_granted", "Recompensa obtenida"},
                                    {"ad_close", "Cerrar"}});
  ASSERT_TRUE(localization.SetCurrentLanguage("Spanish"));
  struct Case {
    const char* Name;
    AdvertView Advert;
    AdvertCard::Texts Expected;
  };
  // The countdown rounds up, so 3.2 seconds left reads "4", and the bar shows the part already
  // run: 1 − 3.2 / 5 = 0.36. At zero the waiting line and the number become empty and the bar is
  // full.
  for (const Case& c : {
           Case{"interstitial running",
                Advert(AdvertKind::Interstitial, 3.2, false, false),
                {"Anuncio", "El anuncio termina en", "4", "", "Cerrar", 0.36f, false}},
           Case{"interstitial ended",
                Advert(AdvertKind::Interstitial, 0.0, true, true),
                {"Anuncio", "", "", "", "Cerrar", 1.0f, true}},
           Case{"rewarded running",
                Advert(AdvertKind::RewardedVideo, 5.0, false, true),
                {"Vídeo con recompensa", "El anuncio termina en", "5", "", "Cerrar", 0.0f, true}},
           Case{"rewarded watched",
                Advert(AdvertKind::RewardedVideo, 0.0, true, true),
                {"Vídeo con recompensa", "", "", "Recompensa obtenida", "Cerrar", 1.0f, true}},
       }) {
    SCOPED_TRACE(c.Name);
    const AdvertCard::Texts texts = AdvertCard::TextsFor(c.Advert, &localization);
    EXPECT_EQ(texts.Title, c.Expected.Title);
    EXPECT_EQ(texts.EndsIn, c.Expected.EndsIn);
    EXPECT_EQ(texts.Countdown, c.Expected.Countdown);
    // The line needs both a rewarded video and Watched: a watched interstitial leaves it empty,
    // and so does a rewarded video still running.
    EXPECT_EQ(texts.Reward, c.Expected.Reward);
    EXPECT_EQ(texts.Close, c.Expected.Close);
    EXPECT_NEAR(texts.Progress, c.Expected.Progress, 1e-4f);
    // Follows the view's own flag, apart from Watched: the running rewarded video may be closed
    // with 5 seconds left.
    EXPECT_EQ(texts.CanClose, c.Expected.CanClose);
  }
}
