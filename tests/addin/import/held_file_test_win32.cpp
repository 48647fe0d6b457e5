// A document that another program holds open, which the reader cannot tell from a damaged one.
#include "addin/core/resources.h"
#include "tests/support/import_test.h"

#include <windows.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kPart = R"({"partData": {}, "activeConfigName": "Default"})";

// The handle of another program, as far as sharing goes.
class HeldFile {
public:
    // OPEN_EXISTING never creates a file, so a wrong path leaves the handle invalid, which IsOpen
    // tells.
    HeldFile(const EString& path, DWORD access, DWORD sharing)
        : m_file(CreateFileW(path.GetAsWide().c_str(), access, sharing, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr))
    {}
    // A copy would close the same handle a second time.
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() { CloseHandle(m_file); }

    bool IsOpen() const { return m_file != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_file;
};

class HeldFileTest : public ImportTest {};

} // namespace

TEST_F(HeldFileTest, DocumentThatAnotherProgramWritesOrKeepsToItselfIsSaidToBeInUse)
{
    const EString path = Pack(kPart, {}, standin::StorageForm::Compound);
    // A sharing mode of 0 makes Windows refuse any further opening while the handle lives. The
    // first holder does let others read, and the import is still expected to stop there; only a
    // holder that merely reads and shares reading leaves it alone.
    const struct {
        const char* held;
        DWORD access;
        DWORD sharing;
        bool imports;
    } cases[] = {
        {"open for writing", GENERIC_WRITE, FILE_SHARE_READ, false},
        {"shared with nobody", GENERIC_READ, 0, false},
        {"open for reading", GENERIC_READ, FILE_SHARE_READ, true},
    };

    for (const auto& c : cases) {
        viewer.messages.clear();
        // The handle lives until the end of the round, so the import runs while it is open, and it
        // is closed before the next round opens the file in another mode.
        const HeldFile held(path, c.access, c.sharing);
        // If the handle were not open, the import would meet a free file and the case would show
        // nothing.
        ASSERT_TRUE(held.IsOpen()) << c.held;

        EXPECT_EQ(Import(path), c.imports) << c.held;

        if (c.imports)
            EXPECT_THAT(MessageTexts(), IsEmpty()) << c.held;
        else
            EXPECT_THAT(MessageTexts(), ElementsAre(LoadText(StringId::InUse).GetAsUTF8())) << c.held;
    }
}
