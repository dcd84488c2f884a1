/*
 * Checks how Message builds its English text: numbered %n placeholders are filled from the args,
 * nested messages are expanded, and plain texts are told apart from translatable ones by their
 * context. The catalogue test then renders every message the core makes, naming both an ordinary
 * file and one whose name holds quotes, placeholders and line breaks.
 */
#include "core/state/Message.h"

#include "support/MessageCatalogue.h"
#include "support/MessageText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

TEST(Message, FillsInEachArgumentOnceAndLeavesTheRest) {
    struct Case {
        const char* name;
        Message message;
        std::string english;
    };
    // Each argument is inserted once. Placeholders that arrive inside an argument's text are not
    // filled again, and a placeholder with no matching argument is left as written.
    const Case cases[] = {
        {"plain text stays", Message::plain("50% of \"%1\""), "50% of \"%1\""},
        {"numbered arguments", Message("Messages", "%2 before %1").arg(1).arg(std::string("two")),
         "two before 1"},
        {"a placeholder inside an argument stays",
         Message("Messages", "%1: %2").arg(std::string("%2 \": \n")).arg(std::string("end")),
         "%2 \": \n: end"},
        {"a percent sign before anything else", Message("Messages", "%1% done.").arg(42), "42% done."},
        {"a placeholder without its argument", Message("Messages", "%1 and %3").arg(std::string("a")),
         "a and %3"},
        {"nested messages",
         Message("Messages", "%1\n\n%2")
             .arg(Message("Messages", "Import file error!"))
             .arg(Message("Messages", "\"%1\" is %2")
                      .arg(std::string("x"))
                      .arg(Message("Messages", "a folder"))),
         "Import file error!\n\n\"x\" is a folder"},
        {"a marked default", Message::plainTemplate("%1(*)", {Message("Options", "%1deg").arg(10)}),
         "10deg(*)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(english(c.message), c.english) << c.name;
}

TEST(Message, KeepsItsContextAndTellsPlainTextsApart) {
    // A number passed to arg becomes a plain, untranslatable argument, while the message keeps its
    // context.
    const Message marked = Message("Messages", "total: %1").arg(3);
    EXPECT_TRUE(marked.translatable());
    EXPECT_STREQ(marked.context(), "Messages");
    ASSERT_EQ(marked.arguments().size(), 1u);
    EXPECT_FALSE(marked.arguments().front().translatable());
    EXPECT_TRUE(Message().empty());
    // Messages compare unequal when only their context differs, or when one of them is plain.
    EXPECT_NE(Message("Messages", "a"), Message("Options", "a"));
    EXPECT_NE(Message("Messages", "a"), Message::plain("a"));
}

// A file name with what a message's text is made of. Windows names cannot hold quotes, colons or
// line breaks: there it keeps the placeholders alone.
#ifdef _WIN32
constexpr const char* kOddName = "odd %1 %2 name";
#else
// The quote, colon, placeholders and line break check that a file name is inserted verbatim and
// not taken as message syntax.
constexpr const char* kOddName = "odd\": %1 %2\nname";
#endif

// Every kind of message the core makes reads in English as it always has, whatever the path it
// names holds.
TEST(Message, EveryMessageOfTheCoreReadsInEnglishAsBefore) {
    // Each file name gets its own temporary folder, so the catalogue's paths for the two runs do
    // not overlap.
    for (const char* fileName : {"settings", kOddName}) {
        TempFolder folder;
        for (const CataloguedMessage& entry : messageCatalogue(folder.path(), fileName)) {
            EXPECT_EQ(english(entry.message), entry.english) << entry.name << " / " << fileName;
            // Messages flagged namesFile must show the file name unchanged somewhere in their
            // English text.
            if (entry.namesFile) {
                EXPECT_NE(english(entry.message).find(fileName), std::string::npos) << entry.name;
            }
        }
    }
}

} // namespace
} // namespace tunerhub
