// What software centres and parental controls read of the metainfo: the developer, the banner's
// colours, the screens and controls the game works with, that it works offline and collects
// nothing, and its content rating.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>

namespace tandoro {
namespace {

struct Element {
    QString path;  // from the component down, as "requires/display_length"
    QMap<QString, QString> attributes;
    QString text;
};

// Every element below the component, in the file's order.
std::vector<Element> Elements()
{
    QFile file(QStringLiteral(TANDORO_METAINFO));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<Element> elements;
    QStringList path;
    std::vector<std::size_t> open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path << xml.name().toString();
            Element element{path.mid(1).join(QLatin1Char('/')), {}, {}};
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                element.attributes.insert(attribute.name().toString(), attribute.value().toString());
            open.push_back(elements.size());
            elements.push_back(element);
        } else if (xml.isCharacters() && !open.empty()) {
            elements[open.back()].text += xml.text().toString().trimmed();
        } else if (xml.isEndElement()) {
            path.removeLast();
            open.pop_back();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return elements;
}

std::vector<Element> Find(const std::vector<Element>& elements, const QString& path)
{
    std::vector<Element> found;
    for (const Element& element : elements) {
        if (element.path == path)
            found.push_back(element);
    }
    return found;
}

TEST(MetainfoTest, NamesItsDeveloperByIdAndName)
{
    const std::vector<Element> elements = Elements();
    const std::vector<Element> developer = Find(elements, QStringLiteral("developer"));
    ASSERT_EQ(developer.size(), 1u);
    // A reverse domain name, as the component's own id is.
    EXPECT_TRUE(developer[0].attributes.value(QStringLiteral("id")).contains(QLatin1Char('.')));
    const std::vector<Element> name = Find(elements, QStringLiteral("developer/name"));
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].text, QStringLiteral("The Tandoro developers"));
    // The same name for software centres that know only the older element.
    ASSERT_EQ(Find(elements, QStringLiteral("developer_name")).size(), 1u);
    EXPECT_EQ(Find(elements, QStringLiteral("developer_name"))[0].text, name[0].text);
}

TEST(MetainfoTest, TheBannerHasALightAndADarkColour)
{
    const std::vector<Element> colors = Find(Elements(), QStringLiteral("branding/color"));
    QMap<QString, QColor> byScheme;
    for (const Element& color : colors) {
        EXPECT_EQ(color.attributes.value(QStringLiteral("type")), QStringLiteral("primary"));
        EXPECT_TRUE(QColor::isValidColorName(color.text) && color.text.size() == 7)
            << color.text.toStdString();
        byScheme.insert(color.attributes.value(QStringLiteral("scheme_preference")), QColor(color.text));
    }
    ASSERT_EQ(byScheme.keys(), (QStringList{QStringLiteral("dark"), QStringLiteral("light")}));
    EXPECT_GT(byScheme[QStringLiteral("light")].lightness(), 160);
    EXPECT_LT(byScheme[QStringLiteral("dark")].lightness(), 100);
}

TEST(MetainfoTest, AsksForAScreenTheWindowFitsAndListsEveryControlItPlaysWith)
{
    const std::vector<Element> elements = Elements();
    const std::vector<Element> length = Find(elements, QStringLiteral("requires/display_length"));
    ASSERT_EQ(length.size(), 1u);
    EXPECT_EQ(length[0].attributes.value(QStringLiteral("compare")), QStringLiteral("ge"));
    // The window is 600 × 450 with its frame around it; a screen 640 wide or less maximises it.
    const int pixels = length[0].text.toInt();
    EXPECT_GE(pixels, 450);
    EXPECT_LE(pixels, 640);
    QStringList controls;
    for (const Element& control : Find(elements, QStringLiteral("supports/control")))
        controls << control.text;
    EXPECT_EQ(controls,
              (QStringList{QStringLiteral("pointing"), QStringLiteral("keyboard"), QStringLiteral("touch")}));
    // A control that is required would keep the game from machines that lack it.
    EXPECT_TRUE(Find(elements, QStringLiteral("requires/control")).empty());
}

TEST(MetainfoTest, SaysItNeverUsesTheNetworkAndSharesNothingAboutThePlayer)
{
    const std::vector<Element> elements = Elements();
    const std::vector<Element> internet = Find(elements, QStringLiteral("supports/internet"));
    ASSERT_EQ(internet.size(), 1u);
    EXPECT_EQ(internet[0].text, QStringLiteral("offline-only"));
    EXPECT_TRUE(Find(elements, QStringLiteral("requires/internet")).empty());
    EXPECT_TRUE(Find(elements, QStringLiteral("recommends/internet")).empty());
    // Said outright, though an attribute left out means the same, so that a parent reading the
    // rating sees it; the next test holds each to "none".
    QStringList said;
    for (const Element& attribute : Find(elements, QStringLiteral("content_rating/content_attribute")))
        said << attribute.attributes.value(QStringLiteral("id"));
    for (const char* id : {"social-info", "social-location", "social-contacts"})
        EXPECT_TRUE(said.contains(QLatin1String(id))) << id;
}

TEST(MetainfoTest, TheContentRatingSaysSuitableForEveryAge)
{
    const std::vector<Element> elements = Elements();
    const std::vector<Element> rating = Find(elements, QStringLiteral("content_rating"));
    ASSERT_EQ(rating.size(), 1u);
    EXPECT_EQ(rating[0].attributes.value(QStringLiteral("type")), QStringLiteral("oars-1.1"));
    // An attribute left out is "none"; any given must be "none" too.
    for (const Element& attribute : Find(elements, QStringLiteral("content_rating/content_attribute")))
        EXPECT_EQ(attribute.text, QStringLiteral("none"))
            << attribute.attributes.value(QStringLiteral("id")).toStdString();
}

}  // namespace
}  // namespace tandoro
