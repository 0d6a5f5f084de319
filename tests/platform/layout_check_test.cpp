/*
 * Feeds small draw lists to the layout checker and compares its findings with the ones each case
 * expects. Most tests join a screen head and item lines made by text and band, read them back with
 * read_draw_list and pass the result to check_layout; item order is drawing order, so a rectangle
 * before a line lies under it and one after lies over it. Further tests do the same with a draw
 * list kept as a file, and check that the text form survives a round trip and refuses bad lines.
 * The last two run SdlCanvas off-screen with a DrawList attached and look at the recorded items
 * directly.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/layout_check.hpp"
#include "platform/sdl/sdl_canvas.hpp"

namespace fortivo {
namespace {

// A phone-sized screen at rest; each case adds its items.
constexpr const char* kHead = "screen TEST size 473 1024 background ffffff\nview 0 0 scroll 0 0\n";

// Puts the head straight before the items, so a head given by a test must end with a newline.
// Findings keep the order check_layout returns them in, and the callers compare whole vectors, so
// a missing, extra or reordered finding fails a case.
std::vector<std::string> findings_of(const std::string& items, const LayoutExemptions& ex = {},
                                     const char* head = kHead) {
    std::string error;
    const auto list = read_draw_list(std::string(head) + items, &error);
    EXPECT_TRUE(list) << error;
    std::vector<std::string> out;
    // A list that cannot be read has already failed the test above; returning here keeps the empty
    // optional from being dereferenced below.
    if (!list) return out;
    for (const LayoutFinding& f : check_layout(*list, ex))
        out.push_back(std::string(finding_kind_name(f.kind)) + " " + f.text);
    return out;
}

// One line of text: its layer, box and call, black 24-unit text on white unless said.
std::string text(const char* layer, int call, double x, double y, double w, double h,
                 const char* what) {
    // Numbers go out in the stream's default form, so 79.5 stays 79.5 and 40 has no decimals. The
    // text itself is put between the quotes unescaped.
    std::ostringstream s;
    s << "text " << layer << " call " << call << " box " << x << ' ' << y << ' ' << w << ' ' << h
      << " given none font OpenSans18 size 24 color 000000 alpha 1 ground ffffff \""
      << what << "\"\n";
    return s.str();
}

// Opaque is a flag of its own and does not follow from alpha: a see-through veil has to pass both,
// as the dimmed-screen case does with "0.6" and 0.
std::string band(const char* layer, double x, double y, double w, double h, const char* color = "4caf50",
                 const char* alpha = "1", int opaque = 1) {
    std::ostringstream s;
    s << "rect " << layer << " box " << x << ' ' << y << ' ' << w << ' ' << h << " color " << color
      << " alpha " << alpha << " opaque " << opaque << '\n';
    return s.str();
}

TEST(LayoutCheck, EachKindOfFindingIsCaughtAndACleanFramePasses) {
    // Covers 40 to 240 across and 30 to 54 down. The clean card has it inside an 80-unit band; the
    // overlap case lays a second text from 60,40 to 260,64 over it, and the later text is the one
    // named.
    const std::string title = text("overlay", 1, 40, 30, 200, 24, "Title");
    struct Case {
        const char* what;
        std::string items;
        std::vector<std::string> found;
    };
    // Each faulty case breaks one rule by its numbers: 400 + 120 = 520 passes the 473 edge; 40 +
    // 300 = 340 passes the wrap edge at 240; a line from 60 to 84 crosses a band ending at 80,
    // while the next, from 90, is clear of it; a line from 20 to 440 sticks out of a panel from 30
    // to 430. "Gone" lies whole under its band, yet counts because "Shown", a line of the same
    // call 1, stays visible.
    const Case cases[] = {
        {"a clean card: title on its band, body on the card, a label on its button",
         band("overlay", 0, 0, 473, 80) + title + band("overlay", 20, 100, 433, 600, "eeeeee") +
             text("overlay", 2, 40, 120, 380, 24, "Body line one") +
             text("overlay", 2, 40, 150, 300, 24, "Body line two") +
             band("overlay", 40, 600, 390, 80, "000000") +
             "text overlay call 3 box 150 630 120 20 given none font OpenSans14bold size 19 color ffffff "
             "alpha 1 ground 000000 \"OK\"\n",
         {}},
        {"off the right edge", text("overlay", 1, 400, 30, 120, 24, "Too wide"), {"outside Too wide"}},
        {"wider than the width it wraps in",
         "text overlay call 1 box 40 30 300 24 given 40 240 font OpenSans18 size 24 color 000000 alpha 1 "
         "ground ffffff \"Unbreakableword\"\n",
         {"cut Unbreakableword"}},
        {"a body whose first line lies on the band above it",
         band("overlay", 0, 0, 473, 80) + text("overlay", 1, 40, 60, 300, 24, "Starts on the band") +
             text("overlay", 1, 40, 90, 300, 24, "ends below it"),
         {"over-band Starts on the band"}},
        {"a panel's last line running past its edge",
         band("overlay", 30, 300, 400, 200, "ffffff") + text("overlay", 1, 60, 320, 300, 24, "Inside") +
             text("overlay", 1, 20, 350, 420, 24, "Past the edge"),
         {"over-band Past the edge"}},
        {"a band drawn over the lower half of a line",
         text("overlay", 1, 40, 100, 300, 24, "Half hidden") + band("overlay", 0, 112, 473, 200),
         {"under-band Half hidden"}},
        {"the last line of a text hidden whole under a band",
         text("overlay", 1, 40, 100, 300, 24, "Shown") + text("overlay", 1, 40, 130, 300, 24, "Gone") +
             band("overlay", 0, 125, 473, 200),
         {"under-band Gone"}},
        {"two texts over each other", title + text("overlay", 2, 60, 40, 200, 24, "Other"),
         {"overlap Other"}},
        {"an ellipsis", text("overlay", 1, 40, 30, 200, 24, "Long title\xE2\x80\xA6"),
         {"ellipsis Long title\xE2\x80\xA6"}},
        {"light grey on white",
         "text overlay call 1 box 40 30 200 24 given none font OpenSans18 size 24 color c0c0c0 alpha 1 "
         "ground ffffff \"Faint\"\n",
         {"contrast Faint"}},
        {"black at a tenth of its strength",
         "text overlay call 1 box 40 30 200 24 given none font OpenSans18 size 24 color 000000 alpha 0.1 "
         "ground ffffff \"Faded\"\n",
         {"contrast Faded"}},
    };
    // Equality, rather than a search, also proves that one fault brings no second finding with it.
    for (const Case& c : cases) EXPECT_EQ(findings_of(c.items), c.found) << c.what;

    // Black on white and well inside the screen, so only the size of 9.5 is left to object to.
    EXPECT_EQ(findings_of("text overlay call 1 box 40 30 100 8 given none font OpenSans18 size 9.5 "
                          "color 000000 alpha 1 ground ffffff \"Tiny\"\n"),
              std::vector<std::string>{"small Tiny"});
}

TEST(LayoutCheck, WhatTheUserCannotSeeOrIsMeantToBeCoveredIsNoFinding) {
    struct Case {
        const char* what;
        std::string items;
    };
    // The cases pass for different reasons. The faded text would reach 400 + 200 = 600 on a 473
    // screen at size 5, but alpha 0 takes it out. "Behind" is the only line of its call and is
    // covered whole, unlike "Gone" above. "Screen text" spans 100 to 124 and the dialog's panel
    // starts at 110, which alone would be a half-hidden line; the veil drawn between them makes it
    // no finding. The last text reaches only 0.5 into the band that ends at 80.
    const Case cases[] = {
        {"a text drawn with no alpha (faded out)",
         "text overlay call 1 box 400 30 200 8 given none font OpenSans18 size 5 color ffffff alpha 0 "
         "ground ffffff \"Gone\"\n"},
        {"a text hidden whole by a panel drawn over it", text("overlay", 1, 40, 100, 300, 24, "Behind") +
                                                           band("overlay", 20, 80, 433, 300)},
        {"a screen dimmed under a dialog: its texts lie under the veil and the dialog's panel",
         text("overlay", 1, 40, 100, 300, 24, "Screen text") +
             band("overlay", 0, 0, 473, 1024, "000000", "0.6", 0) + band("overlay", 40, 110, 393, 300, "ffffff") +
             text("overlay", 2, 60, 200, 300, 24, "Dialog text")},
        {"a text touching a band by less than a unit", band("overlay", 0, 0, 473, 80) +
                                                          text("overlay", 1, 40, 79.5, 300, 24, "Below")},
    };
    // An unreadable item line cannot pass here as an empty result, since findings_of reports the
    // read error itself.
    for (const Case& c : cases) EXPECT_TRUE(findings_of(c.items).empty()) << c.what;
}

// A list taller than the view scrolls under a fixed header and above a fixed bar: a line is a
// finding only when no scroll offset shows it whole and clear of them.
TEST(LayoutCheck, AScrollingListIsJudgedOverEveryScrollOffset) {
    // Both heads let the list scroll from 0 to 1000 down; they differ in where the view stood when
    // the frame was drawn. Content boxes are screen positions at that moment, so the checker has
    // to move them by the difference between the view and the offset it tries.
    const char* atRest = "screen LIST size 473 1024 background ffffff\nview 0 0 scroll 0 1000\n";
    const char* scrolled = "screen LIST size 473 1024 background ffffff\nview 0 500 scroll 0 1000\n";
    // The header takes 0 to 80 and the bar 900 to 1024, so a content line has to fit whole between
    // 80 and 900 at some offset.
    const std::string fixedBands = band("overlay", 0, 0, 473, 80) + band("overlay", 0, 900, 473, 124);
    struct Case {
        const char* what;
        const char* head;
        std::string items;
        std::vector<std::string> found;
    };
    // The row at 950 clears the bar once the list moves by 100, and the one at 1500 stands at 500
    // when fully scrolled. The row at 60 was drawn with the view at 500, so scrolling back brings
    // it below the header. At the full 1000, the row at 1950 still stands at 950 under the bar,
    // and the one at 2100 at 1100, below the screen. An overlay text never moves, and a content
    // band moves together with the row it covers, so no offset helps those two.
    const Case cases[] = {
        {"rows below the screen at rest, reached by scrolling", atRest,
         text("content", 1, 40, 950, 300, 24, "Under the bar now") + text("content", 2, 40, 1500, 300, 24, "Far down") +
             fixedBands,
         {}},
        {"a row scrolled under the header", scrolled, text("content", 1, 40, 60, 300, 24, "Under the header") + fixedBands,
         {}},
        {"the last row, under the bar even at the bottom stop", atRest,
         text("content", 1, 40, 1950, 300, 24, "Last row") + fixedBands, {"under-band Last row"}},
        {"a row past the end of the scroll", atRest, text("content", 1, 40, 2100, 300, 24, "Past the end"),
         {"outside Past the end"}},
        {"a row on the fixed layer below the screen", atRest, text("overlay", 1, 40, 1050, 300, 24, "Fixed below"),
         {"outside Fixed below"}},
        {"a band of the list itself over a row: wherever the list is", scrolled,
         text("content", 1, 40, 300, 300, 24, "Row") + band("content", 0, 310, 473, 60), {"under-band Row"}},
    };
    // The empty braces stand for no exemptions; they are spelled out only to reach the head
    // argument.
    for (const Case& c : cases) EXPECT_EQ(findings_of(c.items, {}, c.head), c.found) << c.what;
}

TEST(LayoutCheck, ExemptionsLeaveTheirPairsAndScreensOut) {
    // Ground 92d961 is 146, 217, 97 in decimal, the same colour the first pair below names. White
    // on it has a ratio of about 1.70.
    const std::string white = "text overlay call 1 box 40 30 200 24 given none font OpenSans18 size 24 "
                              "color ffffff alpha 1 ground 92d961 \"White on green\"\n";
    const std::string tiny = "text overlay call 2 box 40 300 100 8 given none font OpenSans18 size 8 "
                             "color 000000 alpha 1 ground ffffff \"Tiny\"\n";
    // A pair gives the text colour, its alpha, the ground and a reason. Colour, alpha and ground
    // must all match before a contrast finding is left out.
    const ColourPairExemption pairs[] = {{kWhite, 1, {146, 217, 97}, "the card's green band"},
                                         {kBlack, 0.4, {255, 255, 255}, "faded section titles"}};
    const ScreenExemption screens[] = {{"TEST", FindingKind::Small, "a developer screen"}};
    // The baseline without exemptions: both faults are found, in drawing order. The checks below
    // then take away one at a time.
    EXPECT_EQ(findings_of(white + tiny), (std::vector<std::string>{"contrast White on green", "small Tiny"}));
    EXPECT_EQ(findings_of(white + tiny, {pairs, {}}), std::vector<std::string>{"small Tiny"});
    // The pair removes the contrast finding and the screen entry the small one; neither reaches
    // the other's kind.
    EXPECT_EQ(findings_of(white + tiny, {pairs, screens}), std::vector<std::string>{});
    // A pair holds at its own alpha only.
    const std::string faded = "text overlay call 3 box 40 400 200 24 given none font OpenSans18 size 24 "
                              "color 000000 alpha 0.4 ground ffffff \"Section\"\n";
    EXPECT_EQ(findings_of(faded, {pairs, {}}), std::vector<std::string>{});
    std::string fainter = faded;
    // The count 9 is the length of "alpha 0.4", so only the alpha changes and the colour and
    // ground still match the second pair.
    fainter.replace(fainter.find("alpha 0.4"), 9, "alpha 0.2");
    EXPECT_EQ(findings_of(fainter, {pairs, {}}), std::vector<std::string>{"contrast Section"});
    // A screen exemption holds for its own screen and kind only.
    EXPECT_EQ(findings_of(white + tiny, {{}, screens}), std::vector<std::string>{"contrast White on green"});
    // With another screen name the entry for TEST no longer applies, so both findings are back.
    // This head has no view line, which the reader accepts.
    EXPECT_EQ(findings_of(white + tiny, {{}, screens}, "screen OTHER size 473 1024 background ffffff\n").size(), 2u);
}

// The texts a screen draws in place of missing data are findings as whole lines only, and a
// screen exemption of that kind leaves them out.
TEST(LayoutCheck, AMissingDataDefaultDrawnAsALineIsAFinding) {
    // Unlike the pairs and screens, this third part of the exemptions adds findings: a drawn line
    // equal to one of these strings is reported.
    constexpr std::string_view defaults[] = {"NessunaDescrizione", "Kcal: 0"};
    // "Kcal: 0 of 2657" begins with a default and "Kcal: 193" shares its label. Neither equals it
    // as a whole line, so neither may be reported.
    const std::string items = text("content", 1, 40, 100, 300, 24, "NessunaDescrizione") +
                              text("content", 2, 40, 200, 300, 24, "Kcal: 0") +
                              text("content", 3, 40, 300, 300, 24, "Kcal: 0 of 2657") +
                              text("content", 4, 40, 400, 300, 24, "Kcal: 193");
    // With no defaults passed the same lines are ordinary text, so the rule depends wholly on what
    // the caller lists.
    EXPECT_EQ(findings_of(items), std::vector<std::string>{});
    EXPECT_EQ(findings_of(items, {{}, {}, defaults}),
              (std::vector<std::string>{"missing-data NessunaDescrizione", "missing-data Kcal: 0"}));
    const ScreenExemption screens[] = {{"TEST", FindingKind::MissingData, "reached without its data"}};
    // The defaults are still passed here; it is the screen entry that silences both findings.
    EXPECT_EQ(findings_of(items, {{}, screens, defaults}), std::vector<std::string>{});
}

// A contrast finding names the text's alpha where it is drawn faded: white at a tenth on a dark
// band is what the user sees mid-fade, not white on that band.
TEST(LayoutCheck, AContrastFindingNamesTheAlphaOfAFadedText) {
    // Draws one white title on the dark ground at the given alpha and returns the first finding as
    // a printed line, or an empty string when there is none.
    const auto line = [](const char* alpha) {
        const auto list = read_draw_list(std::string(kHead) +
                                         "text overlay call 1 box 40 30 200 24 given none font OpenSans14bold "
                                         "size 19 color ffffff alpha " + alpha + " ground 2e2e2e \"Title\"\n");
        EXPECT_TRUE(list);
        const auto found = check_layout(*list);
        return found.empty() ? std::string() : finding_line("TEST", found.front());
    };
    EXPECT_EQ(line("1"), "");
    // The colour compared is the mix the user sees: 0.1 of 255 plus 0.9 of 46 is about 67 in each
    // channel, and that grey against 46 gives 1.37. At full strength, just above, the same title
    // passes.
    EXPECT_EQ(line("0.1"), "TEST contrast \"Title\" 1.37:1, ffffff at 0.1 on 2e2e2e");
}

TEST(LayoutCheck, ContrastIsTheRatioOfRelativeLuminances) {
    struct Case {
        Color a, b;
        double ratio;
    };
    // White against black is (1 + 0.05) / (0 + 0.05) = 21, and a colour against itself is 1. The
    // swapped first pair shows that the order of the arguments does not matter.
    const Case cases[] = {
        {kWhite, kBlack, 21}, {kBlack, kWhite, 21}, {{128, 128, 128}, {128, 128, 128}, 1},
        {kWhite, {118, 118, 118}, 4.54}, {kWhite, {146, 217, 97}, 1.70}, {kWhite, {11, 155, 212}, 3.16},
    };
    for (const Case& c : cases) EXPECT_NEAR(contrast_ratio(c.a, c.b), c.ratio, 0.01);
}

TEST(LayoutCheck, TheRecordedPromptCardInSpanishOnThePhoneFails) {
    std::ifstream in(std::string(FORTIVO_TESTS_DIR) + "/platform/layout/critica_es_phone.txt");
    // Stops the test if the recording cannot be opened, before an empty text is taken for a draw
    // list.
    ASSERT_TRUE(in);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    const auto list = read_draw_list(ss.str(), &error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->screen, "CRITICA");
    std::vector<std::string> lines;
    for (const LayoutFinding& f : check_layout(*list)) lines.push_back(finding_line(list->screen, f));
    // Looks for an exact printed line anywhere in the result. The recording may give further
    // findings, and those do not fail the test.
    const auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    // The literal is split after \xA1 and \xBA because the letters that follow, A and d, are hex
    // digits and would be read as part of the escape.
    EXPECT_TRUE(has("CRITICA overlap \"Gracias por\" over \"\xC2\xA1" "Ay\xC3\xBA" "danos a\""));
    // A band finding ends with the band's x, y, width and height, so these lines also fix which
    // rectangle was blamed.
    EXPECT_TRUE(has("CRITICA over-band \"Gracias por\" on 50 40 372.62 100"));
    EXPECT_TRUE(has("CRITICA under-band \"consejos?\" under 50 440 372.62 544"));
    // The title is white on the card's green: a contrast finding unless exempted.
    EXPECT_TRUE(has("CRITICA contrast \"mejorar!\" 1.7:1, ffffff on 92d961"));
}

TEST(LayoutCheck, TheTextFormReadsBackAndRefusesBadLines) {
    std::ifstream in(std::string(FORTIVO_TESTS_DIR) + "/platform/layout/critica_es_phone.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    const auto list = read_draw_list(ss.str());
    ASSERT_TRUE(list);
    // The first write is compared with a second one made from its own reading. The file's own text
    // is not compared, so it may be laid out differently from what the writer puts out.
    const std::string written = write_draw_list(*list);
    const auto again = read_draw_list(written);
    ASSERT_TRUE(again);
    EXPECT_EQ(write_draw_list(*again), written);
    EXPECT_EQ(again->items.size(), list->items.size());
    // Equal findings show that the round trip kept what the checker relies on, beyond the number
    // of items.
    EXPECT_EQ(check_layout(*again).size(), check_layout(*list).size());

    // Each line breaks one part of the grammar: a size of one number, an unknown item, an unknown
    // layer, a box of three numbers, a colour of five digits, a missing text, an unclosed quote,
    // and a given width with one edge.
    const char* bad[] = {
        "screen X size 1\n",
        "blob overlay box 1 2 3 4\n",
        "rect sideways box 0 0 1 1 color ffffff alpha 1 opaque 1\n",
        "rect overlay box 0 0 1 color ffffff alpha 1 opaque 1\n",
        "rect overlay box 0 0 1 1 color fffff alpha 1 opaque 1\n",
        "text overlay call 1 box 0 0 1 1 given none font F size 2 color 000000 alpha 1 ground none\n",
        "text overlay call 1 box 0 0 1 1 given none font F size 2 color 000000 alpha 1 ground none \"open\n",
        "text overlay call 1 box 0 0 1 1 given 4 font F size 2 color 000000 alpha 1 ground none \"x\"\n",
    };
    for (const char* b : bad) {
        std::string error;
        EXPECT_FALSE(read_draw_list(b, &error)) << b;
        EXPECT_NE(error.find("line 1"), std::string::npos) << b;
    }
}

// The SDL canvas records what it draws with the real font's ink, the layers and the colour
// under each line, and draws the same pixels whether it records or not.
TEST(LayoutCheck, TheSdlCanvasRecordsItsFrameAndDrawsTheSame) {
    // One function draws on both canvases, so a difference in pixels can come only from the
    // recording.
    const auto draw = [](SdlCanvas& c) {
        c.beginFrame(kWhite, 300, 200);
        c.setOffset(0, -50);  // the content layer, scrolled by 50
        c.rect(0, 100, 300, 160, Color{76, 175, 80});
        c.text(10, 110, "Alpha beta gamma", TextStyle{.color = kWhite, .wrapWidth = 120});
        c.setOffset(0, 0);  // the overlay layer
        c.rect(0, 0, 300, 40, kBlack, 0.5);
        // Centred on 150 and in the middle of the 40-unit veil. Half scale tests that the recorded
        // size follows the scaling.
        c.text(150, 20, "Top", TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center,
                                         .valign = VAlign::Middle, .xscale = 0.5, .yscale = 0.5});
        c.endFrame();
    };
    SdlCanvas plain(FORTIVO_TESTS_DIR, nullptr), recording(FORTIVO_TESTS_DIR, nullptr);
    draw(plain);
    DrawList list;
    recording.recordDraws(&list);
    draw(recording);
    // Detaches the list after the frame. It is declared after the canvas and so destroyed before
    // it, which would leave the canvas holding a dead pointer.
    recording.recordDraws(nullptr);

    SDL_Surface* a = plain.surface();
    SDL_Surface* b = recording.surface();
    ASSERT_TRUE(a && b);
    // The byte counts must agree before memcmp runs, since it reads both surfaces to the length of
    // the first.
    ASSERT_EQ(a->h * a->pitch, b->h * b->pitch);
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->h * a->pitch)), 0);

    EXPECT_EQ(list.width, 300);
    ASSERT_EQ(list.items.size(), 5u);  // two rects and three lines
    const DrawnItem& band = list.items[0];
    EXPECT_EQ(band.kind, DrawnItem::Kind::Rect);
    EXPECT_FALSE(band.overlay);
    EXPECT_TRUE(band.opaque);
    EXPECT_DOUBLE_EQ(band.box.y, 50);  // the layer's offset applied
    std::vector<std::string> lines;
    for (const DrawnItem& d : list.items)
        if (d.kind == DrawnItem::Kind::Text) lines.push_back(d.text);
    // Wrapping at 120 turns one call into two items, one a line, and the check below that both
    // share a call number keeps them known as one text.
    EXPECT_EQ(lines, (std::vector<std::string>{"Alpha beta", "gamma", "Top"}));
    const DrawnItem& first = list.items[1];
    EXPECT_EQ(first.kind, DrawnItem::Kind::Text);
    EXPECT_EQ(first.call, list.items[2].call);
    EXPECT_TRUE(first.wrapped);
    EXPECT_DOUBLE_EQ(first.givenLeft, 10);
    // The left edge of 10 plus the wrap width of 120.
    EXPECT_DOUBLE_EQ(first.givenRight, 130);
    EXPECT_EQ(first.size, 24);
    // The ink lies inside the line's layout box and below the text's top.
    EXPECT_GE(first.box.y, 60);
    // The text starts at 110 - 50 = 60, and 1.4 * 24 = 33.6 bounds the height of a single line.
    EXPECT_LT(first.box.h, 1.4 * 24);
    EXPECT_LE(first.box.right(), 130);
    EXPECT_TRUE(first.groundKnown);
    EXPECT_EQ(first.ground, (Color{76, 175, 80}));
    // Second from the end: the half-transparent rectangle drawn just before "Top". It is recorded,
    // but not as opaque.
    const DrawnItem& veil = list.items[list.items.size() - 2];
    EXPECT_TRUE(veil.overlay);
    EXPECT_FALSE(veil.opaque);
    const DrawnItem& top = list.items.back();
    EXPECT_TRUE(top.overlay);
    EXPECT_EQ(top.text, "Top");
    EXPECT_DOUBLE_EQ(top.size, 19 * 0.5);
    EXPECT_NEAR(top.box.x + top.box.w / 2, 150, 1);
    // The veil lies over the white background here, because the green band starts at 50, below the
    // veil's end at 40. Half of 255 is 127.5, hence 128 within 1.
    EXPECT_NEAR(top.ground.r, 128, 1);  // black at half over white
    EXPECT_EQ(top.ground.r, top.ground.b);
}

// A picture counts as a band where it is opaque: a tile with rounded corners nearly whole, a
// card whose top half is clear from its middle down, a ring not at all.
TEST(LayoutCheck, APictureIsABandWhereItsCoreIsOpaque) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("fortivo_layout_" + std::to_string(::getpid()));
    fs::create_directories(dir / "pictures");
    // Writes a 100 by 60 picture. The temporary stream closes at the end of the statement, so the
    // file is complete before the canvas loads it.
    const auto svg = [&](const char* name, const std::string& body) {
        std::ofstream(dir / "pictures" / (std::string(name) + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60">)" << body << "</svg>";
    };
    svg("tile", R"(<rect x="0" y="0" width="100" height="60" rx="4" fill="#7fc04c"/>)");
    svg("card", R"(<rect x="0" y="30" width="100" height="30" fill="#ffffff"/>)");
    svg("ring", R"(<circle cx="50" cy="30" r="25" fill="none" stroke="#000000" stroke-width="4"/>)");
    {
        // The inner block destroys the canvas before its picture folder is removed.
        SdlCanvas c(dir, nullptr);
        DrawList list;
        c.recordDraws(&list);
        c.beginFrame(kWhite, 300, 200);
        c.picture("tile", 0, 10, 10);
        // Stretched to twice its size, so the clear upper half takes 60 units and the opaque part
        // starts at 10 + 60 = 70.
        c.pictureStretched("card", 0, 120, 10, 200, 120);
        c.picture("ring", 0, 10, 100);
        c.picture("tile", 0, 10, 10, PictureStyle{.alpha = 0.5});
        c.endFrame();
        ASSERT_EQ(list.items.size(), 4u);
        const DrawnItem &tile = list.items[0], &card = list.items[1], &ring = list.items[2],
                        &faded = list.items[3];
        EXPECT_TRUE(tile.opaque);
        EXPECT_EQ(tile.text, "tile");
        // The recorded box may be a little smaller than the tile, because the rounded corners are
        // not fully covered.
        EXPECT_NEAR(tile.box.x, 10, 1);
        EXPECT_NEAR(tile.box.w, 100, 2);
        EXPECT_NEAR(tile.box.h, 60, 2);
        EXPECT_TRUE(card.opaque);
        EXPECT_NEAR(card.box.y, 70, 1);  // the lower half of 120 from y 10
        EXPECT_NEAR(card.box.h, 60, 1);
        EXPECT_NEAR(card.box.w, 200, 1);
        EXPECT_FALSE(ring.opaque);
        // The ring itself spans only 23 to 77, radius 25 plus half its stroke of 4, yet the box
        // stays at the picture's full 100.
        EXPECT_NEAR(ring.box.w, 100, 0.01);  // a shape that is no band keeps its whole rectangle
        // The same tile as the first item; drawing it at half alpha is enough to make it no band.
        EXPECT_FALSE(faded.opaque);
    }
    // With an error code, a failed clean-up does not throw and so cannot fail the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace fortivo
