// An open-options string.
#include "addin/import/open_options.h"

#include "fuzz/support/target.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const EString text = TextOf(data, size);
    const OpenOptions options = ParseOpenOptions(text);
    for (const auto& [name, ignored] : options) {
        int value = 0;
        Expect(GetOptionInt(options, name, value), "a setting is not found by its own name");
    }
    // The setting stands first and the input follows its closing quote directly, so nothing in the
    // input may hide it. An empty input leaves the setting by itself.
    Expect(WantsEmbeddedData(R"(/QXDLImportEmbeddedLumeno:"1")" + text).has_value(),
           "a setting was lost to what follows it");
    return 0;
}
