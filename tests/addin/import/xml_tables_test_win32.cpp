/*
 * Imports packed storages that hold an XML stream and checks which tables reach the document's
 * table extension. The fixture installs the extension, each test imports one or more stream sets,
 * and the recorded tables are read back from the extension afterwards.
 */
#include "platform/classlib/com_apartment_win32.h"
#include "standin/viewer/tables_win32.h"
#include "tests/support/import_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

namespace {

class XmlTablesTest : public ImportTest {
protected:
    XmlTablesTest()
    {
        // The document takes ownership here, so the raw pointer is only for looking at the results
        // and must not be deleted by the fixture.
        document.GetExtensionList().AddExtension(std::unique_ptr<EI_Doc_Extension>(extension));
    }

    std::optional<std::vector<EString>> TablesAfterImport(const standin::Streams& streams)
    {
        EXPECT_TRUE(Import(Pack("{}", streams)));
        return extension->tables;
    }

    ComApartment apartment;
    standin::TableExtension* extension = new standin::TableExtension;
};

} // namespace

TEST_F(XmlTablesTest, TableSetIsCalledOnlyWhenTheStorageIsThere)
{
    // An empty optional means the table set was never handed over, while an empty vector means it
    // was handed over without tables, as for a missing or malformed Tables stream.
    EXPECT_EQ(TablesAfterImport({}), std::nullopt);
    EXPECT_THAT(TablesAfterImport({{"qxXmlContents/Other", {}}}), Optional(IsEmpty()));
    EXPECT_THAT(TablesAfterImport({{"qxXmlContents/Tables", Bytes("<a><unclosed>")}}), Optional(IsEmpty()));
}

TEST_F(XmlTablesTest, BytesArriveUnchangedOverSeveralBlocks)
{
    // The padding alone fills 64 KiB, so the last element lies far from the declaration. Its byte
    // D8 is Ø only in ISO-8859-1 and would be malformed as UTF-8, so the declared encoding must
    // still hold there.
    const std::string padding(65536, ' ');
    const std::string xml =
        "<?xml version='1.0' encoding='ISO-8859-1'?><a><b/>" + padding + "<c>\xD8</c></a>";

    EXPECT_THAT(TablesAfterImport({{"qxXmlContents/Tables", Bytes(xml)}}),
                Optional(ElementsAre("<b/>", "<c>Ø</c>")));
}

TEST_F(XmlTablesTest, ExternalEntitiesAreNotRead)
{
    std::string secret = folder.Write("secret.txt", "swordfish").GetAsUTF8();
    // A file URL needs forward slashes, and without them the entity could stay empty merely
    // because its address is wrong.
    std::ranges::replace(secret, '\\', '/');
    const std::string xml = "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///" + secret + "'>]><a><b>&e;</b></a>";

    const auto tables = TablesAfterImport({{"qxXmlContents/Tables", Bytes(xml)}});

    EXPECT_THAT(tables, Optional(ElementsAre(testing::Property(
                            &EString::GetAsUTF8, testing::Not(testing::HasSubstr("swordfish"))))));
    EXPECT_FALSE(extension->resolvesExternals);
    EXPECT_FALSE(extension->validatesOnParse);
}
