/*
 * Checks how language files are read, how a language is chosen and stored, which fonts it brings,
 * and that the shipped files agree with each other. The fixture adds small language files and a
 * settings file that offers some of them; tests may write further files, which must be in place
 * before the Language::Init or SetLanguage that reads them. Language is reached through static
 * functions and keeps its choice in Model, so most tests begin with an Init on the fixture's
 * settings. The check of whole folders runs in a world of its own.
 */
#include <set>

#include "core/save/Model.h"
#include "core/settings/GameSettings.h"
#include "core/settings/Language.h"
#include "core/settings/TextTable.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/Class.h"
#include "engine/text/Text.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"

namespace orvex {
namespace {

using engine::Assets;
using engine::The;
using testing::ElementsAre;
using testing::HasSubstr;

// The least that a Text needs to be loaded from content, with a text key to check and the authored
// font that UpdateFont is given.
struct Caption : engine::Text {
    static void Describe(engine::Class<Caption>& c) { c.Base<Text>().Field("textId", &Caption::textId); }
    engine::Rect Box() const override { return {}; }

    TextKey textId;
    AuthoredFont authored;
};
ENGINE_CLASS(Caption);

struct LanguageTest : support::GameTest {
    LanguageTest() {
        // Each file has its use: Elvish brings another font preset, Lost has one key twice once
        // case is ignored, and Secret exists but is not among the languages offered below.
        Write("Language/Elvish.txt", "chapter=Ranta");
        Write("Language/Lost.txt", "chapter=1\nChapter=2");
        Write("Language/Secret.txt", "chapter=Hush");
        // Spanish names preset 5 although there are only presets 0 and 1; the font test expects
        // preset 0 for it.
        Write("Settings/Languages.yaml", R"(
languages: [{name: English}, {name: Spanish, fontPresetId: 5}, {name: Elvish, fontPresetId: 1}, {name: Lost}]
fontPresets:
  - assetPresets: [{fontAsset: Bold, materials: [Plain, Outline]}, {fontAsset: Medium}]
  - assetPresets: [{fontAsset: Icons, materials: [Plain, Glow]}, {fontAsset: Bold}]
)");
        settings = The<Assets>().Load<GameSettings>("Settings/Languages");
    }

    engine::Asset<GameSettings> settings;
};

TEST_F(LanguageTest, LinesAreSplitAtTheFirstEqualsSignAndKeptInOrder) {
    // Line ends are mixed on purpose. Blanks around a text and around its breaks go, as does a
    // break at its end, so "  one<br>two <br>" becomes two lines; blanks in a key stay, and only "
    // spaced " finds its text.
    Write("Language/English.txt",
          "# A heading\r\n\r\nMixedCase=  one<br>two <br>\r\nsum=1=2=3\r\n spaced =x\n"
          "dialogue1_2_ch0=First\ndialogue12_1_ch0=Other\nDialogue1_10_ch1=Second");
    // Before Init no table is loaded, so even a key that the file has gives "null".
    EXPECT_EQ(Language::GetText("sum"), "null");
    Language::Init(settings);
    EXPECT_EQ(Language::GetText("mixedCASE"), "one\ntwo");
    EXPECT_EQ(Language::GetText("sum"), "1=2=3");
    EXPECT_EQ(Language::GetText(" spaced "), "x");
    EXPECT_EQ(Language::GetText("spaced"), "null");
    // Dialogue 12 must not pass for dialogue 1. Keys come in lower case and in the order of the
    // file, which puts 2 before 10 where sorting as text would not.
    EXPECT_THAT(Language::GetDialogueKeys(1), ElementsAre("dialogue1_2_ch0", "dialogue1_10_ch1"));
}

TEST_F(LanguageTest, AKeyThatTheLanguageLacksIsShownInEnglishAndToldOfOnce) {
    Write("Language/English.txt", "skip=Skip\nchapter=Chapter");
    Write("Language/Spanish.txt", "chapter=Capítulo");
    Language::Init(settings);
    Language::SetLanguage("Spanish");
    const support::LogCapture log;
    // The second round gives the same texts and must add no warning.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(Language::GetText("Skip"), "Skip");
        EXPECT_EQ(Language::GetText("chapter"), "Capítulo");
        EXPECT_EQ(Language::GetText("nowhere"), "null");
    }
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("'Skip' is missing from Assets/Language/Spanish.txt"),
                                          HasSubstr("no text 'nowhere'")));
}

TEST_F(LanguageTest, AChangeIsAnnouncedOnceTheTextsAreInPlaceAndIsStoredUnsaved) {
    Language::Init(settings);
    const engine::Referent listener;
    std::vector<std::string> seen;
    // Reads a text inside the notice, so it would still see the English one if the notice came
    // before the new table.
    Language::OnLanguageSet.Add(&listener, [&] { seen.push_back(Language::GetText("chapter")); });
    const int writes = services.folder.writes;
    Language::SetLanguage("Spanish");
    EXPECT_THAT(seen, ElementsAre("Capítulo"));
    EXPECT_EQ(Model::GetData(Model::LANGUAGE), "Spanish");
    // The choice reaches Model but not the disk; writing it is left to a later save.
    EXPECT_EQ(services.folder.writes, writes);
}

TEST_F(LanguageTest, ANameThatIsNotOfferedOrDoesNotLoadGivesEnglish) {
    const support::LogCapture log;
    for (const char* name : {"Secret", "../Language/Spanish", "", "Lost"}) {
        // Set again in each round, because Init replaces a name it cannot use with English.
        Model::SetData(Model::LANGUAGE, name, false);
        Language::Init(settings);
        EXPECT_EQ(Language::GetText("chapter"), "Chapter") << name;
        EXPECT_EQ(Model::GetData(Model::LANGUAGE), "English");
    }
    // Only the offered language that fails to load is an error; names that are not offered are
    // turned down without one.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Lost.txt:2: the key 'chapter' comes twice")));

    for (const auto& [device, chosen] : {std::pair{"Spanish", "Spanish"}, {"Korean", "English"}}) {
        services.fakeDevice.language = device;
        EXPECT_EQ(Language::GetSystemLanguage(*settings), chosen);
    }
}

TEST_F(LanguageTest, APresetReplacesFontsByPositionAndCapitalisesOnlyTheMainOne) {
    Caption& title = *Load("Caption: {font: Bold, material: Outline}").Get<Caption>();
    Caption& body = *Load("Caption: {font: Medium}").Get<Caption>();
    const auto setLanguage = [&](std::string_view name) {
        Language::SetLanguage(name);
        // Each caption passes its own authored font every time, which is what lets a later
        // language start from the original.
        for (Caption* caption : {&title, &body}) Language::UpdateFont(*caption, caption->authored);
    };
    Language::Init(settings);

    // Elvish turns the body from Medium to Bold, which is the first font of preset 0. Starting
    // from the font now in place instead of the authored one, Spanish would leave it Bold, and the
    // second Elvish would make it Icons.
    for (const auto& [name, preset] : {std::pair{"Elvish", 1}, {"Spanish", 0}, {"Elvish", 1}}) {
        setLanguage(name);
        const std::vector<FontAssetPreset>& fonts = settings->fontPresets[preset].assetPresets;
        EXPECT_EQ(title.font, fonts[0].fontAsset);
        // Materials go by position as well: Outline is the second of Bold, so Elvish gives Glow,
        // the second of Icons.
        EXPECT_EQ(title.material, fonts[0].materials[1]);
        EXPECT_EQ(title.fontStyle.upperCase, preset == 1);
        EXPECT_EQ(body.font, fonts[1].fontAsset);
        EXPECT_FALSE(body.fontStyle.upperCase);
    }
}

TEST_F(LanguageTest, ContentCannotNameATextThatDoesNotExist) {
    // Case is ignored when the key is looked up, but the key keeps its authored spelling.
    EXPECT_EQ(Load("Caption: {textId: CHAPTER}").Get<Caption>()->textId.id, "CHAPTER");
    EXPECT_THAT(MistakeIn("Caption:\n  textId: chaptr"),
                HasSubstr(":2: unknown text key 'chaptr'; did you mean 'chapter'?"));
}

// Collects each opening brace with what follows it, up to the closing one: "{0} of {1}" gives "{0"
// and "{1". As a set it ignores order and repetition, which a translation may change.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
        found.insert(text.substr(at, text.find('}', at) - at));
    }
    return found;
}

TEST(LanguageCheck, NamesEachFileThatLacksAKeyAtTheKeysLineInAnother) {
    support::TempFolder folder;
    folder.Write("Language/English.txt", "skip=Skip\nplay=Play\nquit=Quit");
    folder.Write("Language/Spanish.txt", "PLAY=Jugar\n\nskip=Saltar");
    folder.Write("Language/Elvish.txt", "play=Tyalë\nquit=Auta\nhello=Aiya");
    folder.Write("Language/Broken.txt", "play=Play\nskip=Sk\xff(ip");
    engine::World world;
    // Only this folder is installed, so the messages below can come from these four files alone.
    world.Install<Assets>(std::vector{folder.Path()});
    // A missing key is reported at the first file, by name, that has it, once for each file that
    // lacks it: quit is told of in Elvish and not again in English. Broken.txt gets its encoding
    // message and takes no further part, though it has no quit either. PLAY counts as play.
    EXPECT_THAT(
        engine::CheckContent(),
        ElementsAre("Assets/Language/Broken.txt:2: this is not UTF-8: 'skip=Sk' is followed by the byte 0xFF",
                    "Assets/Language/Elvish.txt:2: the key 'quit' is missing from Assets/Language/Spanish.txt",
                    "Assets/Language/Elvish.txt:3: the key 'hello' is missing from Assets/Language/English.txt",
                    "Assets/Language/Elvish.txt:3: the key 'hello' is missing from Assets/Language/Spanish.txt",
                    "Assets/Language/English.txt:1: the key 'skip' is missing from Assets/Language/Elvish.txt"));
}

TEST_F(LanguageTest, EveryShippedLanguageHasTheSameKeysAndPlaceholders) {
    const auto english = The<Assets>().Load<TextTable>("English");
    const auto shipped = The<Assets>().Load<GameSettings>("Settings/Game");
    for (const LanguageSetting& language : shipped->languages) {
        SCOPED_TRACE(language.name);
        const auto table = The<Assets>().Load<TextTable>(language.name);
        // Asserted, since each key is looked up in both tables below and the results are
        // dereferenced.
        ASSERT_EQ(table->Keys(), english->Keys());
        for (const std::string& key : table->Keys()) {
            EXPECT_NE(*table->Find(key), "") << key;
            EXPECT_EQ(Placeholders(*table->Find(key)), Placeholders(*english->Find(key))) << key;
        }
    }
}

}  // namespace
}  // namespace orvex
