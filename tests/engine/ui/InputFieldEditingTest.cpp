/*
 * Checks editing inside an input field: caret moves, typing rules away from the end, paste,
 * messages to listeners, caret blinking, the cost of long texts, and keyboard focus. Most tests go
 * through Play, which starts a fresh edit and feeds it a list of texts and keys. The field's own
 * text changes at once, while its label and the value listeners wait for the next frame. Keys sent
 * through events() are queued as well, so those tests need a Frame() before they look at the
 * field.
 */
#include "UiFixture.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Text.h"

#include <chrono>
#include <variant>

namespace {

using engine::EditKey;
using engine::InputField;
using CT = InputField::ContentType;
using Step = std::variant<std::string, EditKey>;

// Gives each test one field at the bottom of the canvas, and Play to run an edit on it. The
// field's initializer calls Field(), which uses only the builder and canvas of the base class, and
// these exist by then.
class InputFieldEditingTest : public uitest::UiTest {
protected:
    InputFieldEditingTest() { engine::Keyboard::SetScripted(false); }

    // Focuses the field afresh and plays the steps: texts are typed, keys pressed.
    void Play(CT type, const std::vector<Step>& steps, int limit = 0) {
        // Ends an edit that is still going, so that activating below starts a new one. Type and
        // limit are set before the steps, because they are applied while typing.
        field.DeactivateInputField();
        field.SetContentType(type);
        field.SetCharacterLimit(limit);
        // Cleared silently, so that a test's value listener hears only of the steps.
        field.SetTextWithoutNotify("");
        field.ActivateInputField();
        for (const Step& step : steps) {
            if (const auto* typed = std::get_if<std::string>(&step)) field.TypeText(*typed);
            else field.SendKey(std::get<EditKey>(step));
        }
    }
    // The y given is the field's lower edge. The Tab test relies on it, since focus moves by
    // position.
    InputField& Field(const char* name, float y) {
        return builder.InputField(canvas, name, "", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {0, y}, {600, 100}));
    }

    InputField& field = Field("Field", 0);
};

TEST_F(InputFieldEditingTest, KeysMoveTheCaretAndEditAroundIt) {
    using K = EditKey;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::string text;
        std::size_t caret;
    };
    // In UTF-8 these take two and three bytes, so a caret or a delete that worked in bytes would
    // split them.
    const std::string e = "\xC3\xA9", euro = "\xE2\x82\xAC";
    // The caret is counted in characters.
    const Case cases[] = {
        {"typing ends at the caret", {"abc"}, "abc", 3},
        {"insert in the middle", {"abc", K::Left, K::Left, "X"}, "aXbc", 2},
        {"home then type", {"abc", K::Home, "0"}, "0abc", 1},
        {"end after home", {"abc", K::Home, K::End, "!"}, "abc!", 4},
        {"backspace before the caret", {"abc", K::Left, K::Backspace}, "ac", 1},
        {"delete after the caret", {"abc", K::Home, K::Delete}, "bc", 0},
        {"backspace at the start does nothing", {"ab", K::Home, K::Backspace}, "ab", 0},
        {"delete at the end does nothing", {"ab", K::Delete}, "ab", 2},
        {"left at the start and right at the end stop", {"ab", K::Right, K::Home, K::Left, "<"}, "<ab", 1},
        {"whole characters, not bytes", {e + euro + "z", K::Left, K::Left, K::Backspace}, euro + "z", 0},
        {"right over a two-byte character", {e + e, K::Home, K::Right, "-"}, e + "-" + e, 2},
        {"delete a three-byte character", {euro + "a", K::Home, K::Delete}, "a", 0},
    };
    // The expected caret counts characters: in the two-byte case the caret stands after one letter
    // and the dash, so it is 2, where bytes would give 3.
    for (const Case& c : cases) {
        Play(CT::Standard, c.steps);
        EXPECT_EQ(field.text(), c.text) << c.what;
        EXPECT_EQ(field.caretPosition(), c.caret) << c.what;
    }
}

TEST_F(InputFieldEditingTest, RulesAndLimitHoldForInsertsInTheMiddle) {
    using K = EditKey;
    struct Case {
        CT type;
        std::vector<Step> steps;
        int limit;
        std::string text;
    };
    // A typed character is judged by where it would land. A minus is taken only at the front and
    // only once, and a dot may not stand next to another dot in an address. For a name, x typed
    // before "Ann" becomes a capital and the old A stays. With limit 4, "abc" has room for just
    // the x of "xyz"; a Backspace on "abcd" frees that room.
    const Case cases[] = {
        {CT::IntegerNumber, {"12", K::Home, "-"}, 0, "-12"},
        {CT::IntegerNumber, {"12", K::Home, "-", "-"}, 0, "-12"},
        {CT::IntegerNumber, {"12", K::Left, "-"}, 0, "12"},
        {CT::DecimalNumber, {"1.5", K::Home, "."}, 0, "1.5"},
        {CT::EmailAddress, {"ab@c", K::Home, "@"}, 0, "ab@c"},
        {CT::EmailAddress, {"a.b", K::Left, "."}, 0, "a.b"},
        {CT::Name, {"ann", K::Home, "x"}, 0, "XAnn"},
        {CT::Standard, {"abc", K::Home, "xyz"}, 4, "xabc"},
        {CT::Standard, {"abcd", K::Backspace, K::Home, "x"}, 4, "xabc"},
        {CT::Pin, {"12", K::Home, "a3"}, 0, "312"},
    };
    for (const Case& c : cases) {
        Play(c.type, c.steps, c.limit);
        EXPECT_EQ(field.text(), c.text) << static_cast<int>(c.type) << " " << c.text;
    }
}

TEST_F(InputFieldEditingTest, PasteDropsLineBreaksOnOneLineAndKeepsTheEditGoing) {
    // The caret is put before "<", so the paste must go in at the front and leave the caret after
    // its six letters.
    Play(CT::Standard, {"<", EditKey::Home});
    field.Paste("one\r\ntwo\n");
    EXPECT_EQ(field.text(), "onetwo<");
    EXPECT_TRUE(field.isFocused()) << "a pasted break ends no edit";
    EXPECT_EQ(field.caretPosition(), 6u);

    // Play does not touch the line type, so it is set before and holds through the edit.
    field.SetLineType(InputField::LineType::MultiLine);
    Play(CT::Standard, {});
    field.Paste("one\r\ntwo");
    field.SendKey(EditKey::Return);
    // The pasted CR LF pair became a single line break; the last break comes from Return.
    EXPECT_EQ(field.text(), "one\ntwo\n") << "Return breaks a multi-line text";
    EXPECT_TRUE(field.isFocused());

    field.SetLineType(InputField::LineType::SingleLine);
    Play(CT::Standard, {"x"}, 3);
    // One of three places is taken by the x, so only "ab" fits.
    field.Paste("abcdef");
    EXPECT_EQ(field.text(), "xab") << "a paste stops at the limit";
    field.SendKey(EditKey::Return);
    EXPECT_FALSE(field.isFocused()) << "Return ends a single line's edit";
    field.Paste("zz");
    EXPECT_EQ(field.text(), "xab") << "nothing is pasted without the focus";
}

TEST_F(InputFieldEditingTest, ListenersHearTheLatestTextOnceAFrameAndBeforeTheEditEnds) {
    std::vector<std::string> heard;
    auto changed = field.onValueChanged.Subscribe([&](std::string v) { heard.push_back("value " + v); });
    auto ended = field.onEndEdit.Subscribe([&](std::string v) { heard.push_back("end " + v); });
    // Three steps pass through "ab" and "a", yet listeners are told only "ac", the text at the
    // frame.
    Play(CT::Standard, {"ab", EditKey::Backspace, "c"});
    EXPECT_EQ(field.textComponent->text(), "") << "the label follows at the frame";
    Frame();
    EXPECT_EQ(field.textComponent->text(), "ac");
    field.TypeText("d");
    // No frame runs between typing and the end, so the waiting value message has to go out first,
    // then the end.
    field.DeactivateInputField();
    EXPECT_EQ(heard, (std::vector<std::string>{"value ac", "value acd", "end acd"}));
}

TEST_F(InputFieldEditingTest, CaretBlinksWhileFocusedAndShowsAtEachEdit) {
    Play(CT::Password, {"p\xC3\xA9w", EditKey::Left});
    Frame();
    const engine::Text& label = *field.textComponent;
    EXPECT_EQ(label.text(), "***");
    // The text has three characters in four bytes. The offset points into the masked label, so it
    // is 2, where the bytes of the real text would give 3.
    EXPECT_EQ(InputField::CaretInLabel(label), 2u) << "after two mask characters";
    Frame(33);  // past the lit half second
    EXPECT_FALSE(field.caretVisible());
    EXPECT_EQ(InputField::CaretInLabel(label), std::nullopt);
    field.SendKey(EditKey::Home);
    EXPECT_TRUE(field.caretVisible()) << "a move shows the caret again";
    EXPECT_EQ(InputField::CaretInLabel(label), 0u);
    // The key press started a new lit phase, so the same 33 frames are needed again to reach the
    // dark.
    Frame(33);
    EXPECT_FALSE(field.caretVisible());
    Frame(30);
    EXPECT_TRUE(field.caretVisible()) << "lit again after a dark half second";

    field.SetContentType(CT::Standard);
    // The literal is split because "a" is a hex digit and would be read as part of the escape
    // before it.
    Play(CT::Standard, {"\xC3\xA9" "a"});
    // The text already has two characters but the label is still the old one, so an offset into it
    // would point at the wrong place.
    EXPECT_EQ(InputField::CaretInLabel(label), std::nullopt) << "not before the label has the typing";
    Frame();
    // The caret is after two characters, which are 2 + 1 bytes in the label.
    EXPECT_EQ(InputField::CaretInLabel(label), 3u) << "bytes of the shown text";
    field.DeactivateInputField();
    EXPECT_EQ(InputField::CaretInLabel(label), std::nullopt);
}

// 400 KB typed key by key: each keystroke costs the same however long the text is (it was
// quadratic: 25 s for this).
TEST_F(InputFieldEditingTest, TypingALongTextTakesTimeInProportionToIt) {
    const std::string big(400 * 1024, 'x');
    const auto start = std::chrono::steady_clock::now();
    Play(CT::Standard, {});
    // Two letters a call make 204,800 calls. Only the size of the big string matters here; its
    // letters are used in the address case below.
    for (std::size_t i = 0; i < big.size(); i += 2) field.TypeText("ab");
    for (int i = 0; i < 1000; ++i) field.SendKey(EditKey::Backspace);
    // Inside the measured time, so the label's update counts too.
    Frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(field.text().size(), big.size() - 1000);
    EXPECT_EQ(field.textComponent->text().size(), big.size() - 1000);
    EXPECT_LT(seconds, 2.0);

    Play(CT::EmailAddress, {big}, 254);
    EXPECT_EQ(field.text().size(), 254u) << "the field's limit holds";
}

TEST_F(InputFieldEditingTest, KeyboardInputReachesTheFocusedFieldAtTheNextFrame) {
    field.ActivateInputField();
    events().TypeText("h\xC3\xA9");
    events().PressKey(EditKey::Left);
    // Text, key and paste are applied in the order queued: Left steps back over the last letter
    // and the y goes in before it.
    events().Paste("y");
    EXPECT_EQ(field.text(), "") << "queued until the frame";
    Frame();
    EXPECT_EQ(field.text(), "hy\xC3\xA9");
    field.DeactivateInputField();
    events().TypeText("lost");
    Frame();
    EXPECT_EQ(field.text(), "hy\xC3\xA9") << "no field has the focus";
}

TEST_F(InputFieldEditingTest, TabMovesTheFocusInReadingOrderAmongReachableFields) {
    InputField& top = Field("Top", 600);
    InputField& middle = Field("Middle", 300);
    InputField& covered = Field("Covered", 900);
    // Spans 850 to 1050 and so hides the whole field, which starts at 900.
    Box(canvas, "Cover", {0, 850, 700, 200});  // drawn over the field at 900
    middle.ActivateInputField();
    const auto press = [&](EditKey key) {
        events().PressKey(key);
        Frame();
        return InputField::focused() ? InputField::focused()->gameObject().name() : "-";
    };
    EXPECT_EQ(press(EditKey::Tab), "Field") << "from 300 down to 0";
    // The covered field at 900 would come first in reading order, so landing on Top shows that it
    // is skipped.
    EXPECT_EQ(press(EditKey::Tab), "Top") << "round from the last to the first";
    EXPECT_EQ(press(EditKey::BackTab), "Field");
    EXPECT_EQ(press(EditKey::BackTab), "Middle");
    top.SetInteractable(false);
    // Going back from Middle would reach Top and then Covered. Neither can be reached now, so the
    // focus wraps round to Field.
    EXPECT_EQ(press(EditKey::BackTab), "Field") << "past the field that is not interactable";
    EXPECT_FALSE(covered.isFocused());
    InputField::focused()->DeactivateInputField();
    EXPECT_EQ(press(EditKey::Tab), "-") << "Tab without a focused field focuses none";
}

}  // namespace
