#include <gtest/gtest.h>

#include <string>

#include "platform/fake/recording_canvas.hpp"
#include "platform/text_breaks.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

// The recording canvas gives every code point 12 units at the default size: ten to a line of 120.
TEST(TextBreaks, OnlyAWordWiderThanTheLineIsBrokenWhereTheLineIsFull) {
    std::string accenti;
    for (int i = 0; i < 12; ++i) accenti += "\xC3\xA8";  // two bytes each
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"short words stay as they are", "short words stay as they are"},
        {"id: " + std::string(25, 'a'), "id: aaaaaaaaaa\naaaaaaaaaa\naaaaa"},
        {"x\n" + std::string(11, 'b') + " y", "x\nbbbbbbbbbb\nb y"},
        {accenti, accenti.substr(0, 20) + "\n" + accenti.substr(20)},
        {"", ""},
    };
    RecordingCanvas c;
    for (const Case& k : cases) EXPECT_EQ(break_long_words(c, k.in, TextStyle{}, 120), k.out) << k.in;
}

// A platform dialog's text keeps within its panel: an address longer than a line of the phone's
// narrow canvas is broken, every character kept, when the dialog arrives.
TEST(TextBreaks, APlatformDialogBreaksAnAddressWiderThanItsPanel) {
    test::TestApp app(test::TestOptions{.system = SystemProfile::Android, .display = {1080, 2340}});
    const std::string link = "https://www.quorbel.example/es/fortivo/" + std::string(20, 'x');
    const std::string text = "Fortivo\nHigh intensity training\n" + link;
    app.social().dialogs.push_back({.title = "Post to your feed", .text = text, .confirm = "Post", .cancel = "Cancel"});
    app.step();
    const PlatformDialog* d = app.engine().dialog();
    ASSERT_NE(d, nullptr);
    std::string joined = d->text;
    std::erase(joined, '\n');
    std::string expected = text;
    std::erase(expected, '\n');
    EXPECT_EQ(joined, expected);
    EXPECT_NE(d->text, text);
    const double wrap = app.engine().dialogLayout().panel.x2 - app.engine().dialogLayout().panel.x1 - 48;
    const TextStyle st{.wrapWidth = wrap};
    EXPECT_LE(app.canvas().measureText(d->text, st).w, wrap);
}

}  // namespace
}  // namespace fortivo
