// LocalizedLabel: the translation on enable, again after each language change, the key itself when
// untranslated, and no update while disabled.
#include "platform/scene/Log.h"
#include "platform/services/Localization.h"
#include "platform/ui/TextLabel.h"
#include "tests/support/TestWorld.h"
#include "ui/LocalizedLabel.h"

#include <gtest/gtest.h>

using Modules::UI::LocalizedLabel;

TEST(LocalizedLabel, ShowsTheTranslationAndFollowsTheLanguageWhileEnabled) {
  Engine::Testing::TestWorld world;
  auto& localization = world.AddSystem<Engine::Localization>();
  localization.SetTable("English", {{"play", "Play"}});
  localization.SetTable("Spanish", {{"play", "Jugar"}});
  localization.SetCurrentLanguage("English");

  Engine::SceneNode& node = world.CreateNode("Play");
  // The text label shares the node with LocalizedLabel, which writes its translation into it.
  auto& text = node.AddComponent<Engine::TextLabel>();
  auto& label = node.AddComponent<LocalizedLabel>();
  // No frame is run in this test: setting the key, changing the language and enabling must update
  // the text at once.
  label.SetKey({"play"});
  EXPECT_EQ(text.Text(), "Play");

  localization.SetCurrentLanguage("Spanish");
  EXPECT_EQ(text.Text(), "Jugar");

  label.SetEnabled(false);
  // The change happens while the label is off, so enabling has to look the key up afresh and not
  // wait for another change.
  localization.SetCurrentLanguage("English");
  EXPECT_EQ(text.Text(), "Jugar") << "a disabled label does not follow";
  label.SetEnabled(true);
  EXPECT_EQ(text.Text(), "Play") << "and catches up when enabled again";

  // Catches whatever the lookup of an unknown key logs.
  Engine::LogCapture log;
  label.SetKey({"missing_key"});
  EXPECT_EQ(text.Text(), "missing_key");
}

TEST(LocalizedLabel, WithoutATextLabelItSaysSo) {
  Engine::Testing::TestWorld world;
  Engine::LogCapture log;
  // The message carries both the node's name and the key, so the misplaced component can be found.
  world.CreateNode("Bare").AddComponent<LocalizedLabel>().SetKey({"play"});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "LocalizedLabel on Bare has no text label to show \"play\""));
}
