#include "clientcore/services/notes/CPlayerNotesStore.h"

#include "base/EException.h"
#include "base/xml/EXmlException.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using Poker::cc::CPlayerNote;
using Poker::cc::CPlayerNotesStore;
using vex::base::CStringUtf8;

TEST(PlayerNoteTest, OptionKeysCarryTheIdInDecimal)
{
    EXPECT_EQ(CPlayerNote::optionKeyFor(0), CStringUtf8("player_note_0"));
    EXPECT_EQ(CPlayerNote::optionKeyFor(18446744073709551615ull), CStringUtf8("player_note_18446744073709551615"));
    struct Row {
        const char* key;
        std::uint64_t id;
    };
    const Row rows[] = {{"player_note_123", 123},           {"player_note_", 0},
                        {"player_note_x1", 0},              {"player_avatar_backlight_123", 0},
                        {"player_note_18446744073709551616", 0}, {"PLAYER_NOTE_5", 0}};
    for (const Row& row : rows)
        EXPECT_EQ(CPlayerNote::idFromOptionKey(row.key), row.id) << row.key;
}

TEST(PlayerNoteTest, XmlTextEscapesAttributesAndReadsBack)
{
    CPlayerNote note(42, "bob", "says \"hi\" & <waves>\nbye");
    note.setModified("2026-01-02 03:04:05");
    // Written out by hand from the note layout: header line, then one empty element.
    const char* expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<player-note id=\"42\" nick=\"bob\" note=\"says &quot;hi&quot; &amp; &lt;waves&gt;&#10;bye\""
                           " modified=\"2026-01-02 03:04:05\"/>";
    EXPECT_EQ(note.toXmlText(), CStringUtf8(expected));

    CPlayerNote back;
    back.addPendingSave();
    back.fromXmlText(note.toXmlText());
    EXPECT_EQ(back.id(), 42u);
    EXPECT_EQ(back.nick(), CStringUtf8("bob"));
    EXPECT_EQ(back.note(), note.note());
    EXPECT_EQ(back.modified(), note.modified());
    EXPECT_FALSE(back.changed());
    EXPECT_EQ(back.pendingSaves(), 1);

    back.fromXmlText("");
    EXPECT_EQ(back.id(), 0u);
    EXPECT_TRUE(back.note().empty());
    EXPECT_EQ(back.pendingSaves(), 1); // kept as it was
}

TEST(PlayerNoteTest, ServerTextIsNeverExpandedOrTakenAsMarkup)
{
    CPlayerNote note;
    // An undeclared entity is not resolved: the parser keeps its name as text (without the "&").
    note.fromXmlText(R"(<player-note id="7" nick="n" note="&xxe; &#65;"/>)");
    EXPECT_EQ(note.note(), CStringUtf8("xxe; A"));

    // Entity declarations (internal or external) are refused outright.
    const char* declared[] = {
        R"(<?xml version="1.0"?><!DOCTYPE p [<!ENTITY x "boom">]><player-note id="7" nick="n" note="&x;"/>)",
        R"(<!DOCTYPE p [<!ENTITY x SYSTEM "file:///etc/passwd">]><player-note id="7" nick="n" note="&x;"/>)"};
    for (const char* text : declared)
        EXPECT_THROW(note.fromXmlText(text), vex::base::xml::EXmlException) << text;

    note.fromXmlText(R"(<player-note id="7" nick="n" note="&lt;b&gt;bold&lt;/b&gt; &amp; co"/>)");
    EXPECT_EQ(note.note(), CStringUtf8("<b>bold</b> & co"));
    EXPECT_EQ(note.noteAsRichText(), QString("&lt;b&gt;bold&lt;/b&gt; &amp; co"));
}

TEST(PlayerNoteTest, MalformedTextsRaise)
{
    const char* texts[] = {"<player-note id=\"1\" nick=\"n\"", "<player-note nick=\"n\" note=\"t\"/>",
                           "<player-note id=\"1\" note=\"t\"/>", "<player-note id=\"x\" nick=\"n\" note=\"t\"/>",
                           "just text"};
    for (const char* text : texts) {
        CPlayerNote note;
        EXPECT_THROW(note.fromXmlText(text), vex::base::EException) << text;
    }
}

TEST(PlayerNoteTest, ChangedFlagAndPendingSaves)
{
    CPlayerNote note(1, "n", "text");
    note.setNote("text");
    EXPECT_FALSE(note.changed());
    note.setNote("other");
    EXPECT_TRUE(note.changed());
    note.clearChanged();
    note.setModified("2026-01-01 00:00:00");
    EXPECT_TRUE(note.changed());

    EXPECT_EQ(note.releasePendingSave(), 0);
    EXPECT_EQ(note.pendingSaves(), 0);
    note.addPendingSave();
    note.addPendingSave();
    EXPECT_EQ(note.releasePendingSave(), 1);
}

class PlayerNotesStoreTest : public ::testing::Test {
protected:
    CStringUtf8 write(const char* name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return CStringUtf8(path.toUtf8().constData());
    }
    QTemporaryDir m_dir;
    CPlayerNotesStore m_store;
};

TEST_F(PlayerNotesStoreTest, PutReplacesAndOwnerChangeDropsNotesWithoutAFile)
{
    m_store.put(std::make_unique<CPlayerNote>(5, "a", "first"));
    m_store.put(std::make_unique<CPlayerNote>(5, "a", "second"));
    m_store.put(nullptr);
    ASSERT_EQ(m_store.list().size(), 1u);
    EXPECT_EQ(m_store.find(5)->note(), CStringUtf8("second"));
    EXPECT_EQ(m_store.find(6), nullptr);

    m_store.setOwner(0); // the current owner: nothing happens
    EXPECT_FALSE(m_store.isEmpty());
    m_store.setOwner(77);
    EXPECT_TRUE(m_store.isEmpty());
    EXPECT_FALSE(m_store.remove(5));
}

TEST_F(PlayerNotesStoreTest, LocalFileKeepsLaterDuplicatesAndSurvivesNewOwner)
{
    const CStringUtf8 path = write("PlayerNotes.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<notes>
  <note id="3" nick="carol" note="old"/>
  <whatever id="4" nick="dave" note="x" modified="2020-05-06 07:08:09"/>
  <note id="3" nick="carol" note="new"/>
</notes>)");
    m_store.loadFile(path);
    EXPECT_TRUE(m_store.hasFile());
    ASSERT_EQ(m_store.list().size(), 2u);
    EXPECT_EQ(m_store.find(3)->note(), CStringUtf8("new"));
    EXPECT_EQ(m_store.find(4)->modified(), CStringUtf8("2020-05-06 07:08:09"));
    EXPECT_FALSE(m_store.hasChangedNotes());

    m_store.setOwner(99); // with a file the notes stay for the upload
    EXPECT_EQ(m_store.list().size(), 2u);
    m_store.find(4)->setNote("edited");
    EXPECT_TRUE(m_store.hasChangedNotes());

    m_store.removeFile();
    EXPECT_FALSE(m_store.hasFile());
    EXPECT_FALSE(QFile::exists(QString::fromUtf8(path.c_str())));
}

TEST_F(PlayerNotesStoreTest, BrokenFileLeavesNoPathAndKeepsEarlierNotes)
{
    const CStringUtf8 path =
        write("bad.xml", R"(<n><a id="1" nick="x" note="ok"/><a id="oops" nick="y" note="no"/><a id="2" nick="z" note="late"/></n>)");
    EXPECT_THROW(m_store.loadFile(path), vex::base::EException);
    EXPECT_FALSE(m_store.hasFile());
    EXPECT_NE(m_store.find(1), nullptr);
    EXPECT_EQ(m_store.find(2), nullptr);

    EXPECT_THROW(m_store.loadFile(write("cut.xml", "<n><a id=\"1\"")), vex::base::xml::EXmlException);
    EXPECT_THROW(m_store.loadFile(CStringUtf8(m_dir.filePath("missing.xml").toUtf8().constData())),
                 vex::base::xml::EXmlException);
    EXPECT_TRUE(m_store.isEmpty());
}

TEST_F(PlayerNotesStoreTest, FailedRemovalKeepsThePathForALaterTry)
{
    const CStringUtf8 path = write("PlayerNotes.xml", "<n/>");
    m_store.loadFile(path);
    ASSERT_TRUE(m_store.hasFile());
    ASSERT_TRUE(QFile::remove(QString::fromUtf8(path.c_str())));
    m_store.removeFile(); // already gone: the removal fails
    EXPECT_TRUE(m_store.hasFile());
}

} // namespace
