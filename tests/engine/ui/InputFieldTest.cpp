/*
 * Checks an input field's basic behaviour: which characters each content type takes, limits,
 * masking, the placeholder, focus, the on-screen keyboard, line breaks and the look given to new
 * fields. Typed() sets up the field, focuses it and types, so one call covers a case. The text can
 * be read at once, but after typing the label and the value listeners follow only at the next
 * frame. The scripted keyboard and the field look are shared settings, so they are set back after
 * use.
 */
#include "UiFixture.h"

#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Text.h"

#include <functional>

namespace {

using engine::InputField;
using engine::Keyboard;
using INPUT_FIELD_CT = InputField::ContentType;

class InputFieldTest : public uitest::UiTest {
protected:
    InputFieldTest() {
        Keyboard::SetScripted(false);
        // Runs after all members are set up, so the listener may store into endEdits from the
        // first edit on.
        ended = field.onEndEdit.Subscribe([this](std::string text) { endEdits.push_back(std::move(text)); });
    }
    // The setting is shared by all fields, so a test that turned it on must not leave it to the
    // next.
    ~InputFieldTest() override { Keyboard::SetScripted(false); }
    // Focuses the field, types, and returns what it holds.
    std::string Typed(INPUT_FIELD_CT type, std::string_view typed, int limit = 0) {
        // Cleared without telling listeners. An edit already going is not ended first, so end-edit
        // messages come only from what a test does.
        field.SetTextWithoutNotify("");
        field.SetContentType(type);
        field.SetCharacterLimit(limit);
        field.ActivateInputField();
        field.TypeText(typed);
        return field.text();
    }

    InputField& field = builder.InputField(canvas, "Field", "Name...",
                                           engine::Anchored({0, 0}, {0, 0}, {0, 0}, {0, 0}, {600, 100}));
    // Lies at 200 to 300, clear of the first field's 0 to 100, so that a tap can hit one and not
    // the other.
    InputField& other = builder.InputField(canvas, "Other", "", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {0, 200}, {600, 100}));
    std::vector<std::string> endEdits;
    engine::Subscription ended;
};

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTyped) {
    struct Case {
        INPUT_FIELD_CT type;
        std::string typed, expected;
    };
    // What does not fit is dropped and the rest kept: the second dot of "-3.14.15x" goes, which
    // leaves -3.1415. A name gets a capital at its start and after a space, but not after an
    // apostrophe, loses its hyphen, and has two spaces made one. In the last case the byte C3 is
    // not followed by a byte that completes it, so it goes while the "(" stays; the stray FF and
    // 80 and the tab go too.
    const Case cases[] = {
        {INPUT_FIELD_CT::Standard, "Hi there! 12", "Hi there! 12"},
        {INPUT_FIELD_CT::IntegerNumber, "a1b2-3", "123"},
        {INPUT_FIELD_CT::IntegerNumber, "-42", "-42"},
        {INPUT_FIELD_CT::DecimalNumber, "-3.14.15x", "-3.1415"},
        {INPUT_FIELD_CT::Alphanumeric, "ab_c 1-2", "abc12"},
        {INPUT_FIELD_CT::Pin, "-12a34", "1234"},
        {INPUT_FIELD_CT::EmailAddress, "jo..e@@ex ample.com", "jo.e@example.com"},
        {INPUT_FIELD_CT::Name, "mary  o'neil-smith", "Mary O'neilsmith"},
        {INPUT_FIELD_CT::Name, " 'ann", "Ann"},
        {INPUT_FIELD_CT::Standard, "caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
        {INPUT_FIELD_CT::Standard, "bad\xC3(\xFF\x80 bytes\t", "bad( bytes"},
    };
    for (const auto& c : cases) EXPECT_EQ(Typed(c.type, c.typed), c.expected) << c.typed;
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    EXPECT_EQ(Typed(INPUT_FIELD_CT::Standard, "abcdef", 4), "abcd");
    EXPECT_EQ(Typed(INPUT_FIELD_CT::Standard, "\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(Typed(INPUT_FIELD_CT::IntegerNumber, "1x2x3x4", 3), "123") << "refused characters do not count";
    // The field still holds "123" from the line above, so the lower limit cuts it at once, without
    // a frame.
    field.SetCharacterLimit(2);
    EXPECT_EQ(field.text(), "12") << "a lower limit shortens the text";
    field.SetText("98765");
    EXPECT_EQ(field.text(), "98") << "setting the text applies the limit too";
    // Zero means no limit.
    field.SetCharacterLimit(0);
    EXPECT_EQ(Typed(INPUT_FIELD_CT::Standard, std::string(500, 'x')).size(), 500u);
}

TEST_F(InputFieldTest, PasswordAndPinMaskTheShownTextOnly) {
    for (const INPUT_FIELD_CT type : {INPUT_FIELD_CT::Password, INPUT_FIELD_CT::Pin}) {
        // Five characters in six bytes give five stars for a password. A pin refuses the accented
        // letter, so it holds and masks four. The literal is split because "3" is a hex digit and
        // would join the escape.
        Typed(type, "12\xC3\xA9" "34");
        Frame();  // the label follows the typing once a frame
        EXPECT_EQ(field.textComponent->text(), type == INPUT_FIELD_CT::Password ? "*****" : "****");
    }
    EXPECT_EQ(field.text(), "1234");
    field.SetContentType(INPUT_FIELD_CT::Standard);
    // Changing the content type redraws the label at once, unlike typing.
    EXPECT_EQ(field.textComponent->text(), "1234");
    EXPECT_FALSE(field.textComponent->supportRichText()) << "typed tags are shown as typed";
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileEmpty) {
    EXPECT_TRUE(field.placeholder->enabled());
    // The placeholder follows SetText straight away, with no frame between.
    field.SetText("x");
    EXPECT_FALSE(field.placeholder->enabled());
    field.SetText("");
    EXPECT_TRUE(field.placeholder->enabled());
}

TEST_F(InputFieldTest, EndEditIsRaisedOnceForEachEditWhateverEndsIt) {
    struct Case {
        const char* what;
        std::function<void()> end;
    };
    // The tap at (300, 1500) is far above both fields. In the last case the line break ends the
    // edit, so "more" is not added.
    const Case cases[] = {
        {"deactivated", [&] { field.DeactivateInputField(); }},
        {"press elsewhere", [&] { events().Tap({300, 1500}); Frame(); }},
        {"other field focused", [&] { other.ActivateInputField(); }},
        {"return key", [&] { engine::Input::PressKey(engine::KeyCode::Return); Frame(); }},
        {"line break typed", [&] { field.TypeText("\nmore"); }},
    };
    for (const auto& c : cases) {
        endEdits.clear();
        Typed(INPUT_FIELD_CT::Standard, "abc");
        c.end();
        // Each edit has already ended here. Ending it again must add no second message, and
        // neither must the frame after it.
        field.DeactivateInputField();
        Frame();
        EXPECT_EQ(endEdits, std::vector<std::string>{"abc"}) << c.what;
        EXPECT_FALSE(field.isFocused()) << c.what;
        // One case leaves the focus on the other field; it is given up so that the next case
        // starts clean.
        other.DeactivateInputField();
    }
}

TEST_F(InputFieldTest, TapFocusesAndTypingNeedsFocus) {
    std::vector<std::string> values;
    auto sub = field.onValueChanged.Subscribe([&](std::string v) { values.push_back(std::move(v)); });
    field.TypeText("ignored");
    EXPECT_EQ(field.text(), "");
    events().Tap({300, 50});
    Frame();
    ASSERT_TRUE(field.isFocused());
    // Two calls before one frame are heard as a single "ok".
    field.TypeText("o");
    field.TypeText("k");
    EXPECT_TRUE(values.empty()) << "listeners hear of typing once a frame";
    Frame();
    EXPECT_EQ(values, (std::vector<std::string>{"ok"}));
    Frame();
    EXPECT_EQ(values.size(), 1u) << "a frame without typing tells nothing";
    values.clear();
    field.SetTextWithoutNotify("quiet");
    EXPECT_TRUE(values.empty());

    field.SetInteractable(false);
    field.DeactivateInputField();
    // The same tap gave the focus above, so only the interactable flag can be stopping it now.
    events().Tap({300, 50});
    Frame();
    EXPECT_FALSE(field.isFocused()) << "a field that is not interactable takes no focus";
}

TEST_F(InputFieldTest, FocusShowsTheScriptedKeyboard) {
    field.ActivateInputField();
    EXPECT_FALSE(Keyboard::visible()) << "the desktop has no on-screen keyboard";
    EXPECT_EQ(Keyboard::area(), engine::Rect{});
    field.DeactivateInputField();

    const engine::Rect area{0, 0, 1080, 700};
    // From here the keyboard acts as if on a device and reports the given area while a field has
    // the focus.
    Keyboard::SetScripted(true, area);
    field.ActivateInputField();
    EXPECT_TRUE(Keyboard::visible());
    EXPECT_EQ(Keyboard::area(), area);
    EXPECT_EQ(Keyboard::status(), Keyboard::Status::Visible);
    field.DeactivateInputField();
    EXPECT_FALSE(Keyboard::visible());
    EXPECT_EQ(Keyboard::status(), Keyboard::Status::Done);

    field.ActivateInputField();
    // The earlier edits of this test ended normally and left messages, so they are cleared before
    // the field is hidden.
    endEdits.clear();
    field.gameObject().SetActive(false);
    EXPECT_FALSE(Keyboard::visible());
    // A normal end reports Done; losing the field under the keyboard reports LostFocus.
    EXPECT_EQ(Keyboard::status(), Keyboard::Status::LostFocus);
    EXPECT_FALSE(field.isFocused());
    EXPECT_TRUE(endEdits.empty()) << "hiding the field drops the focus without an end edit";
}

TEST_F(InputFieldTest, MultiLineKeepsLineBreaksForStandardText) {
    field.SetLineType(InputField::LineType::MultiLine);
    EXPECT_EQ(Typed(INPUT_FIELD_CT::Standard, "one\ntwo\r\n"), "one\ntwo\n");
    EXPECT_TRUE(field.isFocused());
    // Even with multi-line set, the break ends the edit of a number, so the 2 is not taken.
    EXPECT_EQ(Typed(INPUT_FIELD_CT::IntegerNumber, "1\n2"), "1") << "number fields stay on one line";
    field.SetContentType(INPUT_FIELD_CT::Standard);
    field.SetText("a\nb");
    EXPECT_EQ(field.text(), "a\nb");
    field.SetLineType(InputField::LineType::SingleLine);
    field.SetText("a\nb");
    EXPECT_EQ(field.text(), "ab") << "set text drops breaks on a single line";
}

// The app's skin reaches every field built after it is set, with the field's parts in place;
// clearing it brings the plain look back.
TEST_F(InputFieldTest, TheFieldLookIsAppliedToEachFieldBuiltWhileSet) {
    std::vector<std::string> looked;
    // The function is kept by the builder class, not by one builder, and it writes to a local
    // vector. It must be cleared before this test ends, or later fields would call it with the
    // vector gone.
    engine::TemplateBuilder::SetInputFieldLook([&looked](InputField& built) {
        ASSERT_TRUE(built.textComponent);
        ASSERT_TRUE(built.placeholder);
        built.textComponent->SetColor(engine::Color::White());
        looked.push_back(built.gameObject().name());
    });
    InputField& skinned = builder.InputField(canvas, "Skinned", "", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {0, 400}, {600, 100}));
    // An empty function takes the look away; the field built before it keeps its colour.
    engine::TemplateBuilder::SetInputFieldLook({});
    InputField& plain = builder.InputField(canvas, "Plain", "", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {0, 600}, {600, 100}));
    EXPECT_EQ(looked, std::vector<std::string>{"Skinned"});
    EXPECT_EQ(skinned.textComponent->color(), engine::Color::White());
    EXPECT_NE(plain.textComponent->color(), engine::Color::White());
}

}  // namespace
