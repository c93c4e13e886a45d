#include "richtext.h"

#include <QTest>

// The rich-text reducer: what server and user markup may become on screen and in prints.
class TestRichText : public QObject
{
    Q_OBJECT

private slots:
    void reduce_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");

        // Hostile markup.
        QTest::newRow("a picture goes") << u"Maths<img src=\"https://t.example/p.png\">"_qs << u"Maths"_qs;
        QTest::newRow("a picture without quotes") << u"<IMG SRC=https://t.example/p.png>A"_qs << u"A"_qs;
        QTest::newRow("script and style with their content")
            << u"A<script>alert(1)</script>B<style>p{background:url(x)}</style>C"_qs << u"ABC"_qs;
        QTest::newRow("a script closed in capitals") << u"A<ScRiPt type=x>alert(1)</SCRIPT >B"_qs << u"AB"_qs;
        QTest::newRow("a script closed by a look-alike letter")
            << u"A<script>x</\u017Fcript>B</script>C"_qs << u"AC"_qs;
        QTest::newRow("a script never closed") << u"A<script>alert(1)"_qs << u"A"_qs;
        QTest::newRow("frames, objects, embeds")
            << u"1<iframe src=\"x\">in</iframe>2<object data=\"x\">o</object>3<embed src=\"x\">4"_qs << u"1234"_qs;
        QTest::newRow("event attributes") << u"<b onclick=\"x()\" onmouseover=y>A</b>"_qs << u"<b>A</b>"_qs;
        QTest::newRow("a script link") << u"<a href=\"javascript:alert(1)\">Voir</a>"_qs << u"<a>Voir</a>"_qs;
        QTest::newRow("a script link in entities")
            << u"<a href=\"javascript&#58;alert(1)\">Voir</a>"_qs << u"<a>Voir</a>"_qs;
        QTest::newRow("a link with a blank in hex") << u"<a href=\"https://x&#x20;y\">V</a>"_qs << u"<a>V</a>"_qs;
        QTest::newRow("a file link") << u"<a href=\"file:///etc/passwd\">Voir</a>"_qs << u"<a>Voir</a>"_qs;
        QTest::newRow("a style fetching a picture")
            << u"<span style=\"background:url(http://x/y)\">A</span>"_qs << u"<span>A</span>"_qs;
        QTest::newRow("a style with an entity")
            << u"<span style=\"background:u&#114;l(http://x)\">A</span>"_qs << u"<span>A</span>"_qs;
        QTest::newRow("a style with an encoded parenthesis")
            << u"<span style=\"width:expression&lpar;1)\">A</span>"_qs << u"<span>A</span>"_qs;
        QTest::newRow("a style partly kept")
            << u"<div style=\"COLOR:red; position:fixed\">A</div>"_qs << u"<div style=\"color:red\">A</div>"_qs;
        QTest::newRow("a comment") << u"A<!-- <img src=x> -->B"_qs << u"AB"_qs;
        QTest::newRow("a comment never closed") << u"A<!-- <b>B"_qs << u"A"_qs;
        QTest::newRow("a declaration and a processing instruction") << u"<!DOCTYPE html><?xml x?>A"_qs << u"A"_qs;

        // Entities.
        QTest::newRow("braces and stray signs")
            << u"{logo} 1 < 2 & 3 > 2 &eacute;"_qs << u"&#123;logo&#125; 1 &lt; 2 &amp; 3 &gt; 2 &eacute;"_qs;
        QTest::newRow("escaped markup stays text") << u"&lt;b&gt;"_qs << u"&lt;b&gt;"_qs;
        QTest::newRow("numeric entities kept") << u"&#233;&#x41;&#X41;"_qs << u"&#233;&#x41;&#X41;"_qs;
        QTest::newRow("entities too long or unended")
            << u"&#12345678; &#x1234567; &eacute &#x; &;"_qs << u"&amp;#12345678; &amp;#x1234567; &amp;eacute &amp;#x; &amp;;"_qs;
        QTest::newRow("a name of 32 letters and one of 33")
            << (u"&"_qs + QString(32, u'a') + u"; &"_qs + QString(33, u'a') + u";"_qs)
            << (u"&"_qs + QString(32, u'a') + u"; &amp;"_qs + QString(33, u'a') + u";"_qs);
        QTest::newRow("a link's entities decoded then written again")
            << u"<a href=\"https://e.example/?a=1&amp;b=2&#233;\">V</a>"_qs
            << u"<a href=\"https://e.example/?a=1&amp;b=2\u00e9\">V</a>"_qs;

        // Nested tags.
        QTest::newRow("formatting kept")
            << u"<p><B>a</B><strong>b</strong><i>c</i><em>d</em><u>e</u><small>f</small><br/>g</p>"_qs
            << u"<p><b>a</b><strong>b</strong><i>c</i><em>d</em><u>e</u><small>f</small><br>g</p>"_qs;
        QTest::newRow("tables in a div")
            << u"<div><table border=1><tr><td colspan=\"2\" align=\"center\" background=\"x.png\">a</td></tr></table></div>"_qs
            << u"<div><table border=\"1\"><tr><td colspan=\"2\" align=\"center\">a</td></tr></table></div>"_qs;
        QTest::newRow("an unknown element's content stays")
            << u"<section><b>a</b><img src=x>b</section>"_qs << u"<b>a</b>b"_qs;
        QTest::newRow("a closing br") << u"a</br>b<br >c"_qs << u"ab<br>c"_qs;

        // Attributes.
        QTest::newRow("font colour and size") << u"<font color=\"#ff0000\" size=+2 face=\"x\">R</font>"_qs
                                              << u"<font color=\"#ff0000\" size=\"+2\">R</font>"_qs;
        QTest::newRow("font colour that is no colour") << u"<font color=\"url(x)\">R</font>"_qs << u"<font>R</font>"_qs;
        QTest::newRow("an attribute twice") << u"<b style=\"color:red\" style=\"color:blue\">A</b>"_qs
                                            << u"<b style=\"color:red\">A</b>"_qs;
        QTest::newRow("quotes of both kinds and blanks around =")
            << u"<td width = '20%' ALIGN\t=\tleft valign=\"x y\">A</td>"_qs << u"<td width=\"20%\" align=\"left\">A</td>"_qs;
        QTest::newRow("a table attribute off a table") << u"<span width=\"20\">A</span>"_qs << u"<span>A</span>"_qs;
        QTest::newRow("a kept value with braces") << u"<span style=\"font-family:'a'\">A</span>"_qs
                                                  << u"<span style=\"font-family:'a'\">A</span>"_qs;
        QTest::newRow("a blank style") << u"<span style=\"  \">A</span>"_qs << u"<span>A</span>"_qs;

        // Unclosed tags.
        QTest::newRow("a tag that never ends") << u"A<b title=\"x>B"_qs << u"A&lt;b title=\"x&gt;B"_qs;
        QTest::newRow("a tag cut at the end") << u"A<b class=x"_qs << u"A&lt;b class=x"_qs;
        QTest::newRow("a lone <") << u"a < b <1 </ c"_qs << u"a &lt; b &lt;1 &lt;/ c"_qs;
        QTest::newRow("tags left open") << u"<b><i>A"_qs << u"<b><i>A"_qs;
        QTest::newRow("empty") << QString() << QString();
    }
    void reduce()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(richtext::reduce(html), expected);
    }

    void narrowedTags()
    {
        QCOMPARE(richtext::reduce(u"<p><a href=\"https://x\">A</a><table><tr><td>B</td></tr></table><br></p>", { u"p"_qs, u"br"_qs }),
            u"<p>AB<br></p>"_qs);
        QCOMPARE(richtext::reduce(u"<b>A</b>", QStringList {}), u"A"_qs);
    }

    void styles_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain values") << u"color:red;font-size:12px"_qs << u"color:red;font-size:12px"_qs;
        QTest::newRow("kept as written") << u" margin:0px; "_qs << u"margin:0px;"_qs;
        QTest::newRow("url()") << u"background:url(http://x/y.png)"_qs << QString();
        QTest::newRow("an escape") << u"background:u\\72l(x)"_qs << QString();
        QTest::newRow("a comment") << u"color:red/**/"_qs << QString();
        QTest::newRow("an import") << u"@import 'x'"_qs << QString();
        QTest::newRow("a property off the list") << u"color:red;position:fixed;behavior:x"_qs << u"color:red"_qs;
        QTest::newRow("a value that is no plain word") << u"color:red;font-family:a:b"_qs << u"color:red"_qs;
        QTest::newRow("no colon") << u"color"_qs << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void styles()
    {
        QFETCH(QString, style);
        QFETCH(QString, expected);
        QCOMPARE(richtext::filterStyle(style), expected);
    }

    void links_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("openable");
        QTest::newRow("https") << u" HTTPS://ecole.example/a "_qs << true;
        QTest::newRow("trimmed of next-line characters") << u"\u0085https://ecole.example/a\u0085"_qs << true;
        QTest::newRow("http") << u"http://ecole.example/a"_qs << true;
        QTest::newRow("nothing after the scheme") << u"https://"_qs << false;
        QTest::newRow("a blank inside") << u"https://a b"_qs << false;
        QTest::newRow("a backslash") << u"https://a\\b"_qs << false;
        QTest::newRow("file") << u"file:///C:/x.exe"_qs << false;
        QTest::newRow("script") << u"javascript:alert(1)"_qs << false;
        // The host as written is the host opened.
        QTest::newRow("a port") << u"https://ecole.example.ci:9002/connexion"_qs << true;
        QTest::newRow("a host alone") << u"https://ecole.example.ci"_qs << true;
        QTest::newRow("a query right after the host") << u"https://ecole.example.ci?x=1"_qs << true;
        QTest::newRow("a host in capitals") << u"https://ECOLE.EXAMPLE.CI/"_qs << true;
        QTest::newRow("a trailing dot") << u"https://ecole.example.ci./"_qs << true;
        QTest::newRow("an address") << u"https://127.0.0.1:9002/"_qs << true;
        QTest::newRow("an IPv6 address") << u"https://[::1]:9002/"_qs << true;
        QTest::newRow("an at sign in the path") << u"https://ecole.example.ci/a@b"_qs << true;
        QTest::newRow("escapes in the path") << u"https://ecole.example.ci/a%2Fb%2e"_qs << true;
        QTest::newRow("user info") << u"https://ecole.example.ci:9002@evil.example/connexion"_qs << false;
        QTest::newRow("a user name alone") << u"https://ecole@evil.example/"_qs << false;
        QTest::newRow("an encoded slash") << u"https://evil.example%2F.ecole.example.ci/"_qs << false;
        QTest::newRow("an encoded slash in small letters") << u"https://evil.example%2f.ecole.example.ci/"_qs << false;
        QTest::newRow("an encoded dot") << u"https://evil%2eexample/"_qs << false;
        QTest::newRow("an encoded at sign") << u"https://ecole.example.ci%40evil.example/"_qs << false;
        QTest::newRow("a letter outside ASCII") << u"https://evil.example\uFF0F.ecole.example.ci/"_qs << false;
        QTest::newRow("an empty port") << u"https://ecole.example.ci:/"_qs << false;
        QTest::newRow("a port of letters") << u"https://ecole.example.ci:x/"_qs << false;
        QTest::newRow("an unclosed IPv6 address") << u"https://[::1/"_qs << false;
        QTest::newRow("no host") << u"https:///ecole"_qs << false;
    }
    void links()
    {
        QFETCH(QString, url);
        QFETCH(bool, openable);
        QCOMPARE(richtext::openableLink(url), openable);
    }

    // Hostile shapes are read once: 2 MB of any of them is reduced without rescanning.
    void hostileBodiesAreReadOnce_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("<a without end") << u"<a"_qs;
        QTest::newRow("unclosed quotes") << u"<a href=\""_qs;
        QTest::newRow("scripts without end") << u"<script>"_qs;
        QTest::newRow("comments without end") << u"<!--x"_qs;
        QTest::newRow("end tags that are not") << u"<script></scrip"_qs;
    }
    void hostileBodiesAreReadOnce()
    {
        QFETCH(QString, unit);
        const QString body = unit.repeated(2 * 1024 * 1024 / unit.size());
        const QString reduced = richtext::reduce(body);
        QVERIFY(!reduced.contains(u"<a") && !reduced.contains(u"<script"));
    }
};

QTEST_GUILESS_MAIN(TestRichText)

#include "tst_richtext.moc"
