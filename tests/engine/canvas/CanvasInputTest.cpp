/*
 * Plays a finger on the screen and checks what the canvas controls make of it. Touch turns a place
 * into pixels, feeds one input event and runs one frame, and Stroke builds whole taps and drags
 * out of such touches. Handlers added through Record write to one list, which shows both which
 * events came and in which order; the button test empties it between gestures.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasInput.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/SliderBar.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = InputEvent::Type;

/// Places are in canvas units from the middle of the screen.
class CanvasInputTest : public support::WorldTest {
protected:
    // Half the reference size makes one pixel two canvas units, so mixing up the two would show.
    CanvasInputTest() { The<Screen>().size = Screen::referenceSize / 2; }

    static Vec2 PixelAt(Vec2 place) { return (Vec2(The<Screen>().size) + place) / 2.f; }

    void Touch(Type type, Vec2 place) {
        The<Input>().Feed({type, PixelAt(place)});
        Step();
    }

    void Stroke(Vec2 from, Vec2 to, int restingFrames = 0) {
        constexpr int frames = 10;
        Touch(Type::Press, from);
        // Beyond the tenth move the factor passes 1, and Lerp has to hold it there for the finger
        // to rest at its goal.
        for (int i = 1; i <= frames + restingFrames; ++i) Touch(Type::Move, Lerp(from, to, float(i) / frames));
        Touch(Type::Release, to);
    }

    static std::vector<std::string> NamesAt(Vec2 place) {
        std::vector<std::string> names;
        for (const PointerHit& hit : CastPointer(PixelAt(place))) names.push_back(hit.object->name);
        return names;
    }

    void Record(Event<>& event, std::string name) {
        event.Add(nullptr, [=, this] { heard.push_back(name); });
    }

    std::vector<std::string> heard;
};

TEST_F(CanvasInputTest, HitsComeNearestFirstAcrossCanvasesAndColliders) {
    Load(R"(objects:
      Eye: {Camera: {main: true, layers: [UI, UI3D]}, PointerCaster: {}}
      Toy: {layer: UI3D, at: [0, 0, 5], BoxCollider: {}}
      Scenery: {at: [0, 0, 3], BoxCollider: {}}
      Far: {layer: UI3D, at: [0, 0, 15], BoxCollider: {}}
      Sign: {layer: UI, at: [0, 0, 20], scale: .01, rect: {size: 100}, Canvas: {space: world, order: -1}, Image: {}}
      High: {Canvas: {order: 1}, Image: {}}
      Low:
        Canvas: {}
        objects:
          Parent: {Image: {}, objects: {Child: {Image: {color: clear}}}}
          Turned: {turn: [0, 0, 90], rect: {size: [1000, 20]}, Image: {}}
          Glass: {Image: {blocksPointer: false}, label: Hello}
          Faded: {CanvasGroup: {alpha: 0}, Image: {}}
          Ghost: {CanvasGroup: {blocksPointer: false}, objects: {Inner: {Image: {}}}}
          Hole: {Mask: {}, rect: {size: 100}, objects: {Masked: {rect: {size: 1000}, Image: {}}}}
      Slots: {layer: UI, Canvas: {space: camera, distance: 10}, Image: {}})");
    Step();
    // Screen canvases come first, the higher order on top, then the rest by distance: Toy at 5,
    // Slots at 10, Far at 15, Sign at 20. Within a canvas, what is drawn later is hit first. Child
    // counts although its color is clear, but Glass, Faded and Ghost's Inner let the pointer
    // through. Scenery is nearest of the colliders, yet on a layer the camera leaves out.
    EXPECT_THAT(NamesAt({0, 0}),
                ElementsAre("High", "Masked", "Turned", "Child", "Parent", "Toy", "Slots", "Far", "Sign"));
    // Turned on its side, the 1000 by 20 image reaches 500 up. Masked would too, but the hole
    // around it cuts it off at 50.
    EXPECT_THAT(NamesAt({0, 400}), ElementsAre("High", "Turned", "Child", "Parent", "Slots"));
}

TEST_F(CanvasInputTest, AButtonClicksOnlyWhenTappedOnIt) {
    Load("{Canvas: {}, objects: {Play: {use: UI/Button, EventTrigger: {}}}}");
    Button& button = *Find("Play").Get<Button>();
    Record(button.OnClick, "click");
    Record(Find("Play").Get<EventTrigger>()->OnPointerDown, "down");
    Record(Find("Play").Get<EventTrigger>()->OnPointerUp, "up");

    Stroke({-4, 0}, {4, 0});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up", "click"));
    // A swipe that begins on it and ends on it, with nothing to take the drag, is no tap: the press ends as it goes.
    Touch(Type::Press, {-100, 0});
    Touch(Type::Move, {100, 0});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up"));
    Touch(Type::Move, {-100, 0});
    Touch(Type::Release, {-100, 0});
    EXPECT_THAT(std::exchange(heard, {}), IsEmpty());
    Stroke({0, 0}, {0, 300});
    // Begins off the button, so it adds nothing to the down and up of the stroke before.
    Stroke({0, 300}, {0, 0});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up"));
    button.interactable = false;
    Stroke({0, 0}, {0, 0});
    // Only the click depends on interactable; the trigger goes on hearing the finger.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up"));

    button.interactable = true;
    Touch(Type::Press, {0, 0});
    Wait(0.2f);
    EXPECT_LT(Find("Face").LocalScale().x, 1);
    Find("Play").Destroy();
    Step();
    // The pressed object is gone by now, so the release must bring neither an up nor a click.
    Touch(Type::Release, {0, 0});
    EXPECT_THAT(heard, ElementsAre("down"));
}

TEST_F(CanvasInputTest, AListScrollsGlidesAndSpringsBackWithoutClickingItsRows) {
    Load(R"(
      Canvas: {}
      objects:
        List:
          rect: {size: 400}
          ScrollView: {content: Rows}
          objects: {Rows: {rect: {anchor: top, pivot: top, size: [fill, 4400]}, Button: {}}})");
    ScrollView& list = *Find("List").Get<ScrollView>();
    const Rectangle& rows = *list.content;
    Record(Find("Rows").Get<Button>()->OnClick, "click");
    Record(list.OnBeginDrag, "begin");
    Record(list.OnEndDrag, "end");
    Vec2 reported(-1);
    list.OnValueChanged.Add(nullptr, [&](Vec2 position) { reported = position; });

    Stroke({0, 0}, {3, 3});
    // The first of the ten moves, 30 units, goes into starting the drag, so the rows follow for
    // 270 of the 300. Resting before the release takes away the speed, and nothing glides on. The
    // sideways drift of 50 must not move them.
    Stroke({0, -150}, {50, 150}, 60);
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("click", "begin", "end"));
    EXPECT_EQ(rows.AnchoredPosition().x, 0);
    EXPECT_NEAR(rows.AnchoredPosition().y, 270, 1);
    // Rows of 4400 in a list of 400 leave 4000 to scroll, and the position counts down from 1 at
    // the top.
    EXPECT_NEAR(reported.y, 1 - 270 / 4000.f, 0.001f);

    list.SetNormalizedPosition({0, 1});
    Stroke({0, -150}, {0, 150});
    Wait(4);
    // The drag alone gives at most 300; the rest is the glide after letting go in motion.
    EXPECT_GT(rows.AnchoredPosition().y, 600);
    EXPECT_EQ(list.velocity, Vec2(0));

    list.SetNormalizedPosition({0, 0});
    Stroke({0, -150}, {0, 150});
    // 4000 is the end of the list, so the drag has pulled the rows past it, and they must spring
    // back to it exactly.
    EXPECT_GT(rows.AnchoredPosition().y, 4000);
    Wait(2);
    EXPECT_EQ(rows.AnchoredPosition().y, 4000);

    list.vertical = false;
    Stroke({0, 150}, {0, -150});
    EXPECT_EQ(rows.AnchoredPosition().y, 4000);
}

TEST_F(CanvasInputTest, ASliderFollowsTheFingerAndReportsOnlyRealChanges) {
    Load(R"(
      Canvas: {}
      objects:
        Bar: {rect: {size: [100, 500]}, SliderBar: {direction: down, handle: Knob}, objects: {Knob: {rect: {size: 100}}}})");
    SliderBar& slider = *Find("Bar").Get<SliderBar>();
    std::vector<float> values;
    slider.OnValueChanged.Add(nullptr, [&](float value) { values.push_back(value); });

    // The knob takes 100 of the bar's 500, so its middle travels from 200 at value 0 down to -200
    // at value 1. A press at 100 gives (200 - 100) / 400 = 0.25.
    Touch(Type::Press, {0, 100});
    Touch(Type::Move, {300, -400});
    Touch(Type::Release, {300, -500});
    EXPECT_EQ(Find("Knob").LocalPosition().y, -200);
    slider.SetValueSilently(0.5f);
    slider.interactable = false;
    Stroke({0, 100}, {0, 200});
    // The finger passes the end of the bar and goes further still on release, but 1 is reported
    // once. The silent change and the stroke on the disabled slider add nothing.
    EXPECT_THAT(values, ElementsAre(0.25f, 1));
    EXPECT_EQ(Find("Knob").LocalPosition().y, 0);
}

}  // namespace
}  // namespace engine
