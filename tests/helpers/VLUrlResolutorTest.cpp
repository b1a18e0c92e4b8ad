#include "helpers/VLUrlResolutor.h"

#include "support/Printers.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace
{

struct UrlResolutor : testing::Test
{
    RecordingWorkspace workspace;
    VLUrlResolutor resolutor;
};

} // namespace

TEST_F(UrlResolutor, WorksOutWhatTheUserTyped)
{
    const struct
    {
        const char *rule;
        QString typed;
        QStringList opened; // empty where nothing is
    } cases[] = {
        {"blanks around a scheme", u"  https://a.example/?y=1#z  "_qs, {u"https://a.example/?y=1#z"_qs}},
        {"no scheme", u"a.example/x "_qs, {u"http://a.example/x"_qs}},
        {"a scheme that no program takes", u"telnet://host"_qs, {u"http://telnet//host"_qs}},
        {"a mail address", u" anna@mail.example.org "_qs, {u"mailto:anna@mail.example.org"_qs}},
        {"the mail scheme", u"mailto:anna@b.co?subject=Hi"_qs, {u"mailto:anna@b.co?subject=Hi"_qs}},
        {"a feed", u"feed://a.example/f"_qs, {u"feed://a.example/f"_qs}},
        {"a file that is not there", u"file:///no/such/file"_qs, {u"http://file///no/such/file"_qs}},
        {"an absent field", QString(), {u"http://"_qs}},
        {"letters beyond ASCII",
         u"m\u00FCller.example/\u00E9"_qs,
         {u"http://xn--mller-kva.example/%C3%A9"_qs}},
        {"a blank inside", u"http://a.example/x y"_qs, {}},
        {"a blank beyond ASCII", u"http://a.example/x\u00A0y"_qs, {}},
        {"half a surrogate pair", u"http://a.example/\xD83D"_qs, {}},
        {"characters that no address has", u"http://a.example/<x>|\"{y}\\^`"_qs, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rule);
        workspace.openedUrls.clear();
        EXPECT_EQ(resolutor.openUrl(c.typed), !c.opened.isEmpty());
        EXPECT_EQ(workspace.openedUrls, c.opened);
    }
}

TEST_F(UrlResolutor, TriesTheDefaultProtocolAfterAFailureAndNoMore)
{
    workspace.succeeds = false;
    EXPECT_FALSE(resolutor.openUrl(u"https://a.example/"_qs));
    EXPECT_EQ(workspace.openedUrls, QStringList({u"https://a.example/"_qs, u"http://https//a.example/"_qs}));

    workspace.openedUrls.clear();
    EXPECT_EQ(resolutor.defaultProtocolType(), u"http://"_qs);
    resolutor.setDefaultProtocolType(u"gopher://"_qs);
    EXPECT_FALSE(resolutor.openUrl(u"a.example"_qs)) << "not recognised either";
    EXPECT_TRUE(workspace.openedUrls.isEmpty());
}

TEST_F(UrlResolutor, PutsUserAndPasswordIntoFtpAddresses)
{
    const std::tuple<const char *, QString, QString, QString, QString> cases[] = {
        {"both", u" ftp://host/x "_qs, u"anna"_qs, u"secret"_qs, u"ftp://anna:secret@host/x"_qs},
        {"no password", u"ftp://host/x"_qs, u"anna"_qs, u""_qs, u"ftp://host/x"_qs},
        {"no user", u"ftp://host/x"_qs, QString(), u"secret"_qs, u"ftp://host/x"_qs},
    };
    for (const auto &[rule, typed, user, password, form] : cases) {
        SCOPED_TRACE(rule);
        workspace.openedUrls.clear();
        EXPECT_TRUE(resolutor.openUrl(typed, user, password));
        EXPECT_EQ(workspace.openedUrls, QStringList(form));
        for (const bool masked : {false, true})
            EXPECT_EQ(resolutor.smartUrl(typed, user, password, masked), form);
    }
    EXPECT_TRUE(resolutor.smartUrl(QString(), u"a"_qs, u"p"_qs, false).isNull());
    EXPECT_EQ(resolutor.smartUrl(u" a b "_qs, u"a"_qs, u"p"_qs, false), u"a b"_qs);
    EXPECT_EQ(resolutor.smartUrl(u"ftp://host"_qs, u"a"_qs, u"p@/%"_qs, true), u"ftp://a:p@/%@host"_qs)
        << "nothing is escaped";
    EXPECT_FALSE(resolutor.openFtp(u"ftp://host"_qs, u"a"_qs, u"50%"_qs));
}

TEST_F(UrlResolutor, OpensFilesByTheirUndecodedPath)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath(u"a%20b c.txt"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const bool opens : {true, false}) {
        workspace.openedFiles.clear();
        workspace.succeeds = opens;
        EXPECT_TRUE(resolutor.openUrl(u" file://"_qs + file.fileName() + u' '));
        EXPECT_EQ(workspace.openedFiles, QStringList(file.fileName()));
    }
    EXPECT_TRUE(resolutor.openUrl(u"file://"_qs + folder.path())) << "a folder is a file";
    EXPECT_FALSE(resolutor.smartOpenUrl(u"file://"_qs, QString(), QString()));
    EXPECT_FALSE(resolutor.smartOpenUrl(u"file://"_qs + file.fileName() + QChar::Null, QString(), QString()));
    EXPECT_TRUE(workspace.openedUrls.isEmpty());
}
