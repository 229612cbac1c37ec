/*
 * Plays short dialogues of its own through the game's dialogue interface and checks their timing,
 * taps, events and clean-up. The fixture writes the settings and the lines first, then loads the
 * language and the scene, and from then on gathers what the dialogue's events report in three
 * lists. The tests move time on with Wait and tap with DialogueClicked, so their results hang on
 * the exact pauses between taps.
 */
#include "core/settings/GameSettings.h"
#include "core/settings/Language.h"
#include "core/settings/TextTable.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/text/Text.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "ui/dialogue/Dialogue.h"
#include "ui/dialogue/DialogueBubble.h"

namespace orvex {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Counts up from 9001 to 9005 and must keep to the ids in the settings below: broken is 9004,
// whose right speaker has a portrait that cannot be loaded, and silent is 9005, which gets no
// lines.
enum Id { both = 9001, onRadio, rightOnly, broken, silent };

class DialogueTest : public support::GameTest {
protected:
    DialogueTest() {
        Write("Settings/Dialogues.yaml", R"(
class: DialogueSettings
dialogueCharacters:
  - {characterId: wick, templateAssetLabel: NoSuchPortrait}
  - {characterId: tansy, nameColor: coral, templateAssetLabel: TansyPortrait}
  - {characterId: cat, templateAssetLabel: SootPortrait}
radioTemplateLabel: RadioPortrait
dialogueSettings:
  - {id: 9001, rightCharacter: tansy, leftCharacter: cat}
  - {id: 9002, rightCharacter: cat, leftCharacter: tansy, onRadio: true}
  - {id: 9003, rightCharacter: tansy}
  - {id: 9004, rightCharacter: wick, leftCharacter: cat}
  - {id: 9005, rightCharacter: tansy, leftCharacter: cat}
)");
        // A key holds the dialogue's id, the line's number and the speaker, ch0 for the right and
        // ch1 for the left: dialogue9001_3_ch1 is the third line of 9001, spoken by cat.
        AddLines("English", R"(
dialogue9001_1_ch0=Have you seen my spanner?
dialogue9001_2_ch0=The big one.
dialogue9001_3_ch1=Mew.
dialogue9002_1_ch1=Over.
dialogue9002_2_ch0=Mew.
dialogue9003_1_ch0=Hello?
dialogue9004_1_ch1=Mew.
)");
        // One line against three in English, for the test that changes language halfway. The
        // leading line break keeps the key from running on from the text before it.
        AddLines("Spanish", "\ndialogue9001_1_ch0=¿Y mi llave?\n");
        Language::Init(The<Assets>().Load<GameSettings>("Settings/Game"));
        Object& top = Load(R"(
objects:
  Sounds: {use: Services/Sounds}
  Canvas:
    Canvas: {}
    objects:
      Speakers: {use: Interface/Speakers}
      Dialogue: {use: Interface/Dialogue}
)");
        dialogue = Dialogue::Instance();
        dialogue->Init();
        Dialogue::OnDialogueStarted.Add(&top, [this](int id) { started.push_back(id); });
        Dialogue::OnDialogueFinished.Add(&top, [this](int id) { finished.push_back(id); });
        Dialogue::OnDialogueLine.Add(&top, [this](const std::string& id) { speakers.push_back(id); });
    }

    // Appends to the game's own lines, which the test of their fit still needs. It must come
    // before Language::Init, since a language that is held is not read again.
    void AddLines(const std::string& language, const std::string& lines) {
        const std::string address = "Language/" + language + ".txt";
        Write(address, The<Assets>().Need(address).Contents() + lines);
    }

    /// What the bubble that is up reads.
    std::string Line() const {
        const DialogueBubble* bubble = dialogue->GetObject().GetInTree<DialogueBubble>();
        return bubble ? bubble->GetObject().FindChild("Line")->Get<Text>()->text : "no bubble";
    }

    /// Until the first line stands whole.
    void Begin(int id) {
        ASSERT_TRUE(dialogue->StartDialogue(id, 0));
        Wait(2.5f);
    }

    void Next() {
        dialogue->DialogueClicked();
        Wait(1);
    }

    Ref<Dialogue> dialogue;
    std::vector<int> started;
    std::vector<int> finished;
    std::vector<std::string> speakers;
};

TEST_F(DialogueTest, TapsCompleteALineThenGoOnAndTheFinishFollowsTheLast) {
    ASSERT_TRUE(dialogue->StartDialogue(both, 1));
    Wait(1.2f);
    EXPECT_GT(Find("RightSlot").LocalPosition().y, -5);
    EXPECT_EQ(Find("LeftSlot").LocalPosition(), Vec3(-2.85f - 0.2f, -5.55f, -5.5f)) << "the left one comes second";
    dialogue->DialogueClicked();
    Wait(0.9f);
    dialogue->DialogueClicked();
    EXPECT_EQ(Line(), "") << "a bubble that is popping in takes no tap";

    Wait(0.4f);
    EXPECT_THAT(Line(), testing::AllOf(testing::StartsWith("Have"), testing::Not(testing::HasSubstr("spanner"))));
    dialogue->DialogueClicked();
    EXPECT_EQ(Line(), "Have you seen my spanner?");
    // Taps at 0 and 0.4 seconds after the line stands whole are ignored; the one at 0.6 goes on.
    dialogue->DialogueClicked();
    Wait(0.4f);
    dialogue->DialogueClicked();
    EXPECT_EQ(Line(), "Have you seen my spanner?") << "a tap in the moment after it stands whole leaves it to be read";
    Wait(0.2f);
    dialogue->DialogueClicked();
    EXPECT_EQ(Line(), "T") << "the same speaker needs no second pop-in";
    Wait(1);
    Next();
    EXPECT_EQ(Line(), "Mew.");
    EXPECT_EQ(Find("Left/Tag/Name").Get<Text>()->text, "Soot");
    EXPECT_THAT(speakers, ElementsAre("tansy", "tansy", "cat"));

    // The second tap falls while the dialogue is closing. It must neither bring the finish forward
    // nor raise it twice, so the list is empty now and holds one id a second later.
    dialogue->DialogueClicked();
    Wait(0.4f);
    dialogue->DialogueClicked();
    EXPECT_THAT(finished, IsEmpty());
    Wait(1);
    EXPECT_THAT(finished, ElementsAre(both));
    EXPECT_FALSE(dialogue->isInDialogue);
    EXPECT_THAT(Find("RightSlot").Children(), IsEmpty());
}

TEST_F(DialogueTest, OneThatIsUnknownOrHasNoLinesOrWouldBeTheSecondDoesNotStart) {
    const support::LogCapture log;
    EXPECT_FALSE(dialogue->StartDialogue(-1, 0));
    EXPECT_THAT(log.infos, Contains("Dialogue with Id -1 not defiend in DialogueSettings"));
    EXPECT_FALSE(dialogue->StartDialogue(silent, 0));
    Begin(both);
    EXPECT_FALSE(dialogue->StartDialogue(onRadio, 0));
    EXPECT_EQ(Line(), "Have you seen my spanner?");
    EXPECT_THAT(started, ElementsAre(both));
}

// The change comes on the second of three English lines. Spanish has only one, so that one is
// shown, whole and without a tap, and the next tap ends the dialogue.
TEST_F(DialogueTest, AChangeOfLanguageShowsTheLineAtOnceEvenWhenThereAreFewer) {
    Begin(both);
    Next();
    Language::SetLanguage("Spanish");
    EXPECT_EQ(Line(), "¿Y mi llave?");
    Wait(0.5f);
    Next();
    EXPECT_THAT(finished, ElementsAre(both));
}

// Tansy is on the left here and speaks first, through the radio; the cat answers from its own
// portrait, so the radio must fall still.
TEST_F(DialogueTest, TheRadioShowsItsSpeakerAndTalksOnlyInThatSpeakersLines) {
    Begin(onRadio);
    const Animator& radio = *Find("Radio/Set").Get<Animator>();
    for (const Object* screen : Find("Set/Screens").Children()) EXPECT_EQ(screen->IsShown(), screen->name == "Tansy");
    EXPECT_TRUE(radio.GetBool("Talk"));
    Next();
    EXPECT_FALSE(radio.GetBool("Talk"));
    EXPECT_TRUE(Find("Soot/Figure").Get<Animator>()->GetBool("Talk"));
}

TEST_F(DialogueTest, ASpeakerWhoIsAbsentOrFailsToLoadLeavesAnEmptySlot) {
    Begin(rightOnly);
    EXPECT_EQ(Line(), "Hello?");
    Next();

    // Capturing starts only now, so the one error counted is that of the portrait that did not
    // load.
    const support::LogCapture log;
    Begin(broken);
    EXPECT_EQ(Line(), "Mew.");
    EXPECT_THAT(log.errors, testing::SizeIs(1));
}

TEST_F(DialogueTest, AnInterruptAtAnyMomentLeavesNothingBehind) {
    // At 0 no step runs between the start and the interrupt. Each later round also shows that the
    // one before it let go, or StartDialogue would refuse.
    for (const float seconds : {0.f, 0.5f, 1.5f}) {
        SCOPED_TRACE(seconds);
        ASSERT_TRUE(dialogue->StartDialogue(both, 0));
        if (seconds > 0) Wait(seconds);
        dialogue->Interrupt();
        // Forgets the lines begun before the interrupt; one that came now would be from work still
        // running.
        speakers.clear();
        Wait(2);
        EXPECT_THAT(speakers, IsEmpty());
        EXPECT_THAT(finished, IsEmpty());
        EXPECT_THAT(Find("LeftSlot").Children(), IsEmpty());
    }
}

TEST_F(DialogueTest, OneThatFollowsAtOnceKeepsItsPortraits) {
    Begin(rightOnly);
    dialogue->DialogueClicked();
    while (dialogue->isInDialogue) Step();
    // Starts with no step after the last one ended, so that its clearing away cannot take the new
    // portrait too, nor leave the old one beside it.
    Begin(both);
    EXPECT_THAT(Find("RightSlot").Children(), testing::SizeIs(1));
    EXPECT_EQ(Line(), "Have you seen my spanner?");
}

TEST_F(DialogueTest, EveryLineOfTheGameFitsItsBubble) {
    // A dialogue has to be up for there to be a bubble to measure; its text is then replaced by
    // each line in turn, with one unit allowed for rounding.
    Begin(both);
    Text& line = *Find("Right/Line").Get<Text>();
    for (const char* language : {"English", "Spanish"}) {
        const Asset<TextTable> table = The<Assets>().Load<TextTable>(language);
        for (const std::string& key : table->Keys()) {
            if (!key.starts_with("dialogue")) continue;
            line.text = *table->Find(key);
            EXPECT_LE(line.Layout().bounds.Size().y, line.Box().Size().y + 1) << language << ": " << key;
        }
    }
}

}  // namespace
}  // namespace orvex
